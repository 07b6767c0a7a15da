// The kitchen's place tables against the fixed touch routing: the order the dispatch tries the
// stations, their press flags and tutorial gates, and the serving sources and flags of the places
// that hold dishes. Every press flag belongs to exactly one place, so a release finds it.
#include "kitchen/KitchenPlaces.h"
#include "kitchen/GameScene_0_Rice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rice = GameScene_0_Rice;
// Compares the kitchen's place tables row by row with literal copies, so a reordered, added or
// removed place fails here. Taps are stations tried by position in the table, while foods are
// places that hold dishes and can also be found by type or by serving source. Both tables draw
// their press flags from one shared range, and the last test counts the owners of each flag across
// the two.
constexpr int kNone = KitchenPlaces::kNoFlag;
constexpr int kFree = KitchenPlaces::kUngated;

TEST(KitchenPlaces, StationsAreTriedInTheirFixedOrderWithTheirFlagsAndGates) {
    struct Row {
        int flag, gate;
    };
    // Order matters as much as content, and it is not the order of the flags: 24 comes last, after
    // 27. The flags absent here, 8 to 14, 17, 23 and 28, belong to the food places.
    const std::vector<Row> expected = {
        {0, Rice::TeachRice},
        {1, Rice::TeachPineapple},
        {2, Rice::TeachRadish},
        {3, kFree},
        {4, Rice::TeachGruel},
        {5, Rice::TeachCrab},
        {6, kFree},
        {7, kFree},
        {kNone, Rice::TeachToStove},
        {15, kFree},
        {16, kFree},
        {18, kFree},
        {19, kFree},
        {20, kFree},
        {21, kFree},
        {22, kFree},
        {25, kFree},
        {26, kFree},
        {27, kFree},
        {24, kFree},
    };
    const auto taps = KitchenPlaces::Taps();
    // Stops the test on a size mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(taps.size(), expected.size());
    for (size_t i = 0; i < taps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(taps[i].flag, expected[i].flag);
        EXPECT_EQ(taps[i].gate, expected[i].gate);
    }
}

TEST(KitchenPlaces, FoodPlacesKeepTheirTypesSourcesAndFlags) {
    struct Row {
        int type, source, flag, gate;
        bool indexed;
    };
    // An indexed place owns a run of flags starting at the one given: the shelf has 9 to 11 and
    // the stove 12 to 14. The oven has neither a source nor a flag.
    const std::vector<Row> expected = {
        {Rice::TableAssemblyPlate, Rice::ServeAssemblyPlate, 8, Rice::TeachServePlate, false},
        {Rice::TableStove, Rice::ServeStove, 12, Rice::TeachServeStove, true},
        {Rice::TableBambooOven, -1, kNone, kFree, false},
        {Rice::TableBambooPlate, Rice::ServeBambooPlate, 17, kFree, false},
        {Rice::TableDrinksPlate, Rice::ServeDrinksPlate, 23, kFree, false},
        {Rice::TableDessertPlate, Rice::ServeDessertPlate, 28, kFree, false},
        {Rice::TableDishShelf, Rice::ServeDishShelf, 9, kFree, true},
    };
    const auto foods = KitchenPlaces::Foods();
    ASSERT_EQ(foods.size(), expected.size());
    for (size_t i = 0; i < foods.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(foods[i].type, expected[i].type);
        EXPECT_EQ(foods[i].source, expected[i].source);
        EXPECT_EQ(foods[i].firstFlag, expected[i].flag);
        EXPECT_EQ(foods[i].gate, expected[i].gate);
        EXPECT_EQ(foods[i].indexed, expected[i].indexed);
        // Compares addresses: the lookup must return the entry of the table itself, not a copy.
        EXPECT_EQ(KitchenPlaces::OfType(expected[i].type), &foods[i]);
        if (expected[i].source >= 0) {
            EXPECT_EQ(KitchenPlaces::OfSource(expected[i].source), &foods[i]);
        }
    }
    const auto order = KitchenPlaces::ServeOrder();
    // Serving has its own order: the shelf comes before the stove, and the oven is left out
    // because nothing is served from it.
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()),
              (std::vector<int>{Rice::TableAssemblyPlate, Rice::TableDishShelf, Rice::TableStove,
                                Rice::TableBambooPlate, Rice::TableDrinksPlate, Rice::TableDessertPlate}));
    // The oven's -1 means no source, so looking it up must find nothing rather than the oven.
    EXPECT_EQ(KitchenPlaces::OfSource(-1), nullptr);
    EXPECT_EQ(KitchenPlaces::OfSource(6), nullptr);
}

TEST(KitchenPlaces, EveryPressFlagBelongsToExactlyOnePlace) {
    // One counter per press flag. The at() calls below throw on a flag beyond the range, so a bad
    // table entry fails the test instead of writing past the vector.
    std::vector<int> owners(GameScene_0_Level::kPressTargets, 0);
    for (const KitchenPlaces::TapPlace& p : KitchenPlaces::Taps())
        if (p.flag != kNone)
            ++owners.at(p.flag);
    for (const KitchenPlaces::FoodPlace& p : KitchenPlaces::Foods()) {
        if (p.firstFlag == kNone)
            continue;
        const int flags = p.indexed ? KitchenPlaces::kIndexedPlaces : 1;
        for (int i = 0; i < flags; ++i)
            ++owners.at(p.firstFlag + i);
    }
    for (int flag = 0; flag < GameScene_0_Level::kPressTargets; ++flag)
        EXPECT_EQ(owners[flag], 1) << "flag " << flag;
}

} // namespace
