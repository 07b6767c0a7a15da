// The rules of buying on the upgrade screen, as plain functions of the global records: the
// level cap that the restaurant level sets, the restaurant's level-up condition and progress,
// and each kind's level, next cost and availability by kind and id.
#pragma once

namespace GoodsUpRules {

inline constexpr int kMaxItemLevel = 9;
inline constexpr int kMaxRestaurantLevel = 2;
// The number the screens give restaurant level 0..2: Lv.1 to Lv.3, the way every text names them.
constexpr int ShownRestaurantLevel(int level) {
    return level + 1;
}
inline constexpr int kToolNeedRestaurantLevel = 2;
inline constexpr int kToolPrice[2] = {30000, 50000};
// Decoration sum counted from, and needed beyond it, to rise from restaurant level R.
inline constexpr int kLevelUpBase[kMaxRestaurantLevel + 1] = {0, 20, 45};
inline constexpr int kLevelUpNeed[kMaxRestaurantLevel + 1] = {20, 25, 27};

// 3, 6, 9 for restaurant levels 0, 1, 2.
int ItemLevelCap(int restaurantLevel);
// Whether the decoration sum lets the restaurant rise from its level.
bool RestaurantCanLevelUp(int decorationSum, int restaurantLevel);
// The restaurant bar in percent, 0..100.
float RestaurantProgress(int decorationSum, int restaurantLevel);

// Kind is PublicDataGame::UpGoodsKindType; an owned tool counts as the highest level.
int GoodsLevel(int kind, int id);
// The price of the next level (a tool: its price).
int GoodsUpCost(int kind, int id);
// Foods and appliances open on their day; decorations and tools always.
bool GoodsOpen(int kind, int id);
// How many items a kind has.
int GoodsCount(int kind);

} // namespace GoodsUpRules
