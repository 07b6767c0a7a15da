// Nothing of the day is drawn over a customer's order. The node tree is walked in drawing
// order and every node that puts visible triangles on the screen is asked for what it draws;
// whatever comes after an order's bubble and is not part of it must stay off the order's box.
// A busy day: three customers with three dishes each, the story effect's logo, the menu
// button and a full combo meter (its glow is the meter's widest part), on each screen shape.
#include "FloorScenario.h"
#include "engine/scene/DrawList.h"
#include "kitchen/GameSceneFoodsMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;

// Overlaps of less than this (a shared edge, rounding) are not covering.
constexpr float kTouching = 0.5f;

struct DrawnNode {
    Node* node;
    Rect box; // world box of the triangles it drew
};

// The box of the visible triangles a node draws by itself (children not included); false when
// it draws none.
bool ownDrawnBox(Node* node, Rect& box) {
    engine::DrawList list;
    node->draw(list, node->getNodeToWorldTransform());
    const auto& vertices = list.vertices();
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const engine::DrawVertex& v : vertices) {
        if (v.color.a == 0)
            continue;
        if (!any) {
            x0 = x1 = v.position.x;
            y0 = y1 = v.position.y;
            any = true;
        }
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    if (any)
        box = Rect(x0, y0, x1 - x0, y1 - y0);
    return any;
}

// The nodes that draw, in the order the frame draws them (the order of Node::visit).
void collectDrawn(Node* node, std::vector<DrawnNode>& out) {
    if (!node->isVisible())
        return;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectDrawn(children[i], out);
    if (Rect box; ownDrawnBox(node, box))
        out.push_back({node, box});
    for (; i < children.size(); ++i)
        collectDrawn(children[i], out);
}

bool within(const Node* node, const Node* root) {
    for (; node; node = node->getParent())
        if (node == root)
            return true;
    return false;
}

float overlapArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > kTouching && h > kTouching ? w * h : 0;
}

Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    return Rect(x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0);
}

std::string describe(const DrawnNode& drawn) {
    engine::NodeDescription d;
    drawn.node->describe(d);
    std::ostringstream out;
    out << d.className;
    if (d.picture)
        out << " \"" << *d.picture << "\"";
    if (d.text)
        out << " text \"" << *d.text << "\"";
    out << " at x " << drawn.box.minX() << ".." << drawn.box.maxX() << ", y " << drawn.box.minY() << ".."
        << drawn.box.maxY();
    return out.str();
}

struct Screen {
    const char* name;
    engine::Size frame;
};
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class OrdersUncovered : public FloorScenario, public testing::WithParamInterface<Screen> {
protected:
    // A day with every level at 9 (three dishes an order) at restaurant level 2 (the menu
    // button shows), under a story effect (its logo shows, the menu button moves aside for it).
    void startBusyDay() {
        DayStart start;
        start.frameSize = GetParam().frame;
        start.fullOrders = true;
        ASSERT_TRUE(openHome(start));
        DataGoodsInfo.RestaurantLevel = 2;
        DataStructGameScene.BuffKind = 2;
        engine::Director::getInstance()->replaceScene(SceneGame::scene());
        ASSERT_TRUE(advanceUntilLayer<SceneGame>(1));
        game_ = runningLayer<SceneGame>();
        ASSERT_TRUE(harness().advanceUntil(
            [this] {
                for (int slot = 0; slot < SceneGame::kSlotCount; ++slot)
                    if (!need(slot) || !need(slot)->AcceptFood)
                        return false;
                return true;
            },
            30));
        harness().advance(1.0f); // every line and bubble has popped in
        // Five quick serves fill the meter; counted on the bar alone, so the orders stay whole.
        for (int serve = 0; serve < 5; ++serve)
            game_->StatusBar->ComboAddShow();
        harness().advance(0.5f);
        ASSERT_TRUE(game_->StatusBar->ComboFull);
    }
};

TEST_P(OrdersUncovered, NothingIsDrawnOverAnOrderOfABusyDay) {
    startBusyDay();
    ASSERT_TRUE(game_->StatusBar->ComboGlow->isVisible());
    shoot((std::string("busy_day_") + GetParam().name).c_str());
    std::vector<DrawnNode> drawn;
    collectDrawn(engine::Director::getInstance()->getRunningScene(), drawn);
    bool sawEffectLogo = false, sawMenuButton = false;
    for (const DrawnNode& d : drawn) {
        engine::NodeDescription description;
        d.node->describe(description);
        sawEffectLogo |= description.picture == "SceneGame/PlotScene/GameBuff/Buff_Logo_2.png";
        sawMenuButton |= description.picture == GameSceneFoodsMenu::kButtonPicture;
    }
    EXPECT_TRUE(sawEffectLogo);
    EXPECT_TRUE(sawMenuButton);

    for (int slot = 0; slot < SceneGame::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const Node* order = need(slot)->NeedBg;
        ASSERT_EQ(need(slot)->NeedMenu->FoodNum, 3);
        // The order's box: the bubble and all it holds (bar, dish pictures). A subtree is drawn
        // in one run, so whatever follows its last node is drawn over it.
        std::optional<Rect> box;
        size_t last = 0;
        for (size_t i = 0; i < drawn.size(); ++i)
            if (within(drawn[i].node, order)) {
                box = box ? unite(*box, drawn[i].box) : drawn[i].box;
                last = i;
            }
        ASSERT_TRUE(box.has_value());
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        EXPECT_TRUE(box->minX() >= 0 && box->maxX() <= visible.width && box->minY() >= 0 &&
                    box->maxY() <= visible.height)
            << "the order lies whole on the screen";
        for (size_t i = last + 1; i < drawn.size(); ++i)
            EXPECT_EQ(overlapArea(drawn[i].box, *box), 0)
                << describe(drawn[i]) << " is drawn over the order at x " << box->minX() << ".."
                << box->maxX() << ", y " << box->minY() << ".." << box->maxY();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OrdersUncovered,
                         testing::Values(Screen{"Tablet4x3", {1024, 768}}, Screen{"Wide16x9", {1280, 720}},
                                         Screen{"Phone19x9", {2340, 1080}}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
