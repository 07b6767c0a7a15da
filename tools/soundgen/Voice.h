// Cartoon voices: a buzzing glottal source through three formant bands. Moving the pitch and
// the vowel over time gives the customers' happy and grumpy exclamations.
#pragma once

#include "Oscillator.h"
#include "Signal.h"

#include <vector>

namespace soundgen {

struct Vowel {
    double f1, f2, f3; // formant centres in Hz
};

namespace vowels {
constexpr Vowel A{800, 1200, 2800};
constexpr Vowel E{450, 1900, 2600};
constexpr Vowel I{300, 2300, 3000};
constexpr Vowel O{480, 850, 2600};
constexpr Vowel U{330, 750, 2400};
constexpr Vowel M{280, 1000, 2300}; // closed mouth, a hum
} // namespace vowels

struct VoiceSpec {
    FrequencyCurve pitch;
    std::vector<std::pair<double, Vowel>> vowels; // (seconds, vowel) points, glided between
    double seconds = 0.5;
    double formantScale = 1.0; // above 1 a smaller (younger) speaker
    float breath = 0.05f;      // aspiration noise
    float growl = 0.0f;        // rough amplitude flutter of an angry voice
    uint32_t seed = 1;
};

Signal voice(const VoiceSpec& spec);

} // namespace soundgen
