// Movements add up: an action that follows a path (a move, a bezier) places its node on the
// path plus whatever else moved the node since the action last placed it (another move, a
// setPosition), so two movements at once combine instead of the last one winning.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct PathDrift {
    Vec2 drift;  // what others moved the node by since the action started
    Vec2 placed; // where the action last put the node

    void start(Vec2 position) {
        drift = {};
        placed = position;
    }

    // Where the node goes for this point of the path, given where it is now.
    Vec2 place(Vec2 current, Vec2 path) {
        drift += current - placed;
        // Without drift, exactly the path point: adding a zero vector could still round.
        placed = drift == Vec2{} ? path : path + drift;
        return placed;
    }
};

} // namespace engine
