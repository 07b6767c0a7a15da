// Rewarded videos: the spacing between videos, the daily limit, the wait shield and the
// host's answers.
#include "HostFixture.h"

#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "host/AdAndAnalysis.h"
#include "host/GameControlHost.h"
#include "support/RenderCapture.h"

using namespace engine;

namespace {

// Drives PlayAdsVideo and the two answer handlers against the recording host, and reads the
// outcome from its request list, from the wait shield and from the hint label on the running
// scene. Whether a video may start rests on two values set before the call: the saved end of the
// last video in the store and the day's count in PublicDataBase. Two times run side by side: the
// harness advances the shield and the hint, while the spacing between videos follows the wall
// clock, which passWallSeconds moves.
class AdsVideoTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The hint texts expected below are the English ones, which the game shows under this
        // language id. It is set after the base SetUp, which builds the fixture the tests stand
        // on.
        PublicDataBase.LanguageId = 2;
    }

    // The last video ended this many seconds ago (negative: in the future).
    void lastVideoEndedAgo(int seconds) {
        // The store keeps whole seconds as an int: 4 seconds before the start time saves
        // 1772366396, and -3600 saves a moment one hour ahead.
        store().setIntegerForKey(SaveKeys::kGameTimeVideoWaitTime,
                                 static_cast<int>(Clock::now().seconds - seconds));
    }

    // The floating hint on the running scene, if one is shown.
    const Label* hint() const {
        // Only direct children of the scene are searched. The order 100 alone would not do, since
        // the purchase shield stands at 100 too, so the cast to Label tells the hint apart.
        for (Node* child : harness_->runningScene()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child); label && label->getLocalZOrder() == 100)
                return label;
        return nullptr;
    }
};

// The spacing is ten seconds and the hint shows what is left of it: 10 - 4 = 6 and 10 - 9 = 1,
// while at exactly 10 the video starts. Five videos today still allow a sixth. With both rules
// broken, as in {4, 6}, the daily limit's text wins over the wait's.
TEST_F(AdsVideoTest, SpacingAndDailyLimitDecideWhetherTheHostIsAsked) {
    struct Case {
        int secondsAgo;
        int videosToday;
        const char* hint; // null: the video starts
    } cases[] = {
        {4, 0, "Next video in 6 s"},
        {9, 0, "Next video in 1 s"},
        {10, 0, nullptr},
        {600, 5, nullptr},
        {600, 6, "No more videos today. See you tomorrow!"},
        {4, 6, "No more videos today. See you tomorrow!"},
        // The device clock was set back: the saved moment lies ahead and counts as long past.
        {-3600, 0, nullptr},
    };
    for (const Case& c : cases) {
        // A new screen for each case, because a hint or shield left by the case before would be
        // found by the null checks.
        startScreen(kScreen);
        host().clearRequests();
        lastVideoEndedAgo(c.secondsAgo);
        PublicDataBase.AdsVideoDayPlayNum = c.videosToday;
        // Kept to show that asking, whether refused or not, leaves the saved moment alone; it is
        // the answer that moves it.
        const int savedMoment = store().getIntegerForKey(SaveKeys::kGameTimeVideoWaitTime, 0);

        AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);

        SCOPED_TRACE(c.secondsAgo);
        EXPECT_TRUE(harness_->log().contains("----------- PlayAdsVideo xxxxxx"));
        EXPECT_EQ(store().getIntegerForKey(SaveKeys::kGameTimeVideoWaitTime, 0), savedMoment);
        if (c.hint) {
            EXPECT_TRUE(host().requests().empty());
            EXPECT_EQ(shield(), nullptr);
            ASSERT_NE(hint(), nullptr);
            EXPECT_EQ(hint()->getString(), c.hint);
        } else {
            EXPECT_EQ(host().requests(), std::vector<std::string>{"video"});
            EXPECT_NE(shield(), nullptr);
            EXPECT_EQ(hint(), nullptr);
        }
    }
}

TEST_F(AdsVideoTest, TheRefusalHintRisesFadesAndLeaves) {
    lastVideoEndedAgo(4);
    AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
    ASSERT_NE(hint(), nullptr);
    const Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(hint()->getPosition(), Vec2(visible.width / 2, visible.height / 2));
    harness_->advance(0.6f);
    ASSERT_NE(hint(), nullptr);
    // About halfway through its life the hint has risen 25 units and begun to fade; by 1.25
    // seconds in all it has left the scene.
    EXPECT_NEAR(hint()->getPosition().y, visible.height / 2 + 25, 1.5f);
    EXPECT_LT(hint()->getOpacity(), 255);
    harness_->advance(0.65f);
    EXPECT_EQ(hint(), nullptr);
}

TEST_F(AdsVideoTest, AHostThatNeverAnswersLeavesTheShieldForFiveSeconds) {
    lastVideoEndedAgo(60);
    AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
    harness_->advance(4.9f);
    EXPECT_NE(shield(), nullptr);
    harness_->advance(0.15f);
    EXPECT_EQ(shield(), nullptr);
}

