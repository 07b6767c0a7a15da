// GameControl: removal of the payment wait shield.
#include "data/GameControl.h"

#include "engine/action/ActionInstant.h"
#include "engine/action/IntervalActions.h"
#include "engine/action/Sequence.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

void GameControl::PayRemoveChildLayerIng(float delay) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || !scene->getChildByTag(kPayShieldTag))
        return;
    // The sequence runs on the scene, so it dies with it; the shield may have gone meanwhile.
    scene->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([scene] {
                                     if (engine::Node* shield = scene->getChildByTag(kPayShieldTag))
                                         shield->removeFromParentAndCleanup(true);
                                 })));
}
