// The shipped balance tables loaded through the game's own records: every price, cost, time and
// place count usable where the game divides by it or compares money with it, the order kinds
// opening in the order the kitchen numbers them, and the day's values inside their bounds for
// every combination of decoration levels and every story effect.
#include "data/CSVFile.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "floor/DayValues.h"

#include "engine/platform/FileUtils.h"
#include "support/FreshProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kDayOrderCapacity = 100; // orders a day holds
constexpr int kTutorialHeadStart = 8;  // seconds the clock loses on tutorial days
constexpr int kTutorialDays = 3;

// The most places each station can show (stove slots, cups, pieces, baskets, servings).
constexpr int kMostPlaces[kKitCount] = {5, 5, 3, 5, 3, 3, 5, 3};

// The food that opens each order kind (rice, gruel, bamboo, drinks, dessert) and the
// appliance each station food needs.
constexpr int kKindOpeningFood[] = {1, 5, 8, 9, 12};
struct StationFood {
    int food;
    int kit;
};
constexpr StationFood kStations[] = {{0, 0}, {4, 1}, {4, 2}, {8, 3}, {9, 4}, {10, 5}, {11, 6}, {12, 7}};

class BalanceTables : public FreshProcessTest {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
        for (int i = 0; i < kFoodCount; ++i)
            SceneGoodsInfoData.FoodsLevel[i] = 1;
        for (int i = 0; i < kKitCount; ++i)
            SceneGoodsInfoData.KitsLevel[i] = 1;
        GlobalDataSave::UpDataFoodsInfoAll();
        GlobalDataSave::UpDataKitchenInfoAll();
        GlobalDataSave::UpDataDecorateInfoAll();
    }

    // DecorValue of every decoration at every level, read the way the upgrade screen reads it.
    static std::array<std::array<int, kMaxGoodsLevel + 1>, kDecorCount> decorationValues() {
        std::array<std::array<int, kMaxGoodsLevel + 1>, kDecorCount> values{};
        for (int i = 0; i < kDecorCount; ++i)
            for (int level = 0; level <= kMaxGoodsLevel; ++level) {
                SceneGoodsInfoData.DecorLevel[i] = level;
                GlobalDataSave::UpDataDecorateInfo(i);
                values[i][level] = DataGoodsInfo.DecorValue[i];
            }
        return values;
    }
};

// The readable columns 0 (item) and 1 (level) say which row is which: a row lost or doubled
// would shift every later item onto the wrong values.
TEST_F(BalanceTables, EveryRowSitsWhereTheGameLooksForIt) {
    struct Table {
        const char* path;
        int items;
        int rowsPerItem;
        int firstLevel;
    };
    const Table tables[] = {
        {GlobalDataSave::kFoodTable, kFoodCount, kMaxGoodsLevel, 1},
        {GlobalDataSave::kKitchenTable, kKitCount, kMaxGoodsLevel, 1},
        {GlobalDataSave::kDecorateTable, kDecorCount, kMaxGoodsLevel + 1, 0},
    };
    for (const Table& table : tables) {
        CSVFile csv;
        ASSERT_TRUE(csv.openFile(table.path)) << table.path;
        EXPECT_EQ(csv.getRowCount(), 1 + table.items * table.rowsPerItem) << table.path;
        for (int item = 0; item < table.items; ++item) {
            const int first = table.rowsPerItem * item + 1;
            for (int row = first; row < first + table.rowsPerItem; ++row) {
                EXPECT_STREQ(csv.getData(row, 0), csv.getData(first, 0)) << table.path << " row " << row;
                EXPECT_EQ(std::atoi(csv.getData(row, 1)), table.firstLevel + row - first)
                    << table.path << " row " << row;
            }
        }
    }
}

TEST_F(BalanceTables, FoodsSellAndCostSomethingAtEveryLevel) {
    for (int food = 0; food < kFoodCount; ++food) {
        EXPECT_GE(DataGoodsInfo.FoodsOpenDay[food], 1) << "food " << food;
        for (int level = 1; level <= kMaxGoodsLevel; ++level) {
            SceneGoodsInfoData.FoodsLevel[food] = level;
            GlobalDataSave::UpDataFoodsInfo(food);
            SCOPED_TRACE(testing::Message() << "food " << food << " level " << level);
            EXPECT_GT(DataGoodsInfo.FoodsPrice[food], 0);
            if (level < kMaxGoodsLevel)
                EXPECT_GT(DataGoodsInfo.FoodsUpCost[food], 0);
            else
                EXPECT_EQ(DataGoodsInfo.FoodsUpCost[food], 0) << "no level after the last";
        }
    }
}

