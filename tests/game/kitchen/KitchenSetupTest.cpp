// The kitchen as the day begins, in the real day scene: what stands at each restaurant level,
// the tutorial days, the tools, the sparkle of new foods and values out of range from the save.
#include "KitchenScenario.h"

#include "data/GameControl.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/KitchenLayout.h"
#include "kitchen/KitchenPictures.h"

#include <algorithm>

using namespace engine;

namespace {

// Each test passes startDay a lambda that changes the shared game data, then looks at the kitchen
// the day scene built from it. Values that shape the stations, such as levels, open foods and
// place counts, therefore have to be set inside the lambda and after everyStationOpen, so that
// they replace what it sets up.
class KitchenSetup : public KitchenScenario {
protected:
    // Pictures on the table with this name.
    int countOnTable(const std::string& picture) {
        int count = 0;
        // Looks at direct children of the table only, and the cast passes over children that are
        // not sprites. The comparison adds 1 for an exact name match and 0 otherwise, so a test
        // can tell one cover from none or from a double.
        for (Node* child : kitchen().GetTableNode()->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child))
                count += sprite->getPictureName() == picture;
        return count;
    }
};

// Rice, gruel and mango begin the day ready, while the steamer, cup rack and ice box begin empty.
TEST_F(KitchenSetup, EveryStationStandsWithItsStartingContents) {
    startDay([] { everyStationOpen(2, 2); });
    GameScene_0_Rice& k = kitchen();
    EXPECT_EQ(k.RiceCooker.CookState, CookState::Finished);
    EXPECT_EQ(k.RiceCooker.Count, 3);
    // The full cooker shows frame 5 although it holds 3 servings, so the frame number is not the
    // count here.
    EXPECT_EQ(k.RiceCooker.MainSprite->getPictureName(),
              "SceneGame/Scene_0_House/PileFoods/Goods_Rice/Rice_Lv_2_5.png");
    EXPECT_EQ(k.GruelPot.CookState, CookState::Finished);
    EXPECT_EQ(k.MangoBoard.Count, 3);
    EXPECT_EQ(k.BambooSteamer.Count, 0);
    EXPECT_EQ(k.CupRack.Count, 0);
    EXPECT_EQ(k.IceBox.Count, 0);
    EXPECT_EQ(k.StoveSlotCount(), 3);
    EXPECT_EQ(k.ShelfPlaceCount(), 3);
    EXPECT_FALSE(k.AssemblyPlate.Holding);
    // A refill sign stands exactly where the contents begin empty; the three stations that start
    // filled keep theirs hidden.
    for (int sign : {GameScene_0_Level::RefillBamboo, GameScene_0_Level::RefillDrinks,
                     GameScene_0_Level::RefillIce, GameScene_0_Level::RefillDessert})
        EXPECT_TRUE(k.RefillSign[sign]->isVisible()) << sign;
    for (int sign :
         {GameScene_0_Level::RefillRice, GameScene_0_Level::RefillGruel, GameScene_0_Level::RefillMango})
        EXPECT_FALSE(k.RefillSign[sign]->isVisible()) << sign;
}

TEST_F(KitchenSetup, ACookerOfThreeServingsShowsFullThenWhatIsLeft) {
    startDay([] { everyStationOpen(1, 1); });
    GameScene_0_Rice& k = kitchen();
    const std::string frames = "SceneGame/Scene_0_House/PileFoods/Goods_Rice/Rice_Lv_1_";
    EXPECT_EQ(k.RiceCooker.MainSprite->getPictureName(), frames + "5.png");
    // Going from 3 servings, the two taps leave 2 and then 1, and from then on the frame number is
    // the count left. The plate is emptied after each tap because a held bowl would block the next
    // one.
    for (int left : {2, 1}) {
        tap(k.RiceCooker.MainTouch);
        k.ClearAssemblyPlate();
        EXPECT_EQ(k.RiceCooker.MainSprite->getPictureName(), frames + std::to_string(left) + ".png");
    }
    // The third tap takes the last serving, so the cooker falls back to Idle and its picture is
    // hidden instead of showing a frame for 0.
    tap(k.RiceCooker.MainTouch);
    EXPECT_EQ(k.RiceCooker.CookState, CookState::Idle);
    EXPECT_FALSE(k.RiceCooker.MainSprite->isVisible());
    // With the plate busy a ready gruel pot gives nothing (and, unlike the rice cooker, no tap sound).
    k.ClearAssemblyPlate();
    tap(k.GruelPot.MainTouch);
    // The sound count is taken after the first gruel tap, so the comparison covers only the tap
    // made while the plate is busy. The pot then still holds 3 - 1 = 2.
    const size_t taps = played(McAudio::kClickFood);
    tap(k.GruelPot.MainTouch);
    EXPECT_EQ(played(McAudio::kClickFood), taps);
    EXPECT_EQ(k.GruelPot.Count, 2);
}

