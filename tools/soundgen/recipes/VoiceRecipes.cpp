// The customers' voices: a happy "mm-yay!" when they eat and a grumpy "hmmph" when they lose
// patience, each in the voice of one look.
#include "../Envelope.h"
#include "../Filter.h"
#include "../Recipes.h"
#include "../Space.h"
#include "../Voice.h"

#include <stdexcept>

namespace soundgen {
namespace {

struct Speaker {
    double pitch;        // speaking pitch in Hz
    double formantScale; // above 1: a smaller speaker
    Vowel happyVowel;    // the vowel the cheer opens on
};

// Looks 0..5: a young woman, a man, a child, an older man, a woman, a teenager.
constexpr Speaker kSpeakers[kCustomerLooks] = {
    {255.0, 1.15, vowels::A}, {125.0, 0.95, vowels::O}, {330.0, 1.3, vowels::E},
    {100.0, 0.9, vowels::O},  {215.0, 1.1, vowels::E},  {165.0, 1.05, vowels::A},
};

Signal happyVoice(const Speaker& s, uint32_t seed) {
    Signal first = voice({glide(s.pitch * 1.05, s.pitch * 1.3, 0.12),
                          {{0.0, vowels::M}, {0.06, s.happyVowel}},
                          0.16,
                          s.formantScale,
                          0.04f,
                          0.0f,
                          seed});
    Signal second = voice({glide(s.pitch * 1.3, s.pitch * 1.8, 0.22),
                           {{0.0, vowels::E}, {0.08, vowels::A}, {0.22, vowels::I}},
                           0.3,
                           s.formantScale,
                           0.04f,
                           0.0f,
                           seed + 1});
    return reverb(mixed(first, second, 0.19), 0.12f, 0.5);
}

Signal angryVoice(const Speaker& s, uint32_t seed) {
    Signal grunt = voice({glide(s.pitch * 1.05, s.pitch * 0.72, 0.4),
                          {{0.0, vowels::M}, {0.12, vowels::U}, {0.32, vowels::O}},
                          0.42,
                          s.formantScale,
                          0.1f,
                          0.45f,
                          seed});
    // The huff of air that ends a "hmmph".
    Signal huff = noise(0.16, seed + 2);
    bandpass(huff, 1400.0 * s.formantScale, 1.2);
    lowpass(huff, 3000.0);
    applyShape(huff, {{0.0, 0.0f}, {0.02, 0.25f}, {0.16, 0.0f}});
    return reverb(mixed(grunt, huff, 0.38), 0.1f, 0.5);
}

} // namespace

Signal customerVoice(int look, bool happy) {
    if (look < 0 || look >= kCustomerLooks)
        throw std::out_of_range("no such customer look");
    uint32_t seed = 1000u + static_cast<uint32_t>(look) * 10u;
    return happy ? happyVoice(kSpeakers[look], seed) : angryVoice(kSpeakers[look], seed + 5);
}

} // namespace soundgen
