/*
 * Arithmetic on sample buffers, with times given in seconds and turned into sample counts by
 * samplesFor. Functions that return Signal& edit the caller's buffer and hand it back, while those
 * that return a Signal work on a copy. Nothing here clamps, so layers added by mixInto may pass 1
 * until normalize or gain scales the sum.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

size_t samplesFor(double seconds) {
    return seconds <= 0 ? 0 : static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double secondsOf(const Signal& signal) {
    return static_cast<double>(signal.size()) / kSampleRate;
}

void mixInto(Signal& into, const Signal& part, double atSeconds, float gainFactor) {
    // A negative offset becomes 0, so the part then starts at the first sample.
    size_t start = samplesFor(atSeconds);
    if (into.size() < start + part.size())
        into.resize(start + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i)
        into[start + i] += part[i] * gainFactor;
}

Signal mixed(const Signal& a, const Signal& b, double atSeconds, float gainB) {
    Signal out = a;
    mixInto(out, b, atSeconds, gainB);
    return out;
}

Signal joined(const Signal& a, const Signal& b) {
    Signal out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

Signal silence(double seconds) {
    return Signal(samplesFor(seconds), 0.0f);
}

Signal& gain(Signal& signal, float factor) {
    for (float& s : signal)
        s *= factor;
    return signal;
}

// The outermost samples become exactly 0. Each fade is capped at the signal's length, so on a very
// short sound the two overlap and multiply.
Signal& fadeEdges(Signal& signal, double inSeconds, double outSeconds) {
    size_t fadeIn = std::min(samplesFor(inSeconds), signal.size());
    size_t fadeOut = std::min(samplesFor(outSeconds), signal.size());
    for (size_t i = 0; i < fadeIn; ++i)
        signal[i] *= static_cast<float>(i) / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
    return signal;
}

float peakOf(const Signal& signal) {
    float peak = 0.0f;
    for (float s : signal)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float loudestRms(const Signal& signal, double windowSeconds) {
    size_t window = std::max<size_t>(1, samplesFor(windowSeconds));
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        sum += static_cast<double>(signal[i]) * signal[i];
        // Once the window is full, the sample leaving it is subtracted, which keeps the cost at
        // one pass. A signal shorter than the window is divided by its own length instead.
        if (i >= window)
            sum -= static_cast<double>(signal[i - window]) * signal[i - window];
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(
        std::max(0.0, loudest) / static_cast<double>(std::min(window, std::max<size_t>(signal.size(), 1)))));
}

Signal& trimTail(Signal& signal, float threshold) {
    size_t end = signal.size();
    // A wholly quiet signal ends up empty. The threshold is absolute, so set the level first.
    while (end > 0 && std::fabs(signal[end - 1]) < threshold)
        --end;
    signal.resize(end);
    return signal;
}

Signal& normalize(Signal& signal, float peak) {
    float current = peakOf(signal);
    if (current > 0.0f)
        gain(signal, peak / current);
    return signal;
}

} // namespace soundgen