TEST_F(KitchenSetup, ARiceDishSomebodyWantsIsServedAnUnwantedOneIsParked) {
    startDay([] {
        everyStationOpen(2, 0);
        // Foods 0 and 1 stay open, and together they make dish 0.
        for (int food = 2; food < kFoodCount; ++food)
            DataGoodsInfo.FoodsOpen[food] = false; // rice with pineapple is the only dish
    });
    GameScene_0_Rice& k = kitchen();
    SceneGame* day = runningLayer<SceneGame>();
    // The tap on the plate serves only if somebody already wants the dish, so the test waits up to
    // 20 simulated seconds for the order.
    ASSERT_TRUE(harness().advanceUntil([day] { return day->BoolPeopleNeedFood(0); }, 20));
    tap(k.RiceCooker.MainTouch);
    tap(k.Piles.ItemTouch[0]);
    ASSERT_EQ(k.AssemblyPlate.Dish, 0);
    tap(k.AssemblyPlate.MainTouch);
    EXPECT_FALSE(k.AssemblyPlate.Holding) << "served to the customer who wants it";
    // An empty shelf shows that the plate was cleared by serving and not by parking.
    EXPECT_FALSE(k.DishShelf.ItemFlag[0]);
    EXPECT_FALSE(day->BoolPeopleNeedFood(1));
    tap(k.RiceCooker.MainTouch);
    tap(k.Piles.ItemTouch[0]);
    // The bowl is assembled normally and then renumbered, because with these foods no unwanted
    // dish can be made by taps, and another customer might want dish 0. The line before makes sure
    // that nobody wants dish 1.
    k.AssemblyPlate.Dish = 1; // a dish nobody ordered
    tap(k.AssemblyPlate.MainTouch);
    EXPECT_FALSE(k.AssemblyPlate.Holding);
    EXPECT_TRUE(k.DishShelf.ItemFlag[0]);
    EXPECT_EQ(k.DishShelf.ItemDish[0], 1);
}

// Each food gets its own price, 10 plus its index, so an expected sum names its ingredients: dish
// 7 is foods 4, 5, 6 and 2, which gives 14 + 15 + 16 + 12 = 57.
TEST_F(KitchenSetup, DishPricesAreTheSumsOfTheirFoods) {
    startDay([] {
        everyStationOpen(2, 0);
        for (int food = 0; food < kFoodCount; ++food)
            DataGoodsInfo.FoodsPrice[food] = 10 + food;
    });
    EXPECT_EQ(DataStructGameScene.DishPrice[0], 10 + 11);
    EXPECT_EQ(DataStructGameScene.DishPrice[7], 14 + 15 + 16 + 12);
    // A food used several times is paid for each time: dish 10 takes food 8 three times, 54 in
    // all, and dish 28 takes food 14 twice.
    EXPECT_EQ(DataStructGameScene.DishPrice[10], 3 * 18);
    EXPECT_EQ(DataStructGameScene.DishPrice[28], 22 + 24 + 24);
    EXPECT_EQ(DataStructGameScene.DishPrice[29], 22 + 23 + 24);
    // The entry just past the catalogue's last dish has no ingredients and must stay at 0.
    EXPECT_EQ(DataStructGameScene.DishPrice[DishCatalogue::kDishCount], 0);
}

