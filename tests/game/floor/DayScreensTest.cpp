// What the player sees of a day: the title, the counter with three orders, the bar colours, a
// combo and the coin flight, the closing label. Each case checks the layout it shows; with
// SELVARINE_SHOTS set it also leaves a picture of it.
#include "FloorScenario.h"
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

engine::Rect worldBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->getNodeToWorldTransform().apply(engine::Rect{0, 0, size.width, size.height});
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// The visible labels under a node showing exactly this text.
std::vector<engine::Label*> labelsWith(engine::Node* root, const std::string& text) {
    std::vector<engine::Label*> found;
    if (auto* label = dynamic_cast<engine::Label*>(root);
        label && label->isVisible() && label->getString() == text)
        found.push_back(label);
    for (engine::Node* child : root->getChildren())
        for (engine::Label* label : labelsWith(child, text))
            found.push_back(label);
    return found;
}

int labelsShowing(engine::Node* root, const std::string& text) {
    return static_cast<int>(labelsWith(root, text).size());
}

class DayScreens : public FloorScenario {
protected:
    SceneGame* startDayIn(int language) {
        DayStart start;
        start.editSave = [language](engine::UserDefault& store) {
            store.setIntegerForKey(SaveKeys::kIntSettingLanguage, language);
        };
        return startDay(start);
    }
    // The day's label of this text lies on the screen.
    bool textFits(const std::string& text) const {
        const auto labels = labelsWith(game_->FloorLayer, text);
        return !labels.empty() && inside(worldBox(labels.front()), screen());
    }
    engine::Rect screen() const {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        return engine::Rect{0, 0, visible.width, visible.height};
    }
};

TEST_F(DayScreens, TheDayTitleShowsTwoSecondsOverADim) {
    for (int language : {0, 1, 2, 3}) {
        SCOPED_TRACE(language);
        ASSERT_NE(startDayIn(language), nullptr);
        advanceToDaySecond(1.5);
        const std::string expected[] = {"第4天", "第4天", "Day 4", "วันที่ 4"};
        EXPECT_EQ(labelsShowing(game_->FloorLayer, expected[language]), 1);
        EXPECT_TRUE(textFits(expected[language]));
        ASSERT_NE(game_->GetDimLayer(), nullptr);
        EXPECT_GT(game_->GetDimLayer()->getOpacity(), 0);
        if (language == 2)
            shoot("day_title");
        advanceToDaySecond(2.6);
        EXPECT_EQ(game_->GetDimLayer()->getOpacity(), 0) << "the dim is gone with the title";
        quit();
    }
}

// The bubbles' own layout; that nothing is drawn over them is OrdersUncovered's.
TEST_F(DayScreens, ThreeBubblesOfOneTwoAndThreeDishesEachHoldTheirDishes) {
    DayStart start;
    start.baseDay = false; // the shipped decorations: a longer day, more patience
    ASSERT_NE(startDay(start), nullptr);
    game_->OrderDishNum[0] = 1;
    game_->OrderDishNum[1] = 2;
    game_->OrderDishNum[2] = 3;
    ASSERT_TRUE(
        harness().advanceUntil([this] { return need(0) && need(1) && need(2) && need(2)->AcceptFood; }, 20));
    harness().advance(0.6f);
    const engine::Rect bar = worldBox(game_->StatusBar->BarSprite);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const engine::Rect bubble = worldBox(need(slot)->NeedBg);
        EXPECT_TRUE(inside(bubble, screen()));
        EXPECT_LT(bubble.minY(), bar.minY());
        EXPECT_EQ(need(slot)->NeedMenu->FoodNum, slot + 1);
        float lastY = 1e9f;
        for (int line = 0; line <= slot; ++line) {
            const engine::Rect dish = worldBox(need(slot)->NeedMenu->FoodNode[line]->getChildren().front());
            EXPECT_TRUE(bubble.containsPoint({dish.midX(), dish.midY()})) << "line " << line;
            EXPECT_LT(dish.midY(), lastY) << "lines run down the bubble";
            lastY = dish.midY();
        }
        for (int other = slot + 1; other < 3; ++other)
            EXPECT_FALSE(bubble.intersects(worldBox(need(other)->NeedBg)));
    }
    shoot("three_orders");
}

TEST_F(DayScreens, YellowAndRedBarsAComboTextAndTheCoinFlight) {
    DayStart start;
    start.fullOrders = true;
    start.beforeStart = [] {
        engine::UserDefault::getInstance().setIntegerForKey(SaveKeys::kGameMoneyValue, 123456);
    };
    ASSERT_NE(startDay(start), nullptr);
    ASSERT_TRUE(harness().advanceUntil([this] { return need(2) && need(2)->AcceptFood; }, 20));
    for (int& price : DataStructGameScene.DishPrice)
        price = 12;
    need(1)->WaitTime = 4.5f;               // its next tick turns it red; the first order is yellow by now
    for (int serve = 0; serve < 3; ++serve) // to this order, whoever else is more hurried
        need(2)->Vec2NeedFoodShort(openDish(2));
    harness().advance(1.0f);
    EXPECT_EQ(need(0)->ProBarState, PeopleNeedFood::kBarYellow);
    EXPECT_EQ(need(1)->ProBarState, PeopleNeedFood::kBarRed);
    EXPECT_TRUE(game_->StatusBar->ComboText[0]->isVisible());
    shoot("bars_and_combo");
    EXPECT_EQ(game_->StatusBar->MoneyText->getString(), "123,461") << "with the combo bonus of 5";
    harness().advance(1.2f); // the customer left 1.2 s after the last dish; the coins land
    shoot("coin_landing");
    harness().advance(1.1f);
    shoot("coin_flight");
    harness().advance(0.3f);
    EXPECT_EQ(game_->StatusBar->MoneyText->getString(), "123,497") << "the order's 36 arrived";
    EXPECT_TRUE(inside(worldBox(game_->StatusBar->MoneyText), worldBox(game_->StatusBar->BarSprite)))
        << "the money fits its bar";
}

TEST_F(DayScreens, TheClosingLabelFadesInWhenTheLastCustomerHasLeft) {
    for (int language : {0, 1, 2, 3}) {
        SCOPED_TRACE(language);
        ASSERT_NE(startDayIn(language), nullptr);
        ASSERT_TRUE(harness().advanceUntil([this] { return game_->GameOverBegin; }, 70));
        harness().advance(0.6f);
        const std::string expected[] = {"打烊啦！", "打烊囉！", "Closing time!", "ปิดร้านแล้ว!"};
        EXPECT_EQ(labelsShowing(game_->FloorLayer, expected[language]), 1);
        EXPECT_TRUE(textFits(expected[language]));
        if (language == 2)
            shoot("closing");
        quit();
    }
}

} // namespace
