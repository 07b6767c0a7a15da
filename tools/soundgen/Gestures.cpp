/*
 * Builds short mono sounds by layering a few simple sources. Tones, noise or notes are shaped in
 * place by filters and envelopes, then summed at a time offset and a gain; larger gestures reuse
 * smaller ones, as chop does thud. Random layers draw from seeded generators, so the same
 * arguments give the same samples. Apart from rumble, no gesture normalises its sum, so the caller
 * sets the final level.
 */
#include "Gestures.h"

#include "Envelope.h"
#include "Filter.h"
#include "Instruments.h"
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace soundgen {

Signal click(double hz, double seconds) {
    Signal body = tone(Wave::Sine, glide(hz, hz * 0.5, seconds), seconds);
    applyPercussive(body, 0.0005, seconds / 4);
    // The pitch, cut to an integer, is also the noise seed: clicks at 1800 and 1800.5 Hz share one
    // tick, 2200 Hz gets another.
    Signal tick = noise(0.006, static_cast<uint32_t>(hz));
    highpass(tick, 2500.0);
    applyPercussive(tick, 0.0002, 0.0015);
    return mixed(body, tick, 0.0, 0.5f);
}

Signal pop(double fromHz, double toHz, double seconds) {
    Signal out = tone(Wave::Sine, glide(fromHz, toHz, seconds * 0.7), seconds);
    // The points are in seconds, so `seconds` must stay above 0.008 for the 4 ms attack to come
    // before the middle point.
    return applyShape(out, {{0.0, 0.0f}, {0.004, 1.0f}, {seconds * 0.5, 0.6f}, {seconds, 0.0f}});
}

Signal coin(double hz, double seconds) {
    // Inharmonic partials with fast-falling highs: a small piece of metal.
    Signal out(samplesFor(seconds), 0.0f);
    const std::pair<double, float> partials[] = {{1.0, 1.0f}, {2.41, 0.6f}, {3.93, 0.4f}, {5.6, 0.25f}};
    for (auto [ratio, level] : partials) {
        Signal p = tone(Wave::Sine, hz * ratio, seconds);
        // The higher the partial, the sooner it dies: over 0.35 s the first gets 0.35 / 2.5 = 0.14
        // s, the last 0.35 / 7.1 = 0.05 s.
        applyPercussive(p, 0.0005, seconds / (1.5 + ratio));
        mixInto(out, p, 0.0, level);
    }
    return out;
}

Signal ding(double hz, double ringSeconds) {
    Signal out = fmTone(hz, 2.0, 1.2, 0.1, ringSeconds);
    applyPercussive(out, 0.001, ringSeconds / 3.5);
    Signal upper = tone(Wave::Sine, hz * 2.76, ringSeconds);
    applyPercussive(upper, 0.001, ringSeconds / 10);
    return mixed(out, upper, 0.0, 0.25f);
}

Signal whoosh(double fromHz, double toHz, double seconds, uint32_t seed) {
    Signal out = noise(seconds, seed);
    filter(out, FilterKind::Bandpass, glide(fromHz, toHz, seconds), 2.5);
    return applyShape(out, {{0.0, 0.0f}, {seconds * 0.45, 1.0f}, {seconds, 0.0f}});
}

Signal sizzle(double seconds, uint32_t seed) {
    // Frying is mostly sputtering fat over a soft, high hiss.
    Signal out = noise(seconds, seed);
    highpass(out, 2500.0);
    lowpass(out, 9000.0);
    gain(out, 0.2f);
    Signal pops = crackle(seconds, 60.0, seed + 1);
    bandpass(pops, 3000.0, 0.7);
    mixInto(out, pops, 0.0, 1.0f);
    applyTremolo(out, 7.0, 0.3f);
    return out;
}

Signal hiss(double seconds, uint32_t seed) {
    Signal out = noise(seconds, seed);
    highpass(out, 5000.0);
    lowpass(out, 11000.0);
    return out;
}

Signal bubbles(double seconds, double perSecond, uint32_t seed) {
    Random random(seed);
    Signal out = silence(seconds);
    int count = static_cast<int>(seconds * perSecond);
    for (int i = 0; i < count; ++i) {
        // The longest bubble lasts 0.06 s, so this bound lets even the latest one end within
        // `seconds`, which must therefore exceed 0.06.
        double at = random.between(0.0, seconds - 0.06);
        double hz = random.between(300.0, 900.0);
        // One draw per statement: the order of a call's arguments is the compiler's choice, and
        // differs between processors.
        float level = static_cast<float>(random.between(0.3, 1.0));
        double length = random.between(0.03, 0.06);
        // A bubble's pitch rises as it forms and leaves.
        mixInto(out, pop(hz, hz * 1.8, length), at, level);
    }
    return out;
}

Signal thud(double hz, double seconds) {
    Signal out = tone(Wave::Sine, glide(hz * 1.8, hz, seconds * 0.3), seconds);
    applyPercussive(out, 0.001, seconds / 3);
    Signal knock = noise(0.03, 41);
    lowpass(knock, 800.0);
    applyPercussive(knock, 0.0005, 0.01);
    return mixed(out, knock, 0.0, 0.6f);
}

Signal chop(uint32_t seed) {
    Signal board = woodBlock(520.0);
    Signal edge = noise(0.05, seed);
    bandpass(edge, 2500.0, 1.5);
    applyPercussive(edge, 0.0003, 0.008);
    Signal out = mixed(board, edge, 0.0, 0.8f);
    mixInto(out, thud(140.0, 0.08), 0.0, 0.6f);
    return out;
}

Signal boing(double hz, double seconds) {
    FrequencyCurve spring = [hz, seconds](double t) {
        // A 14 Hz wobble dies away on top of a steady climb: for 180 Hz over 0.5 s the centre
        // rises to 288 Hz while the swing shrinks from 25% to about 2%.
        double wobble = std::sin(2.0 * std::numbers::pi * 14.0 * t) * std::exp(-t / (seconds * 0.4));
        return hz * (1.0 + 0.6 * t / seconds) * (1.0 + 0.25 * wobble);
    };
    Signal out = tone(Wave::Triangle, spring, seconds);
    mixInto(out, tone(Wave::Sine, spring, seconds), 0.0, 0.5f);
    return applyPercussive(out, 0.003, seconds / 2.5);
}

Signal rumble(double seconds, uint32_t seed) {
    Signal out = noise(seconds, seed);
    lowpass(out, 160.0, 1.2);
    lowpass(out, 220.0);
    applyTremolo(out, 3.0, 0.4f);
    // The low-passes take away much of the noise's level, so the peak is brought back to 1 and
    // recipes can scale from a known height.
    return normalize(out, 1.0f);
}

Signal buzz(double hz, double seconds) {
    Signal out = tone(Wave::Square, steady(hz), seconds, 0.4);
    // Tuned 1% sharp so that the two waves beat: 180 Hz against 181.8 Hz swells about twice a
    // second.
    mixInto(out, tone(Wave::Saw, hz * 1.01, seconds), 0.0, 0.5f);
    lowpass(out, 1400.0);
    return applyAdsr(out, {0.004, 0.05, 0.8f, 0.03});
}

Signal sparkle(double seconds, double lowHz, double highHz, int count, uint32_t seed) {
    Random random(seed);
    Signal out = silence(seconds);
    for (int i = 0; i < count; ++i) {
        // Starts spread over the first 80% with a little jitter; late notes may ring past
        // `seconds` and lengthen the result. A `count` of 0 skips the loop and its division.
        double at = seconds * i / count * 0.8 + random.between(0.0, seconds * 0.05);
        double hz = random.between(lowHz, highHz);
        mixInto(out, glockenspiel(hz, 0.25), at, static_cast<float>(random.between(0.3, 0.8)));
    }
    return out;
}

// Notes overlap whenever `ringSeconds` exceeds `stepSeconds`; an empty list gives an empty signal.
Signal arpeggioOf(const std::vector<double>& midiNotes, double stepSeconds, double ringSeconds,
                  Signal (*instrument)(double hz, double seconds)) {
    Signal out;
    for (size_t i = 0; i < midiNotes.size(); ++i)
        mixInto(out, instrument(midiToHz(midiNotes[i]), ringSeconds), stepSeconds * i, 0.8f);
    return out;
}

} // namespace soundgen
