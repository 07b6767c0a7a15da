/*
 * Renders single notes and drum hits. Pitched sounds start from oscillators, FM or a
 * plucked-string loop, drums mostly from noise; layers are then filtered, given an envelope and
 * mixed. Struck sounds decay by themselves and may outlast the requested length, while sustained
 * ones use an ADSR that ends with it. Callers must therefore take the length from the returned
 * signal.
 */
#include "Instruments.h"

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace soundgen {

Signal fmTone(double hz, double ratio, double index, double indexDecay, double seconds) {
    Signal out(samplesFor(seconds));
    const double twoPi = 2.0 * std::numbers::pi;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Brightness falls with the modulation depth: index 2.2 with a decay of 0.25 s is down to
        // about 0.81 at 0.25 s.
        double depth = index * std::exp(-t / indexDecay);
        out[i] = static_cast<float>(std::sin(twoPi * hz * t + depth * std::sin(twoPi * hz * ratio * t)));
    }
    return out;
}

Signal pluck(double hz, double seconds) {
    // A delay line of one period filled with noise; each pass averages neighbouring samples, so
    // the string loses its highs as it rings. The averaging delays by half a sample and an
    // all-pass adds the rest of the fractional period, which keeps high notes in tune.
    double period = kSampleRate / hz;
    // The loop delay must total one period: length + 0.5 + fraction. A period of 100.3 samples
    // gives length 99 and fraction 0.8.
    size_t length = static_cast<size_t>(std::floor(period - 0.5));
    double fraction = period - 0.5 - static_cast<double>(length);
    // A tiny fraction would push the all-pass coefficient close to 1, where it settles slowly, so
    // one sample moves from the line to the all-pass: 100 and 0.05 become 99 and 1.05.
    if (fraction < 0.1 && length > 2)
        --length, fraction += 1.0;
    length = std::max<size_t>(length, 2);
    float allPass = static_cast<float>((1.0 - fraction) / (1.0 + fraction));

    Signal line = noise(static_cast<double>(length) / kSampleRate, static_cast<uint32_t>(hz * 10));
    lowpass(line, hz * 6);
    Signal out(samplesFor(seconds + 0.6));
    float previous = 0.0f, allPassIn = 0.0f, allPassOut = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        size_t k = i % length;
        float y = line[k];
        out[i] = y;
        // 0.498 instead of 0.5 loses 0.4% on each pass, so even the lowest content dies out.
        float averaged = 0.498f * (y + previous);
        previous = y;
        allPassOut = allPass * averaged + allPassIn - allPass * allPassOut;
        allPassIn = averaged;
        // Written only after line[k] was played, so the filtered value is heard one pass later.
        line[k] = allPassOut;
    }
    applyShape(out, {{0.0, 1.0f}, {seconds, 1.0f}, {seconds + 0.6, 0.0f}});
    return fadeEdges(out, 0.001, 0.01);
}

Signal marimba(double hz, double seconds) {
    // The 0.35 s decay leaves about 3% at 1.2 s, so longer notes need no more samples.
    double ring = std::min(seconds + 0.4, 1.2);
    Signal body = tone(Wave::Sine, hz, ring);
    applyPercussive(body, 0.002, 0.35);
    Signal overtone = tone(Wave::Sine, hz * 4.0, ring);
    applyPercussive(overtone, 0.001, 0.05);
    return mixed(body, overtone, 0.0, 0.35f);
}

Signal bell(double hz, double seconds) {
    double ring = seconds + 1.2;
    // The ratio 3.5 puts sidebands such as 2.5 and 4.5 times hz off the harmonic series, which
    // makes the tone bell-like.
    Signal out = fmTone(hz, 3.5, 2.2, 0.25, ring);
    applyPercussive(out, 0.001, 0.5 + seconds * 0.3);
    Signal shimmer = tone(Wave::Sine, hz * 2.01, ring);
    applyPercussive(shimmer, 0.001, 0.25);
    return mixed(out, shimmer, 0.0, 0.3f);
}

Signal glockenspiel(double hz, double seconds) {
    double ring = std::max(seconds, 0.9);
    Signal out = tone(Wave::Sine, hz, ring);
    applyPercussive(out, 0.001, 0.35);
    Signal partial = tone(Wave::Sine, hz * 2.76, ring);
    applyPercussive(partial, 0.001, 0.08);
    mixInto(out, partial, 0.0, 0.4f);
    return out;
}

