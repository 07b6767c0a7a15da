// The scene graph as JSON, for the test driver's --dump-tree and for tests that compare trees.
//
// Each node is an object: "class", "tag", "name", "position" [x, y], "worldBox" [x, y, w, h]
// (its content rectangle in world space, axis-aligned), "visible", "opacity", then "text" and
// "picture" when the node has them, and "children" in drawing order.
#pragma once

#include <string>

namespace engine {

class Node;

// "null" when root is null.
std::string dumpSceneGraphJson(const Node* root);

} // namespace engine
