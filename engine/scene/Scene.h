// The root of what the director shows: a node as large as the design area, placed by its
// lower-left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene() = default;
    static Scene* create();
    bool init();
    void describe(NodeDescription& description) const override { description.className = "Scene"; }
};

} // namespace engine
