/*
 * Defines the global records and live-screen pointers the other game code shares, and registers
 * their reset for the engine's Run stage. The reset assigns a default-built record, so each
 * field's initial value stands only in its struct.
 */
#include "data/GameRecords.h"

#include "engine/base/GlobalReset.h"

PublicDataBaseRecord PublicDataBase;
SceneGoodsInfoDataRecord SceneGoodsInfoData;
DataGoodsInfoRecord DataGoodsInfo;
DataStructGameSceneRecord DataStructGameScene;

GoodsUpLayer* Goods_UpGoods_This = nullptr;
ScenePlot* Scene_Plot_This = nullptr;
SceneGameOver* Scene_Game_Over_This = nullptr;

void ResetGameRecords() {
    PublicDataBase = {};
    SceneGoodsInfoData = {};
    DataGoodsInfo = {};
    DataStructGameScene = {};
    Goods_UpGoods_This = nullptr;
    Scene_Plot_This = nullptr;
    Scene_Game_Over_This = nullptr;
}

namespace {
const engine::GlobalReset kReset{engine::ResetStage::Run, "game records and live screens", ResetGameRecords};
} // namespace
