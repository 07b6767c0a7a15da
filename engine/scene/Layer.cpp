/*
 * Creates layers and sizes them to the design area on init().
 */
#include "engine/scene/Layer.h"

namespace engine {

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

bool Layer::init() {
    coverDesignArea();
    return true;
}

} // namespace engine
