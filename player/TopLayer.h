// The top layer of the running scene when it is a T, found among the scene's children; none
// while a scene change runs (touches do not reach a scene then).
#pragma once

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

template <typename T> T* topLayer() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene || director->isTransitioning())
        return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (T* layer = dynamic_cast<T*>(child))
            return layer;
    return nullptr;
}
