// ShieldLayer: a bare layer that claims every touch that begins on it; whether it also hides
// the touch from the layers below is switched with BoolOpenShield (off at first).
#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/EventListener.h"
#include "engine/scene/Layer.h"

class ShieldLayer : public engine::Layer {
public:
    static ShieldLayer* create();
    bool init();

    void BoolOpenShield(bool swallow);

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> SwallowListener;
};
