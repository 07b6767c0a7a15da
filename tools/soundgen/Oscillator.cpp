/*
 * Produces raw signals, periodic or random. tone() asks a frequency curve for the pitch at each
 * sample, adds that step to a running phase in cycles, and lets sample() turn the phase into a
 * value. The random sources keep their generator local, so the seed alone decides the sequence.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// The polynomial correction that removes most aliasing from a wave's jump at phase 0.
double polyBlep(double phase, double step) {
    // Only the samples next to the jump are corrected. At phase 0 this returns -1, which turns the
    // saw's -1 into the midpoint 0.
    if (phase < step) {
        double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// triangleState carries the integral from call to call, so each tone needs its own, starting at 0.
double sample(Wave wave, double phase, double step, double width, double& triangleState) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Saw:
        return 2.0 * phase - 1.0 - polyBlep(phase, step);
    case Wave::Square:
    case Wave::Triangle: {
        // The square jumps up at phase 0 and down at width, so the second correction uses a phase
        // shifted to put the falling edge at 0.
        double square = (phase < width ? 1.0 : -1.0) + polyBlep(phase, step) -
                        polyBlep(std::fmod(phase + 1.0 - width, 1.0), step);
        if (wave == Wave::Square)
            return square;
        // A leaky integral of the square is a band-limited triangle.
        triangleState = step * 4.0 * square + (1.0 - step) * triangleState;
        return triangleState;
    }
    }
    return 0.0;
}

} // namespace

FrequencyCurve steady(double hz) {
    return [hz](double) { return hz; };
}

FrequencyCurve glide(double from, double to, double seconds) {
    return [=](double t) {
        if (t >= seconds || seconds <= 0)
            return to;
        // 400 to 100 Hz passes 200 Hz at the halfway time; both ends must be above zero.
        return from * std::pow(to / from, t / seconds);
    };
}

FrequencyCurve vibrato(FrequencyCurve base, double rate, double depth) {
    return [=](double t) { return base(t) * (1.0 + depth * std::sin(2.0 * std::numbers::pi * rate * t)); };
}

Signal tone(Wave wave, const FrequencyCurve& frequency, double seconds, double pulseWidth) {
    Signal out(samplesFor(seconds));
    double phase = 0.0, triangle = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double step = frequency(static_cast<double>(i) / kSampleRate) / kSampleRate;
        out[i] = static_cast<float>(sample(wave, phase, step, pulseWidth, triangle));
        // Adding steps keeps the wave continuous when the frequency changes; multiplying time by
        // the current frequency would make the phase jump.
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

uint32_t Random::next() {
    // A zero state would stay zero for ever, which is why the constructor replaces a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Random::uniform() {
    return static_cast<float>(next() / 2147483648.0 - 1.0);
}

double Random::between(double low, double high) {
    return low + (high - low) * (next() / 4294967296.0);
}

Signal noise(double seconds, uint32_t seed) {
    Random random(seed);
    Signal out(samplesFor(seconds));
    for (float& s : out)
        s = random.uniform();
    return out;
}

Signal crackle(double seconds, double density, uint32_t seed) {
    Random random(seed);
    Signal out(samplesFor(seconds), 0.0f);
    double chance = density / kSampleRate;
    for (size_t i = 0; i < out.size(); ++i) {
        if (random.between(0.0, 1.0) >= chance)
            continue;
        // Each pop is a few samples of decaying noise.
        float level = static_cast<float>(random.between(0.3, 1.0));
        // Pops may overlap, so they add up; one near the end is cut short.
        for (size_t k = 0; k < 40 && i + k < out.size(); ++k)
            out[i + k] += level * random.uniform() * std::exp(-static_cast<float>(k) / 8.0f);
    }
    return out;
}

double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

} // namespace soundgen
