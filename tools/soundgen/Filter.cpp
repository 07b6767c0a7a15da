/*
 * Runs a signal through a two-pole filter in place. filter() asks the cutoff curve for a frequency
 * at the start of each block, design() turns it into coefficients, and the recurrence uses them
 * until the next block. The input and output history carries across blocks, so a moving cutoff
 * does not restart the filter.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

struct Coefficients {
    double b0, b1, b2, a1, a2;
};

Coefficients design(FilterKind kind, double hz, double q) {
    // Keeps the corner above zero and below half the sample rate, where sin(w) stays positive; q
    // must be positive too.
    hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
    double w = 2.0 * std::numbers::pi * hz / kSampleRate;
    double cosw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + alpha;
    switch (kind) {
    case FilterKind::Lowpass:
        return {(1 - cosw) / 2 / a0, (1 - cosw) / a0, (1 - cosw) / 2 / a0, -2 * cosw / a0, (1 - alpha) / a0};
    case FilterKind::Highpass:
        return {(1 + cosw) / 2 / a0, -(1 + cosw) / a0, (1 + cosw) / 2 / a0, -2 * cosw / a0, (1 - alpha) / a0};
    case FilterKind::Bandpass:
        return {alpha / a0, 0.0, -alpha / a0, -2 * cosw / a0, (1 - alpha) / a0};
    }
    return {1, 0, 0, 0, 0};
}

// Recomputing the coefficients every few samples is plenty for audible sweeps.
constexpr size_t kUpdateEvery = 32;

} // namespace

Signal& filter(Signal& signal, FilterKind kind, const FrequencyCurve& cutoff, double q) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Coefficients c{};
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i % kUpdateEvery == 0)
            c = design(kind, cutoff(static_cast<double>(i) / kSampleRate), q);
        double x = signal[i];
        double y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        // The older values shift first, or x2 and y2 would receive the newest sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        signal[i] = static_cast<float>(y);
    }
    return signal;
}

} // namespace soundgen