TEST_F(BalanceTables, AppliancesCookKeepAndHoldWithinTheirStations) {
    for (int kit = 0; kit < kKitCount; ++kit) {
        EXPECT_GE(DataGoodsInfo.KitsInfo[kit].KitsOpenDay, 1) << "appliance " << kit;
        float previousCookTime = 1e9f;
        for (int level = 1; level <= kMaxGoodsLevel; ++level) {
            SceneGoodsInfoData.KitsLevel[kit] = level;
            GlobalDataSave::UpDataKitchenInfo(kit);
            const KitsInfoRecord& info = DataGoodsInfo.KitsInfo[kit];
            SCOPED_TRACE(testing::Message() << "appliance " << kit << " level " << level);
            EXPECT_GE(info.KitsSum, 1);
            EXPECT_LE(info.KitsSum, kMostPlaces[kit]);
            EXPECT_GT(DataGoodsInfo.KitsCookTime[kit], 0.0f);
            EXPECT_LE(DataGoodsInfo.KitsCookTime[kit], previousCookTime) << "a level never cooks slower";
            previousCookTime = DataGoodsInfo.KitsCookTime[kit];
            EXPECT_GE(info.KitsTimeCut, 0);
            EXPECT_LT(info.KitsTimeCut, 100);
            EXPECT_GT(info.KitsKeepTime, 0);
            if (level < kMaxGoodsLevel)
                EXPECT_GT(info.KitsUpCost, 0);
            else
                EXPECT_EQ(info.KitsUpCost, 0);
        }
    }
}

TEST_F(BalanceTables, DecorationsCostSomethingAndNeverLoseValue) {
    const auto values = decorationValues();
    for (int decor = 0; decor < kDecorCount; ++decor) {
        EXPECT_EQ(values[decor][0], 0) << "an unowned decoration " << decor << " does nothing";
        for (int level = 0; level <= kMaxGoodsLevel; ++level) {
            SceneGoodsInfoData.DecorLevel[decor] = level;
            GlobalDataSave::UpDataDecorateInfo(decor);
            SCOPED_TRACE(testing::Message() << "decoration " << decor << " level " << level);
            if (level > 0) {
                EXPECT_GT(values[decor][level], values[decor][level - 1]);
            }
            if (level < kMaxGoodsLevel)
                EXPECT_GT(DataGoodsInfo.DecorUpCost[decor], 0);
            else
                EXPECT_EQ(DataGoodsInfo.DecorUpCost[decor], 0);
        }
    }
}

TEST_F(BalanceTables, OrderKindsOpenInTheKitchensOrderAndStationsWithTheirFood) {
    int previousDay = 0;
    for (int food : kKindOpeningFood) {
        EXPECT_GE(DataGoodsInfo.FoodsOpenDay[food], previousDay) << "kind opened by food " << food;
        previousDay = DataGoodsInfo.FoodsOpenDay[food];
    }
    for (const StationFood& station : kStations)
        EXPECT_EQ(DataGoodsInfo.KitsInfo[station.kit].KitsOpenDay, DataGoodsInfo.FoodsOpenDay[station.food])
            << "appliance " << station.kit;
    // Gruel needs its base and crab at once; the toppings of a kind never open before the kind.
    EXPECT_EQ(DataGoodsInfo.FoodsOpenDay[4], DataGoodsInfo.FoodsOpenDay[5]);
    for (int topping : {2, 3})
        EXPECT_GE(DataGoodsInfo.FoodsOpenDay[topping], DataGoodsInfo.FoodsOpenDay[1]);
    for (int topping : {6, 7})
        EXPECT_GE(DataGoodsInfo.FoodsOpenDay[topping], DataGoodsInfo.FoodsOpenDay[5]);
    for (int extra : {10, 11})
        EXPECT_GE(DataGoodsInfo.FoodsOpenDay[extra], DataGoodsInfo.FoodsOpenDay[9]);
    for (int dessert : {13, 14})
        EXPECT_GE(DataGoodsInfo.FoodsOpenDay[dessert], DataGoodsInfo.FoodsOpenDay[12]);
}

