// Each station's life through the real touch routing, timed on simulated frames: at two
// appliance levels (cooking and keeping times) and at both cooking rates the day's effects give.
#include "KitchenScenario.h"

#include "kitchen/KitchenLayout.h"

using namespace engine;

namespace {

// One parameter set for the whole suite. The rate is the result expected from the effect, not an
// input: only buff, cookTime and keepTime are written to the game data.
struct Day {
    int buff;       // story effect of the day: 0 quick, 7 slow cooking
    float rate;     // the cooking rate it gives
    float cookTime; // seconds at rate 1
    int keepTime;   // seconds a finished food keeps
};

// Every test runs once for each Day and begins in a kitchen already built from it. Times are
// measured from the moment secondsUntil is called, so each measured stage has to start right where
// the one before it ended.
class StationLife : public KitchenScenario, public ::testing::WithParamInterface<Day> {
protected:
    void SetUp() override {
        KitchenScenario::SetUp();
        const Day day = GetParam();
        startDay([day] {
            everyStationOpen(2, 1);
            DataStructGameScene.BuffKind = day.buff;
            // All appliances get the same times and a capacity of one, so one tap empties a filled
            // station and one batch fills it again, and the same formulas hold for each of them.
            for (int kit = 0; kit < kKitCount; ++kit) {
                DataGoodsInfo.KitsCookTime[kit] = day.cookTime;
                DataGoodsInfo.KitsInfo[kit].KitsKeepTime = day.keepTime;
                DataGoodsInfo.KitsInfo[kit].KitsSum = 1;
            }
        });
        harness().advance(0.1f);
    }
    // The effect scales cooking only: 6.0 seconds at rate 0.6 is 3.6, and 4.2 at rate 1.4 is 5.88.
    float rated() const { return GetParam().cookTime * GetParam().rate; }
    // Keeping time is not scaled by the rate. Its first half shows a yellow bar and its second a
    // red one, so keeping 10 seconds means 5 of each.
    float half() const { return GetParam().keepTime * 0.5f; }
    static constexpr float kDone = GameSceneCommon::kCookDoneDelay;
    // The background frame of the bar in a holder ("" when it shows none).
    std::string barOf(int row, int col = 0) {
        // The row is the appliance and the column its slot; only the stove is asked about by slot
        // elsewhere, so the column defaults to 0.
        Node* holder = kitchen().BarHolder(row, col);
        if (!holder || holder->getChildren().empty())
            return "";
        // The bar's root sprite is its background, and the colour of that picture tells which
        // stage is running.
        auto* background = dynamic_cast<Sprite*>(holder->getChildren()[0]);
        return background ? background->getPictureName() : "";
    }
    static std::string bar(const char* colour) {
        return std::string("SceneGame/ProBar_UI/bar_bg_") + colour + ".png";
    }
};

TEST_P(StationLife, TheDayTakesTheCookingRateOfItsEffect) {
    EXPECT_FLOAT_EQ(kitchen().GetCookTimeRate(), GetParam().rate);
}

TEST_P(StationLife, RiceCookerServesItsLastBowlThenCooksAgain) {
    GameScene_0_Rice& k = kitchen();
    tap(k.RiceCooker.MainTouch);
    EXPECT_TRUE(k.AssemblyPlate.Holding);
    EXPECT_EQ(k.RiceCooker.CookState, CookState::Idle);
    EXPECT_FALSE(k.RiceCooker.MainSprite->isVisible());
    EXPECT_TRUE(k.RefillSign[GameScene_0_Level::RefillRice]->isVisible());
    // The second tap starts a new batch even though the first bowl is still on the plate: an empty
    // cooker needs no free plate.
    tap(k.RiceCooker.MainTouch);
    EXPECT_EQ(k.RiceCooker.CookState, CookState::Cooking);
    EXPECT_EQ(barOf(GameScene_0_Level::KitRice), bar("green"));
    EXPECT_FALSE(k.RefillSign[GameScene_0_Level::RefillRice]->isVisible());
    EXPECT_EQ(played(McAudio::kZhuFan), 1u);
    // The wait is capped one second past the cooking time, so a station that never finishes fails
    // the check instead of running on. One frame of tolerance covers the step in which the change
    // is seen.
    EXPECT_NEAR(secondsUntil([&] { return k.RiceCooker.CookState == CookState::Finished; }, rated() + 1),
                rated() + kDone, kFrame);
    EXPECT_TRUE(k.RiceCooker.MainSprite->isVisible());
    EXPECT_EQ(k.RiceCooker.Count, 1);
    EXPECT_EQ(barOf(GameScene_0_Level::KitRice), ""); // rice never burns
}

TEST_P(StationLife, GruelPotCooksWithoutTheExtraFifth) {
    GameScene_0_Rice& k = kitchen();
    tap(k.GruelPot.MainTouch);
    EXPECT_EQ(k.GruelPot.CookState, CookState::Idle);
    EXPECT_TRUE(k.RefillSign[GameScene_0_Level::RefillGruel]->isVisible());
    tap(k.GruelPot.MainTouch);
    EXPECT_EQ(k.GruelPot.CookState, CookState::Cooking);
    EXPECT_EQ(played(McAudio::kQieCai), 1u);
    // Unlike the other stations, the pot is ready at the cooking time itself, with no kDone added.
    EXPECT_NEAR(secondsUntil([&] { return k.GruelPot.CookState == CookState::Finished; }, rated() + 1),
                rated(), kFrame);
    EXPECT_EQ(k.GruelPot.Count, 1);
    // The pot's picture is made of five parts, and all of them have to be back once it is full.
    for (int part = 0; part < 5; ++part)
        EXPECT_TRUE(k.GruelPot.ItemSprite[part]->isVisible());
}

TEST_P(StationLife, StovePotCooksKeepsWarmTurnsRedAndBurns) {
    GameScene_0_Rice& k = kitchen();
    tap(k.GruelPot.MainTouch);
    tap(k.Piles.ItemTouch[3]); // crab
    ASSERT_EQ(k.AssemblyPlate.Dish, 4);
    // Tapping the filled plate moves the pot to the first stove slot and frees the plate; cooking
    // begins at once.
    tap(k.AssemblyPlate.MainTouch);
    EXPECT_FALSE(k.AssemblyPlate.Holding);
    EXPECT_EQ(k.Stove.ItemState[0], CookState::Cooking);
    EXPECT_TRUE(k.Stove.ItemExtra[0]->isVisible()); // the lid rattles
    EXPECT_NEAR(secondsUntil([&] { return k.Stove.ItemState[0] == CookState::Finished; }, rated() + 1),
                rated() + kDone, kFrame);
    EXPECT_EQ(k.Stove.ItemDish[0], 4);
    EXPECT_EQ(barOf(GameScene_0_Level::KitStove), bar("yellow"));
    ASSERT_NE(k.Smoke(0), nullptr);
    // The smoke rises from a fixed height above its own slot, so it has to follow the slot's
    // position if that is moved.
    EXPECT_EQ(k.Smoke(0)->getPosition(), KitchenLayout::StoveSlotPos[0] + Vec2(0, KitchenLayout::SmokeLift));
    // The keeping time starts when the pot is finished. With 10 seconds the bar turns red after 5,
    // and the pot can still be served until it burns after 5 more.
    EXPECT_NEAR(secondsUntil([&] { return barOf(GameScene_0_Level::KitStove) == bar("red"); }, half() + 1),
                half(), kFrame);
    EXPECT_EQ(k.Stove.ItemState[0], CookState::Finished);
    EXPECT_NEAR(secondsUntil([&] { return k.Stove.ItemState[0] == CookState::Burnt; }, half() + 1), half(),
                kFrame);
    EXPECT_EQ(barOf(GameScene_0_Level::KitStove), "");
    EXPECT_EQ(played(McAudio::kFoodIceBad), 1u);
    // Burning removes the bar but leaves smoke over the slot.
    ASSERT_NE(k.Smoke(0), nullptr);
    bool burntPicture = false;
    // The slot's sprite stays in place and the burnt look is a child of it, so the search goes
    // through the children and not the sprite's own picture.
    for (Node* child : k.Stove.ItemSprite[0]->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child))
            burntPicture |= s->getPictureName().find("Com_Foods_Trash") != std::string::npos;
    EXPECT_TRUE(burntPicture);
}

