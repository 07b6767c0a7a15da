/*
 * Computes what a track holds at a fractional frame. evaluateTrack() finds the keys on both sides,
 * eases the distance between them by the earlier key's interpolation and blends the two values by
 * type. heldKey() makes the same search but returns a reference to the key, with no blend or copy.
 * Both need at least one key and ascending frames.
 */
#include "engine/studio/TimelineData.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// Rounds to the nearest step, so halfway from 0 to 255 gives 128.
uint8_t mixChannel(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(clampValue(std::lround(mix(a, b, t)), 0L, 255L));
}

// The type of the first value picks the blend. The second must hold the same type, or std::get
// throws.
KeyValue mixValues(const KeyValue& from, const KeyValue& to, float t) {
    if (const auto* a = std::get_if<Vec2>(&from)) {
        const Vec2& b = std::get<Vec2>(to);
        return Vec2(mix(a->x, b.x, t), mix(a->y, b.y, t));
    }
    if (const auto* a = std::get_if<float>(&from))
        return mix(*a, std::get<float>(to), t);
    if (const auto* a = std::get_if<Color3B>(&from)) {
        const Color3B& b = std::get<Color3B>(to);
        return Color3B(mixChannel(a->r, b.r, t), mixChannel(a->g, b.g, t), mixChannel(a->b, b.b, t));
    }
    return from; // bool and pictures do not blend
}

} // namespace

float interpolationFraction(Interpolation interpolation, float t) {
    t = clampValue(t, 0.0f, 1.0f);
    switch (interpolation) {
    case Interpolation::Linear:
        return t;
    case Interpolation::Step:
        // Keeps the earlier key's value for the whole segment; at the next key's frame the search
        // has already moved on to that key.
        return 0.0f;
    case Interpolation::EaseIn:
        return t * t;
    case Interpolation::EaseOut:
        return t * (2.0f - t);
    case Interpolation::EaseInOut:
        // Two parabolas that meet at one half: 0.25 gives 0.125 and 0.75 gives 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

KeyValue evaluateTrack(const Track& track, float frame) {
    const std::vector<Keyframe>& keys = track.keys;
    // These two early returns leave only frames strictly between the first and last key, so the
    // search below finds a key that has another before it.
    if (frame <= static_cast<float>(keys.front().frame))
        return keys.front().value;
    if (frame >= static_cast<float>(keys.back().frame))
        return keys.back().value;
    // The first key after the frame; the one before it holds the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](float f, const Keyframe& key) {
        return f < static_cast<float>(key.frame);
    });
    const Keyframe& from = *(next - 1);
    const float span = static_cast<float>(next->frame - from.frame);
    // Strictly increasing frames keep the span above zero. With EaseIn keys at 10 and 20, frame
    // 12.5 is a quarter of the way and eases to 0.0625, so a value going from 0 to 80 stands at 5.
    const float t =
        interpolationFraction(from.interpolation, (frame - static_cast<float>(from.frame)) / span);
    return mixValues(from.value, next->value, t);
}

const Keyframe& heldKey(const Track& track, float frame) {
    const std::vector<Keyframe>& keys = track.keys;
    auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](float f, const Keyframe& key) {
        return f < static_cast<float>(key.frame);
    });
    // With keys at 10 and 20, frames 5 and 15 both give the key at 10, and frame 20 gives the key
    // at 20.
    return next == keys.begin() ? keys.front() : *(next - 1);
}

const char* trackPropertyName(TrackProperty property) {
    switch (property) {
    case TrackProperty::Position:
        return "position";
    case TrackProperty::Scale:
        return "scale";
    case TrackProperty::Rotation:
        return "rotation";
    case TrackProperty::Opacity:
        return "opacity";
    case TrackProperty::Visible:
        return "visible";
    case TrackProperty::Color:
        return "color";
    case TrackProperty::Picture:
        return "picture";
    }
    return "?";
}

} // namespace engine