TEST_F(KitchenSetup, LevelZeroHasOneShelfPlaceTwoTableCoversAndCoversForMissingSlots) {
    startDay([] {
        everyStationOpen(0, 0);
        // With one stove place, slot 0 is built and slots 1 and 2 get covers.
        DataGoodsInfo.KitsInfo[GameScene_0_Level::KitStove].KitsSum = 1;
    });
    EXPECT_EQ(kitchen().ShelfPlaceCount(), 1);
    // A place that does not exist at this level has a null touch area, so code walking the shelf
    // or the stove has to stay within ShelfPlaceCount and StoveSlotCount.
    EXPECT_EQ(kitchen().DishShelf.ItemTouch[1], nullptr);
    EXPECT_EQ(countOnTable(KitchenPictures::kTableCoverMiddle), 1);
    EXPECT_EQ(countOnTable(KitchenPictures::kTableCoverRightLevel0), 1);
    EXPECT_EQ(kitchen().StoveSlotCount(), 1);
    EXPECT_NE(kitchen().Stove.ItemTouch[0], nullptr);
    EXPECT_EQ(kitchen().Stove.ItemTouch[1], nullptr);
    // The first number in the cover's name is the restaurant level and the second is the slot it
    // hides.
    EXPECT_EQ(countOnTable("SceneGame/Scene_0_House/Clear_Oven_0_1.png"), 1);
    EXPECT_EQ(countOnTable("SceneGame/Scene_0_House/Clear_Oven_0_2.png"), 1);
}

TEST_F(KitchenSetup, WithoutGruelThereIsNoPotNoStoveAndEveryStoveSlotIsCovered) {
    startDay([] {
        everyStationOpen(1, 0);
        // Food 4 is the gruel; closing it removes both the pot and the stove, since the stove
        // cooks what comes from the pot.
        DataGoodsInfo.FoodsOpen[4] = false;
    });
    GameScene_0_Rice& k = kitchen();
    EXPECT_EQ(k.GruelPot.MainTouch, nullptr);
    EXPECT_EQ(k.StoveSlotCount(), 0);
    // No slot is left, so the covers run from slot 0 through 2, with level 1 in their names.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(countOnTable("SceneGame/Scene_0_House/Clear_Oven_1_" + std::to_string(i) + ".png"), 1);
    EXPECT_NE(k.Piles.ItemTouch[3], nullptr) << "the crab pile follows its own flag";
    EXPECT_EQ(countOnTable(KitchenPictures::kTableCoverRightLevel1), 1);
}

TEST_F(KitchenSetup, DayThreeBeginsWithAPlainRiceBowlOnThePlate) {
    startDay([] {
        everyStationOpen(0, 0);
        DataStructGameScene.DayNum = 3;
    });
    EXPECT_TRUE(kitchen().AssemblyPlate.Holding);
    EXPECT_TRUE(kitchen().PlateHoldsRice);
    // Dish -1 means rice with nothing added: the plate is held but matches no dish yet.
    EXPECT_EQ(kitchen().AssemblyPlate.Dish, -1);
    EXPECT_EQ(kitchen().AssemblyPlate.MainSprite->getPosition(), KitchenLayout::RiceBowlHome);
}

