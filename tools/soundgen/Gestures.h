// Everyday sound gestures built from the oscillators, filters and envelopes: the vocabulary the
// effect recipes are written in (a click, a coin, a whoosh, a sizzle, a chop, a boing ...).
#pragma once

#include "Signal.h"

#include <cstdint>
#include <vector>

namespace soundgen {

Signal click(double hz = 1800.0, double seconds = 0.03);       // a short bright tick
Signal pop(double fromHz, double toHz, double seconds = 0.08); // a bubble-like pitch blip
Signal coin(double hz = 2600.0, double seconds = 0.35);        // a metallic clink with partials
Signal ding(double hz, double ringSeconds = 0.8);              // a struck bell
Signal whoosh(double fromHz, double toHz, double seconds, uint32_t seed = 5); // band of air sweeping
Signal sizzle(double seconds, uint32_t seed = 17);                            // frying: hiss and crackle
Signal hiss(double seconds, uint32_t seed = 19);                              // steam
Signal bubbles(double seconds, double perSecond, uint32_t seed = 23);         // rising water bubbles
Signal thud(double hz = 90.0, double seconds = 0.2);                          // a soft heavy hit
Signal chop(uint32_t seed = 29);                                              // a knife on a wooden board
Signal boing(double hz, double seconds);                                      // a cartoon spring
Signal rumble(double seconds, uint32_t seed = 31);                            // low rolling noise
Signal buzz(double hz, double seconds);                                       // a dull error buzzer
Signal sparkle(double seconds, double lowHz, double highHz, int count,
               uint32_t seed = 37); // glittering pings
Signal arpeggioOf(const std::vector<double>& midiNotes, double stepSeconds, double ringSeconds,
                  Signal (*instrument)(double hz, double seconds));

} // namespace soundgen
