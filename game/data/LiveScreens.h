// The screens that host callbacks must reach. Each registers itself here while it lives and
// clears its pointer when it goes away; a callback that finds null does nothing.
#pragma once

class GoodsUpLayer;
class ScenePlot;
class SceneGameOver;

extern GoodsUpLayer* Goods_UpGoods_This;
extern ScenePlot* Scene_Plot_This;
extern SceneGameOver* Scene_Game_Over_This;
