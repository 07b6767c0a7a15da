// Settings and app-wide values: one global record, PublicDataBase.
#pragma once

#include "data/GameIds.h"

struct PublicDataBaseRecord {
    bool SettingSwitch[kSettingSwitchCount] = {}; // 0 music, 1 effects, 2 trash by two taps, 3 by three
    int LanguageId = 0;
    int TrashTapNum = 2; // taps that throw a station's food away: 3 when switch 3 is on
    int AdsVideoType = 0;
    bool DeveloperMode = false;
    int AdsInsertDayPlayNum = 0;
    int AdsVideoDayPlayNum = 0;
    int ShopOpenFrom = -1; // 0 upgrade screen, 1 story scene
    int ShopPackMoney[kShopPackCount] = {6000, 41400, 93600};
};

extern PublicDataBaseRecord PublicDataBase;
