// TouchParentLayer: a ShadowLayer with a one-by-one touch listener that can swallow every touch,
// so a window on top blocks the screens below. Subclasses override the four handlers; by default
// began claims the touch, moved and ended do nothing, and a cancelled touch is handled as ended.
#pragma once

#include "engine/runtime/EventListener.h"
#include "ui/ShadowLayer.h"

class TouchParentLayer : public ShadowLayer {
public:
    static TouchParentLayer* create();

    // Registers the listener at this layer's scene-graph priority (once; a second call only
    // changes the swallowing).
    void TouchDispatcher(bool swallow);
    void SetTouchSwallow(bool swallow);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

protected:
    engine::Size ScreenSize;
    engine::RefPtr<engine::EventListenerTouchOneByOne> SwallowListener;
};
