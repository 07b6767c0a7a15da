// Serving a dish through the day scene: who gets it, what it pays, what an abandoned order
// costs.
#include "FloorScenario.h"
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Serves dishes by calling the day scene directly, then checks which order lost a line and what
// happened to the money. The tests overwrite dish ids, waiting times and prices after the orders
// have opened, so that the case in question is certain to occur. PostPeopleShortTimeFood picks the
// customer, closes the line and returns the point the dish goes to. Prices of served dishes gather
// in the order and are paid later through the coins, while the open dishes of an abandoned order
// are charged when it ends.
class Serving : public FloorScenario {
protected:
    // Two customers at the counter whose orders hold all three lines open.
    void twoFullOrders() {
        DayStart start;
        start.fullOrders = true;
        ASSERT_NE(startDay(start), nullptr);
        ASSERT_TRUE(waitForOrder(0, 12));
        ASSERT_TRUE(waitForOrder(1, 6));
    }
    // The label showing the text anywhere under the node, or null.
    static engine::Label* labelWith(engine::Node* root, const std::string& text) {
        if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == text)
            return label;
        for (engine::Node* child : root->getChildren())
            if (engine::Label* found = labelWith(child, text))
                return found;
        return nullptr;
    }
};

TEST_F(Serving, ADishNobodyWantsIsNotServed) {
    twoFullOrders();
    EXPECT_FALSE(game_->BoolPeopleNeedFood(-1));
    std::set<int> wanted;
    for (int slot : {0, 1})
        for (int dish : need(slot)->NeedMenu->FoodId)
            wanted.insert(dish);
    // The two orders hold at most six different dishes, so the search ends at 6 at the latest.
    int unwanted = 0;
    while (wanted.count(unwanted))
        ++unwanted;
    EXPECT_FALSE(game_->BoolPeopleNeedFood(unwanted));
    // The zero vector is the answer when nobody takes the dish.
    EXPECT_EQ(game_->PostPeopleShortTimeFood(unwanted), engine::Vec2());
    EXPECT_EQ(need(0)->NeedMenu->FoodNum + need(1)->NeedMenu->FoodNum, 6);
    EXPECT_EQ(game_->StatusBar->ComboNum, 0);
}

