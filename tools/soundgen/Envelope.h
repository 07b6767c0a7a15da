// Loudness over time. Every note and effect is a source shaped by one of these.
#pragma once

#include "Signal.h"

#include <initializer_list>
#include <utility>

namespace soundgen {

// Attack, decay to the sustain level, hold, and a release that ends with the signal.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    float sustain = 0.7f;
    double release = 0.1;
};
Signal& applyAdsr(Signal& signal, const Adsr& adsr);

// A quick rise then an exponential fall with time constant `decaySeconds`: plucks, hits, bells.
Signal& applyPercussive(Signal& signal, double attackSeconds, double decaySeconds);

// Straight lines through (seconds, level) points; after the last point the level holds.
using Breakpoints = std::initializer_list<std::pair<double, float>>;
Signal& applyShape(Signal& signal, Breakpoints points);

// Periodic loudness wobble: `depth` 0..1 at `rate` Hz.
Signal& applyTremolo(Signal& signal, double rate, float depth);

} // namespace soundgen
