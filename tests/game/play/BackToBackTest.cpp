// Two scenarios run back to back in one process end exactly as each ends alone: what the first
// leaves in the globals (records, caches, parsed files, the host, the clock) is gone after the
// one reset a test's setup runs. "Alone" is a child process forked before anything ran, so it
// starts from the program's own initial state, not from a reset.
#include "engine/base/GlobalReset.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SceneGraphDump.h"
#include "player/ScriptedPlayer.h"
#include "support/GameScenario.h"
#include "support/GameSession.h"
#include "support/RecordingHost.h"
#include "support/SaveSandbox.h"
#include "support/SaveSetup.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr engine::Size kFrameSize{1560, 720};
constexpr float kMaxSeconds = 600;

// How a scenario ends: the store as the host would upload it, and the screen.
struct Ending {
    std::string store;
    std::string scene;
};

struct Scenario {
    const char* name;
    std::function<void(engine::UserDefault&)> save; // the install as earlier runs left it
    const char* deviceLanguage;                     // null: the device's own (from the locale)
    bool host;                                      // the recording host, or none
    unsigned seed;
};

// Sets up the device as GameScenario does, launches, lets the good player play to the day's
// results and reads how it ended.
Ending play(const Scenario& scenario) {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    engine::Clock::setSource(std::make_unique<engine::ManualClock>(GameScenario::kStartTime));
    if (scenario.deviceLanguage)
        engine::Device::setLanguageCode(scenario.deviceLanguage);
    if (scenario.host)
        RecordingHost::install();
    testing_support::SaveSandbox save;
    if (scenario.save)
        scenario.save(engine::UserDefault::getInstance());
    GameSession session;
    session.launch(kFrameSize, save);
    std::srand(scenario.seed);
    ScriptedPlayer player(ScriptedPlayer::Policy::Good, scenario.seed);
    const bool done = session.harness().advanceUntil(
        [&] {
            player.beforeFrame();
            return player.reachedResults();
        },
        kMaxSeconds);
    Ending ending;
    if (!done)
        return ending;
    session.harness().advance(1);
    ending.store = save.fileText();
    ending.scene = engine::dumpSceneGraphJson(engine::Director::getInstance()->getRunningScene());
    return ending;
}

// The scenario in a child process that has run nothing before it.
Ending playAlone(const Scenario& scenario) {
    testing_support::TempDir out;
    const pid_t child = ::fork();
    if (child == 0) {
        const Ending ending = play(scenario);
        out.write("store", ending.store);
        out.write("scene", ending.scene);
        ::_exit(0); // no destructors: the parent owns the folder
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << scenario.name << " alone did not finish";
    return {out.read("store"), out.read("scene")};
}

// The first leaves a Thai device with a host behind it; the second, a new install, takes its
// first language from the device it finds and plays with no host.
const Scenario kFirst{"a returning player's fourth day at every level 9 on a Thai device",
                      [](engine::UserDefault& store) {
                          testing_support::WriteReturningPlayer(store, 4);
                          testing_support::WriteItemLevels(store, 9, 9);
                      },
                      "th", true, 7};
const Scenario kSecond{"a new install's first day", nullptr, nullptr, false, 3};

TEST(BackToBack, TwoScenariosInOneProcessEndAsEachEndsAlone) {
    // Forked first, while the process has no threads and has touched no global.
    const Ending firstAlone = playAlone(kFirst);
    const Ending secondAlone = playAlone(kSecond);
    ASSERT_FALSE(firstAlone.scene.empty()) << kFirst.name << " never reached its results";
    ASSERT_FALSE(secondAlone.scene.empty()) << kSecond.name << " never reached its results";
    ASSERT_NE(firstAlone.store, secondAlone.store);

    const Ending first = play(kFirst);
    engine::resetGlobals(); // what FreshProcessTest runs between two tests
    const Ending second = play(kSecond);
    engine::resetGlobals();

    EXPECT_EQ(first.store, firstAlone.store);
    EXPECT_EQ(first.scene, firstAlone.scene);
    EXPECT_EQ(second.store, secondAlone.store) << "the second scenario's save differs after the first";
    EXPECT_EQ(second.scene, secondAlone.scene) << "the second scenario's screen differs after the first";
}

} // namespace
