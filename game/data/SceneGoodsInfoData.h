// Item levels and picture tiers, the day's customer values and order lists, and the money:
// one global record, SceneGoodsInfoData.
#pragma once

#include "data/GameIds.h"

struct SceneGoodsInfoDataRecord {
    int FoodsLevel[kGoodsArraySize] = {};
    int KitsLevel[kGoodsArraySize] = {};
    int DecorLevel[kGoodsArraySize] = {}; // 0 = not owned
    bool ToolOwned[kGoodsArraySize] = {}; // 0 no burning, 1 automatic refill
    int FoodsTextureLv[kGoodsArraySize] = {};
    int KitsTextureLv[kGoodsArraySize] = {};
    int DecorTextureLv[kGoodsArraySize] = {};
    float PeoplePatience = 0;
    float PeopleCreateInterval = 0;
    float MoneyRate = 1.0f;
    int PeopleSumNum = 0;
    int DayTimeSec = 0;
    int NeedMenuKindSum = 0;
    int MenuShowNum[kMenuKindArraySize] = {};
    int NeedMenuId[kMenuKindArraySize][kMenuListSize] = {};
    int NeedMenuIdNum[kMenuKindArraySize] = {};
    int MoneyValue = 0;
};

extern SceneGoodsInfoDataRecord SceneGoodsInfoData;
