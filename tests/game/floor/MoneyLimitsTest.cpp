// Money at the limits of what the store keeps, through a real day: a sale, its combo bonus and
// its coins at the largest amount stop there (a wrapped sum would save a negative amount and
// lose all the money), and the day's losses, which have no floor of their own, stop at the
// smallest int.
#include "FloorScenario.h"

#include "engine/platform/UserDefault.h"
#include "ui/Language.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class MoneyLimits : public FloorScenario {};

TEST_F(MoneyLimits, SalesCombosAndCoinsStopAtTheLargestAmount) {
    struct Case {
        const char* name;
        int money;
        int income;
    } cases[] = {
        {"money at the largest amount", INT_MAX, 0},
        {"money just below it", INT_MAX - 3, 0},
        {"the day's income at the largest amount", 1000, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayStart start;
        start.fullOrders = true;
        ASSERT_NE(startDay(start), nullptr);
        ASSERT_TRUE(waitForOrder(0, 12));
        SceneGoodsInfoData.MoneyValue = c.money;
        DataStructGameScene.DayIncome = c.income;
        // Three quick serves: the third pays a combo bonus at once, the order's coins follow.
        while (openDish(0) != -1)
            serveOpenDish(0);
        ASSERT_TRUE(harness().advanceUntil(
            [this] { return game_->StatusBar->CoinsInFlight() == 0 && !need(0); }, 10));
        harness().advance(3);
        const bool moneyAtLimit = c.money > INT_MAX - 1000;
        if (moneyAtLimit)
            EXPECT_EQ(SceneGoodsInfoData.MoneyValue, INT_MAX);
        else
            EXPECT_GT(SceneGoodsInfoData.MoneyValue, c.money);
        if (c.income > 0)
            EXPECT_EQ(DataStructGameScene.DayIncome, INT_MAX);
        else
            EXPECT_GT(DataStructGameScene.DayIncome, 0);
        EXPECT_EQ(game_->StatusBar->MoneyText->getString(),
                  GameControl::GetThousandParseNum(SceneGoodsInfoData.MoneyValue));
        GlobalDataSave::UpDataGameMoneyValue();
        EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kGameMoneyValue, 0),
                  SceneGoodsInfoData.MoneyValue);
    }
}

TEST_F(MoneyLimits, ALeavingCustomersLossStopsAtTheSmallestIntAndTheMoneyAtNothing) {
    ASSERT_NE(startDay(), nullptr);
    ASSERT_TRUE(waitForCountdown(0, 12));
    SceneGoodsInfoData.MoneyValue = 3;
    DataStructGameScene.DayLeaveLoss = INT_MIN + 1;
    ASSERT_TRUE(harness().advanceUntil([this] { return need(0) == nullptr; }, 20));
    EXPECT_EQ(DataStructGameScene.DayLeaveLoss, INT_MIN);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 0);
}

} // namespace
