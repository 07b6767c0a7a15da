/*
 * Builds autoreleased scenes whose init sizes them and then reports success.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

bool Scene::init() {
    coverDesignArea();
    return true;
}

} // namespace engine
