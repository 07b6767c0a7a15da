// A whole working day played headless by the good scripted player, from the home screen's start
// button to the results, with no drawing: wall time against the day's game seconds, frames per
// second and the peak resident memory. Two days: every item at level 1 (an ordinary day 4) and
// every item at level 9. The figures count only the frames from the start tap to the results
// (the launch and the home screen are left out). The level-1 day is played once more at the
// end by a new application in the same process (a fresh launch, the process's caches of
// pictures' sizes and node files warm), labelled so; a later day of one run is what
// bench_between_days measures.
#include "app/GameApplication.h"
#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/base/GlobalReset.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "player/ScriptedPlayer.h"
#include "support/Harness.h"
#include "support/SaveSandbox.h"
#include "support/SaveSetup.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace engine;

namespace {

constexpr int kDay = 4;
constexpr float kMaxSeconds = 1200;

void writeSave(int level) {
    UserDefault& store = UserDefault::getInstance();
    testing_support::WriteReturningPlayer(store, kDay);
    testing_support::WriteItemLevels(store, level, level == 1 ? 0 : level);
}

bool atHome() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || Director::getInstance()->isTransitioning())
        return false;
    for (Node* child : scene->getChildren())
        if (dynamic_cast<SceneLoadingData*>(child))
            return true;
    return false;
}

void playDay(const char* name, int level) {
    testing_support::SaveSandbox save;
    writeSave(level);
    save.restart();
    engine::resetRunGlobals();
    AudioEngine::setInstance(std::make_unique<RecordingAudioEngine>());
    HeadlessHarness harness({1280, 720});
    auto application = std::make_unique<GameApplication>();
    application->initContextAttributes();
    application->applicationDidFinishLaunching();
    std::srand(4);
    if (!harness.advanceUntil(atHome, 20)) {
        std::printf("%s: the home screen did not come\n", name);
        return;
    }
    ScriptedPlayer player(ScriptedPlayer::Policy::Good);
    const uint64_t firstFrame = harness.frames();
    const auto start = std::chrono::steady_clock::now();
    const bool done = harness.advanceUntil(
        [&] {
            player.beforeFrame();
            return player.reachedResults();
        },
        kMaxSeconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const uint64_t frames = harness.frames() - firstFrame;
    const double game = static_cast<double>(frames) * HeadlessHarness::kFrameSeconds;
    std::printf(
        "%-16s %s: %llu frames = %.1f game s in %.3f s wall: %.0f frames/s, %.0fx real time, %llu taps\n",
        name, done ? "results reached" : "NOT FINISHED", static_cast<unsigned long long>(frames), game, wall,
        static_cast<double>(frames) / wall, game / wall, static_cast<unsigned long long>(player.taps()));
    application.reset();
}

} // namespace

int main() {
    FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    playDay("level 1, day 4", 1);
    playDay("level 9, day 4", 9);
    playDay("level 1, new app", 1);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
