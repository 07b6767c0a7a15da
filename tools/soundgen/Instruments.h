// Simple instruments: each turns a pitch and a length into one note. The sequencer plays
// melodies with them and the effect recipes use them for dings, chimes and fanfares.
#pragma once

#include "Signal.h"

#include <cstdint>
#include <functional>

namespace soundgen {

// One note of `seconds` at `hz`; the result may ring longer than `seconds`.
using Instrument = std::function<Signal(double hz, double seconds)>;

// Two-operator FM: a sine carrier whose phase is moved by a sine at `ratio` times its frequency,
// by `index` at the start, falling with `indexDecay` seconds. The basis of bells and clinks.
Signal fmTone(double hz, double ratio, double index, double indexDecay, double seconds);

Signal pluck(double hz, double seconds);   // plucked string (Karplus-Strong)
Signal marimba(double hz, double seconds); // wooden bar, soft mallet
Signal bell(double hz, double seconds);    // bright bell with a long ring
Signal glockenspiel(double hz, double seconds);
Signal musicBox(double hz, double seconds);
Signal pad(double hz, double seconds);      // warm detuned saws, slow swell
Signal softLead(double hz, double seconds); // rounded square with a late vibrato
Signal brass(double hz, double seconds);    // saw whose brightness rises with the attack
Signal bass(double hz, double seconds);     // round plucked bass
Signal flute(double hz, double seconds);

// Unpitched kit.
Signal kick();
Signal snare(uint32_t seed = 7);
Signal hat(double seconds = 0.05, uint32_t seed = 11);
Signal shaker(uint32_t seed = 13);
Signal woodBlock(double hz = 1100.0);

} // namespace soundgen