TEST_F(BalanceTables, TheTutorialDaysHaveTheirDishes) {
    // Day 1 pineapple rice, day 2 pineapple-radish rice, day 3 crab gruel on the stove.
    const int neededFoodByDay[kTutorialDays][2] = {{0, 1}, {2, 2}, {4, 5}};
    for (int day = 1; day <= kTutorialDays; ++day)
        for (int food : neededFoodByDay[day - 1])
            EXPECT_LE(DataGoodsInfo.FoodsOpenDay[food], day) << "food " << food;
    for (int kit : {0, 1, 2})
        EXPECT_LE(DataGoodsInfo.KitsInfo[kit].KitsOpenDay, kTutorialDays) << "appliance " << kit;
}

// Every story effect the day can carry: none, the single kinds, the old man's six picks.
std::vector<DayEffect> allDayEffects() {
    std::vector<DayEffect> effects;
    for (int kind = -1; kind <= 7; ++kind)
        effects.push_back(DayEffectForBuff(kind, -1));
    for (int pick = 0; pick < 6; ++pick)
        effects.push_back(DayEffectForBuff(6, pick));
    return effects;
}

bool dayInBounds(const DayValues& day) {
    return day.dayTimeSec > 0 && day.peopleCreateInterval > 0.0f && day.peoplePatience > 0.0f &&
           day.peopleSumNum >= 1 && day.peopleSumNum <= kDayOrderCapacity && day.moneyRate > 0.0f &&
           // the night fades in over a third of the day less five seconds
           day.dayTimeSec / 3.0f - 5.0f > 0.0f;
}

std::string describe(const DayValues& day, const std::array<int, kDecorCount>& levels,
                     const DayEffect& effect) {
    testing::Message text;
    text << "decoration levels";
    for (int level : levels)
        text << ' ' << level;
    text << " with patience x" << effect.patienceFactor << ", interval cut " << effect.intervalCut
         << " s, money base " << effect.moneyBase << ": a day of " << day.dayTimeSec << " s, interval "
         << day.peopleCreateInterval << " s, patience " << day.peoplePatience << " s, " << day.peopleSumNum
         << " customers, money rate " << day.moneyRate;
    return text.GetString();
}

TEST_F(BalanceTables, EveryReachableDayStaysWithinItsBounds) {
    const auto values = decorationValues();
    const std::vector<DayEffect> effects = allDayEffects();
    // Values only rise with the level (checked above), so each half of the decorations runs over
    // all its level combinations while the other half sits at both ends of its range.
    constexpr int kHalf = kDecorCount / 2;
    constexpr int kHalfCombinations = 10000; // (kMaxGoodsLevel + 1) ^ kHalf
    constexpr int kCorners = 1 << kHalf;
    int failures = 0;
    for (int half = 0; half < 2; ++half)
        for (int combo = 0; combo < kHalfCombinations && failures < 5; ++combo)
            for (int corner = 0; corner < kCorners; ++corner) {
                std::array<int, kDecorCount> levels{};
                int rest = combo;
                for (int k = 0; k < kHalf; ++k) {
                    levels[half * kHalf + k] = rest % (kMaxGoodsLevel + 1);
                    rest /= kMaxGoodsLevel + 1;
                    levels[(1 - half) * kHalf + k] = ((corner >> k) & 1) ? kMaxGoodsLevel : 0;
                }
                std::array<int, kDecorCount> decorValue{};
                for (int i = 0; i < kDecorCount; ++i)
                    decorValue[i] = values[i][levels[i]];
                for (const DayEffect& effect : effects) {
                    const DayValues day = ComputeDayValues(decorValue, effect);
                    if (!dayInBounds(day)) {
                        ADD_FAILURE() << describe(day, levels, effect);
                        ++failures;
                    }
                }
            }
}

TEST_F(BalanceTables, TheTutorialClockStillRunsOnTheStartingDay) {
    const auto values = decorationValues();
    std::array<int, kDecorCount> decorValue{};
    const int startLevels[kDecorCount] = {1, 1, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < kDecorCount; ++i)
        decorValue[i] = values[i][startLevels[i]];
    for (const DayEffect& effect : allDayEffects())
        EXPECT_GT(ComputeDayValues(decorValue, effect).dayTimeSec, kTutorialHeadStart);
}

TEST_F(BalanceTables, DeveloperModeIsOffInTheShippedSettings) {
    PublicDataBase.DeveloperMode = true;
    GlobalDataSave::InitSettingData();
    EXPECT_FALSE(PublicDataBase.DeveloperMode);
}

} // namespace
