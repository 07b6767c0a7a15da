// Plain sample buffers and the small operations every recipe combines: mixing at an offset,
// gain, joining, fades and peak normalising. Everything runs at one sample rate.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

// Mono samples in [-1, 1] at kSampleRate.
using Signal = std::vector<float>;

struct Stereo {
    Signal left;
    Signal right;
    size_t size() const { return left.size(); }
};

size_t samplesFor(double seconds);
double secondsOf(const Signal& signal);

// Adds `part` scaled by `gain` into `into` starting at `atSeconds`, growing `into` as needed.
void mixInto(Signal& into, const Signal& part, double atSeconds = 0.0, float gain = 1.0f);
// A new signal: `a` and `b` added (b starting at `atSeconds`).
Signal mixed(const Signal& a, const Signal& b, double atSeconds = 0.0, float gainB = 1.0f);
// `a` followed by `b`.
Signal joined(const Signal& a, const Signal& b);
Signal silence(double seconds);
Signal& gain(Signal& signal, float factor);
// Short linear fades so that a sound never starts or ends on a jump.
Signal& fadeEdges(Signal& signal, double inSeconds = 0.002, double outSeconds = 0.01);
// Scales so that the largest absolute sample is `peak`.
Signal& normalize(Signal& signal, float peak);
float peakOf(const Signal& signal);
// The loudest stretch: the largest RMS over any window of `windowSeconds`.
float loudestRms(const Signal& signal, double windowSeconds = 0.1);
// Drops the end once everything after it stays below `threshold` (a ring that has died away).
Signal& trimTail(Signal& signal, float threshold);

} // namespace soundgen
