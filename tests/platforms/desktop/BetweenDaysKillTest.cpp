// The real executable killed at random moments between days: while the player buys upgrades
// from the home screen, and across a day's close into the results and the buying that follows.
// After every kill the save must be one the game could have reached: the old day with the old
// money, or the new day with its money; the money spent matching the levels bought exactly.
// Each run starts from the same save, so every kill is a fresh trial.
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 10;
constexpr int kStartDay = 6; // no story, no tutorial
constexpr int kFoods = 3;    // the food cards whose buttons show without scrolling
constexpr int kTopLevel = 9;
constexpr int kFramesPerBuy = 12;
// Small frames draw fast; the design area (1280 x 720) is the same as on a phone.
constexpr const char* kFrameSize = "320x180";
constexpr const char* kSeed = "3";
// Button centres in design units: the first three food cards' buy buttons (the same on both
// openings of the upgrade screen), the home's upgrade and start buttons, the results' next
// button when it stands alone (a day without takings has no double button).
constexpr float kBuyButtonX = 819;
constexpr float kBuyButtonYs[kFoods] = {478, 348, 218};
// The upgrade button is pressed low on its left, off the add-money button of the upgrade screen's
// status bar that takes its place once the screen is open (repeated taps would open the shop).
constexpr float kUpgradeButton[2] = {1150, 610};
constexpr float kStartButton[2] = {640, 160};
constexpr float kNextButton[2] = {645, 97};
// The home screen is up from about frame 420, later when the machine is busy (the pictures load
// on their own thread while the frames run): the script taps its home button every 50 frames
// until frame 1200 (taps that find the window open or the day running land where they do
// nothing). With no one served the day on this save lasts about 3150 frames, so the results are
// up by frame 4400 at the latest.
constexpr int kHomeTapsFrom = 420;
constexpr int kHomeTapsUntil = 1200;
constexpr int kHomeTapEvery = 50;
constexpr int kResultsUpBy = 4400;
// Frames after the script, so that a kill timed on an uninterrupted run finds a faster run still
// going.
constexpr int kIdleTail = 600;
constexpr const char* kDayClosingLine = "Game Over";

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;
constexpr auto kPoll = std::chrono::microseconds(500);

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

void writeStartSave(const std::string& folder, int money, int restaurantLevel) {
    std::filesystem::remove_all(folder);
    engine::UserDefault store;
    store.open(folder);
    store.setBoolForKey("Bool_Game_Play_Cg", false);
    store.setBoolForKey("Selvarine_Save_Data", true);
    store.setIntegerForKey("Int_Save_Up_Versions_Id", 1);
    store.setIntegerForKey("Int_Setting_Language", 2);
    store.setIntegerForKey("Game_Money_Value", money);
    store.setIntegerForKey("Game_Time_Day_Int", kStartDay);
    store.setIntegerForKey("Game_Scene_Id_0_Level", restaurantLevel);
}

class Script {
public:
    explicit Script(std::string path) : path_(std::move(path)), file_(path_) {}
    void tap(int frame, const float (&at)[2]) { tap(frame, at[0], at[1]); }
    void tap(int frame, float x, float y) {
        file_ << frame << " down 1 " << x << ' ' << y << '\n'
              << frame + 1 << " up 1 " << x << ' ' << y << '\n';
    }
    // Round after round of buys from the frame on; returns the frame after the last.
    int buys(int from, int count) {
        for (int i = 0; i < count; ++i)
            tap(from + i * kFramesPerBuy, kBuyButtonX, kBuyButtonYs[i % kFoods]);
        return from + count * kFramesPerBuy;
    }
    const std::string& path() {
        file_.flush();
        return path_;
    }

private:
    std::string path_;
    std::ofstream file_;
};

// A running game: its process and the read end of its log (stderr).
struct GameRun {
    pid_t pid = -1;
    int logFd = -1;
    std::string log;
    bool ended = false;
};

GameRun startGame(const std::string& save, const std::string& script, int frames) {
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    pid_t child = ::fork();
    if (child == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        const std::string frameCount = std::to_string(frames);
        // The simulated store never answers: a tap that reaches the money shop buys nothing, so
        // money moves only with the levels bought.
        // Through the shell, which execs the game (under the emulator in a cross build) in its place.
        ::execl("/bin/sh", "sh", "-c", "exec " SELVARINE_COMMAND " \"$@\"", "sh", "--headless", "--frames",
                frameCount.c_str(), "--frame-size", kFrameSize, "--seed", kSeed, "--input", script.c_str(),
                "--save-dir", save.c_str(), "--host", "never", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    return {child, fds[0], {}, false};
}

// Reads what the game logged so far (so its pipe never fills) and whether it has ended.
bool exited(GameRun& run) {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(run.logFd, buffer, sizeof buffer)) > 0)
        run.log.append(buffer, static_cast<size_t>(n));
    int status = 0;
    if (!run.ended && ::waitpid(run.pid, &status, WNOHANG) == run.pid)
        run.ended = true;
    return run.ended;
}

