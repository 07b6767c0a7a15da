// The kitchen drawn at each restaurant level by day and by night, and its stations in their
// visible states. The pictures are kept in "kitchen_screens/" beside the test for a person to
// look at; the checks are what the eye must find there.
#include "KitchenScenario.h"

#include "support/RenderCapture.h"

#include <algorithm>
#include <filesystem>

using namespace engine;
using testing_support::pixelAt;
using testing_support::renderNode;

namespace {

class KitchenScreens : public KitchenScenario {
protected:
    Image shoot(const std::string& name) {
        Image image = renderNode(Director::getInstance()->getRunningScene(), static_cast<int>(kScreen.width),
                                 static_cast<int>(kScreen.height));
        std::filesystem::create_directories("kitchen_screens");
        image.savePng("kitchen_screens/" + name + ".png");
        return image;
    }
    static int brightness(const testing_support::Rgba& c) { return c.r + c.g + c.b; }
};

class LevelScreens : public KitchenScreens, public ::testing::WithParamInterface<int> {};

TEST_P(LevelScreens, TheNightDarkensTheBackgroundAfterHalfTheDay) {
    const int level = GetParam();
    startDay([level] {
        everyStationOpen(level, level);
        DataGoodsInfo.DecorValue[0] = DataGoodsInfo.DecorValue[1] = 0; // a 20 s day
    });
    ASSERT_EQ(SceneGoodsInfoData.DayTimeSec, 20);
    // The day title fades after two seconds.
    harness().advance(3);
    const Image day = shoot("level_" + std::to_string(level) + "_day");
    const float day_length = static_cast<float>(SceneGoodsInfoData.DayTimeSec);
    harness().advance(day_length * 0.5f - 3 + std::max(day_length / 3 - 5, 0.0f) + 0.1f);
    EXPECT_EQ(kitchen().NightOverlay->getOpacity(), 255);
    const Image night = shoot("level_" + std::to_string(level) + "_night");
    // A point of the night band above the orders' bubbles (the middle one stands over the band's
    // centre by then).
    const Vec2 sky =
        kitchen().GetBackground()->convertToWorldSpace(kitchen().NightOverlay->getPosition() + Vec2(0, 27));
    EXPECT_LT(brightness(pixelAt(night, static_cast<int>(sky.x), static_cast<int>(sky.y))),
              brightness(pixelAt(day, static_cast<int>(sky.x), static_cast<int>(sky.y))));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScreens, ::testing::Values(0, 1, 2));

// Cooking bars, ready food, keeping warm, red, burnt with black smoke, refill signs, a full shelf.
TEST_F(KitchenScreens, StationsInTheirVisibleStates) {
    startDay([] {
        everyStationOpen(2, 1);
        for (int kit = 0; kit < kKitCount; ++kit) {
            DataGoodsInfo.KitsCookTime[kit] = 4;
            DataGoodsInfo.KitsInfo[kit].KitsKeepTime = 6;
        }
        DataGoodsInfo.KitsInfo[GameScene_0_Level::KitRice].KitsSum = 5;
    });
    GameScene_0_Rice& k = kitchen();
    harness().advance(3);
    // Three rice dishes fill the shelf; a fourth waits on the plate.
    for (int last : {1, 2, 4, 2}) {
        tap(k.RiceCooker.MainTouch);
        for (int pile : {0, last == 1 ? 1 : 1, last})
            tap(k.Piles.ItemTouch[pile]);
        tap(k.AssemblyPlate.MainTouch);
        harness().advance(0.5f);
    }
    EXPECT_TRUE(k.AssemblyPlate.Holding) << "the shelf is full";
    k.ClearAssemblyPlate();
    // Three stove pots a few seconds apart: burnt, red, yellow.
    for (int pot = 0; pot < 3; ++pot) {
        tap(k.GruelPot.MainTouch);
        tap(k.Piles.ItemTouch[3]);
        tap(k.AssemblyPlate.MainTouch);
        harness().advance(pot == 2 ? 4.3f : 3.5f);
        if (k.GruelPot.CookState == CookState::Idle)
            tap(k.GruelPot.MainTouch);
    }
    // Bamboo cooking, drinks cooking; ice and dessert stay empty under their refill signs.
    tap(k.BambooOven.MainTouch);
    tap(k.DrinksMachine.MainTouch);
    harness().advance(2);
    shoot("states_busy");
    EXPECT_EQ(k.Stove.ItemState[0], CookState::Burnt);
    EXPECT_EQ(k.Stove.ItemState[2], CookState::Finished);
    ASSERT_NE(k.Smoke(0), nullptr);
    EXPECT_EQ(k.Smoke(0)->getLocalZOrder(), GameSceneCommon::kSmokeZOrder);
    EXPECT_TRUE(k.RefillSign[GameScene_0_Level::RefillIce]->isVisible());
    EXPECT_TRUE(k.RefillSign[GameScene_0_Level::RefillDessert]->isVisible());
    harness().advance(2.5f);
    shoot("states_ready");
    EXPECT_EQ(k.BambooOven.CookState, CookState::Finished);
    EXPECT_EQ(k.CupRack.Count, 3);
}

} // namespace
