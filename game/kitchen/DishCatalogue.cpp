/*
 * Maps a dish number to its foods and order kind, and a handful of dessert pieces back to a dish
 * number. The component list is indexed by dish number, so the order in which BuildComponents adds
 * dishes is part of the data. kDessertSets serves both directions: its rows extend that list, and
 * DessertDish searches them.
 */
#include "kitchen/DishCatalogue.h"

#include <algorithm>

namespace {

// Food ids.
constexpr int kRice = 0, kPineapple = 1, kRadish = 2, kPepper = 3, kGruelBase = 4, kCrab = 5, kSquid = 6,
              kScallop = 7, kBasket = 8, kDrink = 9, kMango = 10, kIce = 11, kDessert0 = 12;

// The dessert dishes of two and three pieces, by sorted kinds. Note 28 is {0,2,2}, 29 {0,1,2}.
struct DessertSet {
    // A pair leaves the third place at 0, which is also a valid kind, so only the first count
    // places may be read.
    std::array<int, 3> kinds;
    int count;
    int dish;
};
// Rows must stay in order of dish number, because BuildComponents appends them without looking at
// the dish field.
constexpr std::array<DessertSet, 16> kDessertSets{{
    {{0, 0}, 2, 18},
    {{0, 1}, 2, 19},
    {{0, 2}, 2, 20},
    {{1, 1}, 2, 21},
    {{1, 2}, 2, 22},
    {{2, 2}, 2, 23},
    {{0, 0, 0}, 3, 24},
    {{0, 0, 1}, 3, 25},
    {{0, 0, 2}, 3, 26},
    {{0, 1, 1}, 3, 27},
    {{0, 2, 2}, 3, 28},
    {{0, 1, 2}, 3, 29},
    {{1, 1, 1}, 3, 30},
    {{1, 1, 2}, 3, 31},
    {{1, 2, 2}, 3, 32},
    {{2, 2, 2}, 3, 33},
}};

std::vector<std::vector<int>> BuildComponents() {
    std::vector<std::vector<int>> dishes = {
        {kRice, kPineapple},
        {kRice, kPineapple, kRadish},
        {kRice, kPineapple, kRadish, kPepper},
        {kRice, kPineapple, kRadish, kSquid},
        {kGruelBase, kCrab},
        {kGruelBase, kCrab, kSquid},
        {kGruelBase, kCrab, kSquid, kScallop},
        {kGruelBase, kCrab, kSquid, kRadish},
        {kBasket},
        {kBasket, kBasket},
        {kBasket, kBasket, kBasket},
        {kDrink},
        {kDrink, kMango},
        {kDrink, kIce},
        {kDrink, kMango, kIce},
    };
    // The fixed dishes above take 0 to 14, so the single desserts start at 15, and the sets must
    // follow from 18.
    for (int kind = 0; kind < DishCatalogue::kDessertKinds; ++kind)
        dishes.push_back({kDessert0 + kind});
    for (const DessertSet& set : kDessertSets) {
        std::vector<int> foods;
        for (int i = 0; i < set.count; ++i)
            foods.push_back(kDessert0 + set.kinds[i]);
        dishes.push_back(foods);
    }
    return dishes;
}

} // namespace

// These ranges repeat the grouping of the list in BuildComponents, so a dish inserted there moves
// the limits here.
int DishCatalogue::OrderKind(int dish) {
    if (dish < 0 || dish >= kDishCount)
        return -1;
    if (dish <= 3)
        return 0;
    if (dish <= 7)
        return 1;
    if (dish <= 10)
        return 2;
    if (dish <= 14)
        return 3;
    return 4;
}

// The list is built on the first call and kept, so the returned reference stays valid; an unknown
// dish gives an empty list.
const std::vector<int>& DishCatalogue::Components(int dish) {
    static const std::vector<std::vector<int>> dishes = BuildComponents();
    static const std::vector<int> none;
    return dish >= 0 && dish < kDishCount ? dishes[dish] : none;
}

// The order of the pieces does not matter: {2, 0, 1} is sorted to {0, 1, 2} and gives dish 29.
int DishCatalogue::DessertDish(const int* kinds, int count) {
    if (!kinds || count < 1 || count > kMaxDessertPieces)
        return -1;
    std::array<int, 3> sorted{};
    for (int i = 0; i < count; ++i) {
        if (kinds[i] < 0 || kinds[i] >= kDessertKinds)
            return -1;
        sorted[i] = kinds[i];
    }
    // Only the filled places are sorted. Sorting all three would pull the spare 0 to the front,
    // turning the pair {2, 1} into {0, 1} and dish 22 into 19.
    std::sort(sorted.begin(), sorted.begin() + count);
    if (count == 1)
        return kFirstDessertDish + sorted[0];
    // The count is compared as well, since three pieces {0, 0, 0} would otherwise match the padded
    // pair of dish 18 before reaching dish 24.
    for (const DessertSet& set : kDessertSets)
        if (set.count == count && std::equal(sorted.begin(), sorted.begin() + count, set.kinds.begin()))
            return set.dish;
    return -1;
}