// Kills the game if it still runs; whether the kill found it running.
bool kill(GameRun& run) {
    const bool killed = !exited(run) && ::kill(run.pid, SIGKILL) == 0;
    int status = 0;
    if (!run.ended)
        ::waitpid(run.pid, &status, 0);
    ::close(run.logFd);
    return killed && WIFSIGNALED(status);
}

struct SaveState {
    int day = 0;
    int money = 0;
    int levels[kFoods] = {};
    int storyIndex = 0;
};

SaveState readSave(const std::string& folder) {
    engine::UserDefault store;
    store.open(folder);
    SaveState state;
    state.day = store.getIntegerForKey("Game_Time_Day_Int", -1);
    state.money = store.getIntegerForKey("Game_Money_Value", -1);
    for (int food = 0; food < kFoods; ++food)
        state.levels[food] = store.getIntegerForKey(foodKey(food), 1);
    state.storyIndex = store.getIntegerForKey("Int_Story_Main_Index", 0);
    return state;
}

// The int a store file's text holds under a key, or the fallback. Read as plain text: the
// running game owns the file, and a reader must not repair or rewrite it under its feet.
int intInText(const std::string& text, const std::string& key, int fallback) {
    const std::string start = "name=\"" + key + "\" value=\"";
    const size_t at = text.find(start);
    return at == std::string::npos ? fallback : std::atoi(text.c_str() + at + start.size());
}

SaveState peekSave(const std::string& folder) {
    std::ifstream file(folder + "/UserDefault.xml");
    std::stringstream text;
    text << file.rdbuf();
    SaveState state;
    state.day = intInText(text.str(), "Game_Time_Day_Int", -1);
    state.money = intInText(text.str(), "Game_Money_Value", -1);
    for (int food = 0; food < kFoods; ++food)
        state.levels[food] = intInText(text.str(), foodKey(food), 1);
    return state;
}

// A moment of a run, found in what the run itself reports: its save file and its log.
using Landmark = std::function<bool(const SaveState&, const std::string& log)>;

// Waits until the landmark holds; when, or nothing when the game ended first.
std::optional<Clock::time_point> awaitLandmark(GameRun& run, const std::string& save,
                                               const Landmark& landmark) {
    while (!exited(run)) {
        if (landmark(peekSave(save), run.log))
            return Clock::now();
        std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
}

// An uninterrupted run: when each landmark was first seen, in order, counted from the start,
// and when the game ended.
struct Timing {
    std::vector<Micros> landmarks;
    Micros end;
};

std::optional<Timing> measureRun(const std::string& save, const std::string& script, int frames,
                                 const std::vector<Landmark>& landmarks) {
    const auto start = Clock::now();
    auto since = [&] { return std::chrono::duration_cast<Micros>(Clock::now() - start); };
    GameRun run = startGame(save, script, frames);
    Timing timing;
    for (const Landmark& landmark : landmarks) {
        if (!awaitLandmark(run, save, landmark)) {
            kill(run);
            return std::nullopt;
        }
        timing.landmarks.push_back(since());
    }
    while (!exited(run))
        std::this_thread::sleep_for(kPoll);
    timing.end = since();
    kill(run);
    return timing;
}

// Runs the game and kills it the given time after the landmark. Returns whether the kill found
// the game still running.
bool runAndKill(const std::string& save, const std::string& script, int frames, const Landmark& landmark,
                Micros afterLandmark) {
    GameRun run = startGame(save, script, frames);
    if (awaitLandmark(run, save, landmark))
        std::this_thread::sleep_for(afterLandmark);
    return kill(run);
}

int spentOn(const SaveState& state, const std::vector<std::vector<int>>& costs) {
    int spent = 0;
    for (int food = 0; food < kFoods; ++food)
        for (int level = 1; level < state.levels[food]; ++level)
            spent += costs[food][level];
    return spent;
}

int levelsBought(const SaveState& state) {
    int bought = 0;
    for (int level : state.levels)
        bought += level - 1;
    return bought;
}

} // namespace

