// Values derived from the item levels and the balance tables: one global record, DataGoodsInfo.
#pragma once

#include "data/GameIds.h"

struct KitsInfoRecord {
    int KitsSum = 0;      // places of the appliance
    int KitsTimeCut = 0;  // percent of the cooking time saved
    int KitsKeepTime = 0; // seconds before a finished item burns
    int KitsUpCost = 0;
    int KitsOpenDay = 0;
};

struct DataGoodsInfoRecord {
    int FoodsPrice[kGoodsArraySize] = {};
    int FoodsUpCost[kGoodsArraySize] = {};
    int FoodsOpenDay[kGoodsArraySize] = {};
    float KitsCookTime[kGoodsArraySize] = {};
    KitsInfoRecord KitsInfo[kGoodsArraySize] = {};
    int DecorValue[kGoodsArraySize] = {};
    int DecorUpCost[kGoodsArraySize] = {};
    int RestaurantLevel = 0;
    bool FoodsOpen[kGoodsArraySize] = {};
    bool KitsOpen[kGoodsArraySize] = {};
};

extern DataGoodsInfoRecord DataGoodsInfo;
