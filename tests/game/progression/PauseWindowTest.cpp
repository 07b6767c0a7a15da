// The pause window over a running day: the day stands still, the switches work, and replay,
// home and continue lead on.
#include "game/ui/UiFixture.h"

#include "app/SceneLoadingData.h"
#include "data/DataStructGameScene.h"
#include "data/GlobalDataSave.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "engine/action/IntervalActions.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "progression/HomeSettingLayer.h"
#include "support/SaveSandbox.h"

using namespace engine;

namespace {

// A scene standing for what a day starts with: story or day, told apart by name.
Scene* named(const std::string& name) {
    Scene* scene = Scene::create();
    scene->setName(name);
    return scene;
}

// The walker and the window share one root, so the walker's x is the probe for whether the day
// runs: it grows while actions step and holds while the window has stopped them.
class PauseWindowTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadPublicFrames();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // window built without its frames.
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            "SceneHome/SettingLayer/SettingLayerPlist.plist"));
        // The story factory comes first and the day factory second. They are functions, so each
        // replay can build a new scene.
        GlobalDataSave::SetNextDayScenes({[] { return named("story"); }, [] { return named("day"); }});
        walker_ = Node::create();
        root_->addChild(walker_);
        // 1000 units in 100 s is 10 a second, far longer than a test lasts, so the walker never
        // stands still because its move has ended.
        walker_->runAction(MoveBy::create(100, Vec2(1000, 0)));
        harness_->advance(1);
        pause_ = HomeSettingLayer::create(true);
        root_->addChild(pause_, 100);
        harness_->advance(1);
    }
    testing_support::SaveSandbox save_;
    Node* walker_ = nullptr;
    // Not to be used once the window has closed, since it is freed then; the continue test
    // searches root_'s children instead.
    HomeSettingLayer* pause_ = nullptr;
};

TEST_F(PauseWindowTest, TheDayStandsStillWhileTheWindowRuns) {
    EXPECT_TRUE(pause_->isPause());
    EXPECT_EQ(pause_->panel()->getPosition(), Vec2(780, 360));
    for (int i = 0; i < HomeSettingLayer::kSwitchCount; ++i)
        EXPECT_EQ(pause_->switchNode(i)->getPosition(), Vec2(171 + 128 * i, 288));
    // Taken after the window has been up for a second, so the exact comparison below allows no
    // step of the walker at all.
    const float x = walker_->getPositionX();
    harness_->advance(2);
    EXPECT_EQ(walker_->getPositionX(), x);
    EXPECT_FLOAT_EQ(pause_->panel()->getScale(), 1);

    harness_->tapNode(pause_->pauseButton(HomeSettingLayer::Pause_Continue));
    harness_->advance(1.5f);
    EXPECT_GT(walker_->getPositionX(), x);
    // The window has gone (and been freed).
    for (Node* child : root_->getChildren())
        EXPECT_EQ(dynamic_cast<HomeSettingLayer*>(child), nullptr);
}

TEST_F(PauseWindowTest, TheMusicSwitchStopsTheMusicAndStartsTheDaysMusic) {
    harness_->tapNode(pause_->switchNode(0));
    EXPECT_FALSE(audio_->isMusicPlaying());
    harness_->tapNode(pause_->switchNode(0));
    EXPECT_TRUE(audio_->isMusicPlaying());
    // This looks at the newest recorded call alone, so the start of the music has to be the last
    // audio call that the second tap makes.
    EXPECT_NE(audio_->calls().back().find("Bgm_Game"), std::string::npos) << audio_->calls().back();
}

TEST_F(PauseWindowTest, ReplayStartsTheDayAgainWithItsStoryOnAStoryDay) {
    struct Case {
        int day;
        const char* scene;
    } cases[] = {{1, "story"}, {2, "day"}};
    // Replay replaces the running scene, so each case starts a new screen and a new window and
    // leaves those of SetUp behind.
    for (const Case& c : cases) {
        startScreen(kScreen);
        PublicDataBase.SettingSwitch[2] = true;
        PublicDataBase.SettingSwitch[3] = false;
        pause_ = HomeSettingLayer::create(true);
        root_->addChild(pause_, 100);
        // Set after the window exists, so the choice between story and day has to follow the day
        // number at the time of the replay.
        DataStructGameScene.DayNum = c.day;
        harness_->tapNode(pause_->switchNode(3));
        harness_->tapNode(pause_->pauseButton(HomeSettingLayer::Pause_Replay));
        // The default of false makes a key that was never written fail as well.
        EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("Bool_Setting_3_Function", false));
        harness_->advance(1.5f);
        EXPECT_EQ(Director::getInstance()->getRunningScene()->getName(), c.scene);
    }
}

TEST_F(PauseWindowTest, HomeGoesToTheHomeScreenWithItsMusic) {
    harness_->tapNode(pause_->pauseButton(HomeSettingLayer::Pause_Home));
    ASSERT_TRUE(harness_->advanceUntil(
        [] {
            Scene* scene = Director::getInstance()->getRunningScene();
            // Order matters: front() on an empty list is undefined, so the scene and its children
            // are checked before the cast looks at the first child.
            return !Director::getInstance()->isTransitioning() && scene && !scene->getChildren().empty() &&
                   dynamic_cast<SceneLoadingData*>(scene->getChildren().front());
        },
        3));
    EXPECT_TRUE(audio_->isMusicPlaying());
}

} // namespace