// The earlier slot keeps the dish unless the later one has less than its whole seconds left.
TEST_F(Serving, TheMostHurriedCustomerGetsTheDishByWholeSeconds) {
    struct Case {
        float slot0, slot1;
        int served;
    };
    for (Case c : {Case{7.9f, 7.2f, 0}, Case{7.2f, 7.9f, 0}, Case{7.9f, 6.9f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.slot0 << " / " << c.slot1);
        twoFullOrders();
        const int dish = need(0)->NeedMenu->FoodId[0];
        need(1)->NeedMenu->FoodId[0] = dish; // both want it
        need(0)->WaitTime = c.slot0;
        need(1)->WaitTime = c.slot1;
        const engine::Vec2 target = game_->PostPeopleShortTimeFood(dish);
        EXPECT_EQ(need(c.served)->NeedMenu->FoodNum, 2);
        EXPECT_EQ(need(1 - c.served)->NeedMenu->FoodNum, 3);
        const engine::Vec2 bubble = PeopleNeedFood::BubblePosition(need(c.served)->Place);
        // The first of three lines, in the bubble drawn at its offset and scale.
        const float halfWidth = need(c.served)->NeedBg->getContentSize().width / 2;
        const float lineX =
            bubble.x + OrderBubbleLayout::kBubbleOffset.x +
            (PeopleNeedMenu::LinePosition(3, 0).x - halfWidth) * OrderBubbleLayout::kBubbleScale;
        EXPECT_NEAR(target.x, lineX, 1) << "the dish's place in the chosen bubble";
        quit();
    }
}

TEST_F(Serving, TwoLinesWithTheSameDishAreServedInLineOrder) {
    twoFullOrders();
    const int dish = need(0)->NeedMenu->FoodId[0];
    need(0)->NeedMenu->FoodId[1] = dish;
    need(1)->WaitTime = 100; // never the more hurried
    game_->PostPeopleShortTimeFood(dish);
    // A served line is marked with -1, so the second serve passes over it and finds the dish in
    // the next line.
    EXPECT_EQ(need(0)->NeedMenu->FoodId[0], -1);
    EXPECT_EQ(need(0)->NeedMenu->FoodId[1], dish);
    game_->PostPeopleShortTimeFood(dish);
    EXPECT_EQ(need(0)->NeedMenu->FoodId[1], -1);
}

// Seed 12 gives the first customer three different dishes (checked below; the kitchen's sparkles
// and smoke draw from the same generator).
TEST_F(Serving, AnAbandonedOrderCostsItsOpenDishAndPaysTheServedOnesThroughTheCoins) {
    DayStart start;
    start.fullOrders = true;
    start.seed = 12;
    ASSERT_NE(startDay(start), nullptr);
    ASSERT_TRUE(waitForCountdown(0, 12));
    const int* dishes = need(0)->NeedMenu->FoodId;
    ASSERT_TRUE(dishes[0] != dishes[1] && dishes[1] != dishes[2] && dishes[0] != dishes[2]);
    // Prices are kept per dish, so two equal dishes would share the price written last and the
    // sums below would not hold.
    DataStructGameScene.DishPrice[dishes[0]] = 20;
    DataStructGameScene.DishPrice[dishes[1]] = 17;
    DataStructGameScene.DishPrice[dishes[2]] = 9;
    SceneGoodsInfoData.MoneyRate = 1.25f;
    SceneGoodsInfoData.MoneyValue = 5; // less than the loss
    // The ids are copied because dishes points into the order itself, where serving replaces them
    // with -1.
    const int first = dishes[0], second = dishes[1];
    game_->PostPeopleShortTimeFood(first);
    game_->PostPeopleShortTimeFood(second);
    // 20 + 17, still without the money rate. The coins bring 37 x 1.25 = 46.25, counted as 46.
    ASSERT_EQ(need(0)->OrderMoney, 37);
    harness().advance(0.5f); // the patience given back
    need(0)->WaitTime = 1;   // the next tick ends it
    ASSERT_TRUE(harness().advanceUntil([this] { return need(0) == nullptr; }, 1.5f));
    const double left = harness().elapsedSeconds();
    // The loss is recorded in full although only 5 could be taken from the money.
    EXPECT_EQ(DataStructGameScene.DayLeaveLoss, -9);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 0) << "never below 0";
    EXPECT_NE(labelWith(game_->FloorLayer, "-9"), nullptr);
    EXPECT_EQ(game_->StatusBar->MoneyText->getString(), "0");
    harness().advanceUntil([] { return SceneGoodsInfoData.MoneyValue > 0; }, 3);
    EXPECT_NEAR(harness().elapsedSeconds() - left, 2.32, 1.0 / 60 + 0.01);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 46) << "37 at 1.25";
    EXPECT_EQ(DataStructGameScene.DayIncome, 46);
    EXPECT_EQ(game_->StatusBar->MoneyText->getString(), "46");
    EXPECT_EQ(audio().count("playEffect sfx/GameSound/SoundOgg/MoneyGet.ogg"), 1u);
}

TEST_F(Serving, AnOrderServedInFullCostsNothingAndAnUnservedOneFliesNoCoins) {
    twoFullOrders();
    for (int& price : DataStructGameScene.DishPrice)
        price = 10;
    // The dishes go straight to this order. Through the scene, one that both customers want could
    // end up with the other.
    for (int i = 0; i < 3; ++i)
        need(0)->Vec2NeedFoodShort(openDish(0));
    need(1)->WaitTime = 1;
    harness().advance(2.0f);
    EXPECT_EQ(need(0), nullptr);
    EXPECT_EQ(need(1), nullptr);
    EXPECT_EQ(DataStructGameScene.DayLeaveLoss, -30) << "only the unserved order's three dishes";
    harness().advance(3.0f);
    EXPECT_EQ(DataStructGameScene.DayIncome, 30 + 5) << "one order's coins and the third serve's combo";
    EXPECT_EQ(audio().count("playEffect sfx/GameSound/SoundOgg/MoneyGet.ogg"), 1u);
}

} // namespace
