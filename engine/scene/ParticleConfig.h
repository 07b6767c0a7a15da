// What a particle file (docs/particles.md) says about an emitter, as plain data. Read from a
// property-list dictionary by particleConfigFromDictionary, used by ParticleEmitter (the
// simulation) and ParticleSystem (the node).
#pragma once

#include "engine/base/Math.h"
#include "engine/platform/Value.h"

#include <optional>
#include <string>

namespace engine {

// Colour channels as fractions 0..1, so that variances and per-second changes stay smooth.
struct ParticleColor {
    // In an end colour: the channel ends where the particle's start colour had it.
    static constexpr float kKeepStart = -1;
    float r = 1, g = 1, b = 1, a = 1;
};

enum class ParticlePositionType {
    Free,     // particles live in world space: they stay where they were emitted
    Relative, // in the emitter's parent space: moving the emitter leaves a trail
    Grouped,  // in the emitter's own space: they move with it
};

// A value and its variance: each particle draws value ± variance, uniformly.
struct Varied {
    float value = 0;
    float variance = 0;
};

struct ParticleConfig {
    // Seconds the emitter emits; kDurationInfinite for ever.
    static constexpr float kDurationInfinite = -1;
    // endSize value meaning "the same as the start size".
    static constexpr float kEndSizeSameAsStart = -1;
    static constexpr int kMaxParticlesLimit = 5000;

    float duration = kDurationInfinite;
    int maxParticles = 50;
    float emissionRate = 10; // particles per second
    Varied life{1, 0};       // seconds
    Varied angle{90, 0};     // degrees, counter-clockwise from +x (90 = up)
    Varied speed{50, 0};     // units per second
    Vec2 gravity;            // units per second squared
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    Vec2 sourcePositionVariance; // emission point spread, ± per axis
    Varied startSize{16, 0};
    Varied endSize{kEndSizeSameAsStart, 0};
    ParticleColor startColor;
    ParticleColor startColorVariance{0, 0, 0, 0};
    ParticleColor endColor;
    ParticleColor endColorVariance{0, 0, 0, 0};
    Varied startSpin; // degrees, clockwise
    Varied endSpin;
    bool endSpinGiven = false; // without it a particle keeps its start spin
    std::string texture;       // a sprite-frame name or a file picture; empty: plain squares
    bool additive = false;
    ParticlePositionType positionType = ParticlePositionType::Relative;
};

struct ParticleConfigResult {
    std::optional<ParticleConfig> config;
    std::string error;
};

ParticleConfigResult particleConfigFromDictionary(const ValueMap& dictionary);

} // namespace engine
