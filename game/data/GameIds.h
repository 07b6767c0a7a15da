// How many items of each kind the game has, and the size of the records' per-kind arrays.
#pragma once

inline constexpr int kGoodsArraySize = 20; // per goods kind; spare entries stay 0
inline constexpr int kFoodCount = 15;
inline constexpr int kKitCount = 8;
inline constexpr int kDecorCount = 8;
inline constexpr int kToolCount = 2;
inline constexpr int kSettingSwitchCount = 4;
inline constexpr int kShopPackCount = 3;
inline constexpr int kMenuKindArraySize = 6; // order kinds 0..4 used
inline constexpr int kMenuListSize = 100;    // dish ids per order kind
inline constexpr int kDishArraySize = 100;   // dish ids 0..33 used
inline constexpr int kSceneId = 0;           // the only restaurant

// The picture tier of an item level: 0 for 0..2, 1 for 3..5, 2 for 6..9.
constexpr int GoodsTextureTier(int level) {
    return level <= 2 ? 0 : level <= 5 ? 1 : 2;
}
inline constexpr int kMaxGoodsLevel = 9;
