// Customers come in on the arrival tick to the counter places, wait unseen for a free place,
// and stop coming when the clock has run out; the results follow once the floor is empty.
#include "FloorScenario.h"
#include "floor/SceneGameOver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Placing : public FloorScenario {};

TEST_F(Placing, TheFirstCustomerGoesToTheMiddleAfterFiveSeconds) {
    ASSERT_NE(startDay(), nullptr);
    advanceToDaySecond(4.95);
    EXPECT_TRUE(customer(0)->IsFree);
    advanceToDaySecond(5.02);
    EXPECT_FALSE(customer(0)->IsFree);
    EXPECT_EQ(customer(0)->PlaceId, 1);
    EXPECT_TRUE(game_->PlaceBusy[1]);
    EXPECT_EQ(game_->PeopleWaitNum, 0);
}
} // namespace

namespace {

// The base day: 20 s, arrivals at 5, 9, 13, 17 (the fourth waits: three places), and at 21
// the tick finds the clock run out.
TEST_F(Placing, AfterTheClockNoWaitingCustomerEntersAndTheResultsFollowOnce) {
    ASSERT_NE(startDay(), nullptr);
    advanceToDaySecond(17.1);
    EXPECT_EQ(game_->PeopleWaitNum, 1) << "the fourth customer waits unseen";
    EXPECT_TRUE(
        std::all_of(std::begin(game_->PlaceBusy), std::end(game_->PlaceBusy), [](bool b) { return b; }));
    advanceToDaySecond(20.05);
    EXPECT_TRUE(game_->DayEnd);
    advanceToDaySecond(21.1);
    EXPECT_EQ(game_->PeopleWaitNum, 2) << "the tick after the clock counts but places nobody";
    EXPECT_FALSE(game_->isScheduled(SceneGame::kArrivalKey));
    SceneGame* day = game_;
    const bool emptied = harness().advanceUntil(
        [day] {
            return std::all_of(std::begin(day->PeopleSlot), std::end(day->PeopleSlot),
                               [](PeopleClass* c) { return c->IsFree; });
        },
        40);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(game_->OrderIndex, 3) << "nobody came in after the clock";
    EXPECT_TRUE(game_->GameOverBegin);
    harness().advance(0.95f);
    EXPECT_EQ(runningLayer<SceneGameOver>(), nullptr);
    EXPECT_TRUE(advanceUntilLayer<SceneGameOver>(1.2f));
    const auto lines = loggedLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Game Over"), 1);
}

} // namespace

namespace {

// A longer day (56 s) so that a customer walks off while the fourth one waits.
TEST_F(Placing, AWaitingCustomerComesInHalfASecondAfterAPlaceIsFreed) {
    DayStart start;
    start.fullOrders = true;
    start.beforeStart = [] { DataGoodsInfo.DecorValue[0] = 100; };
    ASSERT_NE(startDay(start), nullptr);
    ASSERT_TRUE(waitForOrder(0, 12));
    EXPECT_EQ(customer(0)->PlaceId, 1) << "the middle first";
    ASSERT_TRUE(waitForOrder(1, 6));
    EXPECT_NE(customer(1)->PlaceId, 1) << "then a side";
    advanceToDaySecond(17.1);
    ASSERT_EQ(game_->PeopleWaitNum, 1);
    const int freedPlace = customer(0)->PlaceId;
    for (int i = 0; i < 3; ++i)
        need(0)->Vec2NeedFoodShort(openDish(0));
    ASSERT_TRUE(harness().advanceUntil([this] { return customer(0)->IsFree; }, 10));
    EXPECT_FALSE(game_->PlaceBusy[freedPlace]);
    const int waiting = game_->PeopleWaitNum; // one more may have come due meanwhile
    ASSERT_GE(waiting, 1);
    harness().advance(0.48f);
    EXPECT_EQ(game_->PeopleWaitNum, waiting);
    harness().advance(0.04f);
    EXPECT_EQ(game_->PeopleWaitNum, waiting - 1);
    EXPECT_FALSE(customer(0)->IsFree) << "the freed object carries the newcomer";
    EXPECT_EQ(customer(0)->PlaceId, freedPlace);
}

TEST_F(Placing, TheClockEndsTheArrivalsAfterTheDaysSeconds) {
    ASSERT_NE(startDay(), nullptr);
    advanceToDaySecond(19.98);
    EXPECT_FALSE(game_->DayEnd);
    advanceToDaySecond(20.02);
    EXPECT_TRUE(game_->DayEnd);
    EXPECT_NEAR(game_->StatusBar->ClockBar->getPercentage(), 0, 0.5);
}

} // namespace

namespace {

// Tables that cut the day below nothing give a day of 0 s: the clock runs out before anyone
// came, and with nobody on the floor the day closes at once instead of waiting for a customer
// who will never leave.
TEST_F(Placing, AClockThatRunsOutOnAnEmptyFloorClosesTheDay) {
    DayStart start;
    start.beforeStart = [] { DataGoodsInfo.DecorValue[0] = -100; };
    ASSERT_NE(startDay(start), nullptr);
    EXPECT_EQ(SceneGoodsInfoData.DayTimeSec, 0);
    EXPECT_TRUE(game_->DayEnd);
    EXPECT_TRUE(game_->GameOverBegin);
    EXPECT_EQ(game_->OrderIndex, 0);
    EXPECT_TRUE(advanceUntilLayer<SceneGameOver>(2.5f));
}

} // namespace
