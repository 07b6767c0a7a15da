// The day results through the real game: an install at home, a day's totals in the records as
// the day leaves them, the results built, touches on their buttons and the recording host.
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "floor/SceneGame.h"
#include "game/progression/BetweenDaysFixture.h"
#include "host/AdAndAnalysis.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using Results = BetweenDays;

// Compared exactly with the labels' text colour. Red stands for an amount below zero; a total of
// zero is expected in green, not red.
constexpr engine::Color4B kRed{171, 41, 39, 255};
constexpr engine::Color4B kGreen{50, 143, 46, 255};

// A node's box in world space (axis-aligned around its turned corners).
engine::Rect worldBox(const engine::Node* node) {
    // The size is the node's own, before any scale or rotation; the conversion of the corners
    // below brings those in.
    const engine::Size size = node->getContentSize();
    // The limits start inside out, so the first corner replaces all four; this holds for
    // coordinates within a billion units of the origin.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
                                engine::Vec2(size.width, size.height)}) {
        // All four corners are needed because on a turned node, such as the stamp at -35 degrees,
        // the leftmost or lowest point can be any of them.
        const engine::Vec2 p = node->convertToWorldSpace(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// The results' panel alone, drawn where it stands on the screen.
engine::Image panelPicture(SceneGameOver* results) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The picture has the visible size, so a world box from worldBox can index its pixels directly
    // in changedPixels.
    return testing_support::renderNode(results->overPanel(), static_cast<int>(visible.width),
                                       static_cast<int>(visible.height));
}

// How many pixels inside the world box differ between two pictures of the screen.
int changedPixels(const engine::Image& a, const engine::Image& b, const engine::Rect& box) {
    // The bounds are cut to whole pixels and the far edge is left out: a box from y 10.6 with
    // height 9.8 ends at 20.4 and covers rows 10 to 19. An empty box counts 0. Nothing here clips
    // the box to the picture, so the caller must pass one that lies on the screen.
    int changed = 0;
    for (int y = static_cast<int>(box.origin.y); y < static_cast<int>(box.origin.y + box.size.height); ++y)
        for (int x = static_cast<int>(box.origin.x); x < static_cast<int>(box.origin.x + box.size.width); ++x)
            changed += testing_support::pixelAt(a, x, y) == testing_support::pixelAt(b, x, y) ? 0 : 1;
    return changed;
}

// Searches the panel's direct children and gives the first sprite whose picture is the double
// stamp, or null while there is none. A stamp nested deeper in the panel would not be found.
engine::Sprite* stampOn(engine::Node* panel) {
    for (engine::Node* child : panel->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && sprite->getPictureName() == SceneGameOver::kDoubleStamp)
            return sprite;
    return nullptr;
}

TEST_F(Results, TheMoneyTableShowsEachRowInItsColourAndTheDoubleRewardAddsTheTotal) {
    ASSERT_NE(goHome(1000, 6), nullptr);
    // The four amounts add up to 120 - 50 - 12 - 8 = 50, which is the fifth row, the reward
    // offered and the amount added to the 1000 at home.
    SceneGameOver* results = closeDay({120, -50, -12, -8});
    ASSERT_NE(results, nullptr);

    // The minus sign stands before the dollar sign, and the last entry is the total of the four
    // above it.
    const char* texts[] = {"$120", "-$50", "-$12", "-$8", "$50"};
    const engine::Color4B colours[] = {kGreen, kRed, kRed, kRed, kGreen};
    for (int row = 0; row < SceneGameOver::kRowCount; ++row) {
        SCOPED_TRACE(row);
        engine::Label* value = results->rowValue(row);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getString(), texts[row]);
        EXPECT_EQ(value->getTextColor(), colours[row]);
        // Anchored at the middle of the right edge, an amount grows to the left as it gets longer,
        // so its last digit stays in place.
        EXPECT_EQ(value->getAnchorPoint(), engine::Vec2(1, 0.5f));
        // The text is already set while the row is still fully transparent, so these checks must
        // come before the clock is advanced.
        EXPECT_EQ(value->getOpacity(), 0);
        EXPECT_EQ(results->rowCaption(row)->getOpacity(), 0);
    }
    // Row i fades in over 0.3 s from 0.5 + 0.3 i s.
    harness().advance(1.75f);
    // At 1.75 s row 3 (1.4 to 1.7 s) has finished, while row 4 (1.7 to 2.0 s) has barely begun.
    // The next 0.3 s lead to 2.05 s, just past the end of row 4.
    EXPECT_EQ(results->rowValue(3)->getOpacity(), 255);
    EXPECT_LT(results->rowValue(4)->getOpacity(), 255);
    harness().advance(0.3f);
    EXPECT_EQ(results->rowValue(4)->getOpacity(), 255);
    EXPECT_EQ(results->rowCaption(4)->getOpacity(), 255);

    EXPECT_TRUE(results->doubleReady());
    EXPECT_EQ(results->doubleMoney(), 50);
    // The day's total is in the save before any button is pressed: 1000 + 50. The double reward
    // later adds the same 50 again.
    EXPECT_EQ(savedInt(SaveKeys::kGameMoneyValue), 1050);
    EXPECT_TRUE(results->doubleButton()->isVisible());
    EXPECT_EQ(results->nextButton()->getPosition(), SceneGameOver::kNextButtonPosition);

    // Another second lets the panel come to rest, so that differences from this picture can be put
    // down to the reward.
    harness().advance(1);
    const engine::Image before = panelPicture(results);
    letVideoWaitPass();
    host().setVideoScript({SimulatedHost::Answer::Succeed, 0.5f});
    // Cleared right before the tap, so the list compared below holds just what this tap asked of
    // the host.
    host().clearRequests();
    harness().tapNode(results->doubleButton());
    EXPECT_EQ(host().requests(), std::vector<std::string>{"video"});
    // A press does not disable the button while the video is pending; a player whose video never
    // answers can try again.
    EXPECT_TRUE(results->doubleButton()->isEnabled());
    // The host's success comes after 0.5 s and the bridge pays the reward 0.2 s later.
    harness().advance(0.6f);
    // 0.6 s lies between the host's success at 0.5 s and the payment at 0.7 s, so the reward must
    // still be open; the next step reaches 0.8 s, when it must be paid.
    EXPECT_TRUE(results->doubleReady());
    harness().advance(0.2f);

    EXPECT_FALSE(results->doubleReady());
    EXPECT_FALSE(results->doubleButton()->isVisible());
    // With the double button gone, Next moves from its place beside it to the place it takes
    // alone.
    EXPECT_EQ(results->nextButton()->getPosition(), SceneGameOver::kNextButtonAlonePosition);
    engine::Sprite* stamp = stampOn(results->overPanel());
    ASSERT_NE(stamp, nullptr);
    EXPECT_FLOAT_EQ(stamp->getRotation(), -35);
    // Once it has settled, the amounts and their captions read as they did before the stamp.
    harness().advance(1);
    const engine::Image after = panelPicture(results);
    // The comparison is exact: a single pixel of the stamp over an amount or a caption fails it.
    // The captions and values are measured separately, so the gap between them may be covered.
    for (int row = 0; row < SceneGameOver::kRowCount; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(changedPixels(before, after, worldBox(results->rowValue(row))), 0);
        EXPECT_EQ(changedPixels(before, after, worldBox(results->rowCaption(row))), 0);
    }
    // Guards the zeros above: if the stamp were not drawn at all, those checks would pass without
    // proving anything.
    EXPECT_GT(changedPixels(before, after, worldBox(stamp)), 0) << "the stamp shows";
    // 1050 + 50 must show in three places: the value in memory, the save, and the money label of
    // the upgrade panel, which is updated although that panel is still hidden.
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1100);
    EXPECT_EQ(savedInt(SaveKeys::kGameMoneyValue), 1100);
    EXPECT_EQ(results->upPanel()->moneyLabel()->getString(), "1,100");
}

