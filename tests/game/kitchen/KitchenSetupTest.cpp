// The kitchen as the day begins, in the real day scene.
#include "KitchenScenario.h"

#include "kitchen/KitchenLayout.h"
#include "ui/McAudio.h"

using namespace engine;

namespace {

class KitchenSetup : public KitchenScenario {};

TEST_F(KitchenSetup, EveryStationStandsWithItsStartingContents) {
    startDay([] { everyStationOpen(2, 2); });
    GameScene_0_Rice& k = kitchen();
    EXPECT_EQ(k.RiceCooker.CookState, 1);
    EXPECT_EQ(k.RiceCooker.Count, 3);
    EXPECT_EQ(k.GruelPot.CookState, 1);
    EXPECT_EQ(k.MangoBoard.Count, 3);
    EXPECT_EQ(k.BambooSteamer.Count, 0);
    EXPECT_EQ(k.CupRack.Count, 0);
    EXPECT_EQ(k.IceBox.Count, 0);
    EXPECT_EQ(k.StoveSlotCount(), 3);
    EXPECT_EQ(k.ShelfPlaceCount(), 3);
    for (int sign : {GameScene_0_Level::RefillBamboo, GameScene_0_Level::RefillDrinks, GameScene_0_Level::RefillIce,
                     GameScene_0_Level::RefillDessert})
        EXPECT_TRUE(k.RefillSign[sign]->isVisible()) << sign;
    EXPECT_FALSE(k.RefillSign[GameScene_0_Level::RefillRice]->isVisible());
}

} // namespace
