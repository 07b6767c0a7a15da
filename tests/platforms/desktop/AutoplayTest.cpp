// --autoplay: its summary line, and the scripted player in a window (SDL's dummy video driver)
// through the real executable.
#include "AutoplaySummary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Checks autoplay at two levels. The first test feeds hand-made runs to the function that words
// the summary; the second starts the real executable through the shell and judges it by its exit
// status and the log it leaves.
TEST(Autoplay, TheSummaryNamesTheSpeedAgainstRealTimeWithoutRoundingItAway) {
    struct Case {
        AutoplayRun run;
        std::string speed;
    };
    // The expected speeds fit frames played at 60 a second over the last field's seconds: 1908 /
    // 60 = 31.8 s of play in 60.0 s is 0.53. The final case has zero seconds and must still print
    // 0.00.
    const Case cases[] = {
        {{true, 1908, 40, 60.0}, "0.53x real time"},  // a window: about half of real time
        {{true, 6000, 90, 100.0}, "1.00x real time"}, // exactly real time
        {{true, 18000, 200, 1.0}, "300x real time"},  // headless
        {{false, 0, 0, 0.0}, "0.00x real time"},
    };
    for (const Case& c : cases) {
        const std::string line = autoplaySummary(c.run);
        EXPECT_NE(line.find(c.speed), std::string::npos) << line;
        EXPECT_NE(line.find(c.run.reachedResults ? "reached the results" : "stopped before the results"),
                  std::string::npos)
            << line;
    }
}

TEST(Autoplay, PlaysInAWindowToo) {
    const fs::path folder =
        fs::temp_directory_path() /
        ("selvarine-autoplay-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Both output streams go into log.txt, so the summary is found whichever one carries it.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                std::string(SELVARINE_EXECUTABLE) +
                                " --autoplay good --frames 90 --save-dir '" + folder.string() + "' > '" +
                                (folder / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(folder / "log.txt");
    std::stringstream log;
    log << in.rdbuf();
    // The log is already in memory, so the folder goes before the checks that print it.
    fs::remove_all(folder);
    // Running out of frames before the results still counts as a clean exit.
    EXPECT_EQ(status, 0) << log.str();
    EXPECT_NE(log.str().find("selvarine: autoplay stopped before the results after 90 frames"),
              std::string::npos)
        << log.str();
}

} // namespace