TEST_F(Results, ADayOfNothingOrALossHidesTheDoubleButtonAndCentresNext) {
    // One day totals 0 and the other 10 - 20 - 5 = -15; the reward needs a total above zero, so
    // neither offers it.
    for (BetweenDays::DayTotals day : {DayTotals{0, 0, 0, 0}, DayTotals{10, -20, 0, -5}}) {
        SCOPED_TRACE(day.sum());
        ASSERT_NE(goHome(500, 4), nullptr);
        SceneGameOver* results = closeDay(day);
        ASSERT_NE(results, nullptr);
        harness().advance(1.2f);
        EXPECT_FALSE(results->doubleReady());
        EXPECT_EQ(results->doubleMoney(), 0);
        EXPECT_FALSE(results->doubleButton()->isVisible());
        EXPECT_EQ(results->nextButton()->getPosition(), SceneGameOver::kNextButtonAlonePosition);
        EXPECT_EQ(results->rowValue(4)->getTextColor(), day.sum() < 0 ? kRed : kGreen);
        // A loss is taken from the money at home: 500 - 15 = 485.
        EXPECT_EQ(savedInt(SaveKeys::kGameMoneyValue), 500 + day.sum());
        // A reward that still arrives pays nothing.
        results->AdsSucceedDoubleMoney();
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 500 + day.sum());
        // Ends this round's game and removes its save, so the next goHome does not start from this
        // round's records.
        quit();
        wipeSave();
    }
}

