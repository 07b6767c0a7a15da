// The home screen reports the analytics code 3 to the host each time it is built.
#include "app/SceneLoadingData.h"
#include "data/SaveKeys.h"
#include "support/GameScenario.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

// Launches the game from an edited save, then swaps in a second home scene, reading the host's
// request list after each.
class HomeReport : public GameScenario {};

TEST_F(HomeReport, EachBuildOfTheHomeScreenSendsCodeThree) {
    // Installed before the launch, so that the report sent on the way to the first home screen is
    // caught.
    RecordingHost& host = RecordingHost::install();
    editSave([](engine::UserDefault& store) {
        store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
        store.setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
    });
    launch();
    ASSERT_TRUE(advanceUntilLayer<SceneLoadingData>(8));
    EXPECT_EQ(host.requests(), std::vector<std::string>{"analytics 3"});
    engine::Director::getInstance()->replaceScene(SceneLoadingData::scene(false));
    harness().step(2);
    EXPECT_EQ(host.requests(), (std::vector<std::string>{"analytics 3", "analytics 3"}));
}

} // namespace
