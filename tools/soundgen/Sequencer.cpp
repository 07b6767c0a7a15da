/*
 * Turns short text scores into notes and plays notes into audio. Notes are timed in beats and
 * pitched as MIDI numbers; beats become seconds only when rendering. renderLoop() wraps whatever
 * runs past the end back to the start, while renderPhrase() lets the last notes ring out. Pitches,
 * chords and lengths that cannot be read throw rather than being skipped.
 */
#include "Sequencer.h"

#include "Oscillator.h"
#include "Space.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

// The words are views into text, so text must outlive them.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        // Trailing spaces would otherwise add an empty word.
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

double number(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1x" and an empty length both fail.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number: " + std::string(text));
    return value;
}

// Semitones above C of a note letter with its accidental; `used` tells how many characters it took.
int pitchClass(std::string_view text, size_t& used) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.at(0))));
    if (letter < 'A' || letter > 'G')
        throw std::invalid_argument("not a note: " + std::string(text));
    // Cb gives -1 and B# gives 12, left unwrapped so that pitch() lands in the right neighbouring
    // octave: Cb4 is 59.
    int semitone = kLetters[letter - 'A'];
    used = 1;
    if (text.size() > 1 && text[1] == '#')
        ++semitone, used = 2;
    if (text.size() > 1 && text[1] == 'b')
        --semitone, used = 2;
    return semitone;
}

// Splits "name:length".
std::pair<std::string_view, double> nameAndLength(std::string_view word) {
    size_t colon = word.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("missing length: " + std::string(word));
    return {word.substr(0, colon), number(word.substr(colon + 1))};
}

// A chord placed in time: beat is its start, beats its length, and tones are MIDI numbers with the
// root first, as bassLine() expects.
struct Chord {
    double beat;
    double beats;
    std::vector<double> tones;
};

std::vector<Chord> chordsOf(std::string_view progression, int octave) {
    std::vector<Chord> out;
    double beat = 0;
    for (std::string_view word : words(progression)) {
        auto [symbol, beats] = nameAndLength(word);
        out.push_back({beat, beats, chordTones(symbol, octave)});
        beat += beats;
    }
    return out;
}

} // namespace

double pitch(std::string_view name) {
    size_t used = 0;
    int semitone = pitchClass(name, used);
    int octave = static_cast<int>(number(name.substr(used)));
    // C4 is 60 and A4 is 12 * 5 + 9 = 69, the note midiToHz() tunes to 440 Hz.
    return 12.0 * (octave + 1) + semitone;
}

double hz(std::string_view name) {
    return midiToHz(pitch(name));
}

std::vector<Note> melody(std::string_view text, double startBeat) {
    std::vector<Note> out;
    double beat = startBeat;
    for (std::string_view word : words(text)) {
        auto [name, beats] = nameAndLength(word);
        if (name != "-")
            out.push_back({beat, beats, pitch(name), 0.8f});
        // Rests advance the time as well: "C4:1 -:0.5 E4:1" from beat 0 puts E4 at 1.5.
        beat += beats;
    }
    return out;
}

std::vector<double> chordTones(std::string_view symbol, int octave) {
    size_t used = 0;
    double root = 12.0 * (octave + 1) + pitchClass(symbol, used);
    // Whatever pitchClass() did not take is the quality: Bbm7 splits into Bb and m7. Am in octave
    // 3 gives 57, 60 and 64.
    std::string_view quality = symbol.substr(used);
    std::vector<int> steps;
    if (quality.empty())
        steps = {0, 4, 7};
    else if (quality == "m")
        steps = {0, 3, 7};
    else if (quality == "7")
        steps = {0, 4, 7, 10};
    else if (quality == "maj7")
        steps = {0, 4, 7, 11};
    else if (quality == "m7")
        steps = {0, 3, 7, 10};
    else if (quality == "sus4")
        steps = {0, 5, 7};
    else if (quality == "dim")
        steps = {0, 3, 6};
    else if (quality == "6")
        steps = {0, 4, 7, 9};
    else
        throw std::invalid_argument("unknown chord: " + std::string(symbol));
    std::vector<double> tones;
    for (int step : steps)
        tones.push_back(root + step);
    return tones;
}

std::vector<Note> heldChords(std::string_view progression, int octave, float velocity) {
    std::vector<Note> out;
    for (const Chord& chord : chordsOf(progression, octave))
        for (double tone : chord.tones)
            out.push_back({chord.beat, chord.beats, tone, velocity});
    return out;
}

