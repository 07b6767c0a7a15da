// The real executable killed at random moments while the player buys upgrades: after every kill
// the save must be one the game could have reached, with the money spent matching the levels
// bought exactly. Each run starts from the same save, so every kill is a fresh trial.
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 20;
constexpr int kStartMoney = 100000;
constexpr int kFoods = 3; // the food cards whose buttons show without scrolling
constexpr int kLastFrame = 950;
constexpr int kFramesPerBuy = 12;
constexpr int kTopLevel = 9;
// Small frames draw fast; the design area (1280 x 720) is the same as on a phone.
constexpr const char* kFrameSize = "320x180";
// Buy button centres of the first three food cards, and the home's upgrade button.
constexpr float kBuyButtonX = 819;
constexpr float kBuyButtonYs[kFoods] = {478, 348, 218};
constexpr float kUpgradeButtonX = 1190;
constexpr float kUpgradeButtonY = 650;

std::string foodKey(int food) {
    return "Int_Scene_0_Foods_" + std::to_string(food) + "_Level";
}

// Next-level costs by food and level, from the shipped balance table.
std::vector<std::vector<int>> foodCosts() {
    std::ifstream table(std::string(SELVARINE_TEST_RESOURCES) + "/DataCsv/Upgrade/Food_Data_0.csv");
    std::vector<std::vector<int>> costs(kFoods, std::vector<int>(10, 0));
    std::string line;
    std::getline(table, line); // header
    for (int row = 0; row < kFoods * 9 && std::getline(table, line); ++row) {
        std::stringstream cells(line);
        std::string name, level, cost;
        std::getline(cells, name, ',');
        std::getline(cells, level, ',');
        std::getline(cells, cost, ',');
        costs[row / 9][std::stoi(level)] = std::stoi(cost);
    }
    return costs;
}

void writeStartSave(const std::string& folder) {
    std::filesystem::remove_all(folder);
    engine::UserDefault store;
    store.open(folder);
    store.setBoolForKey("Bool_Game_Play_Cg", false);
    store.setBoolForKey("Selvarine_Save_Data", true);
    store.setIntegerForKey("Int_Save_Up_Versions_Id", 1);
    store.setIntegerForKey("Int_Setting_Language", 2);
    store.setIntegerForKey("Game_Money_Value", kStartMoney);
    store.setIntegerForKey("Game_Time_Day_Int", 6);
    store.setIntegerForKey("Game_Scene_Id_0_Level", 2);
}

// Taps on the upgrade button until the window is surely open, then round after round of buys.
void writeScript(const std::string& path) {
    std::ofstream script(path);
    for (int frame = 420; frame <= 570; frame += 50)
        script << frame << " down 1 " << kUpgradeButtonX << ' ' << kUpgradeButtonY << '\n'
               << frame + 1 << " up 1 " << kUpgradeButtonX << ' ' << kUpgradeButtonY << '\n';
    int food = 0;
    for (int frame = 620; frame < kLastFrame - 10; frame += kFramesPerBuy, food = (food + 1) % kFoods)
        script << frame << " down 1 " << kBuyButtonX << ' ' << kBuyButtonYs[food] << '\n'
               << frame + 1 << " up 1 " << kBuyButtonX << ' ' << kBuyButtonYs[food] << '\n';
}

