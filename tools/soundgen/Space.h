// Room and echo effects, plus the trick that makes any effect loop seamlessly: process two
// copies of a loop back to back and keep the second, so the tail of the end flows into the start.
#pragma once

#include "Signal.h"

#include <functional>

namespace soundgen {

// Repeats of the signal every `delaySeconds`, each `feedback` times the last; the result is longer.
Signal echo(const Signal& signal, double delaySeconds, float feedback, int repeats);

// A small room: combs and all-passes after Schroeder. `wet` 0..1; `roomSeconds` how long it rings.
// The result is longer by the ring time unless `keepLength`.
Signal reverb(const Signal& signal, float wet, double roomSeconds = 1.2, bool keepLength = false);

// Runs `process` on the loop as if it had been playing forever.
Signal processCircular(const Signal& loop, const std::function<Signal(const Signal&)>& process);

} // namespace soundgen