TEST_P(StationLife, BambooOvenBurnsUnlessItsFoodIsMovedToTheSteamer) {
    GameScene_0_Rice& k = kitchen();
    EXPECT_TRUE(k.RefillSign[GameScene_0_Level::RefillBamboo]->isVisible());
    tap(k.BambooOven.MainTouch);
    EXPECT_EQ(k.BambooOven.CookState, CookState::Cooking);
    EXPECT_FALSE(k.RefillSign[GameScene_0_Level::RefillBamboo]->isVisible());
    // Finished food stays in the oven and starts its keeping time there; it reaches the steamer
    // only through another tap.
    EXPECT_NEAR(secondsUntil([&] { return k.BambooOven.CookState == CookState::Finished; }, rated() + 1),
                rated() + kDone, kFrame);
    EXPECT_EQ(played(McAudio::kMachineOk), 1u);
    EXPECT_EQ(barOf(GameScene_0_Level::KitBamboo), bar("yellow"));
    EXPECT_NEAR(secondsUntil([&] { return barOf(GameScene_0_Level::KitBamboo) == bar("red"); }, half() + 1),
                half(), kFrame);
    EXPECT_NEAR(secondsUntil([&] { return k.BambooOven.CookState == CookState::Burnt; }, half() + 1), half(),
                kFrame);
    EXPECT_EQ(k.BambooOven.ItemSprite[0]->getPictureName(),
              "SceneGame/Scene_0_House/PileFoods/Goods_Bamboo/Oven_Foods_2.png");
    // A single tap on burnt food neither restarts the oven nor moves anything to the steamer.
    tap(k.BambooOven.MainTouch); // a burnt oven refuses
    EXPECT_EQ(k.BambooOven.CookState, CookState::Burnt);
    EXPECT_EQ(k.BambooSteamer.Count, 0);
}

