// Second-order filters (the usual audio cookbook biquads) whose corner frequency may move over
// time: a rising cutoff opens a sound up, a band sweeping through noise makes a whoosh.
#pragma once

#include "Oscillator.h"
#include "Signal.h"

namespace soundgen {

enum class FilterKind { Lowpass, Highpass, Bandpass };

Signal& filter(Signal& signal, FilterKind kind, const FrequencyCurve& cutoff, double q = 0.707);

inline Signal& lowpass(Signal& s, double hz, double q = 0.707) {
    return filter(s, FilterKind::Lowpass, steady(hz), q);
}
inline Signal& highpass(Signal& s, double hz, double q = 0.707) {
    return filter(s, FilterKind::Highpass, steady(hz), q);
}
inline Signal& bandpass(Signal& s, double hz, double q) {
    return filter(s, FilterKind::Bandpass, steady(hz), q);
}

} // namespace soundgen
