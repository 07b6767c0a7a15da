// The four music pieces, each a loop of sixteen bars.
#include "../Instruments.h"
#include "../Recipes.h"

namespace soundgen {
namespace {

// The returned instrument ignores the two numbers it is called with, so a drum hit does not vary
// with the note that triggers it. The parameter is a pointer to a function without parameters,
// which is why each hit below is a small wrapper that settles its own arguments.
Instrument drum(Signal (*hit)()) {
    return [hit](double, double) { return hit(); };
}

Signal kickHit() {
    return kick();
}
Signal snareHit() {
    return snare();
}
Signal hatHit() {
    return hat();
}
Signal shakerHit() {
    return shaker();
}
Signal tickHit() {
    return woodBlock(1500.0);
}

// Home screen and day results: an easy-going stroll in F major.
Song mapTheme() {
    // Sixteen chords of 4 beats make 64, the length given to Song and to the rhythm calls. The
    // closing C is the dominant of F, so the end leads back to the opening chord when the piece
    // loops. Pad, marimba and bass all read this string, so an edit here moves them together.
    const char* chords = "F:4 Dm:4 Bb:4 C:4 F:4 Dm:4 Bb:4 C:4 Bb:4 C:4 Am:4 Dm:4 Gm:4 C:4 F:4 C:4";
    // The literals join into one string, so the space ending a row keeps "-:1" and the next "A4:1"
    // apart. Each bar adds up to 4, as in 1 + 1 + 1.5 + 0.5; an edit must keep that sum or the
    // tune slips against the chords.
    const char* tune = "A4:1 C5:1 F5:1.5 E5:0.5  D5:2 A4:1 -:1  Bb4:1 D5:1 F5:1 E5:0.5 D5:0.5  C5:3 -:1 "
                       "A4:1 C5:1 F5:1 G5:1  A5:2 F5:1 D5:1  D5:1 F5:1 E5:1 D5:1  E5:3 -:1 "
                       "F5:1.5 D5:0.5 Bb4:2  G5:1.5 E5:0.5 C5:2  A5:1 G5:1 E5:1 C5:1  D5:2 F5:2 "
                       "G5:1 F5:1 D5:1 Bb4:1  C5:1 E5:1 G5:2  F5:2 A5:1 G5:1  E5:2 -:2";
    Song song{100, 64, {}};
    song.parts.push_back({pad, heldChords(chords, 3, 0.5f), 0.11f, 0.0f, 0.4f});
    // Eight steps of 0.5 make 4 beats, so one pass of the pattern fits one chord.
    song.parts.push_back({marimba, arpeggio(chords, 4, 0.5, {0, 1, 2, 1, 3, 1, 2, 1}), 0.22f, -0.35f, 0.2f});
    song.parts.push_back({bass, bassLine(chords, 2, 1.0, "r.fr"), 0.38f, 0.0f, 0.05f});
    song.parts.push_back({flute, melody(tune), 0.3f, 0.2f, 0.35f});
    song.parts.push_back({musicBox, melody(tune), 0.08f, 0.3f, 0.4f});
    song.parts.push_back({drum(kickHit), rhythm("x.......x.......", 0.25, 64), 0.3f, 0.0f, 0.0f});
    song.parts.push_back({drum(shakerHit), rhythm("..x...x...x..xx.", 0.25, 64), 0.08f, 0.4f, 0.1f});
    return song;
}

// The working day: bright and busy in C major.
Song dayTheme() {
    const char* chords = "C:4 G:4 Am:4 F:4 C:4 G:4 F:4 G:4 Am:4 F:4 C:4 G:4 F:4 G:4 C:4 G:4";
    // Unlike the other three tunes, this one has no rest in its last bar: four one-beat notes
    // carry it right up to the loop point.
    const char* tune = "E5:0.5 G5:0.5 C6:1 G5:0.5 E5:0.5 G5:1  D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 "
                       "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1  F5:1 A5:1 G5:1.5 -:0.5 "
                       "E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 G5:1  B5:0.5 A5:0.5 G5:1 D5:1 G5:1 "
                       "A5:1 F5:0.5 A5:0.5 C6:1 A5:1  G5:2 B5:1 D6:1 "
                       "E6:1 D6:0.5 C6:0.5 A5:2  F5:0.5 A5:0.5 C6:1 A5:1 F5:1 "
                       "G5:1 E5:0.5 G5:0.5 C6:1 G5:1  D6:1.5 B5:0.5 G5:2 "
                       "A5:0.5 G5:0.5 F5:0.5 A5:0.5 C6:2  B5:0.5 A5:0.5 G5:0.5 B5:0.5 D6:2 "
                       "C6:1 G5:1 E5:1 G5:1  D5:1 G5:1 B4:1 D5:1";
    Song song{128, 64, {}};
    song.parts.push_back({pad, heldChords(chords, 3, 0.5f), 0.08f, 0.0f, 0.3f});
    song.parts.push_back({pluck, arpeggio(chords, 4, 0.5, {0, 1, 2, 1}), 0.2f, -0.4f, 0.15f});
    song.parts.push_back({bass, bassLine(chords, 2, 0.5, "r.rfr.of"), 0.34f, 0.0f, 0.0f});
    song.parts.push_back({softLead, melody(tune), 0.16f, 0.15f, 0.25f});
    song.parts.push_back({marimba, melody(tune), 0.14f, 0.35f, 0.2f});
    // The three drum patterns share a grid of sixteen quarter-beat steps: kick on every beat,
    // snare at steps 4 and 12 (beats two and four), hat at steps 2, 6, 10 and 14, halfway between
    // beats.
    song.parts.push_back({drum(kickHit), rhythm("x...x...x...x...", 0.25, 64), 0.4f, 0.0f, 0.0f});
    song.parts.push_back({drum(snareHit), rhythm("....x.......x...", 0.25, 64), 0.18f, 0.1f, 0.15f});
    song.parts.push_back({drum(hatHit), rhythm("..x...x...x...xo", 0.25, 64), 0.09f, -0.3f, 0.05f});
    return song;
}

// A cutscene: curious and a little mysterious, in A minor.
Song cutsceneTheme() {
    const char* chords = "Am:4 F:4 C:4 E:4 Am:4 Dm:4 E:4 E7:4 F:4 G:4 C:4 Am:4 Dm:4 E:4 Am:4 E:4";
    // The tune follows the chords in its G: sharp over E, natural over C and G. Changing one of
    // those chords means checking the same bar here.
    const char* tune = "E5:1 A5:1 C6:1 B5:1  A5:2 F5:1 E5:1  G5:1 E5:1 C5:1 E5:1  G#5:3 -:1 "
                       "A5:1 C6:1 E6:1 D6:1  F6:2 D6:1 A5:1  G#5:1 B5:1 E6:1 D6:1  B5:3 -:1 "
                       "C6:1 A5:1 F5:1 A5:1  B5:1 G5:1 D5:1 G5:1  E5:1 G5:1 C6:1 E6:1  C6:2 A5:2 "
                       "D6:1 C6:1 A5:1 F5:1  E5:1 G#5:1 B5:1 D6:1  C6:2 B5:1 A5:1  G#5:2 -:2";
    Song song{84, 64, {}};
    song.parts.push_back({pad, heldChords(chords, 3, 0.5f), 0.12f, 0.0f, 0.5f});
    song.parts.push_back({pluck, arpeggio(chords, 3, 1.0, {0, 2, 1, 2}), 0.22f, -0.4f, 0.3f});
    song.parts.push_back({bass, bassLine(chords, 2, 1.0, "r.f."), 0.32f, 0.0f, 0.1f});
    song.parts.push_back({musicBox, melody(tune), 0.26f, 0.25f, 0.5f});
    // Steps last 0.5 here, not 0.25 as in the other pieces, so eight characters already fill the
    // bar.
    song.parts.push_back({drum(tickHit), rhythm("x.o.o.o.", 0.5, 64), 0.07f, 0.5f, 0.3f});
    return song;
}

// The opening story: a gentle adventure setting out, in D major.
Song storyTheme() {
    const char* chords = "D:4 A:4 Bm:4 G:4 D:4 A:4 G:4 A:4 Bm:4 G:4 D:4 A:4 G:4 A:4 D:4 A:4";
    const char* tune = "F#5:1 A5:1 D6:1.5 C#6:0.5  B5:1 A5:1 E5:2  F#5:1 B5:1 D6:1 C#6:1  B5:2 G5:2 "
                       "A5:1 F#5:1 D5:1 F#5:1  E5:1 A5:1 C#6:2  D6:1 B5:1 G5:1 B5:1  A5:3 -:1 "
                       "D6:1.5 C#6:0.5 B5:1 F#5:1  G5:1 B5:1 D6:2  F#6:1 E6:1 D6:1 A5:1  C#6:2 E6:2 "
                       "D6:1 B5:1 G5:1 E5:1  C#6:1 E6:1 A5:2  D6:2 F#5:1 A5:1  E5:2 -:2";
    Song song{108, 64, {}};
    song.parts.push_back({pad, heldChords(chords, 3, 0.5f), 0.1f, 0.0f, 0.45f});
    // Four steps of 1.0 here and eight of 0.5 in the pluck below both last 4 beats, so the two
    // patterns start together on each chord.
    song.parts.push_back({glockenspiel, arpeggio(chords, 5, 1.0, {0, 1, 2, 1}), 0.07f, 0.4f, 0.4f});
    song.parts.push_back({pluck, arpeggio(chords, 3, 0.5, {0, 2, 1, 2, 3, 2, 1, 2}), 0.17f, -0.35f, 0.25f});
    song.parts.push_back({bass, bassLine(chords, 2, 1.0, "r.f."), 0.34f, 0.0f, 0.05f});
    song.parts.push_back({flute, melody(tune), 0.3f, 0.15f, 0.4f});
    song.parts.push_back({drum(kickHit), rhythm("x.......x.......", 0.25, 64), 0.28f, 0.0f, 0.0f});
    song.parts.push_back({drum(shakerHit), rhythm("x.o.x.o.x.o.x.oo", 0.25, 64), 0.07f, 0.35f, 0.1f});
    return song;
}

} // namespace

const std::vector<MusicRecipe>& musicRecipes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries hold the functions, not finished songs, so listing the recipes composes
    // nothing.
    static const std::vector<MusicRecipe> recipes = {
        {"Bgm_Map", mapTheme},
        {"Bgm_Game", dayTheme},
        {"Bgm_Cg", cutsceneTheme},
        {"Bgm_Game2", storyTheme},
    };
    return recipes;
}

} // namespace soundgen