std::vector<Note> arpeggio(std::string_view progression, int octave, double stepBeats,
                           const std::vector<int>& pattern, float velocity) {
    std::vector<Note> out;
    for (const Chord& chord : chordsOf(progression, octave)) {
        // Rounding guards against quotients such as 0.3 / 0.1, which falls just below 3.
        int steps = static_cast<int>(std::lround(chord.beats / stepBeats));
        int size = static_cast<int>(chord.tones.size());
        for (int s = 0; s < steps; ++s) {
            // The pattern restarts on each chord; it must not be empty or hold negative numbers.
            int index = pattern[s % pattern.size()];
            // Indexes past the last tone go up an octave, so one pattern fits chords of three and
            // four notes: 4 on a triad is the second tone plus 12.
            double tone = chord.tones[index % size] + 12.0 * (index / size);
            out.push_back({chord.beat + s * stepBeats, stepBeats, tone, velocity});
        }
    }
    return out;
}

std::vector<Note> bassLine(std::string_view progression, int octave, double stepBeats,
                           std::string_view pattern) {
    std::vector<Note> out;
    for (const Chord& chord : chordsOf(progression, octave)) {
        int steps = static_cast<int>(std::lround(chord.beats / stepBeats));
        for (int s = 0; s < steps; ++s) {
            char c = pattern[s % pattern.size()];
            if (c == '.')
                continue;
            // f is a fifth above the root and o an octave; any other character but the rest plays
            // the root.
            double tone = chord.tones[0] + (c == 'f' ? 7.0 : c == 'o' ? 12.0 : 0.0);
            // Notes last 90% of a step, leaving a small gap before the next.
            out.push_back({chord.beat + s * stepBeats, stepBeats * 0.9, tone, 0.8f});
        }
    }
    return out;
}

std::vector<Note> rhythm(std::string_view pattern, double stepBeats, double beats) {
    std::vector<Note> out;
    int steps = static_cast<int>(std::lround(beats / stepBeats));
    for (int s = 0; s < steps; ++s) {
        char c = pattern[s % pattern.size()];
        // Other characters are silent steps. All hits carry pitch 60, so only velocity tells
        // accents from soft ones.
        if (c == 'x' || c == 'o')
            out.push_back({s * stepBeats, stepBeats, 60, c == 'x' ? 1.0f : 0.5f});
    }
    return out;
}

double beatSeconds(double bpm) {
    return 60.0 / bpm;
}

Stereo renderLoop(const Song& song) {
    size_t length = samplesFor(song.beats * beatSeconds(song.bpm));
    Stereo out{Signal(length, 0.0f), Signal(length, 0.0f)};
    Signal send(length, 0.0f);
    for (const Part& part : song.parts) {
        // Constant-power panning keeps a part equally loud wherever it sits.
        double angle = (part.pan + 1.0) * 0.25 * std::numbers::pi;
        // Pan -1 gives left 1 and right 0; the centre gives about 0.707 each.
        float left = static_cast<float>(std::cos(angle)) * part.gain;
        float right = static_cast<float>(std::sin(angle)) * part.gain;
        for (const Note& note : part.notes) {
            Signal sound = part.instrument(midiToHz(note.pitch), note.beats * beatSeconds(song.bpm));
            size_t start = samplesFor(note.beat * beatSeconds(song.bpm)) % length;
            for (size_t i = 0; i < sound.size(); ++i) {
                // In an 8 beat loop, a sound that starts at beat 7.5 and lasts one beat carries on
                // from the start until beat 0.5, so the loop joins without cutting it. length must
                // not be zero.
                size_t at = (start + i) % length;
                float s = sound[i] * note.velocity;
                out.left[at] += s * left;
                out.right[at] += s * right;
                // The send is mono and ignores pan, so the same room is later added to both sides.
                send[at] += s * part.gain * part.reverbSend;
            }
        }
    }
    Signal room = processCircular(send, [](const Signal& s) { return reverb(s, 1.0f, 1.6, true); });
    for (size_t i = 0; i < length; ++i) {
        out.left[i] += room[i];
        out.right[i] += room[i];
    }
    return out;
}

Signal renderPhrase(const Instrument& instrument, const std::vector<Note>& notes, double bpm) {
    // out starts empty and relies on mixInto to grow. There is no pan or reverb here; only
    // velocity scales the notes.
    Signal out;
    for (const Note& note : notes)
        mixInto(out, instrument(midiToHz(note.pitch), note.beats * beatSeconds(bpm)),
                note.beat * beatSeconds(bpm), note.velocity);
    return out;
}

} // namespace soundgen
