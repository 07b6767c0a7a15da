// The four global records and the live-screen pointers, all in one include.
#pragma once

#include "data/DataGoodsInfo.h"
#include "data/DataStructGameScene.h"
#include "data/LiveScreens.h"
#include "data/PublicDataBase.h"
#include "data/SceneGoodsInfoData.h"

// Puts every record back to its initial values and clears the live-screen pointers (a new run
// of the game; tests start each case from here).
void ResetGameRecords();
