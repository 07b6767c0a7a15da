// Every picture, node file, particle file and sound the kitchen asks for is there, at every
// restaurant level and picture tier: the kitchen is built and every station driven through its
// states (the scenario fails on any missing resource the game asks for).
#include "KitchenScenario.h"

using namespace engine;

namespace {

struct LevelTier {
    int level;
    int tier;
};

class KitchenResources : public KitchenScenario, public ::testing::WithParamInterface<LevelTier> {
protected:
    void cookAndWait() { harness().advance(1.5f); }
};

TEST_P(KitchenResources, EveryStationThroughEveryState) {
    const LevelTier lt = GetParam();
    startDay([lt] {
        everyStationOpen(lt.level, lt.tier);
        for (int kit = 0; kit < kKitCount; ++kit) {
            DataGoodsInfo.KitsCookTime[kit] = 1;
            DataGoodsInfo.KitsInfo[kit].KitsKeepTime = 2;
            DataGoodsInfo.KitsInfo[kit].KitsSum = 3;
        }
        DataGoodsInfo.KitsInfo[GameScene_0_Level::KitBamboo].KitsSum = 5;
        DataGoodsInfo.KitsInfo[GameScene_0_Level::KitIce].KitsSum = 9;
    });
    GameScene_0_Rice& k = kitchen();
    // Rice with every topping path, parked on the shelf.
    for (int last : {2, 4}) {
        tap(k.RiceCooker.MainTouch);
        for (int pile : {0, 1, last})
            tap(k.Piles.ItemTouch[pile]);
        tap(k.AssemblyPlate.MainTouch);
        cookAndWait();
    }
    EXPECT_TRUE(k.DishShelf.ItemFlag[0]);
    // Gruel of every dish onto the stove; all burn.
    for (int last : {-1, 4, 5, 1}) {
        tap(k.GruelPot.MainTouch);
        cookAndWait();
        tap(k.GruelPot.MainTouch);
        tap(k.Piles.ItemTouch[3]);
        if (last >= 0)
            tap(k.Piles.ItemTouch[4]);
        if (last == 5 || last == 1)
            tap(k.Piles.ItemTouch[last]);
        tap(k.AssemblyPlate.MainTouch);
        k.ClearAssemblyPlate();
    }
    harness().advance(4);
    EXPECT_EQ(k.Stove.ItemState[0], CookState::Burnt);
    // Bamboo: one batch moved and served onto the plate, one burnt.
    tap(k.BambooOven.MainTouch);
    cookAndWait();
    tap(k.BambooOven.MainTouch);
    for (int i = 0; i < 3; ++i)
        tap(k.BambooSteamer.MainTouch);
    tap(k.BambooOven.MainTouch);
    harness().advance(4);
    EXPECT_EQ(k.BambooOven.CookState, CookState::Burnt);
    EXPECT_EQ(k.BambooPlate.Dish, 10);
    // Drinks with mango and ice; the board refilled.
    for (GoodsInfoStruct* appliance : {&k.DrinksMachine, &k.IceMachine, &k.DessertKit})
        tap(appliance->MainTouch);
    cookAndWait();
    for (Node* rect : {k.CupRack.MainTouch, k.MangoBoard.MainTouch, k.IceBox.MainTouch})
        tap(rect);
    EXPECT_EQ(k.DrinksPlate.Dish, 14);
    for (int kind : {2, 1, 0})
        tap(k.DessertVessel[kind].MainTouch);
    EXPECT_EQ(k.DessertPlate.Dish, 29);
    harness().advance(7); // sparkles and topping animations end
}

INSTANTIATE_TEST_SUITE_P(LevelsAndTiers, KitchenResources,
                         ::testing::Values(LevelTier{0, 0}, LevelTier{0, 1}, LevelTier{0, 2}, LevelTier{1, 0},
                                           LevelTier{1, 1}, LevelTier{1, 2}, LevelTier{2, 0}, LevelTier{2, 1},
                                           LevelTier{2, 2}));

} // namespace