// The day's total of four rows at the ends of the int range, and the double reward on money
// at the largest amount: each stops at the limit instead of wrapping.
TEST_F(Results, TheTotalAndTheDoubleRewardStopAtTheLimits) {
    // In the first case the total stops at INT_MAX instead of INT_MAX + 100, and so does the
    // money, with only 10 left to the limit. In the second the total is a plain 40, but the money
    // has no room for it. In the third INT_MIN - 5 stays at INT_MIN, whose amount, 2147483648,
    // does not fit a positive int and must still be printed right.
    struct Case {
        const char* name;
        int money;
        DayTotals day;
        const char* total;
        int doubled; // the money after the double reward; -1: no reward offered
    } cases[] = {
        {"an income at the largest amount and a gift",
         INT_MAX - 10,
         {INT_MAX, 100, 0, 0},
         "$2147483647",
         INT_MAX},
        {"money at the largest amount, a small day", INT_MAX, {40, 0, 0, 0}, "$40", INT_MAX},
        {"losses at the smallest int", 500, {0, 0, INT_MIN, -5}, "-$2147483648", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(goHome(c.money, 6), nullptr);
        SceneGameOver* results = closeDay(c.day);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->rowValue(SceneGameOver::kRowCount - 1)->getString(), c.total);
        EXPECT_EQ(results->doubleReady(), c.doubled != -1);
        if (c.doubled == -1)
            continue;
        // Pays the reward directly, without a video, since the amounts matter here and not the way
        // through the host.
        results->AdsSucceedDoubleMoney();
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, c.doubled);
        EXPECT_EQ(savedInt(SaveKeys::kGameMoneyValue), c.doubled);
    }
}

TEST_F(Results, TheDayAdvancesAndTheDayValuesResetBeforeAnyPress) {
    ASSERT_NE(goHome(300, 6), nullptr);
    // The fifth value is the story played before the day and the sixth whether its choice went
    // well. The total is 40 - 4 = 36, which takes the money from 300 to 336.
    SceneGameOver* results = closeDay({40, 0, -4, 0, 2, true});
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(savedInt(SaveKeys::kGameTimeDayInt), 7);
    EXPECT_EQ(DataStructGameScene.DayNum, 7);
    EXPECT_EQ(DataStructGameScene.DayIncome, 0);
    EXPECT_EQ(DataStructGameScene.DayTrashLoss, 0);
    // -1 stands for no story, so the next day does not count story 2 a second time.
    EXPECT_EQ(DataStructGameScene.StoryId, -1);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 336);
    EXPECT_EQ(Scene_Game_Over_This, results);
    harness().advance(0.6f);
    auto calls = audioCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playEffect sfx/GameSound/SoundOgg/GameEnd.ogg"),
              calls.end());
}

