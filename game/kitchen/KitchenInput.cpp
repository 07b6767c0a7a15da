/*
 * Clamps the values read from today's records on each call and returns the nearest usable one,
 * leaving the records as they are. The tier getters share TierOf, while KitsSum takes its bounds
 * from a table with one row per appliance. ReportOutOfRange applies the same bounds through
 * Report, so the value it logs is the one the getters hand out.
 */
#include "kitchen/KitchenInput.h"

#include "data/GameRecords.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace {

// Items per batch each appliance has places and pictures for: rice servings, gruel servings,
// stove slots, bamboo baskets, cups, mango pieces, ice scoops, dessert pieces.
struct Range {
    int low, high;
};
// Indexed by appliance id. In row 2 a saved 5 becomes 3 and a 0 stays 0, while a 0 in row 0
// becomes 1.
constexpr std::array<Range, 8> kKitsSumRange{
    {{1, 5}, {1, 5}, {0, 3}, {1, 5}, {1, 3}, {1, 3}, {1, 9}, {1, 3}}};

void Report(const char* what, int id, int value, int low, int high) {
    const int valid = std::clamp(value, low, high);
    if (valid != value)
        engine::logWarning("Kitchen %s %d: %d out of range, using %d", what, id, value, valid);
}

int TierOf(const int* tiers, int id) {
    // The id is checked before it indexes the array, and one outside it gets tier 0.
    if (id < 0 || id >= kGoodsArraySize)
        return 0;
    return std::clamp(tiers[id], 0, KitchenInput::kMaxTier);
}

} // namespace

int KitchenInput::RestaurantLevel() {
    return std::clamp(DataGoodsInfo.RestaurantLevel, 0, kMaxRestaurantLevel);
}

int KitchenInput::FoodTier(int food) {
    return TierOf(SceneGoodsInfoData.FoodsTextureLv, food);
}

int KitchenInput::KitTier(int appliance) {
    return TierOf(SceneGoodsInfoData.KitsTextureLv, appliance);
}

int KitchenInput::DecorTier(int decoration) {
    return TierOf(SceneGoodsInfoData.DecorTextureLv, decoration);
}

int KitchenInput::KitsSum(int appliance) {
    if (appliance < 0 || appliance >= static_cast<int>(kKitsSumRange.size()))
        return 0;
    const Range range = kKitsSumRange[appliance];
    return std::clamp(DataGoodsInfo.KitsInfo[appliance].KitsSum, range.low, range.high);
}

void KitchenInput::ReportOutOfRange() {
    Report("restaurant level", 0, DataGoodsInfo.RestaurantLevel, 0, kMaxRestaurantLevel);
    for (int food = 0; food < kFoodCount; ++food)
        Report("food tier", food, SceneGoodsInfoData.FoodsTextureLv[food], 0, kMaxTier);
    // kKitCount must not exceed the eight rows of kKitsSumRange, since this loop indexes the table
    // directly.
    for (int kit = 0; kit < kKitCount; ++kit) {
        Report("appliance tier", kit, SceneGoodsInfoData.KitsTextureLv[kit], 0, kMaxTier);
        Report("places of appliance", kit, DataGoodsInfo.KitsInfo[kit].KitsSum, kKitsSumRange[kit].low,
               kKitsSumRange[kit].high);
    }
    for (int decoration = 0; decoration < kDecorCount; ++decoration)
        Report("decoration tier", decoration, SceneGoodsInfoData.DecorTextureLv[decoration], 0, kMaxTier);
}

bool KitchenInput::Tool(int tool) {
    return tool >= 0 && tool < kToolCount && SceneGoodsInfoData.ToolOwned[tool];
}
