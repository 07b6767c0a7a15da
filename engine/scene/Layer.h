// A full-screen grouping node: as large as the design area, placed by its lower-left corner,
// scaled and rotated about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer() = default;
    static Layer* create();
    bool init();
    void describe(NodeDescription& description) const override { description.className = "Layer"; }
};

} // namespace engine
