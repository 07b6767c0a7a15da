#include "kitchen/GameScene_0_Rice.h"

#include "data/DataStructGameScene.h"
#include "floor/SceneGame.h"

using namespace engine;

GameScene_0_Rice* GameScene_0_Rice::create(SceneGame* scene) {
    return makeAutoreleased<GameScene_0_Rice>(scene);
}

bool GameScene_0_Rice::init(SceneGame* scene) {
    if (!scene || !Layer::init())
        return false;
    Game = scene;
    const int day = DataStructGameScene.DayNum;
    if (day >= kFirstTutorialDay && day <= kLastTutorialDay)
        Game->TeachRunning = true;
    return true;
}
