// Design resolution: scales, visible sizes and the conversion of frame pixels.
#include "support/Harness.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// The way the game's start sets it: narrower than 1.64:1 shows 1180x720 whole, otherwise
// the height is fixed at 720 and the width follows the screen.
void applyStartRule(View& view) {
    Size frame = view.getVisibleSize();
    float aspect = frame.width / frame.height;
    if (aspect < 1.64f) {
        view.setDesignResolutionSize(1180, 720, ResolutionPolicy::ShowAll);
    } else {
        view.setDesignResolutionSize(1560, 720, ResolutionPolicy::FixedHeight);
    }
}

struct ScreenCase {
    Size frame;
    Size visible;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.frame.width << "x" << c.frame.height;
}

class StartResolution : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(StartResolution, GivesTheVisibleSizeOfTheScreen) {
    HeadlessHarness harness(GetParam().frame);
    View& view = *harness.view();
    EXPECT_EQ(view.getVisibleSize(), GetParam().frame); // no design resolution yet: pixels
    applyStartRule(view);
    EXPECT_EQ(view.getVisibleSize(), GetParam().visible);
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), GetParam().visible);
    EXPECT_EQ(Director::getInstance()->getWinSize(), GetParam().visible);
    EXPECT_EQ(view.getVisibleOrigin(), Vec2());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartResolution,
    ::testing::Values(ScreenCase{{2048, 1536}, {1180, 720}}, ScreenCase{{1920, 1080}, {1280, 720}},
                      ScreenCase{{2160, 1080}, {1440, 720}}, ScreenCase{{2340, 1080}, {1560, 720}},
                      // exactly 1.64:1 takes the fixed-height branch; 1180.8 rounds up
                      ScreenCase{{1640, 1000}, {1181, 720}}, ScreenCase{{1180, 720}, {1180, 720}}));

TEST(View, ShowAllLetterboxesAndConvertsPixelsThroughTheBars) {
    HeadlessHarness harness({2048, 1536});
    View& view = *harness.view();
    view.setDesignResolutionSize(1180, 720, ResolutionPolicy::ShowAll);
    float scale = 2048.0f / 1180;
    EXPECT_FLOAT_EQ(view.getScaleX(), scale);
    EXPECT_FLOAT_EQ(view.getScaleY(), scale);
    Rect viewport = view.getViewportRect();
    EXPECT_FLOAT_EQ(viewport.origin.x, 0);
    EXPECT_FLOAT_EQ(viewport.origin.y, (1536 - 720 * scale) / 2);
    // The top-left pixel of the design area is design (0, 720); the frame's centre is its centre.
    Vec2 topLeft = view.convertFramePixelsToDesign({0, viewport.origin.y});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 720, 1e-3);
    Vec2 centre = view.convertFramePixelsToDesign({1024, 768});
    EXPECT_NEAR(centre.x, 590, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
}

TEST(View, OtherPoliciesAndAFrameResize) {
    HeadlessHarness harness({1000, 500});
    View& view = *harness.view();
    view.setDesignResolutionSize(500, 500, ResolutionPolicy::ExactFit);
    EXPECT_FLOAT_EQ(view.getScaleX(), 2);
    EXPECT_FLOAT_EQ(view.getScaleY(), 1);
    view.setDesignResolutionSize(500, 500, ResolutionPolicy::NoBorder);
    EXPECT_EQ(view.getVisibleSize(), Size(500, 250));
    EXPECT_EQ(view.getVisibleOrigin(), Vec2(0, 125));
    view.setDesignResolutionSize(500, 100, ResolutionPolicy::FixedWidth);
    EXPECT_EQ(view.getVisibleSize(), Size(500, 250));
    // A new frame keeps the policy; fixed height starts from the nominal width again.
    view.setDesignResolutionSize(1560, 720, ResolutionPolicy::FixedHeight);
    view.setFrameSize(2160, 1080);
    EXPECT_EQ(view.getVisibleSize(), Size(1440, 720));
}

struct ResizeCase {
    Size startFrame;
    Size newFrame;
    Vec2 barPixels; // the viewport's lower-left corner in the new frame
};

void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.startFrame.width << "x" << c.startFrame.height << " -> " << c.newFrame.width << "x"
        << c.newFrame.height;
}

class ResizeUnderARunningGame : public ::testing::TestWithParam<ResizeCase> {};

// 16:9 -> 4:3 must not shrink the area to 960 wide, 16:9 -> 19.5:9 must not widen it to 1560:
// the screens already built would be cut off or leave a blank band.
TEST_P(ResizeUnderARunningGame, KeepsTheLaidOutAreaWholeAndCentred) {
    const ResizeCase& c = GetParam();
    HeadlessHarness harness(c.startFrame);
    View& view = *harness.view();
    applyStartRule(view);
    const Size laidOut = view.getVisibleSize();
    view.resizeFrameKeepingDesignArea(c.newFrame.width, c.newFrame.height);
    EXPECT_EQ(view.getVisibleSize(), laidOut);
    EXPECT_EQ(view.getVisibleOrigin(), Vec2());
    const float scale = std::min(c.newFrame.width / laidOut.width, c.newFrame.height / laidOut.height);
    EXPECT_FLOAT_EQ(view.getScaleX(), scale);
    EXPECT_FLOAT_EQ(view.getScaleY(), scale);
    EXPECT_NEAR(view.getViewportRect().origin.x, c.barPixels.x, 0.01);
    EXPECT_NEAR(view.getViewportRect().origin.y, c.barPixels.y, 0.01);
    // The centre pixel is still the design centre, so touches land where they are drawn.
    Vec2 centre = view.convertFramePixelsToDesign({c.newFrame.width / 2, c.newFrame.height / 2});
    EXPECT_NEAR(centre.x, laidOut.width / 2, 1e-3);
    EXPECT_NEAR(centre.y, laidOut.height / 2, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ResizeUnderARunningGame,
    ::testing::Values(ResizeCase{{1280, 720}, {1024, 768}, {0, (768 - 576) / 2.0f}},
                      ResizeCase{{1280, 720}, {1560, 720}, {140, 0}},
                      ResizeCase{{1280, 720}, {1920, 1080}, {0, 0}},
                      ResizeCase{{1024, 768}, {1560, 720}, {(1560 - 1180) / 2.0f, 0}},
                      ResizeCase{{1560, 720}, {1280, 720}, {0, (720 - 1280 * 720 / 1560.0f) / 2}}));

} // namespace
