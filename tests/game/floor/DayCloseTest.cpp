// The day's books close only once the last payment has landed: the coins of a customer who
// pays by the door and is out at once are in the results, in the save and in the next day's
// money.
#include "FloorScenario.h"
#include "floor/SceneGameOver.h"

#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

namespace {

// The floor's decoration value that cuts the day to 7 s: one customer (at 5 s), and the next
// arrival tick finds the clock run out.
constexpr int kOneCustomerDay = -36;
constexpr int kDishPrice = 40;
constexpr int kRightPlace = 2;
constexpr float kLateServeSeconds = 2.5f;
constexpr unsigned kRightExitDraw = 4;
constexpr float kStepsFromTheDoor = 60;

class DayClose : public FloorScenario {
protected:
    int savedMoney() {
        return engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kGameMoneyValue, -1);
    }
    int savedDay() {
        return engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kGameTimeDayInt, -1);
    }
};

// The store keeps beside it the copy that was good before its last durable write. After the
// close that copy is the store of the day before it, so no state between the old day and the new
// one was ever on disk for a kill to leave behind.
TEST_F(DayClose, TheDayTheMoneyAndTheStoryLandInOneWrite) {
    constexpr int kEarned = 150;
    DayStart start;
    start.beforeStart = [] { DataGoodsInfo.DecorValue[0] = kOneCustomerDay; };
    ASSERT_NE(startDay(start), nullptr);
    ASSERT_TRUE(harness().advanceUntil([this] { return game_->DayEnd; }, 10));
    const int day = savedDay();
    const int money = savedMoney();
    SceneGoodsInfoData.MoneyValue += kEarned; // what the day earned, saved by the close

    std::string beforeClose;
    ASSERT_TRUE(harness().advanceUntil(
        [&] {
            if (Scene_Game_Over_This)
                return true;
            beforeClose = save().fileText();
            return false;
        },
        30));
    EXPECT_EQ(savedDay(), day + 1);
    EXPECT_EQ(savedMoney(), SceneGoodsInfoData.MoneyValue);
    EXPECT_NE(savedMoney(), money);
    EXPECT_EQ(save().backupText(), beforeClose) << "the close took more than one write";
}

TEST_F(DayClose, TheLastCustomersCoinsLandBeforeTheBooksCloseAndStayInTheSaveAndTheNextDay) {
    DayStart start;
    start.seed = 2;
    start.fullOrders = true;
    start.beforeStart = [] { DataGoodsInfo.DecorValue[0] = kOneCustomerDay; };
    ASSERT_NE(startDay(start), nullptr);
    // The other places taken: the customer stands at the right, next to the right exit.
    game_->PlaceBusy[0] = game_->PlaceBusy[1] = true;
    ASSERT_TRUE(waitForOrder(0, 15));
    ASSERT_EQ(customer(0)->PlaceId, kRightPlace);
    game_->PlaceBusy[0] = game_->PlaceBusy[1] = false;
    ASSERT_TRUE(harness().advanceUntil([this] { return game_->DayEnd; }, 5));

    for (int& price : DataStructGameScene.DishPrice)
        price = kDishPrice;
    // The first dish, and the other two late in its happy act: the act's end sends the customer
    // out before the order's coins have even left the counter.
    serveOpenDish(0);
    harness().advance(kLateServeSeconds);
    while (openDish(0) != -1)
        serveOpenDish(0);
    const int owed = static_cast<int>(SceneGoodsInfoData.MoneyRate * static_cast<float>(need(0)->OrderMoney));
    ASSERT_GT(owed, 0);
    const int incomeBeforeCoins = DataStructGameScene.DayIncome; // combo bonuses pay at once
    const int moneyBeforeCoins = SceneGoodsInfoData.MoneyValue;
    std::srand(kRightExitDraw); // the customer's draw of an exit comes out right
    // Standing right by the door, the customer is out in a moment.
    customer(0)->Holder->setPositionX(PeopleClass::kRightExitX - kStepsFromTheDoor);

    // The customer is gone before the coins arrive; the books wait for them.
    bool emptyWithCoinsInTheAir = false, closedWithCoinsInTheAir = false;
    SceneGame* day = game_;
    ASSERT_TRUE(harness().advanceUntil(
        [&] {
            if (runningLayer<SceneGame>() == day) {
                const bool flying = day->StatusBar->CoinsInFlight() > 0;
                emptyWithCoinsInTheAir |= flying && customer(0)->IsFree;
                closedWithCoinsInTheAir |= flying && day->GameOverBegin;
            }
            return runningLayer<SceneGameOver>() != nullptr;
        },
        10));
    EXPECT_TRUE(emptyWithCoinsInTheAir) << "the customer should walk out before the coins land";
    EXPECT_FALSE(closedWithCoinsInTheAir);

    SceneGameOver* results = runningLayer<SceneGameOver>();
    const std::string income = std::string("$").append(std::to_string(incomeBeforeCoins + owed));
    EXPECT_EQ(results->rowValue(0)->getString(), income);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, moneyBeforeCoins + owed);
    EXPECT_EQ(savedMoney(), moneyBeforeCoins + owed);
    harness().advance(1.5f);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, moneyBeforeCoins + owed) << "nothing lands after the close";

    // The upgrade panel's start: the next day's money comes from the save.
    GlobalDataSave::NewBeginGameScene(0);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, moneyBeforeCoins + owed);
}

} // namespace
