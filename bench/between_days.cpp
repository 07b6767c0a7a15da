// Whole cycles of play, headless and without drawing, as a balance run plays them: the launch
// to the home screen, the start tap to the working day (with the story first on a story day),
// the day played by the good scripted player, the results up to their next button, the
// upgrade panel up to its play button, and the next day's start. For every stretch it prints
// the frames, the wall time, how many times faster than real time it ran and its longest frame;
// for a day's start also the frame that builds the day scene; then the sums of the stretches
// between days and of the whole run. A button is pressed as in a window: the touch is queued and
// delivered in the next frame, so the frame its press builds a scene in counts with the stretch
// that follows.
//
// The game's wall clock follows the simulated frames and the host answers on the simulated
// clock, so a run plays the same (the spacing of videos included) however fast it goes.
//
//   bench_between_days          # a returning player on day 4, every item at level 1, 4 days
//   bench_between_days DAYS     # as many days
#include "app/GameApplication.h"
#include "app/SceneLoadingData.h"
#include "engine/base/GlobalReset.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scene/ui/Button.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "host/GameHost.h"
#include "host/SimulatedHost.h"
#include "player/ScriptedPlayer.h"
#include "player/TopLayer.h"
#include "progression/GoodsUpLayer.h"
#include "support/Harness.h"
#include "support/SaveSandbox.h"
#include "support/SaveSetup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kFirstDay = 4;
constexpr int kDefaultDays = 4;
constexpr unsigned kSeed = 4;
// How long a person looks at a screen before pressing on once its button takes taps.
constexpr float kReadSeconds = 1;
constexpr float kMaxStretchSeconds = 1200;

// 2026-03-01 12:00 UTC, then one second per 60 frames.
constexpr int64_t kStartTime = 1772366400;

class FrameClock : public ClockSource {
public:
    std::optional<WallClockTime> read() const override {
        const uint64_t frames = Director::getInstance()->getTotalFrames();
        return WallClockTime{kStartTime + static_cast<int64_t>(frames / kFramesPerSecond),
                             static_cast<int32_t>(frames % kFramesPerSecond * 1000000 / kFramesPerSecond)};
    }
    int localDayOfYear(int64_t seconds) const override { return utc_.localDayOfYear(seconds); }

private:
    static constexpr uint64_t kFramesPerSecond = 60;
    ManualClock utc_;
};

struct Stretch {
    std::string name;
    uint64_t frames = 0;
    double wall = 0;
    bool betweenDays = true;
    int cycle = 0; // 0 for the launch, then 1 for the first day's cycle, 2 for the next...
    double longestFrame = 0;
    double dayBuildFrame = -1; // -1: no day scene was built
};

bool hasDayLayer(const Scene* scene) {
    if (!scene)
        return false;
    for (Node* child : scene->getChildren())
        if (dynamic_cast<SceneGame*>(child))
            return true;
    return false;
}

// A day scene running, or coming in through a fade.
bool dayScenePresent() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<TransitionScene*>(running))
        return hasDayLayer(transition->getInScene());
    return hasDayLayer(running);
}

class Cycles {
public:
    explicit Cycles(HeadlessHarness& harness) : harness_(harness) {}

    // Steps frames (each after the player's look, when there is a player) until done() holds.
    bool run(const std::string& name, const std::function<bool()>& done, ScriptedPlayer* player,
             bool betweenDays = true) {
        using Clock = std::chrono::steady_clock;
        Stretch stretch{name, 0, 0, betweenDays, cycle_};
        const uint64_t firstFrame = harness_.frames();
        const int most = static_cast<int>(kMaxStretchSeconds / HeadlessHarness::kFrameSeconds);
        const auto start = Clock::now();
        bool reached = false;
        double lastMs = 0;
        for (int frame = 0; frame <= most; ++frame) {
            if (player)
                player->beforeFrame();
            if ((reached = done()) || frame == most)
                break;
            const bool dayBefore = dayScenePresent();
            const auto frameStart = Clock::now();
            harness_.step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
            stretch.longestFrame = std::max(stretch.longestFrame, ms);
            // A scene asked for runs from the start of the next frame: the day scene that shows
            // after this frame was built in the one before.
            if (!dayBefore && dayScenePresent() && stretch.dayBuildFrame < 0)
                stretch.dayBuildFrame = lastMs;
            lastMs = ms;
        }
        stretch.wall = std::chrono::duration<double>(Clock::now() - start).count();
        stretch.frames = harness_.frames() - firstFrame;
        stretches_.push_back(stretch);
        if (!reached)
            std::printf("%s: NOT FINISHED\n", name.c_str());
        return reached;
    }

