// GameControl studio nodes: nodes loaded from studio node files (".csb") and the timelines that
// play them (engine/studio). Every StudioNodePlay stops the node's actions and runs a new
// timeline of the file on it; given a null node it logs "ActNode Null!!!!!!!!" and does nothing.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <string>

namespace GameControl {

// The node of the file, placed, not attached; null (logged by the loader) when the file is
// missing or faulty.
engine::Node* ReturnStudioNode(const std::string& file, const engine::Vec2& position);

// Shown; plays from frame 0 with the loop flag at the timeline speed.
void StudioNodePlay(const std::string& file, engine::Node* node, bool loop, float speed);
// Shown; plays the named animation once.
void StudioNodePlay(const std::string& file, engine::Node* node, const std::string& animationName);
// Shown; plays the named animation with the loop flag.
void StudioNodePlay(const std::string& file, engine::Node* node, const std::string& animationName, bool loop);
// A literal animation name would otherwise pick the (bool loop, float speed) form.
void StudioNodePlay(const std::string& file, engine::Node* node, const char* animationName);
void StudioNodePlay(const std::string& file, engine::Node* node, const char* animationName, bool loop);
// Plays frames start..end with the loop flag; the visibility is left as it is.
void StudioNodePlay(const std::string& file, engine::Node* node, int startFrame, int endFrame, bool loop);
// Shown; plays frames start..end beginning at frame current.
void StudioNodePlay(const std::string& file, engine::Node* node, int startFrame, int endFrame,
                    int currentFrame, bool loop);

} // namespace GameControl
