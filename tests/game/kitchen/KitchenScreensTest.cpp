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
    startDay([level] { everyStationOpen(level, level); });
    // The day title fades after two seconds.
    harness().advance(3);
    const Image day = shoot("level_" + std::to_string(level) + "_day");
    const float day_length = static_cast<float>(SceneGoodsInfoData.DayTimeSec);
    harness().advance(day_length * 0.5f - 3 + std::max(day_length / 3 - 5, 0.0f) + 0.1f);
    EXPECT_EQ(kitchen().NightOverlay->getOpacity(), 255);
    const Image night = shoot("level_" + std::to_string(level) + "_night");
    const Vec2 sky = kitchen().GetBackground()->convertToWorldSpace(kitchen().NightOverlay->getPosition());
    EXPECT_LT(brightness(pixelAt(night, static_cast<int>(sky.x), static_cast<int>(sky.y))),
              brightness(pixelAt(day, static_cast<int>(sky.x), static_cast<int>(sky.y))));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScreens, ::testing::Values(0, 1, 2));

} // namespace
