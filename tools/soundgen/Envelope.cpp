/*
 * Shapes loudness by multiplying samples in place by a gain worked out from their time. Each
 * function returns the signal it was given, so calls can be chained, and a second envelope
 * multiplies onto the first. Nothing is kept between calls.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {

Signal& applyAdsr(Signal& signal, const Adsr& adsr) {
    double length = secondsOf(signal);
    // A signal shorter than the release starts already partly faded: 0.05 s with a 0.1 s release
    // begins at half the envelope's level.
    double releaseStart = std::max(0.0, length - adsr.release);
    for (size_t i = 0; i < signal.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double level;
        if (t < adsr.attack)
            level = t / adsr.attack;
        else if (t < adsr.attack + adsr.decay)
            level = 1.0 - (1.0 - adsr.sustain) * (t - adsr.attack) / adsr.decay;
        else
            level = adsr.sustain;
        if (t >= releaseStart && adsr.release > 0)
            level *= std::max(0.0, (length - t) / adsr.release);
        signal[i] *= static_cast<float>(level);
    }
    return signal;
}

Signal& applyPercussive(Signal& signal, double attackSeconds, double decaySeconds) {
    for (size_t i = 0; i < signal.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double level = t < attackSeconds ? t / attackSeconds : std::exp(-(t - attackSeconds) / decaySeconds);
        signal[i] *= static_cast<float>(level);
    }
    // The exponential never reaches zero, so the end is faded to avoid a click.
    return fadeEdges(signal, 0.0, 0.005);
}

Signal& applyShape(Signal& signal, Breakpoints points) {
    std::vector<std::pair<double, float>> p(points);
    if (p.empty())
        return signal;
    size_t segment = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Points must be in ascending time, since segment only moves forward. Two points at one
        // time make a jump to the later level.
        while (segment + 1 < p.size() && t >= p[segment + 1].first)
            ++segment;
        float level;
        if (t <= p.front().first)
            level = p.front().second;
        else if (segment + 1 >= p.size())
            level = p.back().second;
        else {
            double span = p[segment + 1].first - p[segment].first;
            double f = span > 0 ? (t - p[segment].first) / span : 1.0;
            level = static_cast<float>(p[segment].second + f * (p[segment + 1].second - p[segment].second));
        }
        signal[i] *= level;
    }
    return signal;
}

Signal& applyTremolo(Signal& signal, double rate, float depth) {
    for (size_t i = 0; i < signal.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The gain starts at 1 and dips to 1 - depth half a period later: depth 0.3 gives 0.7.
        signal[i] *=
            1.0f - depth * 0.5f * (1.0f - static_cast<float>(std::cos(2.0 * std::numbers::pi * rate * t)));
    }
    return signal;
}

} // namespace soundgen
