// The cook, keep-warm and burn chain, the bars, the trash tap counter, smoke and the first
// sparkle, on a kitchen of the common pieces only, timed on simulated frames.
#include "StationFixture.h"

#include "data/GameControl.h"
#include "data/SaveKeys.h"
#include "ui/GameControlTouch.h"
#include "ui/McAudio.h"

using namespace engine;

namespace {

// Drives the shared kitchen station code through cooking, keeping warm, burning, trashing,
// sparkles, smoke, prices and touch, and checks what shows on the nodes, in the records and in the
// audio log. The fixture prepares one station and an empty bar holder, and cooking then runs
// through nested callbacks: the end of cooking starts the keep-warm bar, its end starts the red
// bar, and its end tries the burn. Time moves only when a test advances the harness, so durations
// are read from the simulated clock. The global records keep what a test writes, so a test sets
// the times or tap counts it depends on before it starts the station.
constexpr int kAppliance = 3; // any appliance row; the chain is the same for all
// Also the tolerance of the timing checks: a state change is seen only at the end of a frame, so a
// measured time can be off by up to one frame.
constexpr float kFrame = HeadlessHarness::kFrameSeconds;

class GameSceneCommonTest : public StationFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, because the lines below already use its kitchen_.
        StationFixture::SetUp();
        kitchen_->InitGoodsMain(&kitchen_->station, "SceneGame/Scene_0_House/PileFoods/TablePlate.png",
                                {400, 300}, {400, 300}, 1.0f);
        // Makes the holder that BarHolder returns for this appliance; the chain hangs its bars
        // there and the tests look for the background and sweep under it.
        kitchen_->CreateProBarInit(kAppliance, 0, {450, 250});
    }
    GoodsInfoStruct& station() { return kitchen_->station; }
    Node* holder() { return kitchen_->BarHolder(kAppliance, 0); }

    // Seconds of simulated time until done holds (at most limit), from now.
    float secondsUntil(const std::function<bool()>& done, float limit) {
        const double start = harness().elapsedSeconds();
        // On a timeout this records a failure but does not stop, and the value returned is then
        // roughly the limit. Limits therefore have to lie above the expected time.
        EXPECT_TRUE(harness().advanceUntil(done, limit));
        return static_cast<float>(harness().elapsedSeconds() - start);
    }

    // Starts cooking; the done callback starts the keep-warm chain up to the burn.
    void startFullChain(bool& burnt) {
        // The callbacks keep a reference to burnt and run many frames after this method has
        // returned, so the caller's variable must live as long as the harness is advanced. The
        // ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(kitchen_->FoodClickCookingMain(&station(), kAppliance, [this, &burnt] {
            kitchen_->FoodCookingCompleteMain(&station(), kAppliance, [this, &burnt] {
                kitchen_->FoodCookingRedBlinkMain(&station(), kAppliance, [this, &burnt] {
                    // Takes the return value instead of plain true, so burnt stays false when the
                    // burn is refused because the food has gone.
                    burnt = kitchen_->FoodCookingRedBadMain(&station(), kAppliance);
                });
            });
        }));
    }
};

// The rate multiplies the cook time, so a larger rate means slower cooking: 10 s at 1.4 takes 14
// s, at 0.6 it takes 6 s.
struct CookCase {
    float cookTime;
    float rate;
};

class CookTiming : public GameSceneCommonTest, public ::testing::WithParamInterface<CookCase> {};

TEST_P(CookTiming, BarFillsInTheRatedTimeAndTheDoneRunsAFifthOfASecondLater) {
    const CookCase c = GetParam();
    DataGoodsInfo.KitsCookTime[kAppliance] = c.cookTime;
    kitchen_->setCookTimeRate(c.rate);
    bool done = false;
    ASSERT_TRUE(kitchen_->FoodClickCookingMain(&station(), kAppliance, [&done] { done = true; }));
    EXPECT_EQ(station().CookState, CookState::Cooking);
    ProgressTimer* sweep = sweepOf(holder());
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(backgroundOf(holder()), "SceneGame/ProBar_UI/bar_bg_green.png");
    const float rated = c.cookTime * c.rate;
    // The two waits follow one another: the first stops at the frame where the bar is full, so the
    // second measures only the delay between the full bar and the callback.
    EXPECT_NEAR(secondsUntil([&] { return sweep->getPercentage() >= 100; }, rated + 1), rated, kFrame);
    EXPECT_FALSE(done);
    EXPECT_NEAR(secondsUntil([&] { return done; }, 1), GameSceneCommon::kCookDoneDelay, kFrame);
}