TEST(BetweenDaysKill, AKilledPurchaseNeverLeavesMoneySpentWithoutItsLevel) {
    constexpr int kStartMoney = 100000;
    constexpr int kBuys = 24;
    testing_support::TempDir dir;
    const std::string save = (dir.path() / "save").string();
    Script script((dir.path() / "buys.txt").string());
    for (int frame = kHomeTapsFrom; frame <= kHomeTapsUntil; frame += kHomeTapEvery)
        script.tap(frame, kUpgradeButton);
    const int frames = script.buys(kHomeTapsUntil + kHomeTapEvery, kBuys) + kIdleTail;
    const auto costs = foodCosts();
    const Landmark firstBuy = [](const SaveState& s, const std::string&) { return s.money != kStartMoney; };

    writeStartSave(save, kStartMoney, 2);
    const auto timing = measureRun(save, script.path(), frames, {firstBuy});
    ASSERT_TRUE(timing) << "the scripted player bought nothing";
    const Micros buying = timing->end - timing->landmarks[0];
    std::mt19937 random(20261223);
    std::uniform_int_distribution<long> delay(0, buying.count());

    int kills = 0;
    int killsWhileBuying = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        writeStartSave(save, kStartMoney, 2);
        kills += runAndKill(save, script.path(), frames, firstBuy, Micros(delay(random))) ? 1 : 0;
        SaveState after = readSave(save);
        for (int level : after.levels)
            ASSERT_TRUE(level >= 1 && level <= kTopLevel);
        ASSERT_EQ(after.money + spentOn(after, costs), kStartMoney) << "money and levels out of step";
        killsWhileBuying += levelsBought(after) > 0 && levelsBought(after) < kFoods * (kTopLevel - 1) ? 1 : 0;
    }
    std::printf("home buying lasts %.0f ms; kills %d of %d runs, %d of them in the middle of the buying\n",
                buying.count() / 1000.0, kills, kRuns, killsWhileBuying);
    EXPECT_GT(kills, 0);
}

TEST(BetweenDaysKill, AKilledDayCloseLeavesTheOldDayOrTheNewDayWithItsMoney) {
    constexpr int kStartMoney = 20000;
    constexpr int kBuys = 15;
    testing_support::TempDir dir;
    const std::string save = (dir.path() / "save").string();
    Script script((dir.path() / "day.txt").string());
    for (int frame = kHomeTapsFrom; frame <= kHomeTapsUntil; frame += kHomeTapEvery)
        script.tap(frame, kStartButton);
    for (int frame = kResultsUpBy; frame < kResultsUpBy + 400; frame += 40)
        script.tap(frame, kNextButton);
    const int frames = script.buys(kResultsUpBy + 440, kBuys) + kIdleTail;
    const auto costs = foodCosts();
    // The day scene logs its close as it begins (the results follow after a short fade); the
    // results' own write advances the day.
    const Landmark closing = [](const SaveState&, const std::string& log) {
        return log.find(kDayClosingLine) != std::string::npos;
    };
    const Landmark dayClosed = [](const SaveState& s, const std::string&) { return s.day == kStartDay + 1; };
    const Landmark boughtOnNewDay = [](const SaveState& s, const std::string&) {
        return s.day == kStartDay + 1 && levelsBought(s) > 0;
    };

    // The uninterrupted run: the money the closed day left, and how long each stretch lasts.
    writeStartSave(save, kStartMoney, 1);
    const auto timing = measureRun(save, script.path(), frames, {closing, dayClosed, boughtOnNewDay});
    ASSERT_TRUE(timing) << "the day never closed or nothing was bought on its results";
    const SaveState whole = readSave(save);
    const int closedDayMoney = whole.money + spentOn(whole, costs);
    const long closingFor = (timing->landmarks[1] - timing->landmarks[0]).count();
    const long onResultsFor = (timing->landmarks[2] - timing->landmarks[1]).count();
    const long buyingFor = (timing->end - timing->landmarks[2]).count();

    // A third of the kills from the day's closing line to just past the close's write, a third
    // on the results before a buy, a third in the buying.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<long> aroundClose(0, closingFor * 11 / 10);
    std::uniform_int_distribution<long> onResults(0, onResultsFor);
    std::uniform_int_distribution<long> inBuying(0, buyingFor);
    int kills = 0;
    int oldDay = 0;
    int closedNothingBought = 0;
    int closedAndBuying = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        writeStartSave(save, kStartMoney, 1);
        const Landmark& when = run % 3 == 0 ? closing : run % 3 == 1 ? dayClosed : boughtOnNewDay;
        const Micros wait(run % 3 == 0   ? aroundClose(random)
                          : run % 3 == 1 ? onResults(random)
                                         : inBuying(random));
        kills += runAndKill(save, script.path(), frames, when, wait) ? 1 : 0;
        SaveState after = readSave(save);
        EXPECT_EQ(after.storyIndex, 0) << "no story was played";
        if (after.day == kStartDay) {
            ASSERT_EQ(after.money, kStartMoney) << "the old day with other money";
            ASSERT_EQ(levelsBought(after), 0);
            ++oldDay;
            continue;
        }
        ASSERT_EQ(after.day, kStartDay + 1);
        ASSERT_EQ(after.money + spentOn(after, costs), closedDayMoney) << "the new day without its money";
        (levelsBought(after) == 0 ? closedNothingBought : closedAndBuying) += 1;
    }
    std::printf("closed day money %d; closing %.0f ms, results %.0f ms, buying %.0f ms; kills %d of %d "
                "runs: %d on the old day, %d on the new day before a buy, %d during the buying\n",
                closedDayMoney, closingFor / 1000.0, onResultsFor / 1000.0, buyingFor / 1000.0, kills, kRuns,
                oldDay, closedNothingBought, closedAndBuying);
    EXPECT_GT(kills, 0);
}