    // Waits until the button takes taps, reads the screen a moment, and taps it: the touch is
    // delivered in the next frame, as a window's would be.
    bool press(const std::string& name, const std::function<ui::Button*()>& button) {
        int readFrames = static_cast<int>(kReadSeconds / HeadlessHarness::kFrameSeconds);
        const bool ready = run(
            name,
            [&] {
                ui::Button* b = button();
                return b && b->isVisible() && b->isEnabled() && readFrames-- <= 0;
            },
            nullptr);
        if (ready) {
            const std::vector<TouchPoint> at{{1, button()->getWorldCenter()}};
            Director::getInstance()->queueTouchEvent(TouchPhase::Began, at);
            Director::getInstance()->queueTouchEvent(TouchPhase::Ended, at);
        }
        return ready;
    }

    // The stretches that follow belong to the next day's cycle: its start, day, results, panel.
    void nextCycle() { ++cycle_; }

    void print() const {
        double wallBetween = 0, wallAll = 0, wallLater = 0;
        uint64_t framesBetween = 0, framesAll = 0, framesLater = 0;
        for (const Stretch& s : stretches_) {
            printLine(s.name.c_str(), s.frames, s.wall);
            std::printf("%-28s longest frame %.2f ms", "", s.longestFrame);
            if (s.dayBuildFrame >= 0)
                std::printf("; the frame that builds the day scene %.2f ms", s.dayBuildFrame);
            std::printf("\n");
            wallAll += s.wall;
            framesAll += s.frames;
            if (s.betweenDays) {
                wallBetween += s.wall;
                framesBetween += s.frames;
            }
            if (s.cycle > 1) {
                wallLater += s.wall;
                framesLater += s.frames;
            }
        }
        printLine("between days, all", framesBetween, wallBetween);
        // After the first day the run has decoded its pictures once: what every later day costs.
        if (cycle_ > 1)
            printLine("a cycle after the first", framesLater / (cycle_ - 1), wallLater / (cycle_ - 1));
        printLine("whole run", framesAll, wallAll);
    }

private:
    static void printLine(const char* name, uint64_t frames, double wall) {
        const double game = static_cast<double>(frames) * HeadlessHarness::kFrameSeconds;
        std::printf("%-28s %6llu frames = %6.1f game s in %7.3f s wall: %6.0fx real time\n", name,
                    static_cast<unsigned long long>(frames), game, wall, wall > 0 ? game / wall : 0.0);
    }

    HeadlessHarness& harness_;
    std::vector<Stretch> stretches_;
    int cycle_ = 0;
};

void playCycles(int days) {
    testing_support::SaveSandbox save;
    UserDefault& store = UserDefault::getInstance();
    testing_support::WriteReturningPlayer(store, kFirstDay);
    testing_support::WriteItemLevels(store, 1, 0);
    save.restart();
    engine::resetRunGlobals();
    AudioEngine::setInstance(std::make_unique<RecordingAudioEngine>());
    HeadlessHarness harness({1280, 720});
    Clock::setSource(std::make_unique<FrameClock>());
    GameHost::setInstance(std::make_unique<SimulatedHost>());
    Cycles cycles(harness);
    std::unique_ptr<GameApplication> application;
    const auto launchStart = std::chrono::steady_clock::now();
    application = std::make_unique<GameApplication>();
    application->initContextAttributes();
    application->applicationDidFinishLaunching();
    std::srand(kSeed);
    const bool home = cycles.run(
        "launch to home", [] { return topLayer<SceneLoadingData>() != nullptr; }, nullptr);
    const double launchCall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - launchStart).count();
    std::printf("(launch call and first frames: %.3f s wall)\n", launchCall);

    uint64_t taps = 0;
    bool going = home;
    for (int d = 0; going && d < days; ++d) {
        const std::string day = "day " + std::to_string(kFirstDay + d) + ": ";
        cycles.nextCycle();
        ScriptedPlayer player(ScriptedPlayer::Policy::Good, kSeed + static_cast<unsigned>(d));
        going = cycles.run(
                    day + "start to the day", [] { return topLayer<SceneGame>() != nullptr; }, &player) &&
                cycles.run(
                    day + "the day", [&] { return player.reachedResults(); }, &player, false) &&
                cycles.press(day + "results",
                             [] {
                                 SceneGameOver* results = topLayer<SceneGameOver>();
                                 return results ? results->nextButton() : nullptr;
                             }) &&
                cycles.press(day + "upgrade panel", [] {
                    SceneGameOver* results = topLayer<SceneGameOver>();
                    GoodsUpLayer* panel = results ? results->upPanel() : nullptr;
                    return panel ? panel->playButton() : nullptr;
                });
        taps += player.taps();
    }
    cycles.print();
    std::printf("player taps: %llu\n", static_cast<unsigned long long>(taps));
    application.reset();
    GameHost::setInstance(nullptr);
    Clock::setSource(nullptr);
}

} // namespace

int main(int argc, char** argv) {
    FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    const int days = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultDays;
    playCycles(days);
    return 0;
}
