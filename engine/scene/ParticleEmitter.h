// The particle simulation of one emitter, without any node: emission at the configured rate
// for the configured duration, motion under gravity and radial/tangential acceleration, size,
// colour and spin moving from start to end values over each particle's life.
//
// Random draws come from the C library's rand_r on the emitter's own seed, so a run repeats
// exactly for the same seed and frame steps without disturbing the game's rand() sequence.
#pragma once

#include "engine/scene/ParticleConfig.h"

#include <vector>

namespace engine {

struct Particle {
    Vec2 origin; // the emission point, in the emission space of the position type
    Vec2 offset; // the distance travelled from origin
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    ParticleColor color;
    ParticleColor colorPerSecond;
    float size = 0;
    float sizePerSecond = 0;
    float rotation = 0; // degrees, clockwise
    float rotationPerSecond = 0;
    float timeToLive = 0;
};

class ParticleEmitter {
public:
    ParticleEmitter(ParticleConfig config, unsigned seed);

    // One step of dt seconds. origin is where new particles start, in emission space.
    void update(float dt, Vec2 origin);

    // Emitting again from the start; existing particles are dropped.
    void reset();
    // No more emission; the living particles finish their lives.
    void stop() { active_ = false; }

    bool isActive() const { return active_; }
    // Not emitting and no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleConfig& config() const { return config_; }

private:
    float randomMinus1To1();
    float vary(const Varied& v) { return v.value + v.variance * randomMinus1To1(); }
    void emitOne(Vec2 origin);

    ParticleConfig config_;
    unsigned seed_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    bool active_ = true;
};

} // namespace engine