Signal musicBox(double hz, double seconds) {
    double ring = std::max(seconds, 1.2);
    Signal out = fmTone(hz, 2.0, 0.8, 0.05, ring);
    applyPercussive(out, 0.001, 0.45);
    Signal tine = tone(Wave::Sine, hz * 3.0, ring);
    applyPercussive(tine, 0.001, 0.04);
    mixInto(out, tine, 0.0, 0.25f);
    return out;
}

Signal pad(double hz, double seconds) {
    Signal out(samplesFor(seconds), 0.0f);
    // At 200 Hz the saws lie at 198.8, 200 and 201.1 Hz and beat slowly against each other, which
    // thickens the sound.
    for (double detune : {-0.006, 0.0, 0.0055})
        mixInto(out, tone(Wave::Saw, hz * (1.0 + detune), seconds), 0.0, 0.33f);
    lowpass(out, std::min(hz * 3.0, 2400.0), 0.8);
    // Attack and release shrink to a third of a short note, so they never meet: 0.3 s gives 0.1 s
    // each.
    return applyAdsr(out, {std::min(0.25, seconds / 3), 0.3, 0.8f, std::min(0.3, seconds / 3)});
}

Signal softLead(double hz, double seconds) {
    Signal out = tone(Wave::Square, vibrato(steady(hz), 5.5, 0.004), seconds, 0.35);
    lowpass(out, std::min(hz * 4.0, 5000.0), 0.7);
    // Capping the release at half the length keeps a short note from fading from its first sample.
    return applyAdsr(out, {0.01, 0.12, 0.6f, std::min(0.08, seconds / 2)});
}

Signal brass(double hz, double seconds) {
    Signal out = tone(Wave::Saw, vibrato(steady(hz), 5.0, 0.003), seconds);
    filter(out, FilterKind::Lowpass, glide(hz * 1.5, hz * 6.0, 0.08), 1.0);
    return applyAdsr(out, {0.03, 0.1, 0.75f, std::min(0.1, seconds / 2)});
}

Signal bass(double hz, double seconds) {
    Signal out = tone(Wave::Triangle, hz, seconds);
    mixInto(out, tone(Wave::Sine, hz, seconds), 0.0, 0.6f);
    lowpass(out, 900.0);
    return applyAdsr(out, {0.004, 0.2, 0.55f, std::min(0.06, seconds / 2)});
}

Signal flute(double hz, double seconds) {
    Signal out = tone(Wave::Sine, vibrato(steady(hz), 4.8, 0.005), seconds);
    mixInto(out, tone(Wave::Sine, hz * 2.0, seconds), 0.0, 0.15f);
    Signal breath = noise(seconds, static_cast<uint32_t>(hz));
    bandpass(breath, hz * 2.0, 2.0);
    mixInto(out, breath, 0.0, 0.12f);
    return applyAdsr(out, {0.06, 0.1, 0.85f, std::min(0.12, seconds / 2)});
}

Signal kick() {
    Signal out = tone(Wave::Sine, glide(160.0, 45.0, 0.12), 0.35);
    applyPercussive(out, 0.001, 0.12);
    Signal click = noise(0.01, 3);
    lowpass(click, 3000.0);
    return mixed(out, click, 0.0, 0.3f);
}

Signal snare(uint32_t seed) {
    Signal rattle = noise(0.22, seed);
    highpass(rattle, 1500.0);
    applyPercussive(rattle, 0.001, 0.06);
    Signal body = tone(Wave::Triangle, glide(240.0, 170.0, 0.05), 0.12);
    applyPercussive(body, 0.001, 0.04);
    return mixed(rattle, body, 0.0, 0.6f);
}

Signal hat(double seconds, uint32_t seed) {
    // The extra 0.05 s gives the tail room: by default 0.1 s of noise with a time constant of
    // 0.025 s.
    Signal out = noise(seconds + 0.05, seed);
    highpass(out, 7000.0);
    return applyPercussive(out, 0.0005, seconds / 2);
}

Signal shaker(uint32_t seed) {
    Signal out = noise(0.09, seed);
    bandpass(out, 6000.0, 1.2);
    return applyShape(out, {{0.0, 0.0f}, {0.03, 1.0f}, {0.09, 0.0f}});
}

Signal woodBlock(double hz) {
    Signal out = tone(Wave::Sine, hz, 0.12);
    mixInto(out, tone(Wave::Sine, hz * 2.7, 0.12), 0.0, 0.3f);
    // One envelope over the mix, so both partials fade together.
    return applyPercussive(out, 0.0005, 0.025);
}

} // namespace soundgen
