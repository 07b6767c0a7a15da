// A node file as plain data: the node tree with each node's initial state and tracks, and the
// named animations (frame ranges of the one timeline). Produced by parseNodeFile, turned into
// nodes by NodeFile and played by Timeline. The text format is described in docs/node-files.md.
#pragma once

#include "engine/base/Math.h"
#include "engine/studio/TimelineData.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Frames per second of every node file's timeline.
inline constexpr float kNodeFileFramesPerSecond = 60.0f;

struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

struct NodeFileNode {
    enum class Kind { Node, Sprite, Label };
    Kind kind = Kind::Node;

    std::string name;
    int tag = -1;
    int zOrder = 0;
    Vec2 position;
    std::optional<Vec2> anchor;      // unset: the node kind's own default
    std::optional<Size> contentSize; // plain nodes only
    float scaleX = 1, scaleY = 1;
    float rotation = 0; // degrees, clockwise
    uint8_t opacity = 255;
    bool visible = true;
    Color3B color = Color3B::WHITE;
    // On by default: the game fades and tints a loaded node file as one picture.
    bool cascadeOpacity = true;
    bool cascadeColor = true;

    // Sprites: the picture (empty name: a sprite without one), flips and blend.
    PictureRef picture;
    bool flipX = false, flipY = false;
    bool additive = false;

    // Labels.
    std::string text;
    std::string font;
    float fontSize = 24;

    std::vector<Track> tracks;
    std::vector<NodeFileNode> children;

    // This node or one below it has a track.
    bool isAnimated() const;
};

struct NodeFileDescription {
    int duration = 0; // the last frame of the timeline
    std::vector<AnimationInfo> animations;
    NodeFileNode root;

    const AnimationInfo* findAnimation(const std::string& name) const;
};

} // namespace engine
