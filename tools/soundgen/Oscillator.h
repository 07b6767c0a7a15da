// Sources of sound: band-limited periodic waves with a frequency that may change over time,
// and white noise from a seeded generator, so every build writes the same files.
#pragma once

#include "Signal.h"

#include <cstdint>
#include <functional>

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Saw };

// A frequency over time, in Hz; `at(t)` with t in seconds from the start.
using FrequencyCurve = std::function<double(double t)>;

FrequencyCurve steady(double hz);
// From `from` to `to` over `seconds`, moving evenly in pitch (exponentially in Hz), then holding.
FrequencyCurve glide(double from, double to, double seconds);
// `base` with a vibrato of `depth` (fraction of the frequency) at `rate` Hz.
FrequencyCurve vibrato(FrequencyCurve base, double rate, double depth);

Signal tone(Wave wave, const FrequencyCurve& frequency, double seconds, double pulseWidth = 0.5);
inline Signal tone(Wave wave, double hz, double seconds) {
    return tone(wave, steady(hz), seconds);
}

// Deterministic pseudo-random numbers (xorshift).
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    uint32_t next();
    float uniform(); // [-1, 1)
    double between(double low, double high);

private:
    uint32_t state_;
};

Signal noise(double seconds, uint32_t seed);
// Noise with sparse random impulses: crackle of frying fat, fizzing bubbles. `density` per second.
Signal crackle(double seconds, double density, uint32_t seed);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midiToHz(double note);

} // namespace soundgen
