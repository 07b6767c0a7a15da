// How many dishes each order of the day has, and what keeps a day sound when the save or the
// tables give numbers outside their ranges.
#include "FloorScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

std::vector<int> orderSizes(int levelSum, int customers) {
    std::vector<int> sizes(SceneGame::kMaxOrders, -1);
    SceneGame::FillOrderSizes(sizes.data(), customers, SceneGame::OrderDishMean(levelSum));
    return sizes;
}

TEST(OrderSizes, TheLevelsSetOneToThreeDishesPerOrder) {
    struct Case {
        int levelSum;
        int ones, twos, threes;
    };
    for (Case c : {Case{0, 11, 0, 0}, Case{50, 2, 9, 0}, Case{105, 0, 1, 10}, Case{106, 0, 0, 11},
                   Case{400, 0, 0, 11}}) {
        SCOPED_TRACE(c.levelSum);
        const std::vector<int> sizes = orderSizes(c.levelSum, 11);
        EXPECT_EQ(std::count(sizes.begin(), sizes.begin() + 11, 1), c.ones);
        EXPECT_EQ(std::count(sizes.begin(), sizes.begin() + 11, 2), c.twos);
        EXPECT_EQ(std::count(sizes.begin(), sizes.begin() + 11, 3), c.threes);
        EXPECT_EQ(sizes[11], -1) << "nothing past the day's customers";
    }
    EXPECT_EQ(orderSizes(50, 0)[0], -1) << "no customers, nothing written";
}

// The shuffle is fair: over many seeded days every order of the day averages the mean.
TEST(OrderSizes, OverManySeededDaysEveryOrderAveragesTheMean) {
    constexpr int kDays = 4000;
    constexpr int kCustomers = 25;
    const float mean = SceneGame::OrderDishMean(56); // 2.0, total 50 over 25
    std::vector<double> sum(kCustomers, 0);
    for (unsigned seed = 1; seed <= kDays; ++seed) {
        std::srand(seed);
        std::vector<int> sizes(kCustomers);
        SceneGame::FillOrderSizes(sizes.data(), kCustomers, mean);
        ASSERT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), 50);
        for (int i = 0; i < kCustomers; ++i)
            sum[i] += sizes[i];
    }
    for (int i = 0; i < kCustomers; ++i)
        EXPECT_NEAR(sum[i] / kDays, mean, 0.06) << "order " << i;
}

class DaySizes : public FloorScenario {};

TEST_F(DaySizes, TheDayScenesValuesAndOrderSizesComeFromTheSaveAndTheEffect) {
    DayStart start;
    start.fullOrders = true;
    // A story day's effect as the story scene leaves it: kind 2 lengthens the patience.
    start.beforeStart = [] { DataGoodsInfo.DecorValue[0] = 50; };
    ASSERT_NE(startDay(start), nullptr);
    EXPECT_EQ(SceneGoodsInfoData.DayTimeSec, 38);
    EXPECT_FLOAT_EQ(SceneGoodsInfoData.PeopleCreateInterval, 4);
    EXPECT_FLOAT_EQ(SceneGoodsInfoData.PeoplePatience, 16);
    EXPECT_EQ(SceneGoodsInfoData.PeopleSumNum, 15);
    EXPECT_FLOAT_EQ(SceneGoodsInfoData.MoneyRate, 1);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(game_->OrderDishNum[i], 3) << i;

    DataStructGameScene.BuffKind = 2;
    engine::Director::getInstance()->replaceScene(SceneGame::scene());
    harness().step(1);
    ASSERT_NE(runningLayer<SceneGame>(), game_);
    EXPECT_FLOAT_EQ(SceneGoodsInfoData.PeoplePatience, 20);
}

TEST_F(DaySizes, LevelsOutsideTheirRangesCountAtTheirBounds) {
    DayStart start;
    start.editSave = [](engine::UserDefault& store) {
        setAllLevels(store, 1);
        store.setIntegerForKey("Int_Scene_0_Foods_0_Level", 1000000000);
        store.setIntegerForKey("Int_Scene_0_Foods_1_Level", 2000000000);
        store.setIntegerForKey("Int_Scene_0_Decor_2_Level", -7);
    };
    ASSERT_NE(startDay(start), nullptr);
    const auto lines = loggedLines();
    auto logged = [&lines](const char* line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(logged("day: food 0 has level 1000000000, counted as 9"));
    EXPECT_TRUE(logged("day: food 1 has level 2000000000, counted as 9"));
    EXPECT_TRUE(logged("day: decoration 2 has level -7, counted as 0"));
    // The foods open on day 4 (9, 9, 1, 1, 1), its three appliances and the eight decorations.
    EXPECT_EQ(SceneGame::OrderLevelSum(), 21 + 3 + 7);
}

TEST_F(DaySizes, TablesGivingTooManyOrdersOrNoIntervalStillMakeADayThatEnds) {
    DayStart start;
    start.beforeStart = [] {
        DataGoodsInfo.DecorValue[0] = 1000; // a 380 s day: 101 customers
        DataGoodsInfo.DecorValue[2] = 300;  // the interval cut below zero
    };
    ASSERT_NE(startDay(start), nullptr);
    const auto lines = loggedLines();
    auto logged = [&lines](const char* line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(logged("day values: arrival interval -0.5 out of range, held to 0.5"));
    EXPECT_TRUE(logged("day values: customers 766 out of range, held to 100"));
    EXPECT_FLOAT_EQ(SceneGoodsInfoData.PeopleCreateInterval, 0.5f);
    EXPECT_EQ(SceneGoodsInfoData.PeopleSumNum, SceneGame::kMaxOrders);
    game_->OrderIndex = SceneGame::kMaxOrders - 1; // as if 99 customers had come
    // Arrivals every half second for 380 s: far more than the 100 orders, all sized.
    ASSERT_TRUE(harness().advanceUntil([this] { return game_->GameOverBegin; }, 500));
    EXPECT_GT(game_->OrderIndex, SceneGame::kMaxOrders + 1);
    const auto later = loggedLines();
    EXPECT_NE(std::find(later.begin(), later.end(),
                        "day: order 100 is past the day's 100 orders, sizes used again"),
              later.end());
}

} // namespace
