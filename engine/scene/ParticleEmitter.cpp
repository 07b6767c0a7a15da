/*
 * Simulates one emitter's particles: each step first emits what the elapsed time has earned, then
 * ages and moves the living particles, new ones included. All random values are drawn at emission
 * and turned into start values and per-second rates, so a step only adds rate times dt and draws
 * nothing. Results for a seed therefore depend on the order of the draws in emitOne.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

float clamp01(float v) {
    return clampValue(v, 0.0f, 1.0f);
}

ParticleColor varyColor(const ParticleColor& base, const ParticleColor& variance, float r, float g, float b,
                        float a) {
    return {clamp01(base.r + variance.r * r), clamp01(base.g + variance.g * g),
            clamp01(base.b + variance.b * b), clamp01(base.a + variance.a * a)};
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleConfig config, unsigned seed)
    : config_(std::move(config)), seed_(seed) {
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
}

// Advances seed_ and maps 0..RAND_MAX linearly onto -1..1, both ends included.
float ParticleEmitter::randomMinus1To1() {
    return static_cast<float>(rand_r(&seed_)) / static_cast<float>(RAND_MAX) * 2.0f - 1.0f;
}

// seed_ is not rewound, so the next run continues the random sequence instead of repeating the
// last one.
void ParticleEmitter::reset() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    active_ = true;
}

void ParticleEmitter::emitOne(Vec2 origin) {
    Particle p;
    // The floor of a millisecond keeps the divisions by life below finite when the variance takes
    // the life to zero or less.
    p.timeToLive = std::max(1e-3f, vary(config_.life));
    // One draw per statement: compilers evaluate a call's arguments in different orders (g++ on
    // x86-64 took these right to left), and the same seed must give the same place everywhere.
    const float across = randomMinus1To1();
    const float up = randomMinus1To1();
    p.origin =
        origin + Vec2(config_.sourcePositionVariance.x * across, config_.sourcePositionVariance.y * up);
    const float angle = degreesToRadians(vary(config_.angle));
    const float speed = vary(config_.speed);
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAcceleration = vary(config_.radialAcceleration);
    p.tangentialAcceleration = vary(config_.tangentialAcceleration);

    const ParticleColor& sv = config_.startColorVariance;
    const ParticleColor& ev = config_.endColorVariance;
    // All eight draws are made even for channels that keep their start colour, so that choice does
    // not shift the draws after them.
    const float r0 = randomMinus1To1(), g0 = randomMinus1To1(), b0 = randomMinus1To1(),
                a0 = randomMinus1To1();
    const float r1 = randomMinus1To1(), g1 = randomMinus1To1(), b1 = randomMinus1To1(),
                a1 = randomMinus1To1();
    p.color = varyColor(config_.startColor, sv, r0, g0, b0, a0);
    ParticleColor end = varyColor(config_.endColor, ev, r1, g1, b1, a1);
    // The marker is looked for in the configured colour because clamping has already turned -1
    // into a value in 0..1. A kept channel gets a rate of 0.
    const ParticleColor& wanted = config_.endColor;
    if (wanted.r == ParticleColor::kKeepStart)
        end.r = p.color.r;
    if (wanted.g == ParticleColor::kKeepStart)
        end.g = p.color.g;
    if (wanted.b == ParticleColor::kKeepStart)
        end.b = p.color.b;
    if (wanted.a == ParticleColor::kKeepStart)
        end.a = p.color.a;
    const float life = p.timeToLive;
    // From 1 to 0 over a life of 2 seconds gives -0.5 per second.
    p.colorPerSecond = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                        (end.a - p.color.a) / life};

    p.size = std::max(0.0f, vary(config_.startSize));
    const float endSize = config_.endSize.value == ParticleConfig::kEndSizeSameAsStart
                              ? p.size
                              : std::max(0.0f, vary(config_.endSize));
    p.sizePerSecond = (endSize - p.size) / life;

    p.rotation = vary(config_.startSpin);
    p.rotationPerSecond = config_.endSpinGiven ? (vary(config_.endSpin) - p.rotation) / life : 0.0f;
    particles_.push_back(p);
}

void ParticleEmitter::update(float dt, Vec2 origin) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(dt > 0))
        return;
    if (active_ && config_.emissionRate > 0) {
        const float interval = 1.0f / config_.emissionRate;
        // While the emitter is full no time is saved up, so places that come free are not filled
        // in one burst.
        if (static_cast<int>(particles_.size()) < config_.maxParticles)
            emitCounter_ += dt;
        // At 10 per second a step of 0.25 emits two particles and carries 0.05 seconds over to the
        // next step.
        while (static_cast<int>(particles_.size()) < config_.maxParticles && emitCounter_ >= interval) {
            emitOne(origin);
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // Tested after emitting, so the step that reaches the duration still emits its share.
        if (config_.duration != ParticleConfig::kDurationInfinite && elapsed_ >= config_.duration)
            stop();
    }

    // Move the living particles; a dead one is replaced by the last (order does not matter).
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // i stays put, so the particle moved into this slot gets its own step next.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        Vec2 radial;
        const float distance = p.offset.length();
        if (distance > 1e-4f)
            radial = p.offset / distance;
        // The radial direction turned 90 degrees counter-clockwise: (1, 0) gives (0, 1). At the
        // origin both are zero and only gravity acts.
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration =
            config_.gravity + radial * p.radialAcceleration + tangential * p.tangentialAcceleration;
        // Velocity changes first and the offset uses the new value; swapping the two lines would
        // alter every path.
        p.velocity += acceleration * dt;
        p.offset += p.velocity * dt;
        p.color = {clamp01(p.color.r + p.colorPerSecond.r * dt), clamp01(p.color.g + p.colorPerSecond.g * dt),
                   clamp01(p.color.b + p.colorPerSecond.b * dt),
                   clamp01(p.color.a + p.colorPerSecond.a * dt)};
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.rotation += p.rotationPerSecond * dt;
        ++i;
    }
}

} // namespace engine
