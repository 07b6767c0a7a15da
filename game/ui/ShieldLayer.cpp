/*
 * Init registers one touch listener tied to this layer and keeps a reference to it, so
 * BoolOpenShield can switch swallowing later; init must have succeeded before that call.
 */
#include "ui/ShieldLayer.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

using namespace engine;

ShieldLayer* ShieldLayer::create() {
    return makeAutoreleased<ShieldLayer>();
}

bool ShieldLayer::init() {
    if (!Layer::init())
        return false;
    SwallowListener = EventListenerTouchOneByOne::create();
    SwallowListener->setSwallowTouches(false);
    // Swallowing applies only to a claimed touch, so this must return true.
    SwallowListener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        SwallowListener.get(), this);
    return true;
}

void ShieldLayer::BoolOpenShield(bool swallow) {
    SwallowListener->setSwallowTouches(swallow);
}
