/*
 * Turns the counters of a finished scripted run into one line of text, deriving the game time, the
 * frame rate and the speed from the frame count and the measured wall time.
 */
#include "AutoplaySummary.h"

#include <cstdio>

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
} // namespace

std::string autoplaySummary(const AutoplayRun& run) {
    const double gameSeconds = static_cast<double>(run.frames) * kFrameSeconds;
    // Without a positive wall time both rates are 0 instead of a division by zero. As an example,
    // 36000 frames are 600 s of game; in 2 s that gives 18000 frames/s and 300x.
    const double perSecond = run.wallSeconds > 0 ? static_cast<double>(run.frames) / run.wallSeconds : 0.0;
    const double speed = run.wallSeconds > 0 ? gameSeconds / run.wallSeconds : 0.0;
    char line[256];
    // Near real time (a window) the fraction matters; a headless run is hundreds of times faster.
    std::snprintf(line, sizeof line,
                  "autoplay %s after %llu frames (%.1f game s) and %llu taps in %.3f s: %.0f frames/s, %.*fx "
                  "real time",
                  run.reachedResults ? "reached the results" : "stopped before the results",
                  static_cast<unsigned long long>(run.frames), gameSeconds,
                  static_cast<unsigned long long>(run.taps), run.wallSeconds, perSecond, speed < 10 ? 2 : 0,
                  speed);
    return line;
}
