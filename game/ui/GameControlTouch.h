// GameControl touch and pause helpers: the rectangle hit test of the kitchen and the panels, and
// the pause and resume of the whole running scene used by the panels that open over the day.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace GameControl {

// Nodes under this tag (and their subtrees) keep running while the scene is paused.
inline constexpr int kKeepRunningTag = 530;

// Whether point (world coordinates) lies in the node's bounding box, edges included. The box's
// lower-left corner is taken to the world through the parent; its size is not scaled by the
// ancestors. A null node never hits.
bool BoolRectTouch(const engine::Node* node, const engine::Vec2& point);

// Pauses every node of the running scene, depth first, except subtrees tagged 530.
void PauseNodeFunc();
// Resumes every node of the running scene, depth first.
void ResumeNodeFunc();

} // namespace GameControl
