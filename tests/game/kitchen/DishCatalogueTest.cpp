// The one dish table against the game's fixed numbering: every reader (the plates, the dish
// pictures, prices, order lists, the scripted player) takes its dish facts from here, so a row
// that drifts changes them all at once.
#include "kitchen/DishCatalogue.h"
#include "data/GameIds.h"
#include "kitchen/GameScene_0_Level.h"

#include <gtest/gtest.h>

#include <vector>

using namespace DishCatalogue;

namespace {

// Copies the span into a vector, which can be compared with the expected lists and is printed
// readably on failure.
std::vector<int> foodsOf(int dish) {
    const std::span<const int> foods = Components(dish);
    return {foods.begin(), foods.end()};
}

TEST(DishCatalogue, RowsKeepTheFixedIdsKindsAndFoods) {
    // The index is the dish id, and a food appears once for each piece, so {8, 8} is two of food
    // 8.
    const std::vector<std::vector<int>> foods = {
        {0, 1},       {0, 1, 2},    {0, 1, 2, 3}, {0, 1, 2, 6}, {4, 5},       {4, 5, 6},    {4, 5, 6, 7},
        {4, 5, 6, 2}, {8},          {8, 8},       {8, 8, 8},    {9},          {9, 10},      {9, 11},
        {9, 10, 11},  {12},         {13},         {14},         {12, 12},     {12, 13},     {12, 14},
        {13, 13},     {13, 14},     {14, 14},     {12, 12, 12}, {12, 12, 13}, {12, 12, 14}, {12, 13, 13},
        {12, 14, 14}, {12, 13, 14}, {13, 13, 13}, {13, 13, 14}, {13, 14, 14}, {14, 14, 14},
    };
    // Kind k covers the ids from firstOfKind[k] up to just before firstOfKind[k + 1]. Dish 12
    // passes 4, 8 and 11 but not 15, so its kind is 3. The closing kDishCount ends the search for
    // the last kind.
    const int firstOfKind[] = {0, 4, 8, 11, 15, kDishCount};
    // Stops the test on a wrong size, since the loop indexes the rows by id.
    ASSERT_EQ(static_cast<int>(All().size()), kDishCount);
    for (int dish = 0; dish < kDishCount; ++dish) {
        SCOPED_TRACE(dish);
        EXPECT_EQ(All()[dish].id, dish);
        EXPECT_EQ(foodsOf(dish), foods[dish]);
        int kind = 0;
        while (dish >= firstOfKind[kind + 1])
            ++kind;
        EXPECT_EQ(OrderKind(dish), kind);
    }
    EXPECT_EQ(OrderKind(-1), -1);
    EXPECT_EQ(OrderKind(kDishCount), -1);
    EXPECT_TRUE(Components(kDishCount).empty());
}

TEST(DishCatalogue, PlatesFindTheirDishFromWhatTheyHold) {
    // One, two and three baskets give dishes 8, 9 and 10; zero or four are no dish.
    for (int baskets = 1; baskets <= kMaxBaskets; ++baskets)
        EXPECT_EQ(BambooDish(baskets), 7 + baskets);
    EXPECT_EQ(BambooDish(0), kNoDish);
    EXPECT_EQ(BambooDish(4), kNoDish);
    // Dish 11 is food 9 alone; the first flag adds food 10, the second food 11.
    EXPECT_EQ(DrinkDish(false, false), 11);
    EXPECT_EQ(DrinkDish(true, false), 12);
    EXPECT_EQ(DrinkDish(false, true), 13);
    EXPECT_EQ(DrinkDish(true, true), 14);
    // Piece kinds 0, 1 and 2 stand for foods 12, 13 and 14, and their order on the plate doesn't
    // matter: {2, 2, 0} is foods 12, 14, 14, which is dish 28. Kind 3 does not exist.
    const int a[] = {2, 0, 1}, b[] = {2, 2, 0}, c[] = {1}, bad[] = {3};
    EXPECT_EQ(DessertDish(a, 3), 29);
    EXPECT_EQ(DessertDish(b, 3), 28);
    EXPECT_EQ(DessertDish(c, 1), 16);
    EXPECT_EQ(DessertDish(bad, 1), kNoDish);
    EXPECT_EQ(DessertDish(a, 0), kNoDish);
    int kinds[kMaxDessertPieces] = {};
    // The way back from dish to pieces returns them ascending, 0, 2, 2, whatever order they were
    // laid in. A dish that is no dessert, such as drink 14, gives 0 pieces.
    ASSERT_EQ(DessertPieces(28, kinds), 3);
    EXPECT_EQ((std::vector<int>{kinds, kinds + 3}), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(DessertPieces(14, kinds), 0);
}

// Rice and gruel take their toppings one at a time in a fixed order; the piles that never go
// on a plate's content are the ones the kitchen refuses without a hint.
TEST(DishCatalogue, ToppingsGoOnInTheirOrder) {
    // onPlate is the dish before the food is added, kNoDish for an empty plate; dish is the
    // result, kNoDish when the food is refused.
    struct Step {
        Kind kind;
        int onPlate;
        int food;
        int dish;
    };
    // Each chain forks at its last step: rice dish 1 becomes 2 with pepper or 3 with squid, and
    // neither takes more. Skipping a step is refused too, as with radish on gruel dish 4, which
    // has no squid yet.
    for (const Step& s : {Step{KindRice, kNoDish, FoodPineapple, 0}, Step{KindRice, 0, FoodRadish, 1},
                          Step{KindRice, 1, FoodPepper, 2}, Step{KindRice, 1, FoodSquid, 3},
                          Step{KindRice, kNoDish, FoodRadish, kNoDish}, Step{KindRice, 2, FoodSquid, kNoDish},
                          Step{KindGruel, kNoDish, FoodCrab, 4}, Step{KindGruel, 4, FoodSquid, 5},
                          Step{KindGruel, 5, FoodScallop, 6}, Step{KindGruel, 5, FoodRadish, 7},
                          Step{KindGruel, 4, FoodRadish, kNoDish}, Step{KindGruel, 6, FoodRadish, kNoDish}}) {
        SCOPED_TRACE(testing::Message() << s.kind << " " << s.onPlate << " + " << s.food);
        EXPECT_EQ(ToppedDish(s.kind, s.onPlate, s.food), s.dish);
    }
    const auto& piles = GameScene_0_Level::kPileFood;
    // The two tables below are indexed by pile, so the pile order is checked first. Foods 2 and 6
    // belong to both kinds.
    EXPECT_EQ(std::vector<int>(piles.begin(), piles.end()), (std::vector<int>{1, 2, 3, 5, 6, 7}));
    const bool onRice[] = {true, true, true, false, true, false};
    const bool inGruel[] = {false, true, false, true, true, true};
    for (int pile = 0; pile < GameScene_0_Level::kPileCount; ++pile) {
        SCOPED_TRACE(pile);
        EXPECT_EQ(IsToppingOf(KindRice, piles[pile]), onRice[pile]);
        EXPECT_EQ(IsToppingOf(KindGruel, piles[pile]), inGruel[pile]);
    }
}

TEST(DishCatalogue, TheMenuOfTheDayGroupsTheOfferedDishesByKind) {
    bool open[kFoodCount] = {};
    for (bool& o : open)
        o = true;
    const DayMenu full = MenuOfDay(2, open);
    EXPECT_EQ(full.kindsOpened, kKindCount);
    EXPECT_EQ(full.dishes[KindRice], (std::vector<int>{0, 1, 2, 3}));
    // The drinks keep their own order, 14 first, and the plain drink 11 is not offered even with
    // every food open.
    EXPECT_EQ(full.dishes[KindDrinks], (std::vector<int>{14, 12, 13}));
    for (int kind = 0; kind < kKindCount; ++kind)
        for (int dish : full.dishes[kind])
            EXPECT_EQ(OrderKind(dish), kind) << dish;
    // At level 0 a null list of open foods is accepted and opens no kind.
    EXPECT_EQ(MenuOfDay(0, nullptr).kindsOpened, 0);
}

} // namespace
