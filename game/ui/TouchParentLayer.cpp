/*
 * Connects a layer to touch dispatch through one listener whose callbacks forward to the layer's
 * virtual handlers, so a subclass only overrides the handlers. TouchDispatcher has to run before
 * the handlers receive touches through this listener or SetTouchSwallow has an effect.
 */
#include "ui/TouchParentLayer.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

using namespace engine;

TouchParentLayer* TouchParentLayer::create() {
    return makeAutoreleased<TouchParentLayer>();
}

void TouchParentLayer::TouchDispatcher(bool swallow) {
    if (SwallowListener) {
        SwallowListener->setSwallowTouches(swallow);
        return;
    }
    SwallowListener = EventListenerTouchOneByOne::create();
    SwallowListener->setSwallowTouches(swallow);
    SwallowListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    SwallowListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    SwallowListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    SwallowListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    // The listener is registered with this layer as its node, and its callbacks hold a bare
    // pointer to the layer.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        SwallowListener.get(), this);
}

void TouchParentLayer::SetTouchSwallow(bool swallow) {
    // Without a listener the value is dropped, not kept for later.
    if (SwallowListener)
        SwallowListener->setSwallowTouches(swallow);
}

bool TouchParentLayer::onTouchBegan(Touch*, Event*) {
    return true;
}

void TouchParentLayer::onTouchMoved(Touch*, Event*) {}

void TouchParentLayer::onTouchEnded(Touch*, Event*) {}

void TouchParentLayer::onTouchCancelled(Touch* touch, Event* event) {
    // A virtual call, so a subclass that overrides only onTouchEnded also sees cancelled touches.
    onTouchEnded(touch, event);
}