TEST_F(Results, TheStoryKeysMoveOnByTheStoryPlayedBeforeTheDay) {
    struct Case {
        const char* what;
        int mainIndex;
        int storyId;
        int planBefore;
        bool buffGood;
        int mainAfter;
        int planAfter;
        int endAfter;
    };
    // Index 80 lies past the main line and 10 on it. The main index grows on the main line even
    // when the plan does not, as with story 4 at plan 8 or story 5 after a bad choice. Past it the
    // end index grows instead; story 3's plan then stays at 2, while story 5's still goes from 1
    // to 2.
    const Case cases[] = {
        {"past the main line only the epilogue grows", 80, 3, 2, true, 80, 2, 1},
        {"on the main line the story's plan and the index grow", 10, 3, 2, true, 11, 3, 0},
        {"story 4 stops at plan 8", 10, 4, 8, true, 11, 8, 0},
        {"story 4 below its last plan grows", 10, 4, 7, true, 11, 8, 0},
        {"story 5 grows only when its choice went well", 10, 5, 1, false, 11, 1, 0},
        {"story 5 past the main line with a good choice", 80, 5, 1, true, 80, 2, 1},
        {"a day without a story changes nothing", 10, -1, 0, true, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A day without a story still needs a plan key to watch, so story 0's is set to 0 and must
        // stay there.
        const int story = c.storyId < 0 ? 0 : c.storyId;
        char planKey[64];
        std::snprintf(planKey, sizeof planKey, "Int_Story_%d_Save_Plan", story);
        ASSERT_NE(goHome(0, 8,
                         [&](engine::UserDefault& s) {
                             s.setIntegerForKey(SaveKeys::kIntStoryMainIndex, c.mainIndex);
                             s.setIntegerForKey(planKey, c.planBefore);
                         }),
                  nullptr);
        ASSERT_NE(closeDay({30, 0, 0, 0, c.storyId, c.buffGood}), nullptr);
        EXPECT_EQ(savedInt(SaveKeys::kIntStoryMainIndex), c.mainAfter);
        EXPECT_EQ(savedInt(planKey), c.planAfter);
        EXPECT_EQ(savedInt(SaveKeys::kIntStoryEndIndex, 0), c.endAfter);
        quit();
        wipeSave();
    }
}

TEST_F(Results, TwoDoublePressesBeforeTheRewardPayOnce) {
    ASSERT_NE(goHome(200, 4), nullptr);
    SceneGameOver* results = closeDay({60, 0, 0, 0});
    ASSERT_NE(results, nullptr);
    harness().advance(1.2f);
    letVideoWaitPass();
    // The host never answers by itself, so the successes that arrive are the two reported by hand
    // below.
    host().setVideoScript({SimulatedHost::Answer::Never, 0});
    host().clearRequests();
    harness().tapNode(results->doubleButton());
    // The wait shield of the first request goes after 5 s; the button stayed enabled.
    harness().advance(5.2f);
    ASSERT_TRUE(results->doubleButton()->isVisible());
    harness().tapNode(results->doubleButton());
    EXPECT_EQ(host().requests(), (std::vector<std::string>{"video", "video"}));

    // Both videos are reported finished.
    for (int video = 0; video < 2; ++video) {
        // Each report is followed by 0.3 s, enough for the bridge's 0.2 s delay, so the first
        // reward is paid before the second report comes.
        AdAndAnalysis::SucceedAdsVideoAward();
        harness().advance(0.3f);
    }
    // 200 + 60 for the day + 60 for one reward; a second payment would give 380.
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 320);
    EXPECT_EQ(savedInt(SaveKeys::kGameMoneyValue), 320);
    EXPECT_FALSE(results->doubleButton()->isVisible());
}

TEST_F(Results, NextOpensTheUpgradePanelAndItsBackButtonBringsTheResultsBack) {
    ASSERT_NE(goHome(900, 5), nullptr);
    SceneGameOver* results = closeDay({90, 0, 0, 0});
    ASSERT_NE(results, nullptr);
    harness().advance(1.2f);
    GoodsUpLayer* upgrades = results->upPanel();
    EXPECT_FALSE(upgrades->panel()->isVisible());
    EXPECT_EQ(upgrades->moneyLabel()->getString(), "990");

    harness().tapNode(results->nextButton());
    harness().advance(1.2f);
    // The results are hidden, not removed: the same panel and figure come back when the back
    // button is pressed.
    EXPECT_FALSE(results->overPanel()->isVisible());
    EXPECT_FALSE(results->roleNode()->isVisible());
    EXPECT_TRUE(upgrades->panel()->isVisible());
    EXPECT_FLOAT_EQ(upgrades->playButton()->getScale(), 0.75f);

    harness().tapNode(upgrades->backButton());
    harness().advance(1.2f);
    EXPECT_FALSE(upgrades->panel()->isVisible());
    EXPECT_TRUE(results->overPanel()->isVisible());
    EXPECT_TRUE(results->roleNode()->isVisible());
    // The results' own buttons answer again: next opens the panel once more.
    harness().tapNode(results->nextButton());
    harness().advance(1.2f);
    EXPECT_TRUE(upgrades->panel()->isVisible());
}

