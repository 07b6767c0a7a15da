// The one shape of every screen's static scene(): a new engine scene holding a new layer made
// by the layer's own create(...) with the arguments given.
#pragma once

#include "engine/scene/Scene.h"

#include <utility>

template <typename LayerType, typename... Args> engine::Scene* SceneHolding(Args&&... args) {
    engine::Scene* scene = engine::Scene::create();
    if (LayerType* layer = LayerType::create(std::forward<Args>(args)...))
        scene->addChild(layer);
    return scene;
}
