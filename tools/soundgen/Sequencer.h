// A tiny sequencer: notes placed on beats, written as short texts, played by instruments into a
// stereo mix. Music renders as a seamless loop of an exact number of beats; notes that ring past
// the end wrap around onto the start, as they would when the loop repeats.
#pragma once

#include "Instruments.h"
#include "Signal.h"

#include <string_view>
#include <vector>

namespace soundgen {

struct Note {
    double beat = 0;   // start, in beats from the start of the piece
    double beats = 1;  // length
    double pitch = 60; // MIDI note number (60 = middle C)
    float velocity = 1;
};

// MIDI note number of a name such as "C5", "F#4" or "Bb3"; hz() gives its frequency.
double pitch(std::string_view name);
double hz(std::string_view name);

// "C5:1 E5:0.5 G5:0.5 -:1": pitch (letter, optional # or b, octave) or "-" for a rest, then the
// length in beats; notes follow one another from `startBeat`.
std::vector<Note> melody(std::string_view text, double startBeat = 0);

// MIDI notes of a chord symbol such as "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4", "Bdim", with the
// root in `octave`.
std::vector<double> chordTones(std::string_view symbol, int octave);

// "C:4 Am:4 F:2 G:2": each chord held for its beats, all tones together.
std::vector<Note> heldChords(std::string_view progression, int octave, float velocity = 0.6f);
// The same progression broken into tones: `pattern` indexes the chord tones (wrapping upwards an
// octave), one every `stepBeats`.
std::vector<Note> arpeggio(std::string_view progression, int octave, double stepBeats,
                           const std::vector<int>& pattern, float velocity = 0.7f);
// Roots (and fifths where `pattern` says 'f') in `octave`; `pattern` has one character per step:
// 'r' root, 'f' fifth, 'o' octave, '.' rest.
std::vector<Note> bassLine(std::string_view progression, int octave, double stepBeats,
                           std::string_view pattern);
// One character per step repeated over `beats`: 'x' a full hit, 'o' a soft one, '.' nothing.
std::vector<Note> rhythm(std::string_view pattern, double stepBeats, double beats);

struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 0.5f;
    float pan = 0.0f;        // -1 left .. 1 right
    float reverbSend = 0.2f; // how much of the part goes through the room
};

struct Song {
    double bpm = 120;
    int beats = 64; // the loop length
    std::vector<Part> parts;
};

double beatSeconds(double bpm);
// Exactly round(beats × 60 / bpm × rate) samples; the last sample leads smoothly into the first.
Stereo renderLoop(const Song& song);
// A short phrase for an effect: mono, not looped, rings out to the end.
Signal renderPhrase(const Instrument& instrument, const std::vector<Note>& notes, double bpm);

} // namespace soundgen
