// The real executable's headless clock: a scripted day's saved times come from the run's own
// clock, which starts at --start-time and follows the frames, so the same command saves the same
// bytes on any machine at any speed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

long long intInStore(const std::string& store, const std::string& key) {
    const std::string marker = "name=\"" + key + "\" value=\"";
    size_t at = store.find(marker);
    return at == std::string::npos ? -1 : std::atoll(store.c_str() + at + marker.size());
}

struct DayRun {
    std::string store;
    std::string tree;
};

// Day 4 of a save past the tutorial, played by the scripted player to the results.
DayRun playDay(const fs::path& folder, const std::string& extraOptions) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "UserDefault.xml")
        << "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
           "    <boolean name=\"Bool_Game_Play_Cg\" value=\"false\" />\n"
           "    <boolean name=\"Selvarine_Save_Data\" value=\"true\" />\n"
           "    <int name=\"Int_Save_Up_Versions_Id\" value=\"1\" />\n"
           "    <int name=\"Game_Time_Day_Int\" value=\"4\" />\n</map>\n";
    const std::string command = std::string(SELVARINE_EXECUTABLE) +
                                " --headless --autoplay good --frame-size 1560x720 --save-dir '" +
                                folder.string() + "' --dump-tree '" + (folder / "tree.json").string() + "' " +
                                extraOptions + " > '" + (folder / "log.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << readText(folder / "log.txt");
    return {readText(folder / "UserDefault.xml"), readText(folder / "tree.json")};
}

TEST(HeadlessClock, ADayPlaysTheSameAndSavesTheRunsOwnTimes) {
    const fs::path base = fs::temp_directory_path() /
                          ("selvarine-clock-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    const DayRun first = playDay(base / "a", "");
    const DayRun again = playDay(base / "b", "");
    const DayRun later = playDay(base / "c", "--start-time 2030-06-01T00:00:00Z");
    fs::remove_all(base);

    EXPECT_EQ(first.store, again.store);
    EXPECT_EQ(first.tree, again.tree);
    // The video spacing's moment is the run's: seconds after its start, not the machine's time.
    const long long start = 1767268800, otherStart = 1906502400;
    const long long waited = intInStore(first.store, "Game_Time_Video_Wait_Time");
    EXPECT_GE(waited, start) << first.store;
    EXPECT_LT(waited, start + 600) << first.store;
    EXPECT_EQ(intInStore(later.store, "Game_Time_Video_Wait_Time") - otherStart, waited - start) << later.store;
}

} // namespace
