#include "floor/SceneGameOver.h"

#include "data/LiveScreens.h"
#include "engine/runtime/Director.h"
#include "ui/SceneHolding.h"

using namespace engine;

Scene* SceneGameOver::scene() {
    return SceneHolding<SceneGameOver>();
}

SceneGameOver* SceneGameOver::create() {
    return makeAutoreleased<SceneGameOver>();
}

bool SceneGameOver::init() {
    if (!ShadowLayer::init())
        return false;
    VisibleSize = Director::getInstance()->getVisibleSize();
    Scene_Game_Over_This = this;
    return true;
}

SceneGameOver::~SceneGameOver() {
    if (Scene_Game_Over_This == this)
        Scene_Game_Over_This = nullptr;
}
