/*
 * Builds one buzzing source from a softened saw, breath noise and optional flutter, then filters
 * it three times and sums the bands. formantPath supplies the moving centre of each band, and a
 * single envelope shapes the sum.
 */
#include "Voice.h"

#include "Envelope.h"
#include "Filter.h"

#include <cmath>

namespace soundgen {
namespace {

FrequencyCurve formantPath(const VoiceSpec& spec, double Vowel::*formant) {
    // Copied so that the returned curve does not depend on the spec staying alive.
    auto points = spec.vowels;
    double scale = spec.formantScale;
    return [points, formant, scale](double t) {
        if (points.empty())
            return 500.0 * scale;
        if (t <= points.front().first)
            return points.front().second.*formant * scale;
        for (size_t i = 1; i < points.size(); ++i) {
            if (t < points[i].first) {
                // Points must be in time order. Gliding from U at 0 s to A at 0.08 s, f1 at 0.04 s
                // is 565 Hz before scaling.
                double f = (t - points[i - 1].first) / (points[i].first - points[i - 1].first);
                return (points[i - 1].second.*formant * (1 - f) + points[i].second.*formant * f) * scale;
            }
        }
        return points.back().second.*formant * scale;
    };
}

} // namespace

Signal voice(const VoiceSpec& spec) {
    Signal source = tone(Wave::Saw, spec.pitch, spec.seconds);
    // Real vocal folds give a softer spectrum than a bare saw.
    lowpass(source, 3000.0, 0.6);
    Signal air = noise(spec.seconds, spec.seed);
    mixInto(source, air, 0.0, spec.breath);
    if (spec.growl > 0)
        applyTremolo(source, 31.0, spec.growl);

    Signal out(source.size(), 0.0f);
    const std::pair<double Vowel::*, float> formants[] = {
        {&Vowel::f1, 1.0f}, {&Vowel::f2, 0.6f}, {&Vowel::f3, 0.3f}};
    for (auto [formant, level] : formants) {
        // Each band filters a fresh copy; filtering in series would leave almost nothing.
        Signal band = source;
        filter(band, FilterKind::Bandpass, formantPath(spec, formant), 6.0);
        mixInto(out, band, 0.0, level);
    }
    return applyAdsr(out, {0.03, 0.05, 0.9f, std::min(0.12, spec.seconds / 3)});
}

} // namespace soundgen