INSTANTIATE_TEST_SUITE_P(Rates, CookTiming,
                         ::testing::Values(CookCase{10, 1.4f}, CookCase{10, 1.0f}, CookCase{10, 0.6f},
                                           CookCase{4, 1.4f}));

TEST_F(GameSceneCommonTest, TenSecondsAtTheSlowRateCallBackAtFourteenPointEighteen) {
    DataGoodsInfo.KitsCookTime[kAppliance] = 10;
    kitchen_->setCookTimeRate(1.4f);
    bool done = false;
    kitchen_->FoodClickCookingMain(&station(), kAppliance, [&done] { done = true; });
    // 10 s times 1.4 is 14 s of sweep, and the remaining 0.18 s is the delay before the callback.
    // The literal pins the total even if the constant used in the test above changes.
    EXPECT_NEAR(secondsUntil([&] { return done; }, 15), 14.18f, kFrame);
}

TEST_F(GameSceneCommonTest, ABusyStationRefusesANewStart) {
    DataGoodsInfo.KitsCookTime[kAppliance] = 5;
    int starts = 0;
    EXPECT_TRUE(kitchen_->FoodClickCookingMain(&station(), kAppliance, [&starts] { ++starts; }));
    harness().advance(1);
    // Adding 100 makes a wrongly kept second callback stand out: starts would end at 100 or 101
    // instead of 1.
    EXPECT_FALSE(kitchen_->FoodClickCookingMain(&station(), kAppliance, [&starts] { starts += 100; }));
    harness().advance(5);
    EXPECT_EQ(starts, 1);
}

TEST_F(GameSceneCommonTest, KeepNineGivesFourAndAHalfYellowFourAndAHalfRedThenBurns) {
    // The keep time is split evenly between the two colours: 9 / 2 = 4.5 s of yellow, then 4.5 s
    // of red.
    DataGoodsInfo.KitsCookTime[kAppliance] = 2;
    DataGoodsInfo.KitsInfo[kAppliance].KitsKeepTime = 9;
    bool burnt = false;
    startFullChain(burnt);
    harness().advanceUntil([&] { return station().CookState == CookState::Finished; }, 3);
    EXPECT_EQ(backgroundOf(holder()), "SceneGame/ProBar_UI/bar_bg_yellow.png");
    const float yellowTime =
        secondsUntil([&] { return backgroundOf(holder()) == "SceneGame/ProBar_UI/bar_bg_red.png"; }, 10);
    EXPECT_NEAR(yellowTime, 4.5f, kFrame);
    // Turning red changes only the bar; the food still counts as finished until the red half has
    // run out.
    EXPECT_EQ(station().CookState, CookState::Finished);
    EXPECT_NEAR(secondsUntil([&] { return burnt; }, 10), 4.5f, kFrame);
    EXPECT_EQ(station().CookState, CookState::Burnt);
    EXPECT_TRUE(holder()->getChildren().empty());
}

TEST_F(GameSceneCommonTest, FoodTakenBeforeTheBurnDoesNotBurn) {
    DataGoodsInfo.KitsCookTime[kAppliance] = 1;
    DataGoodsInfo.KitsInfo[kAppliance].KitsKeepTime = 2;
    bool burnt = false;
    startFullChain(burnt);
    harness().advance(2.5f); // in the red half
    // With 1 s of cooking at rate 1, the 0.18 s delay and two halves of 1 s, red runs from about
    // 2.18 s to 3.18 s. Taking the food at 2.5 s must cancel the pending burn, and the 2 s that
    // follow go well past it.
    kitchen_->FoodCookingCompleteMainEnd(&station(), kAppliance);
    harness().advance(2);
    EXPECT_FALSE(burnt);
    EXPECT_EQ(station().CookState, CookState::Idle);
    // Even a direct call must refuse to burn an idle station and leave its state alone.
    EXPECT_FALSE(kitchen_->FoodCookingRedBadMain(&station(), kAppliance));
    EXPECT_EQ(station().CookState, CookState::Idle);
}

TEST_F(GameSceneCommonTest, AScaledHolderKeepsItsScaleForANewBar) {
    holder()->setScale(0.5f);
    kitchen_->CreateProBarTimerFunc(1, kAppliance, 0, 4, 0.7f);
    EXPECT_FLOAT_EQ(holder()->getScaleX(), 0.5f);
    kitchen_->DeleteProBarTimerFunc(kAppliance, 0);
    // The scale argument applies only to a holder still at 1. Deleting a bar is not relied on to
    // restore that, so the test sets it by hand before it expects 0.7.
    holder()->setScale(1.0f);
    kitchen_->CreateProBarTimerFunc(1, kAppliance, 0, 4, 0.7f);
    EXPECT_FLOAT_EQ(holder()->getScaleX(), 0.7f);
}