pid_t startGame(const std::string& save, const std::string& script) {
    pid_t child = ::fork();
    if (child == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        const std::string frames = std::to_string(kLastFrame);
        ::execl(SELVARINE_EXECUTABLE, SELVARINE_EXECUTABLE, "--headless", "--frames", frames.c_str(),
                "--frame-size", kFrameSize, "--input", script.c_str(), "--save-dir", save.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

bool exited(pid_t child, int& status) {
    return ::waitpid(child, &status, WNOHANG) == child;
}

// Whether the store file no longer holds the starting money: the first buy has landed.
bool firstBuyLanded(const std::string& save) {
    std::ifstream file(save + "/UserDefault.xml");
    std::stringstream text;
    text << file.rdbuf();
    const std::string start = "name=\"Game_Money_Value\" value=\"" + std::to_string(kStartMoney) + "\"";
    return text.str().find("Game_Money_Value") != std::string::npos &&
           text.str().find(start) == std::string::npos;
}

using Clock = std::chrono::steady_clock;
constexpr auto kPoll = std::chrono::microseconds(500);

// Waits for the first buy to land; returns when it did, or nothing when the game ended first.
std::optional<Clock::time_point> awaitFirstBuy(pid_t child, const std::string& save, int& status) {
    while (!exited(child, status)) {
        if (firstBuyLanded(save))
            return Clock::now();
        std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
}

// An uninterrupted run: how long the buying lasts from its first write to the game's end.
std::chrono::microseconds measureBuying(const std::string& save, const std::string& script) {
    int status = 0;
    pid_t child = startGame(save, script);
    auto first = awaitFirstBuy(child, save, status);
    if (!first) {
        return std::chrono::microseconds(0);
    }
    while (!exited(child, status))
        std::this_thread::sleep_for(kPoll);
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - *first);
}

// Runs the game and kills it the given time after its first buy landed. Returns whether the
// kill found the game still running.
bool runAndKill(const std::string& save, const std::string& script, std::chrono::microseconds afterFirstBuy) {
    int status = 0;
    pid_t child = startGame(save, script);
    if (!awaitFirstBuy(child, save, status))
        return false;
    std::this_thread::sleep_for(afterFirstBuy);
    const bool killed = ::kill(child, SIGKILL) == 0;
    ::waitpid(child, &status, 0);
    return killed && WIFSIGNALED(status);
}

struct SaveState {
    int money = 0;
    int levels[kFoods] = {};
};

SaveState readSave(const std::string& folder) {
    engine::UserDefault store;
    store.open(folder);
    SaveState state;
    state.money = store.getIntegerForKey("Game_Money_Value", -1);
    for (int food = 0; food < kFoods; ++food)
        state.levels[food] = store.getIntegerForKey(foodKey(food), 1);
    return state;
}

} // namespace

TEST(BetweenDaysKill, AKilledPurchaseNeverLeavesMoneySpentWithoutItsLevel) {
    testing_support::TempDir dir;
    const std::string save = (dir.path() / "save").string();
    const std::string script = (dir.path() / "buys.txt").string();
    writeScript(script);
    const auto costs = foodCosts();
    std::mt19937 random(20261223);
    writeStartSave(save);
    const auto buying = measureBuying(save, script);
    ASSERT_GT(buying.count(), 0) << "the scripted player bought nothing";
    // Kills land within the first four fifths of the buying, so that a run a little faster than
    // the measured one is still found running.
    std::uniform_int_distribution<long> delay(0, buying.count() * 4 / 5);

    int kills = 0;
    int killsWhileBuying = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        writeStartSave(save);
        kills += runAndKill(save, script, std::chrono::microseconds(delay(random))) ? 1 : 0;
        SaveState after = readSave(save);
        int spent = 0;
        int bought = 0;
        for (int food = 0; food < kFoods; ++food) {
            ASSERT_GE(after.levels[food], 1);
            ASSERT_LE(after.levels[food], kTopLevel);
            bought += after.levels[food] - 1;
            for (int level = 1; level < after.levels[food]; ++level)
                spent += costs[food][level];
        }
        ASSERT_EQ(after.money + spent, kStartMoney) << "money and levels out of step";
        killsWhileBuying += bought > 0 && bought < kFoods * (kTopLevel - 1) ? 1 : 0;
    }
    std::printf("buying lasts %.0f ms; kills %d of %d runs, %d of them in the middle of the buying\n",
                buying.count() / 1000.0, kills, kRuns, killsWhileBuying);
    EXPECT_GT(kills, kRuns / 2);
}
