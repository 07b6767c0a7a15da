// The current day: one global record, DataStructGameScene.
#pragma once

#include "data/GameIds.h"

struct DataStructGameSceneRecord {
    int DayNum = 0;      // from 1 once loaded
    int StoryId = -1;    // story played before this day
    int BuffKind = -1;   // story whose effect applies to this day
    int BuffRandom = -1; // story 6: which of its effects, 0..5
    bool BuffGood = true;
    int DayIncome = 0;
    int DayStoryMoney = 0;
    int DayTrashLoss = 0;
    int DayLeaveLoss = 0;
    int DishPrice[kDishArraySize] = {};
};

extern DataStructGameSceneRecord DataStructGameScene;