TEST_P(StationLife, BambooTakenInTheRedHalfFillsTheSteamerAndNeverBurns) {
    GameScene_0_Rice& k = kitchen();
    tap(k.BambooOven.MainTouch);
    // Stops half a second into the red half, for example 3.6 + kDone + 5 + 0.5 seconds, which
    // leaves 4.5 before the food would burn.
    harness().advance(rated() + kDone + half() + 0.5f);
    ASSERT_EQ(barOf(GameScene_0_Level::KitBamboo), bar("red"));
    harness().touchDown(1, k.BambooOven.MainTouch->getWorldCenter());
    harness().touchUp(1, k.BambooOven.MainTouch->getWorldCenter());
    EXPECT_EQ(k.BambooOven.CookState, CookState::Idle);
    EXPECT_EQ(k.BambooSteamer.Count, 1);
    EXPECT_TRUE(k.BambooSteamer.ItemSprite[0]->isVisible());
    EXPECT_EQ(barOf(GameScene_0_Level::KitBamboo), "");
    // This wait is longer than what was left of the keeping time, so a burn still pending after
    // the food was taken would show up as a changed state or a sound.
    harness().advance(half() + 1);
    EXPECT_EQ(k.BambooOven.CookState, CookState::Idle);
    EXPECT_EQ(played(McAudio::kFoodIceBad), 0u);
}

TEST_P(StationLife, DrinksIceAndDessertFillTheirVesselsAndAreIdleAgain) {
    GameScene_0_Rice& k = kitchen();
    struct Appliance {
        GoodsInfoStruct* station;
        int row;
        std::function<int()> filled;
    };
    // The dessert kit fills three vessels in one batch; the last one stands for them in the
    // timing, and the loop at the end checks each of them.
    const Appliance appliances[] = {
        {&k.DrinksMachine, GameScene_0_Level::KitDrinks, [&] { return k.CupRack.Count; }},
        {&k.IceMachine, GameScene_0_Level::KitIce, [&] { return k.IceBox.Count; }},
        {&k.DessertKit, GameScene_0_Level::KitDessert, [&] { return k.DessertVessel[2].Count; }},
    };
    for (const Appliance& a : appliances) {
        SCOPED_TRACE(a.row);
        tap(a.station->MainTouch);
        EXPECT_EQ(a.station->CookState, CookState::Cooking);
        EXPECT_EQ(barOf(a.row), bar("green"));
        EXPECT_NEAR(secondsUntil([&] { return a.filled() == 1; }, rated() + 1), rated() + kDone, kFrame);
        // The product goes straight into the vessel, so there is no finished stage to collect and
        // no keeping bar, and the machine is free at once.
        EXPECT_EQ(a.station->CookState, CookState::Idle);
        EXPECT_EQ(barOf(a.row), "");
    }
    EXPECT_TRUE(k.CupRack.ItemSprite[0]->isVisible());
    EXPECT_TRUE(k.IceBox.ItemSprite[0]->isVisible());
    EXPECT_EQ(k.IceBox.ItemSprite[0]->getPictureName(),
              "SceneGame/Scene_0_House/PileFoods/Goods_Drinks/Ice_Num_1.png");
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ(k.DessertVessel[kind].Count, 1);
}

TEST_P(StationLife, MangoBoardRefillsAfterItsLastPiece) {
    GameScene_0_Rice& k = kitchen();
    tap(k.DrinksMachine.MainTouch);
    // Mango goes onto a drink, so a cup has to be made and put on the drinks plate first. The
    // extra frame makes sure that the cup has arrived.
    harness().advance(rated() + kDone + kFrame);
    tap(k.CupRack.MainTouch);
    tap(k.MangoBoard.MainTouch);
    // Dish 12 is the cup with mango added, and the piece it took was the board's only one.
    EXPECT_EQ(k.DrinksPlate.Dish, 12);
    EXPECT_EQ(k.MangoBoard.Count, 0);
    EXPECT_TRUE(k.RefillSign[GameScene_0_Level::RefillMango]->isVisible());
    // The empty board does not refill by itself: it shows its sign and waits for this tap.
    tap(k.MangoBoard.MainTouch);
    EXPECT_EQ(k.MangoBoard.CookState, CookState::Cooking);
    EXPECT_NEAR(secondsUntil([&] { return k.MangoBoard.Count == 1; }, rated() + 1), rated() + kDone, kFrame);
    EXPECT_TRUE(k.MangoBoard.ItemSprite[0]->isVisible());
}

// Crosses two pairs of cooking and keeping times with both rates, giving rated cooking times of
// 3.6, 8.4, 2.52 and 5.88 seconds.
INSTANTIATE_TEST_SUITE_P(LevelsAndRates, StationLife,
                         ::testing::Values(Day{0, 0.6f, 6.0f, 10}, Day{7, 1.4f, 6.0f, 10},
                                           Day{0, 0.6f, 4.2f, 14}, Day{7, 1.4f, 4.2f, 14}));

} // namespace