TEST_F(AdsVideoTest, AnswersSaveTheEndOfTheVideoAndTakeTheShieldAway) {
    struct Case {
        bool success;
        float shieldSeconds;
    } cases[] = {{true, 0.65f}, {false, 0.2f}};
    for (const Case& c : cases) {
        startScreen(kScreen);
        lastVideoEndedAgo(60);
        AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
        harness_->advance(1);
        // Moves the wall clock without running frames, so the moment saved by the answer can be
        // told from the moment the video was asked for.
        passWallSeconds(30);
        c.success ? AdAndAnalysis::SucceedAdsVideoAward() : AdAndAnalysis::FailAdsVideoAward();
        EXPECT_EQ(store().getIntegerForKey(SaveKeys::kGameTimeVideoWaitTime, 0), Clock::now().seconds);
        // Stops one thirtieth of a second short of the expected end, then takes that last step,
        // which pins the shield's removal to a narrow window after the answer.
        harness_->advance(c.shieldSeconds - 1.0f / 30);
        EXPECT_NE(shield(), nullptr) << c.success;
        harness_->advance(1.0f / 30);
        EXPECT_EQ(shield(), nullptr) << c.success;
        EXPECT_EQ(harness_->log().count("----------- FailAdsVideoAward"), c.success ? 0u : 1u);
    }
}

TEST_F(AdsVideoTest, TheScriptedHostCountsTheVideoAndTheNextWaitStartsAtItsEnd) {
    host().setVideoScript({SimulatedHost::Answer::Succeed, 2});
    lastVideoEndedAgo(60);
    AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
    harness_->advance(2.1f);
    EXPECT_EQ(PublicDataBase.AdsVideoDayPlayNum, 1);
    EXPECT_EQ(store().getIntegerForKey(SaveKeys::kAdsVideoDayPlayNum, 0), 1);
    harness_->advance(1);
    passWallSeconds(3);
    host().clearRequests();
    AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
    EXPECT_TRUE(host().requests().empty());
    // 3 + 7 makes the ten seconds since the video ended, so this request goes through where the
    // one at 3 seconds was refused.
    passWallSeconds(7);
    AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
    EXPECT_EQ(host().requests(), std::vector<std::string>{"video"});
}

} // namespace

namespace {

// A video that fails or never comes tells the player, as the wait hint does, where it does; a
// video that comes says nothing.
TEST_F(AdsVideoTest, AVideoThatFailsOrNeverComesSaysSo) {
    enum Answer { Fails, NeverComes, Comes };
    for (Answer answer : {Fails, NeverComes, Comes}) {
        SCOPED_TRACE(answer);
        startScreen(kScreen);
        lastVideoEndedAgo(60);
        AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
        harness_->advance(1);
        if (answer == Fails)
            AdAndAnalysis::FailAdsVideoAward();
        else if (answer == Comes)
            AdAndAnalysis::SucceedAdsVideoAward();
        else
            harness_->advance(4.05f);
        harness_->step();
        if (answer == Comes) {
            EXPECT_EQ(hint(), nullptr);
            continue;
        }
        ASSERT_NE(hint(), nullptr);
        EXPECT_EQ(hint()->getString(), "No video right now. Try again later.");
        const Size visible = Director::getInstance()->getVisibleSize();
        EXPECT_NEAR(hint()->getPosition().x, visible.width / 2, 0.5f);
        // The tolerance leaves room for the little the hint may have risen in the frames since it
        // appeared.
        EXPECT_NEAR(hint()->getPosition().y, visible.height / 2, 5) << "floating up from the centre";
        EXPECT_EQ(hint()->getFontSize(), 46) << "the wait hint's size";
        harness_->advance(1.3f);
        EXPECT_EQ(hint(), nullptr) << "it floats away as the wait hint does";
        EXPECT_EQ(shield(), nullptr);
    }
}

// Both video hints stay readable over a bright screen: they stand on a dark band of their own.
TEST_F(AdsVideoTest, TheVideoHintsReadOnABrightScreen) {
    for (bool wait : {true, false}) {
        SCOPED_TRACE(wait);
        startScreen(kScreen);
        loadPublicFrames();
        // Order -1 puts the white layer behind the hint, so dark pixels in the hint's box cannot
        // come from the background.
        harness_->runningScene()->addChild(LayerColor::create(Color4B(255, 255, 255, 255)), -1);
        // Each hint as it appears (without the dim wait shield of a failed video around it).
        if (wait) {
            lastVideoEndedAgo(4);
            AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
        } else {
            GameControl::AdsVedioFailTextNode();
        }
        ASSERT_NE(hint(), nullptr);
        const Image picture = testing_support::renderNode(harness_->runningScene(), 1280, 720);
        // The hint is a direct child of the scene, so its box is already in scene units and is
        // used to index the picture's pixels.
        const Rect box = hint()->getBoundingBox();
        int dark = 0, all = 0;
        for (int y = static_cast<int>(box.origin.y); y < static_cast<int>(box.origin.y + box.size.height);
             ++y)
            for (int x = static_cast<int>(box.origin.x); x < static_cast<int>(box.origin.x + box.size.width);
                 ++x) {
                const testing_support::Rgba c = testing_support::pixelAt(picture, x, y);
                // Dark means a channel average below 110, a sum under 330; bare white gives 765
                // and does not count.
                dark += c.r + c.g + c.b < 3 * 110 ? 1 : 0;
                ++all;
            }
        EXPECT_GT(dark * 2, all) << "most of the hint's box is dark behind its light letters";
    }
}

} // namespace
