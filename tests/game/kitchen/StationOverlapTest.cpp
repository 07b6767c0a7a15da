// The stove top is drawn above the piles, the steamer and the bamboo plate beside it: its art must
// leave their touch rectangles visible. The scene is drawn with and without the stove top; the
// pixels that change inside a neighbour's rectangle are the stove top covering it.
#include "KitchenScenario.h"

#include "support/RenderCapture.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;
using testing_support::pixelAt;
using testing_support::renderNode;

namespace {

constexpr const char* kStoveTopPrefix = "SceneGame/Scene_0_House/Table_Oven_";
constexpr const char* kTouchRect = "SceneGame/TouchFang.png";
// A few pixels of rim may reach into a rectangle's corner; more hides what the player taps.
constexpr double kMostCovered = 0.04;

std::string pictureOf(const Node* node) {
    NodeDescription description;
    node->describe(description);
    return description.picture.value_or("");
}

struct ScreenBox {
    int left, bottom, right, top;
};

ScreenBox worldBoxOf(const Node* node) {
    const Size& size = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace({0, 0}),
               b = node->convertToWorldSpace({size.width, size.height});
    return {static_cast<int>(std::floor(std::min(a.x, b.x))),
            static_cast<int>(std::floor(std::min(a.y, b.y))), static_cast<int>(std::ceil(std::max(a.x, b.x))),
            static_cast<int>(std::ceil(std::max(a.y, b.y)))};
}

class StationOverlap : public KitchenScenario, public ::testing::WithParamInterface<int> {
protected:
    Image draw() {
        return renderNode(Director::getInstance()->getRunningScene(), static_cast<int>(kScreen.width),
                          static_cast<int>(kScreen.height));
    }
    // The share of the box's on-screen pixels that differ between the two pictures.
    double changedShare(const Image& with, const Image& without, const ScreenBox& box) const {
        int changed = 0, inside = 0;
        for (int y = std::max(box.bottom, 0); y < std::min(box.top, static_cast<int>(kScreen.height)); ++y)
            for (int x = std::max(box.left, 0); x < std::min(box.right, static_cast<int>(kScreen.width));
                 ++x) {
                ++inside;
                changed += pixelAt(with, x, y) == pixelAt(without, x, y) ? 0 : 1;
            }
        return inside == 0 ? 0 : static_cast<double>(changed) / inside;
    }
};

TEST_P(StationOverlap, TheStoveTopLeavesTheNeighboursTouchRectanglesVisible) {
    const int level = GetParam();
    startDay([level] { everyStationOpen(level, level); });
    harness().advance(3); // the day title has faded
    GameScene_0_Rice& k = kitchen();
    Node* stoveTop = nullptr;
    std::vector<const Node*> neighbours;
    for (Node* child : k.GetTableNode()->getChildren()) {
        const std::string picture = pictureOf(child);
        if (picture.rfind(kStoveTopPrefix, 0) == 0)
            stoveTop = child;
        const bool stoveSlot = std::find(std::begin(k.Stove.ItemTouch), std::end(k.Stove.ItemTouch), child) !=
                               std::end(k.Stove.ItemTouch);
        if (picture == kTouchRect && !stoveSlot)
            neighbours.push_back(child);
    }
    ASSERT_NE(stoveTop, nullptr);
    ASSERT_GT(neighbours.size(), 10u);
    const Image with = draw();
    stoveTop->setVisible(false);
    const Image without = draw();
    stoveTop->setVisible(true);
    for (const Node* rect : neighbours) {
        const Vec2 centre = rect->getWorldCenter();
        const double share = changedShare(with, without, worldBoxOf(rect));
        EXPECT_LE(share, kMostCovered)
            << "the stove top covers " << share * 100 << "% of the touch rectangle at (" << centre.x << ", "
            << centre.y << ")";
    }
    // Nothing drawn with the stove top hidden would make this vacuous: it is on screen.
    EXPECT_GT(changedShare(with, without, worldBoxOf(stoveTop)), 0.3);
}

INSTANTIATE_TEST_SUITE_P(Levels, StationOverlap, ::testing::Values(0, 1, 2));

} // namespace
