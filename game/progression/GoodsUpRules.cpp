/*
 * Answers questions about levels, prices and availability from the global records and the tables
 * in the header, and changes nothing. The two restaurant checks work on the numbers passed in. The
 * goods functions pick a record by kind and index it by id, so callers keep id from 0 to below
 * GoodsCount(kind).
 */
#include "progression/GoodsUpRules.h"

#include "data/GameRecords.h"
#include "ui/PublicDataGame.h"

#include <algorithm>

namespace {

constexpr int kLevelsPerCap = 3;
constexpr float kFullPercent = 100;

// Keeps table indexes within 0..2: a level of 5 reads the entries of level 2, and -1 those of
// level 0.
int clampedRestaurantLevel(int level) {
    return std::clamp(level, 0, GoodsUpRules::kMaxRestaurantLevel);
}

} // namespace

int GoodsUpRules::ItemLevelCap(int restaurantLevel) {
    return kLevelsPerCap * restaurantLevel + kLevelsPerCap;
}

// At level 1 the sum must reach 20 + 25 = 45, which is also the base of level 2, so progress
// restarts from zero after the rise.
bool GoodsUpRules::RestaurantCanLevelUp(int decorationSum, int restaurantLevel) {
    const int r = clampedRestaurantLevel(restaurantLevel);
    return decorationSum - kLevelUpBase[r] >= kLevelUpNeed[r];
}

float GoodsUpRules::RestaurantProgress(int decorationSum, int restaurantLevel) {
    const int r = clampedRestaurantLevel(restaurantLevel);
    // A sum of 30 at level 1 gives (30 - 20) / 25 * 100 = 40; the casts keep the fraction that
    // integer division would drop.
    const float p = static_cast<float>(decorationSum - kLevelUpBase[r]) /
                    static_cast<float>(kLevelUpNeed[r]) * kFullPercent;
    return std::clamp(p, 0.0f, kFullPercent);
}

int GoodsUpRules::GoodsLevel(int kind, int id) {
    switch (kind) {
    case PublicDataGame::UpGoods_Foods:
        return SceneGoodsInfoData.FoodsLevel[id];
    case PublicDataGame::UpGoods_Kitchen:
        return SceneGoodsInfoData.KitsLevel[id];
    case PublicDataGame::UpGoods_Decorate:
        return SceneGoodsInfoData.DecorLevel[id];
    default:
        return SceneGoodsInfoData.ToolOwned[id] ? kMaxItemLevel : 0;
    }
}

int GoodsUpRules::GoodsUpCost(int kind, int id) {
    switch (kind) {
    case PublicDataGame::UpGoods_Foods:
        return DataGoodsInfo.FoodsUpCost[id];
    case PublicDataGame::UpGoods_Kitchen:
        return DataGoodsInfo.KitsInfo[id].KitsUpCost;
    case PublicDataGame::UpGoods_Decorate:
        return DataGoodsInfo.DecorUpCost[id];
    default:
        return kToolPrice[id];
    }
}

bool GoodsUpRules::GoodsOpen(int kind, int id) {
    switch (kind) {
    case PublicDataGame::UpGoods_Foods:
        return DataGoodsInfo.FoodsOpen[id];
    case PublicDataGame::UpGoods_Kitchen:
        return DataGoodsInfo.KitsOpen[id];
    default:
        return true;
    }
}

int GoodsUpRules::GoodsCount(int kind) {
    switch (kind) {
    case PublicDataGame::UpGoods_Foods:
        return kFoodCount;
    case PublicDataGame::UpGoods_Kitchen:
        return kKitCount;
    case PublicDataGame::UpGoods_Decorate:
        return kDecorCount;
    default:
        return kToolCount;
    }
}
