// The timeline of a node file as plain data: per node, tracks of keyframes for one property
// each, and the value a track has at any (fractional) frame.
//
// A key holds its value from its own frame; the interpolation of a key says how the value moves
// towards the next key. Before the first key a track has the first key's value, after the last
// key the last key's value. Visibility and pictures always switch at the key (stepped).
#pragma once

#include "engine/base/Math.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible, Color, Picture };

enum class Interpolation { Linear, Step, EaseIn, EaseOut, EaseInOut };

// A picture named by a key or a sprite: a sprite-sheet frame or a file picture.
struct PictureRef {
    enum class Source { Frame, File };
    Source source = Source::File;
    std::string name;

    bool operator==(const PictureRef&) const = default;
};

// Position and Scale hold Vec2, Rotation and Opacity float, Visible bool, Color Color3B,
// Picture PictureRef.
using KeyValue = std::variant<Vec2, float, bool, Color3B, PictureRef>;

struct Keyframe {
    int frame = 0;
    KeyValue value;
    Interpolation interpolation = Interpolation::Linear;
};

// Keys are strictly increasing in frame (the parser guarantees it).
struct Track {
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;
};

// The value of a non-empty track at a frame.
KeyValue evaluateTrack(const Track& track, float frame);
// The last key at or before a frame of a non-empty track (its first key before it): the one
// whose value holds there for values that do not blend (pictures, visibility).
const Keyframe& heldKey(const Track& track, float frame);

// The eased fraction of the way between two keys, t in [0, 1].
float interpolationFraction(Interpolation interpolation, float t);

const char* trackPropertyName(TrackProperty property);

} // namespace engine
