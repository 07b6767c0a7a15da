#include "floor/SceneGame.h"

#include "data/GameRecords.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "floor/DayValues.h"
#include "kitchen/GameScene_0_Rice.h"
#include "ui/McAudio.h"
#include "ui/SceneHolding.h"

using namespace engine;

Scene* SceneGame::scene() {
    return SceneHolding<SceneGame>();
}

SceneGame* SceneGame::create() {
    return makeAutoreleased<SceneGame>();
}

bool SceneGame::init() {
    if (!ShadowLayer::init())
        return false;
    McAudio::playBGM(McAudio::kBgmGame);
    VisibleSize = Director::getInstance()->getVisibleSize();
    InitGameData();
    InitScene();
    return true;
}

void SceneGame::InitGameData() {
    GameOverBegin = false;
    std::array<int, kDayDecorationCount> decor{};
    for (int i = 0; i < kDayDecorationCount; ++i)
        decor[i] = DataGoodsInfo.DecorValue[i];
    const DayValues day = ComputeDayValues(
        decor, DayEffectForBuff(DataStructGameScene.BuffKind, DataStructGameScene.BuffRandom));
    SceneGoodsInfoData.DayTimeSec = day.dayTimeSec;
    SceneGoodsInfoData.PeopleCreateInterval = day.peopleCreateInterval;
    SceneGoodsInfoData.PeoplePatience = day.peoplePatience;
    SceneGoodsInfoData.PeopleSumNum = day.peopleSumNum;
    SceneGoodsInfoData.MoneyRate = day.moneyRate;
}

void SceneGame::InitScene() {
    FloorLayer = Layer::create();
    FloorLayer->setContentSize(Size(kFloorWidth, kFloorHeight));
    FloorLayer->setPosition(Vec2((VisibleSize.width - kFloorWidth) * 0.5f, 0));
    addChild(FloorLayer, kFloorZOrder);
    KitchenLayer = GameScene_0_Rice::create(this);
    if (KitchenLayer)
        FloorLayer->addChild(KitchenLayer, kKitchenZOrder);
}