// A player still tapping the kitchen as the day fades into the results: those taps, and the
// first ones after the fade, land before the buttons can be seen and press nothing; the buttons
// pop in once the results are on screen and answer from then on.
TEST_F(Results, TapsOfTheDaysLastMomentsNeverPressTheButtonsThatAppearUnderThem) {
    ASSERT_NE(goHome(900, 5), nullptr);
    // This test enters the results through a fade instead of closeDay, so it sets the day's income
    // and the money itself, as they stand when a day ends.
    SceneGoodsInfoData.MoneyValue += 90;
    DataStructGameScene.DayIncome = 90;
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(engine::TransitionFade::create(1.0f, SceneGameOver::scene()));
    harness().step();
    // Stays null until the results are the running layer; up to then the taps aim at the constant
    // position, afterwards at the button's real centre.
    SceneGameOver* results = nullptr;
    const engine::Vec2 at = SceneGameOver::kNextButtonPosition;
    // Every 6 frames a tap where Next appears: through the fade and 0.3 s after it.
    for (int frame = 0; frame < 78; ++frame) {
        // Finger 5 goes down on frames 0, 6, ... 72 and up three frames later, so the last tap
        // ends on frame 75 and no touch is still held when the loop is over.
        if (frame % 6 == 0)
            harness().touchDown(5, results ? results->nextButton()->getWorldCenter() : at);
        if (frame % 6 == 3)
            harness().touchUp(5, results ? results->nextButton()->getWorldCenter() : at);
        harness().step();
        if (!results)
            results = runningLayer<SceneGameOver>();
    }
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->upPanel()->panel()->isVisible()) << "no tap of the day pressed Next";
    // Gives the button time to pop in. The tap that follows shows that it does answer, without
    // which the check above would also pass on a dead button.
    harness().advance(1.0f);
    ASSERT_TRUE(results->nextButton()->isVisible());
    harness().tapNode(results->nextButton());
    harness().advance(1.2f);
    EXPECT_TRUE(results->upPanel()->panel()->isVisible()) << "a tap on the shown button presses it";
}

TEST_F(Results, FromTheUpgradePanelThePlayerStartsTheNextDayOrGoesHome) {
    for (bool play : {true, false}) {
        SCOPED_TRACE(play ? "play" : "home");
        ASSERT_NE(goHome(900, 5), nullptr);
        SceneGameOver* results = closeDay({90, 0, 0, 0});
        ASSERT_NE(results, nullptr);
        harness().advance(1.2f);
        harness().tapNode(results->nextButton());
        harness().advance(1.2f);
        GoodsUpLayer* upgrades = results->upPanel();
        engine::ui::Button* button = play ? upgrades->playButton() : upgrades->homeButton();
        harness().tapNode(button);
        // The press disables the button at once, so a second tap during the scene change cannot
        // start another one.
        EXPECT_FALSE(button->isEnabled());
        if (play) {
            EXPECT_TRUE(advanceUntilLayer<SceneGame>(2));
            // The results had already moved the day from 5 to 6, and the new day starts with that
            // number.
            EXPECT_EQ(DataStructGameScene.DayNum, 6);
        } else {
            EXPECT_TRUE(advanceUntilLayer<SceneLoadingData>(2));
            EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 990);
        }
        // The global pointer to the results must be null once they are gone, whichever way the
        // player left, or later code would reach a destroyed layer.
        EXPECT_EQ(Scene_Game_Over_This, nullptr);
        quit();
        wipeSave();
    }
}

} // namespace