// Day 4 is the control: it gets the same short cooking and keeping times, so a pot that stays good
// on days 1 to 3 does so because of the tutorial and not because too little time has passed.
TEST_F(KitchenSetup, DaysOneToThreeRunTheTutorialAndTheirStoveNeverBurns) {
    for (int day : {1, 2, 3, 4}) {
        SCOPED_TRACE(day);
        startDay([day] {
            everyStationOpen(0, 0);
            DataStructGameScene.DayNum = day;
            DataGoodsInfo.KitsCookTime[GameScene_0_Level::KitStove] = 1;
            DataGoodsInfo.KitsInfo[GameScene_0_Level::KitStove].KitsKeepTime = 2;
        });
        EXPECT_EQ(runningLayer<SceneGame>()->TeachRunning, day <= 3);
        GameScene_0_Rice& k = kitchen();
        // The stations are worked directly: the tutorial takes only its own step's touch.
        k.ClearAssemblyPlate();
        // The order matters: the plate is cleared first because day 3 begins with a bowl on it,
        // then takes gruel, then crab, and only then goes to the stove. A result of -1 would mean
        // that no slot took the pot.
        k.GruelClickFunc(false);
        k.AssistFoodsClickFunc(3);
        ASSERT_NE(k.GrueOvenClickFunc(), -1);
        ASSERT_EQ(k.Stove.ItemState[0], CookState::Cooking);
        harness().advance(5);
        EXPECT_EQ(k.Stove.ItemState[0], day <= 3 ? CookState::Finished : CookState::Burnt);
        // The holder is empty in both outcomes: a pot that cannot burn gets no keeping bar, and a
        // burnt one has lost its bar.
        EXPECT_TRUE(k.BarHolder(GameScene_0_Level::KitStove, 0)->getChildren().empty());
    }
}

TEST_F(KitchenSetup, TheNoBurnToolKeepsFinishedFoodWithoutABar) {
    startDay([] {
        everyStationOpen(2, 0);
        // Tool 0 is the one that stops burning. Cooking is cut to 1 second so that nearly the
        // whole 20-second wait falls after the food is finished.
        SceneGoodsInfoData.ToolOwned[0] = true;
        DataGoodsInfo.KitsCookTime[GameScene_0_Level::KitBamboo] = 1;
    });
    GameScene_0_Rice& k = kitchen();
    tap(k.BambooOven.MainTouch);
    harness().advance(20);
    EXPECT_EQ(k.BambooOven.CookState, CookState::Finished);
    EXPECT_TRUE(k.BarHolder(GameScene_0_Level::KitBamboo, 0)->getChildren().empty());
    EXPECT_EQ(played(McAudio::kFoodIceBad), 0u);
}

TEST_F(KitchenSetup, TheRefillToolStartsEmptyAppliancesAtOnceAndAtTheRateOfOne) {
    startDay([] {
        everyStationOpen(2, 0);
        SceneGoodsInfoData.ToolOwned[1] = true;
        DataStructGameScene.BuffKind = 7; // slow cooking: set only after the stations are built
        for (int kit = 0; kit < kKitCount; ++kit) {
            DataGoodsInfo.KitsCookTime[kit] = 2;
            // With a capacity of one, a single batch fills a vessel and a single tap empties it,
            // which is what triggers the restart below.
            DataGoodsInfo.KitsInfo[kit].KitsSum = 1;
        }
    });
    GameScene_0_Rice& k = kitchen();
    // These four feed vessels that begin the day empty, so the tool starts them without a tap.
    for (GoodsInfoStruct* appliance : {&k.BambooOven, &k.DrinksMachine, &k.IceMachine, &k.DessertKit})
        EXPECT_EQ(appliance->CookState, CookState::Cooking);
    for (Sprite* sign : k.RefillSign)
        EXPECT_FALSE(sign->isVisible());
    // The first batch takes the plain 2 seconds plus the finishing delay, since it began before
    // the day's slow rate was in force.
    EXPECT_NEAR(secondsUntil([&] { return k.CupRack.Count == 1; }, 4), 2 + GameSceneCommon::kCookDoneDelay,
                kFrame);
    // The last cup taken restarts the machine at once, now at the day's rate.
    tap(k.CupRack.MainTouch);
    EXPECT_EQ(k.DrinksMachine.CookState, CookState::Cooking);
    EXPECT_FALSE(k.RefillSign[GameScene_0_Level::RefillDrinks]->isVisible());
    EXPECT_FALSE(k.BarHolder(GameScene_0_Level::KitDrinks, 0)->getChildren().empty());
    // The second batch runs at rate 1.4, so 2 * 1.4 = 2.8 seconds plus the same delay, measured
    // from the restart.
    EXPECT_NEAR(secondsUntil([&] { return k.CupRack.Count == 1; }, 4),
                2 * 1.4f + GameSceneCommon::kCookDoneDelay, kFrame);
}