TEST_F(GameSceneCommonTest, BarKindsSweepTheirRange) {
    struct Case {
        int kind;
        float from, to, seconds;
        const char* background;
    };
    // The 4 passed to each bar is the time for a full sweep, so a kind that covers half the range
    // takes 2 s: all kinds move at 25 percent a second.
    for (const Case& c : {Case{1, 0, 50, 2, "bar_bg_yellow"}, Case{2, 0, 100, 4, "bar_bg_yellow"},
                          Case{3, 50, 100, 2, "bar_bg_red"}, Case{4, 0, 50, 2, "bar_bg_blue"},
                          Case{5, 50, 100, 2, "bar_bg_darkblue"}}) {
        SCOPED_TRACE(c.kind);
        kitchen_->CreateProBarTimerFunc(c.kind, kAppliance, 0, 4, 0.7f);
        EXPECT_EQ(backgroundOf(holder()), std::string("SceneGame/ProBar_UI/") + c.background + ".png");
        ProgressTimer* sweep = sweepOf(holder());
        ASSERT_NE(sweep, nullptr);
        harness().step();
        // One step may already have moved the sweep, so the tolerance is two frames of its speed
        // plus a little for rounding.
        EXPECT_NEAR(sweep->getPercentage(), c.from, (c.to - c.from) * 2 * kFrame / c.seconds + 0.01f);
        harness().advance(c.seconds);
        EXPECT_FLOAT_EQ(sweep->getPercentage(), c.to);
        kitchen_->DeleteProBarTimerFunc(kAppliance, 0);
        holder()->setScale(1.0f);
    }
}

TEST_F(GameSceneCommonTest, TrashTapsMustFallWithinTheResetWindow) {
    struct Case {
        int taps;
        float gap;
        bool thrown;
    };
    // Three taps 0.15 s apart throw the food though the last falls 0.3 s after the first, while
    // two taps 0.3 s apart do not. What counts is the gap between neighbouring taps: 0.2 s is
    // still in time, 0.25 s is too late.
    for (const Case& c :
         {Case{2, 0.3f, false}, Case{2, 0.2f, true}, Case{3, 0.15f, true}, Case{3, 0.25f, false}}) {
        SCOPED_TRACE(testing::Message() << c.taps << " taps " << c.gap << " s apart");
        PublicDataBase.TrashTapNum = c.taps;
        harness().advance(1); // earlier resets have fired
        station().MainTrashTaps = 0;
        bool thrown = false;
        for (int tap = 0; tap < c.taps && !thrown; ++tap) {
            if (tap > 0)
                harness().advance(c.gap);
            thrown = kitchen_->DeleteTrashGoodsMain(&station());
        }
        EXPECT_EQ(thrown, c.thrown);
    }
}

TEST_F(GameSceneCommonTest, ItemTrashTapsCountPerItem) {
    PublicDataBase.TrashTapNum = 2;
    EXPECT_FALSE(kitchen_->DeleteTrashGoodsIndex(&station(), 1));
    // With a shared counter this would be the second tap and would throw; it must count for item 2
    // alone. No time passes between the calls, so no reset interferes.
    EXPECT_FALSE(kitchen_->DeleteTrashGoodsIndex(&station(), 2));
    EXPECT_TRUE(kitchen_->DeleteTrashGoodsIndex(&station(), 1));
    // One past the last item is refused.
    EXPECT_FALSE(kitchen_->DeleteTrashGoodsIndex(&station(), GoodsInfoStruct::kItemCount));
}

TEST_F(GameSceneCommonTest, ThreeFirstAppearancesSparkleThriceWithOneSound) {
    for (int food : {1, 2, 3})
        kitchen_->ClearGoodsParticle(station().MainSprite, food, {0, 0});
    harness().advance(0.4f);
    // The sparkles and their sound are delayed: nothing is heard at 0.4 s, and by 0.6 s a single
    // sound covers all three foods.
    EXPECT_EQ(audio_->count("playEffect sfx/GameSound/SoundOgg/"), 0u);
    harness().advance(0.2f);
    EXPECT_EQ(audio_->count("playEffect " + McAudio::EffectPath(McAudio::kUpLevel)), 1u);
    EXPECT_EQ(station().MainSprite->getChildrenCount(), 3u);
    for (int food : {1, 2, 3})
        EXPECT_FALSE(GameControl::GetBoolDataInfoValue(SaveKeys::kBoolSceneFoodsClear, true, 0, food, -1));
    harness().advance(6);
    EXPECT_TRUE(station().MainSprite->getChildren().empty());
}