TEST_F(KitchenSetup, AFoodSparklesOnTheFirstDayItsStationStandsOnly) {
    startDay([] {
        everyStationOpen(2, 0);
        for (int food = 0; food < kFoodCount; ++food)
            if (food != 9 && food != 13)
                GameControl::SetBoolDataInfoValue(SaveKeys::kBoolSceneFoodsClear, false, 0, food, -1);
        DataGoodsInfo.FoodsOpen[13] = DataGoodsInfo.FoodsOpen[14] = false;
    });
    harness().advance(1);
    EXPECT_EQ(played(McAudio::kUpLevel), 1u);
    // Sparkling uses up the flag in the save, which is what keeps food 9 quiet on the next day.
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue(SaveKeys::kBoolSceneFoodsClear, true, 0, 9, -1));
    EXPECT_TRUE(GameControl::GetBoolDataInfoValue(SaveKeys::kBoolSceneFoodsClear, true, 0, 13, -1))
        << "a food whose station is absent keeps its sparkle";
    // The next day with the same stations nothing sparkles.
    startDay([] {
        everyStationOpen(2, 0);
        DataGoodsInfo.FoodsOpen[13] = DataGoodsInfo.FoodsOpen[14] = false;
    });
    harness().advance(1);
    // The expected count is 0 although the first day played the sound once, so the sounds are
    // counted afresh for the new day.
    EXPECT_EQ(played(McAudio::kUpLevel), 0u);
}

// A value beyond either end is brought to the nearest valid one, so 7 becomes level 2 and -2
// becomes tier 0. The day still starts, and each correction is logged.
TEST_F(KitchenSetup, ValuesOutOfRangeGiveTheNearestStationAndALogLine) {
    startDay([] {
        everyStationOpen(2, 0);
        DataGoodsInfo.RestaurantLevel = 7;
        SceneGoodsInfoData.KitsTextureLv[0] = 5;
        SceneGoodsInfoData.FoodsTextureLv[1] = -2;
        SceneGoodsInfoData.DecorTextureLv[5] = 9;
        DataGoodsInfo.KitsInfo[GameScene_0_Level::KitStove].KitsSum = 8;
        DataGoodsInfo.KitsInfo[GameScene_0_Level::KitDrinks].KitsSum = 0;
        DataGoodsInfo.KitsInfo[GameScene_0_Level::KitBamboo].KitsSum = 40;
    });
    GameScene_0_Rice& k = kitchen();
    EXPECT_EQ(k.ShelfPlaceCount(), 3);
    EXPECT_EQ(k.StoveSlotCount(), 3);
    EXPECT_EQ(k.RiceCooker.MainSprite->getPictureName(),
              "SceneGame/Scene_0_House/PileFoods/Goods_Rice/Rice_Lv_2_5.png");
    // Pile 0 belongs to food 1, whose tier of -2 was raised to 0.
    EXPECT_EQ(k.Piles.ItemSprite[0]->getPictureName(),
              "SceneGame/Scene_0_House/PileFoods/Goods_Rice/Boluo_Pile_Lv_0.png");
    const std::vector<std::string> lines = loggedLines();
    for (const char* line : {"Kitchen restaurant level 0: 7 out of range, using 2",
                             "Kitchen appliance tier 0: 5 out of range, using 2",
                             "Kitchen food tier 1: -2 out of range, using 0",
                             "Kitchen decoration tier 5: 9 out of range, using 2",
                             "Kitchen places of appliance 2: 8 out of range, using 3",
                             "Kitchen places of appliance 4: 0 out of range, using 1",
                             "Kitchen places of appliance 3: 40 out of range, using 5"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    // The cooking time is changed after the day has begun and still counts, because it is read
    // when the machine starts. The cup proves that a capacity of 0, raised to 1, leaves a working
    // station.
    DataGoodsInfo.KitsCookTime[GameScene_0_Level::KitDrinks] = 1;
    tap(k.DrinksMachine.MainTouch);
    harness().advance(2);
    EXPECT_EQ(k.CupRack.Count, 1);
}

} // namespace