TEST_F(GameSceneCommonTest, AFoodWhoseFlagIsClearedNeverSparkles) {
    GameControl::SetBoolDataInfoValue(SaveKeys::kBoolSceneFoodsClear, false, 0, 5, -1);
    kitchen_->ClearGoodsParticle(station().MainSprite, 5, {0, 0});
    harness().advance(1);
    EXPECT_TRUE(station().MainSprite->getChildren().empty());
    EXPECT_EQ(audio_->count("playEffect"), 0u);
}

TEST_F(GameSceneCommonTest, SmokeReplacesTheSlotsEarlierSmoke) {
    kitchen_->CreateSmokeNode(1, true, {100, 110});
    ParticleSystem* white = kitchen_->Smoke(1);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getParent(), kitchen_->GetTableNode());
    EXPECT_EQ(white->getLocalZOrder(), GameSceneCommon::kSmokeZOrder);
    kitchen_->CreateSmokeNode(1, false, {100, 110});
    EXPECT_NE(kitchen_->Smoke(1), white);
    size_t smokes = 0;
    // Counts the particle systems on the table itself, since a new slot pointer alone would not
    // prove that the earlier smoke left the scene.
    for (Node* child : kitchen_->GetTableNode()->getChildren())
        smokes += dynamic_cast<ParticleSystem*>(child) != nullptr;
    EXPECT_EQ(smokes, 1u);
    kitchen_->DeleteSmokeNode(1);
    EXPECT_EQ(kitchen_->Smoke(1), nullptr);
}

TEST_F(GameSceneCommonTest, DishPriceAddsTheFoodsPrices) {
    DataGoodsInfo.FoodsPrice[0] = 12;
    DataGoodsInfo.FoodsPrice[1] = 7;
    kitchen_->SetGoodsPrice(2, 0);
    kitchen_->SetGoodsPrice(2, 1);
    EXPECT_EQ(DataStructGameScene.DishPrice[2], 19);
    // A dish of -1 and a food one past the last are ignored, so the sum stays at 12 + 7 = 19.
    kitchen_->SetGoodsPrice(-1, 0);
    kitchen_->SetGoodsPrice(2, kGoodsArraySize);
    EXPECT_EQ(DataStructGameScene.DishPrice[2], 19);
}

TEST_F(GameSceneCommonTest, TheHitTestCountsTheEdges) {
    Node* rect = station().MainTouch;
    const Rect box = rect->getBoundingBox();
    const Vec2 lowerLeft = kitchen_->GetTableNode()->convertToWorldSpace(box.origin);
    // Adding the box size directly in world space holds only while the table is neither scaled nor
    // rotated.
    const Vec2 upperRight = lowerLeft + Vec2(box.size.width, box.size.height);
    EXPECT_TRUE(GameControl::BoolRectTouch(rect, lowerLeft));
    EXPECT_TRUE(GameControl::BoolRectTouch(rect, upperRight));
    EXPECT_FALSE(GameControl::BoolRectTouch(rect, lowerLeft - Vec2(0.01f, 0)));
    EXPECT_FALSE(GameControl::BoolRectTouch(rect, upperRight + Vec2(0, 0.01f)));
    EXPECT_FALSE(GameControl::BoolRectTouch(nullptr, lowerLeft));
}

TEST_F(GameSceneCommonTest, APressEndedInsideSettlesAtHomeAndOutsideSpringsBack) {
    Sprite* thing = station().MainSprite;
    Node* rect = station().MainTouch;
    const Vec2 inside = rect->getWorldCenter();
    thing->setScale(0.8f);
    kitchen_->ParentGoodsTouchEndRunAct(inside, rect, thing, {410, 290}, 1.0f);
    EXPECT_EQ(thing->getPosition(), Vec2(410, 290));
    harness().advance(0.3f);
    EXPECT_FLOAT_EQ(thing->getScale(), 1.0f);
    thing->setScale(0.8f);
    // The home passed here differs on purpose: a release outside must restore the scale but leave
    // the position at 410, 290.
    kitchen_->ParentGoodsTouchEndRunAct({0, 0}, rect, thing, {500, 500}, 1.0f);
    EXPECT_EQ(thing->getPosition(), Vec2(410, 290));
    harness().advance(0.3f);
    EXPECT_FLOAT_EQ(thing->getScale(), 1.0f);
}

} // namespace
