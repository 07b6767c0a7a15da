// One recipe per game effect, in the order of the game's sound ids.
#include "../Envelope.h"
#include "../Filter.h"
#include "../Gestures.h"
#include "../Instruments.h"
#include "../Oscillator.h"
#include "../Recipes.h"
#include "../Space.h"
#include "../Voice.h"

namespace soundgen {
namespace {

// Gives MIDI note numbers, not frequencies, because arpeggioOf converts them itself; single notes
// passed straight to an instrument use hz() instead.
std::vector<double> notes(std::initializer_list<std::string_view> names) {
    std::vector<double> out;
    for (std::string_view name : names)
        out.push_back(pitch(name));
    return out;
}

// The reverb's `keepLength` stays false, so the result is longer than `dry` by the ring time.
// Layers mixed in after this call stay dry.
Signal withRoom(Signal dry, float wet = 0.25f, double seconds = 0.8) {
    return reverb(dry, wet, seconds);
}

Signal layerShow() {
    Signal out = whoosh(600.0, 3000.0, 0.22);
    // The pop runs from 0.16 to 0.25 s, past the end of the 0.22 s whoosh, and mixInto grows the
    // buffer to hold it.
    mixInto(out, pop(500.0, 1100.0, 0.09), 0.16, 0.7f);
    return out;
}

Signal roastStart() {
    Signal out = sizzle(0.9);
    // Shaped before the thud is added: the envelope starts at zero and would swallow a hit placed
    // at time 0.
    applyShape(out, {{0.0, 0.0f}, {0.15, 1.0f}, {0.6, 0.8f}, {0.9, 0.0f}});
    mixInto(out, thud(120.0, 0.15), 0.0, 0.8f);
    return out;
}

Signal roastDone() {
    Signal out = arpeggioOf(notes({"E6", "A6"}), 0.1, 0.7, ding);
    Signal tail = sizzle(0.5, 43);
    applyShape(tail, {{0.0, 0.4f}, {0.5, 0.0f}});
    mixInto(out, tail, 0.0, 0.5f);
    return withRoom(out);
}

Signal roastBurnt() {
    Signal out = buzz(180.0, 0.22);
    // The lower buzz starts exactly where the first one ends. The smoke below outlasts both, to
    // 0.85 s against 0.57 s.
    mixInto(out, buzz(130.0, 0.35), 0.22);
    Signal smoke = hiss(0.8, 47);
    applyShape(smoke, {{0.0, 0.0f}, {0.1, 0.6f}, {0.8, 0.0f}});
    mixInto(out, smoke, 0.05, 0.5f);
    return out;
}

Signal clickFood() {
    Signal out = woodBlock(900.0);
    mixInto(out, click(2200.0, 0.02), 0.0, 0.4f);
    return out;
}

Signal clickFoodError() {
    Signal out = buzz(220.0, 0.11);
    // The first buzz lasts 0.11 s, so starting at 0.14 leaves 30 ms of silence and the ear hears
    // two separate refusals.
    mixInto(out, buzz(165.0, 0.16), 0.14);
    return out;
}

Signal trash() {
    Signal out = thud(80.0, 0.25);
    Signal clank = coin(700.0, 0.3);
    // Takes the shine off the coin: its top partial lies at 700 × 5.6 = 3920 Hz, above the cutoff,
    // while the next one down, at 2751 Hz, stays below it.
    lowpass(clank, 3000.0);
    mixInto(out, clank, 0.03, 0.6f);
    Signal rattle = crackle(0.25, 120.0, 53);
    bandpass(rattle, 1800.0, 1.0);
    mixInto(out, rattle, 0.04, 0.7f);
    return out;
}

Signal moveFood() {
    Signal out = whoosh(900.0, 2800.0, 0.16, 59);
    mixInto(out, pop(700.0, 1300.0, 0.06), 0.0, 0.6f);
    return out;
}

Signal drinksMake() {
    // A small pump motor under a stream of liquid.
    Signal motor = tone(Wave::Saw, glide(70.0, 110.0, 0.2), 1.1);
    lowpass(motor, 500.0);
    applyTremolo(motor, 18.0, 0.3f);
    Signal pour = noise(1.1, 61);
    // The vibrato curve moves the filter's centre, not a pitch: about 1050 to 1750 Hz, nine times
    // a second, which makes the noise gurgle like a poured drink.
    filter(pour, FilterKind::Bandpass, vibrato(steady(1400.0), 9.0, 0.25), 1.5);
    mixInto(motor, pour, 0.0, 0.8f);
    mixInto(motor, bubbles(1.0, 14.0, 67), 0.1, 0.4f);
    // The bubbles end at 0.1 + 1.0 = 1.1 s, just as the motor and the pour do, so one envelope
    // over the finished mix fades the three together.
    return applyShape(motor, {{0.0, 0.0f}, {0.06, 1.0f}, {0.9, 0.9f}, {1.1, 0.0f}});
}

Signal drinksDone() {
    Signal out = bubbles(0.25, 30.0, 71);
    // The bell enters at 0.18 s, before the 0.25 s of bubbles is over, so the two overlap without
    // a gap.
    mixInto(out, ding(hz("B6"), 0.6), 0.18, 0.8f);
    return withRoom(out);
}

Signal moneyGet() {
    // Cash register: the drawer's click, then the bright bell.
    Signal out = click(900.0, 0.04);
    mixInto(out, thud(160.0, 0.1), 0.0, 0.5f);
    // Both bells are struck together; the upper one is quieter and rings 0.1 s less, so the lower
    // note is left at the end.
    Signal chord = mixed(ding(hz("E7"), 0.8), ding(hz("B7"), 0.7), 0.0, 0.6f);
    mixInto(out, chord, 0.06, 0.9f);
    mixInto(out, coin(3100.0, 0.3), 0.1, 0.5f);
    return withRoom(out, 0.2f);
}

Signal moneyMove() {
    Signal out;
    // The loop below runs to a fixed 5, so its bound has to change along with this list. Coins
    // start 0.06 s apart and last 0.18 s, so up to three sound at once.
    const double tones[] = {2300.0, 2700.0, 3100.0, 3500.0, 3900.0};
    for (int i = 0; i < 5; ++i)
        mixInto(out, coin(tones[i], 0.18), 0.06 * i, 0.7f);
    return out;
}

// Plays the same notes on two instruments with one `step`, so each pluck lands on its glockenspiel
// note and only adds attack. The room is already applied to the result.
Signal combo(std::initializer_list<std::string_view> names, double step) {
    Signal out = arpeggioOf(notes(names), step, 0.45, glockenspiel);
    mixInto(out, arpeggioOf(notes(names), step, 0.3, pluck), 0.0, 0.4f);
    return withRoom(out);
}

Signal combo2() {
    Signal out = combo({"E6", "G#6", "B6", "E7", "G#7"}, 0.06);
    // Added after combo() has applied the room, so the sparkle stays dry and close in front of the
    // ringing notes.
    mixInto(out, sparkle(0.6, 3000.0, 6000.0, 10, 73), 0.25, 0.5f);
    return out;
}

Signal peopleNeedOk() {
    Signal out = coin(2900.0, 0.4);
    mixInto(out, coin(3700.0, 0.35), 0.05, 0.7f);
    return out;
}

Signal ovenMake() {
    // Gas catching: a soft whump, then the burner's roar settles.
    Signal out = whoosh(200.0, 900.0, 0.3, 79);
    mixInto(out, thud(70.0, 0.3), 0.05, 0.9f);
    Signal burner = rumble(0.7, 83);
    // The rumble arrives with a peak of 1. This shape and the gain of 0.6 below bring it to about
    // 0.3 at most, under the whoosh and the thud.
    applyShape(burner, {{0.0, 0.0f}, {0.1, 0.5f}, {0.7, 0.0f}});
    mixInto(out, burner, 0.1, 0.6f);
    return out;
}

Signal ovenDone() {
    return withRoom(ding(hz("A5"), 1.3), 0.2f);
}

Signal machineStart() {
    Signal out = click(1200.0, 0.03);
    // The pitch reaches 420 Hz at 0.5 s and holds there, so the fade from 0.5 to 0.7 s happens at
    // a steady note.
    Signal whine = tone(Wave::Saw, glide(90.0, 420.0, 0.5), 0.7);
    lowpass(whine, 2000.0);
    applyShape(whine, {{0.0, 0.0f}, {0.1, 0.6f}, {0.5, 0.6f}, {0.7, 0.0f}});
    mixInto(out, whine, 0.02, 0.8f);
    return out;
}

Signal machineDone() {
    return withRoom(arpeggioOf(notes({"G5", "C6"}), 0.22, 0.8, ding));
}

Signal peopleNeedDish() {
    Signal out = pop(600.0, 900.0, 0.08);
    mixInto(out, pop(800.0, 1250.0, 0.1), 0.1);
    return out;
}

Signal teachCircle() {
    Signal out = arpeggioOf(notes({"C6", "E6", "G6", "C7", "E7"}), 0.05, 0.4, glockenspiel);
    mixInto(out, whoosh(2000.0, 7000.0, 0.4, 89), 0.0, 0.15f);
    return withRoom(out, 0.35f, 1.0);
}

Signal overLost() {
    // A sad trombone: four falling notes, the last one sagging.
    Signal out;
    const char* steps[] = {"G4", "F#4", "F4"};
    for (int i = 0; i < 3; ++i)
        mixInto(out, brass(hz(steps[i]), 0.3), 0.35 * i);
    // An instrument takes one fixed pitch for a note, so the sagging note is built from a tone
    // whose curve slides from E4 to D4. It enters at 1.05 s, which is 3 × 0.35, the next step of
    // the same rhythm.
    Signal last = tone(Wave::Saw, vibrato(glide(hz("E4"), hz("D4"), 0.8), 6.0, 0.02), 0.9);
    lowpass(last, 1500.0);
    applyAdsr(last, {0.03, 0.2, 0.8f, 0.3});
    mixInto(out, last, 1.05);
    return withRoom(out, 0.2f);
}

Signal overWin() {
    // At 160 bpm a beat lasts 0.375 s. The phrase fills 1.99 beats, or 0.746 s, so the chord and
    // the sparkle at 0.75 s come in just as the last note's length is up. A change of tempo has to
    // move those offsets too.
    Signal out = renderPhrase(brass, melody("G4:0.33 C5:0.33 E5:0.33 G5:1"), 160);
    Signal chord = renderPhrase(brass, heldChords("C:1.5", 4), 160);
    mixInto(out, chord, 0.75, 0.5f);
    mixInto(out, sparkle(0.7, 2500.0, 5000.0, 8, 97), 0.75, 0.3f);
    return withRoom(out, 0.25f, 1.2);
}

Signal buttonSound() {
    Signal out = click(1500.0, 0.045);
    mixInto(out, pop(900.0, 1400.0, 0.04), 0.0, 0.5f);
    return out;
}

Signal btnLevel() {
    Signal out = woodBlock(1300.0);
    mixInto(out, woodBlock(1750.0), 0.05, 0.7f);
    return out;
}

Signal upGoods() {
    // The narrower pulse needs the overload that takes a curve, since the plain-frequency one has
    // no pulse width. The pitch climbs two octaves in 0.35 s, and the chimes enter at 0.3 s,
    // before it fades.
    Signal rise = tone(Wave::Square, glide(300.0, 1200.0, 0.35), 0.4, 0.3);
    lowpass(rise, 2500.0);
    applyShape(rise, {{0.0, 0.0f}, {0.03, 0.5f}, {0.35, 0.5f}, {0.4, 0.0f}});
    Signal out = rise;
    mixInto(out, arpeggioOf(notes({"C6", "E6", "G6", "C7"}), 0.07, 0.5, glockenspiel), 0.3);
    return withRoom(out, 0.25f);
}

Signal needShow() {
    return pop(450.0, 1100.0, 0.1);
}

Signal getKey() {
    Signal out;
    // Coins alternate between 3300 and 3700 Hz like keys swinging on a ring. They start every 0.05
    // s up to 0.15, so the bells at 0.2 s fall on the next step.
    for (int i = 0; i < 4; ++i)
        mixInto(out, coin(3300.0 + 400.0 * (i % 2), 0.15), 0.05 * i, 0.5f);
    mixInto(out, arpeggioOf(notes({"G6", "B6", "D7", "G7"}), 0.08, 0.8, bell), 0.2, 0.6f);
    return withRoom(out, 0.3f, 1.2);
}

Signal upLevel() {
    Signal out = sparkle(0.8, 2500.0, 7000.0, 16, 101);
    mixInto(out, whoosh(1500.0, 6000.0, 0.5, 103), 0.0, 0.2f);
    return withRoom(out, 0.3f);
}

Signal boxOpen() {
    // A lid pops, then the restaurant's new level is announced with a rising chord.
    Signal out = pop(200.0, 600.0, 0.08);
    mixInto(out, thud(110.0, 0.15), 0.0, 0.5f);
    mixInto(out, arpeggioOf(notes({"C5", "E5", "G5", "C6"}), 0.08, 0.9, bell), 0.12, 0.6f);
    // Two beats at 120 bpm make a one-second chord. It enters at 0.3 s, under the bells, whose
    // last note starts at 0.12 + 3 × 0.08 = 0.36 s.
    mixInto(out, renderPhrase(pad, heldChords("C:2", 4), 120), 0.3, 0.35f);
    return withRoom(out, 0.3f, 1.2);
}

Signal candiesOne() {
    return mixed(pop(1200.0, 2000.0, 0.06), glockenspiel(hz("E7"), 0.3), 0.03, 0.5f);
}

Signal boxOpenAward() {
    Signal out = arpeggioOf(notes({"C6", "D6", "E6", "G6", "A6", "C7", "E7"}), 0.05, 0.6, glockenspiel);
    mixInto(out, sparkle(0.6, 3000.0, 7000.0, 10, 107), 0.35, 0.4f);
    return withRoom(out, 0.3f);
}

Signal candiesAll() {
    Random random(109);
    Signal out;
    for (int i = 0; i < 12; ++i) {
        // The jitter of at most 0.02 s is smaller than the 0.06 s step, so the pops stay in order
        // but sound uneven.
        double at = 0.06 * i + random.between(0.0, 0.02);
        double base = random.between(1000.0, 1600.0);
        mixInto(out, pop(base, base * 1.6, 0.05), at, 0.6f);
        // This is the only draw in the statement, so the order in which arguments are evaluated
        // cannot change the random sequence.
        mixInto(out, glockenspiel(random.between(2000.0, 4000.0), 0.2), at + 0.01, 0.3f);
    }
    return withRoom(out);
}

Signal cgQuestion() {
    // Only the sine has vibrato; the triangle below glides straight. Around 700 Hz the sine swings
    // by some 21 Hz, so the two move against each other and the tone feels alive.
    Signal out = tone(Wave::Sine, vibrato(glide(350.0, 700.0, 0.35), 7.0, 0.03), 0.45);
    mixInto(out, tone(Wave::Triangle, glide(350.0, 700.0, 0.35), 0.45), 0.0, 0.3f);
    return applyAdsr(out, {0.02, 0.1, 0.8f, 0.12});
}

Signal cgAerolite() {
    // Falling from the sky: a whistle that drops, and the rush of air around it.
    Signal out = tone(Wave::Sine, glide(2200.0, 280.0, 1.3), 1.4);
    // The level grows from 0.6 to 0.8 while the pitch drops, so the object seems to come nearer as
    // it falls.
    applyShape(out, {{0.0, 0.0f}, {0.2, 0.6f}, {1.2, 0.8f}, {1.4, 0.0f}});
    Signal air = whoosh(800.0, 3500.0, 1.4, 113);
    mixInto(out, air, 0.0, 0.6f);
    return out;
}

Signal cgWa() {
    // The values follow the field order of VoiceSpec: pitch, vowel points, seconds, formant scale,
    // breath, growl, seed. Reordering that struct would change their meaning here. Gliding from U
    // to A within 0.08 s is what makes the "w" of "wa".
    return voice(
        {glide(260.0, 420.0, 0.25), {{0.0, vowels::U}, {0.08, vowels::A}}, 0.45, 1.1, 0.06f, 0.0f, 127});
}

Signal cgScare() {
    // A stab of clashing tones, trembling, over a low hit.
    Signal out;
    // Two pairs a semitone apart, C5 with C#5 and F#5 with G5, give the harsh beating; C5 and C#5
    // alone differ by about 31 Hz.
    for (const char* name : {"C5", "C#5", "F#5", "G5"}) {
        Signal string = tone(Wave::Saw, hz(name), 0.9);
        lowpass(string, 3000.0);
        applyTremolo(string, 12.0, 0.5f);
        applyAdsr(string, {0.005, 0.2, 0.6f, 0.4});
        mixInto(out, string, 0.0, 0.3f);
    }
    mixInto(out, thud(60.0, 0.4), 0.0, 0.9f);
    return withRoom(out, 0.3f, 1.2);
}

Signal cgBooming() {
    Signal out = rumble(1.6, 131);
    applyShape(out, {{0.0, 0.0f}, {0.7, 1.0f}, {1.1, 0.8f}, {1.6, 0.0f}});
    // Mixed in after the swell has been shaped, so the hit keeps its own attack. It spans 0.6 to
    // 1.2 s, around the rumble's loudest point at 0.7 s.
    mixInto(out, thud(45.0, 0.6), 0.6, 0.6f);
    return out;
}

Signal cgBoom() {
    Signal blast = noise(1.3, 137);
    // The cutoff closes evenly in pitch, passing about 894 Hz at 0.4 s, so the blast starts bright
    // and turns into a dull roar.
    filter(blast, FilterKind::Lowpass, glide(4000.0, 200.0, 0.8), 0.8);
    applyPercussive(blast, 0.003, 0.3);
    Signal out = thud(50.0, 0.8);
    mixInto(out, blast, 0.0, 0.9f);
    return withRoom(out, 0.25f, 1.5);
}

Signal cgBoxShow() {
    Signal out = whoosh(400.0, 5000.0, 0.35, 139);
    // The bell and the sparkle begin at 0.3 s, while the whoosh still has 0.05 s to go, so the
    // reveal grows out of the sweep.
    mixInto(out, bell(hz("E6"), 0.5), 0.3, 0.6f);
    mixInto(out, sparkle(0.5, 3000.0, 6500.0, 6, 149), 0.3, 0.3f);
    return withRoom(out, 0.3f);
}

Signal cgBoxJump() {
    return boing(180.0, 0.5);
}

Signal cgPleasantly() {
    Signal out = arpeggioOf(notes({"C5", "E5", "G5", "C6", "E6", "G6", "C7"}), 0.07, 0.9, pluck);
    // The run's last note starts at 6 × 0.07 = 0.42 s, so the chimes at 0.5 s answer it roughly
    // one step later.
    mixInto(out, arpeggioOf(notes({"G6", "C7"}), 0.12, 0.8, glockenspiel), 0.5, 0.4f);
    return withRoom(out, 0.3f, 1.2);
}

Signal cgBoxOpen() {
    // A wooden lid creaks, opens with a pop, and something shines inside.
    Signal creak = tone(Wave::Saw, vibrato(glide(170.0, 260.0, 0.35), 23.0, 0.08), 0.35);
    // A narrow band at 900 Hz lets through one or two harmonics at a time: near the fifth at 170
    // Hz, between the third and fourth at 260 Hz. The sliding pitch moves them through the band,
    // which gives the creak.
    bandpass(creak, 900.0, 3.0);
    applyShape(creak, {{0.0, 0.0f}, {0.05, 0.7f}, {0.3, 0.7f}, {0.35, 0.0f}});
    Signal out = creak;
    mixInto(out, pop(300.0, 800.0, 0.08), 0.33, 0.8f);
    mixInto(out, sparkle(0.6, 3000.0, 7000.0, 9, 151), 0.38, 0.45f);
    return withRoom(out, 0.3f);
}

Signal kitchenCoffee() {
    // The machine gurgles, then lets off steam.
    Signal out = bubbles(0.8, 35.0, 157);
    // Filtered before the steam is added: the hiss lies above 5000 Hz and this cutoff would all
    // but remove it.
    lowpass(out, 1500.0);
    Signal steam = hiss(0.8, 163);
    applyShape(steam, {{0.0, 0.0f}, {0.2, 0.7f}, {0.6, 0.5f}, {0.8, 0.0f}});
    mixInto(out, steam, 0.5, 0.6f);
    return out;
}

Signal kitchenIce() {
    Random random(167);
    Signal out;
    for (int i = 0; i < 6; ++i) {
        Signal cube = coin(random.between(2800.0, 4800.0), 0.12);
        highpass(cube, 1500.0);
        // One draw per statement (argument order differs between processors).
        float level = static_cast<float>(random.between(0.4, 1.0));
        // Drawn last, after pitch and level. Changing the order of the draws would change each
        // cube's sound even with the same seed. Starts lie 0.04 to 0.10 s apart.
        double at = 0.02 + 0.07 * i + random.between(0.0, 0.03);
        mixInto(out, cube, at, level);
    }
    return out;
}

Signal foodBurnt() {
    Signal out = hiss(1.0, 173);
    mixInto(out, sizzle(1.0, 179), 0.0, 0.6f);
    // One envelope covers hiss and sizzle together; the sigh joins afterwards so that its own
    // envelope is not bent by this one.
    applyShape(out, {{0.0, 0.0f}, {0.05, 1.0f}, {0.6, 0.5f}, {1.0, 0.0f}});
    Signal sigh = tone(Wave::Triangle, glide(300.0, 120.0, 0.5), 0.5);
    applyAdsr(sigh, {0.01, 0.1, 0.7f, 0.2});
    mixInto(out, sigh, 0.15, 0.7f);
    return out;
}

Signal kitchenOpen() {
    // A shutter rolls up; the shop bell over the door rings twice.
    Signal shutter = crackle(0.45, 400.0, 181);
    bandpass(shutter, 1200.0, 0.8);
    applyShape(shutter, {{0.0, 0.0f}, {0.05, 0.7f}, {0.4, 0.7f}, {0.45, 0.0f}});
    Signal out = shutter;
    // The first ring falls exactly where the shutter's envelope reaches zero; the second follows
    // 0.15 s later on a lower note.
    mixInto(out, ding(hz("A6"), 0.6), 0.45, 0.7f);
    mixInto(out, ding(hz("F#6"), 0.8), 0.6, 0.7f);
    return withRoom(out, 0.2f);
}

Signal mapTrain() {
    // A steam whistle (a chord of breathy pipes) over the chugging wheels.
    Signal out;
    for (const char* name : {"A4", "C#5", "E5"}) {
        Signal pipe = tone(Wave::Saw, hz(name), 0.9);
        // Centred on the second harmonic, 880 Hz for A4, so each pipe sounds thin and overblown
        // rather than like a full saw.
        bandpass(pipe, hz(name) * 2, 2.0);
        mixInto(out, pipe, 0.0, 0.5f);
    }
    Signal steam = noise(0.9, 191);
    bandpass(steam, 2500.0, 1.0);
    mixInto(out, steam, 0.0, 0.25f);
    // Applied before the wheels are mixed in: whistle and steam swell and fade as one, while the
    // chugs keep their own shapes and carry on after it.
    applyAdsr(out, {0.08, 0.1, 0.9f, 0.25});
    for (int i = 0; i < 6; ++i) {
        Signal chug = whoosh(300.0, 900.0, 0.12, 193 + i);
        // Chugs alternate strong and weak. The first starts at 0.8 s, under the last 0.1 s of the
        // whistle, and the sixth at 1.45 s. The seed changes with `i`, so no puff repeats
        // another's noise.
        mixInto(out, chug, 0.8 + 0.13 * i, i % 2 ? 0.4f : 0.7f);
    }
    return withRoom(out, 0.2f);
}

Signal quickChops() {
    Signal out = chop(197);
    // Each chop has its own seed, which alters only the noise of the blade; the board and the thud
    // stay the same, so it sounds like one knife on one board.
    mixInto(out, chop(199), 0.13, 0.9f);
    mixInto(out, chop(211), 0.26, 1.0f);
    return out;
}

Signal handBell() {
    Signal out = ding(hz("C7"), 1.0);
    mixInto(out, ding(hz("G6"), 1.0), 0.18, 0.8f);
    mixInto(out, ding(hz("C7"), 1.0), 0.36, 0.6f);
    return withRoom(out, 0.25f, 1.0);
}

Signal slap() {
    Signal out = chop(223);
    mixInto(out, thud(110.0, 0.15), 0.0, 0.9f);
    return out;
}

Signal petEat() {
    Signal out;
    for (int i = 0; i < 4; ++i) {
        Signal munch = crackle(0.09, 700.0, 227 + i);
        bandpass(munch, 1800.0, 0.9);
        applyShape(munch, {{0.0, 0.0f}, {0.01, 1.0f}, {0.09, 0.0f}});
        // Bites start 0.14 s apart and last 0.09 s, which leaves 0.05 s of silence between them
        // and keeps the chewing distinct.
        mixInto(out, munch, 0.14 * i, 0.8f);
        mixInto(out, thud(200.0, 0.05), 0.14 * i, 0.3f);
    }
    return out;
}

Signal magicFoods() {
    Signal out = arpeggioOf(notes({"A5", "C#6", "E6", "A6", "C#7", "E7"}), 0.06, 0.8, bell);
    mixInto(out, sparkle(0.8, 3500.0, 8000.0, 14, 229), 0.1, 0.4f);
    mixInto(out, whoosh(1000.0, 6000.0, 0.6, 233), 0.0, 0.2f);
    return withRoom(out, 0.35f, 1.3);
}

Signal swish() {
    return whoosh(1500.0, 6000.0, 0.18, 239);
}

Signal petAngry() {
    Signal out = tone(Wave::Saw, vibrato(glide(150.0, 120.0, 0.5), 9.0, 0.05), 0.6);
    lowpass(out, 900.0, 1.5);
    // At 28 Hz the tremolo is too fast to hear as separate pulses and comes across as the
    // roughness of a growl.
    applyTremolo(out, 28.0, 0.6f);
    return applyAdsr(out, {0.05, 0.1, 0.8f, 0.2});
}

Signal cookRice() {
    // The pot's lid clinks shut and the water starts to bubble.
    Signal out = coin(1500.0, 0.25);
    mixInto(out, thud(150.0, 0.1), 0.0, 0.5f);
    Signal boil = bubbles(0.8, 60.0, 241);
    lowpass(boil, 1800.0);
    Signal simmer = noise(0.8, 243);
    bandpass(simmer, 500.0, 0.8);
    mixInto(boil, simmer, 0.0, 0.15f);
    // Shaped once the simmer is mixed in, so both rise together. Placed at 0.15 s, the boil is
    // loudest at 0.55 s, after the lid's clink.
    applyShape(boil, {{0.0, 0.0f}, {0.4, 1.0f}, {0.8, 0.0f}});
    mixInto(out, boil, 0.15, 0.8f);
    return out;
}

Signal gameEnd() {
    // Closing time: three falling bells.
    Signal out = arpeggioOf(notes({"G5", "E5", "C5"}), 0.3, 1.4, bell);
    // The pad enters at 0.6 s together with the third bell, C5, so the last note lands on its own
    // chord. Two beats at 100 bpm hold it for 1.2 s.
    mixInto(out, renderPhrase(pad, heldChords("C:2", 4), 100), 0.6, 0.25f);
    return withRoom(out, 0.3f, 1.5);
}

} // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. makeEffects picks entries by index: part 1 of 3 renders entries 1, 4, 7 and so on. Names
// must be unique, because each becomes an output file name and a duplicate would overwrite the
// earlier sound. The level is the peak before makeEffects turns down effects whose loudest stretch
// exceeds its limit.
const std::vector<EffectRecipe>& effectRecipes() {
    static const std::vector<EffectRecipe> recipes = {
        {"LayerShow", 0.55f, layerShow},
        {"KaoRouStart", 0.5f, roastStart},
        {"KaoRouOk", 0.6f, roastDone},
        {"KaoRouBad", 0.55f, roastBurnt},
        {"ClickFood", 0.55f, clickFood},
        {"ClickFoodError", 0.5f, clickFoodError},
        {"Trash", 0.6f, trash},
        {"MoveFood", 0.5f, moveFood},
        {"DrinksMake", 0.5f, drinksMake},
        {"DrinksOk", 0.6f, drinksDone},
        {"MoneyGet", 0.65f, moneyGet},
        {"MoneyMove", 0.5f, moneyMove},
        {"Combo_0", 0.6f,
         [] {
             // `make` is a plain function pointer without parameters, so a recipe that needs
             // arguments is wrapped in a lambda, which must not capture anything.
             return combo({"C6", "E6", "G6"}, 0.07);
         }},
        {"Combo_1", 0.65f,
         [] {
             // Higher combos add a note and shorten the step a little: 3 notes at 0.07 s, 4 at
             // 0.065 and 5 at 0.06 in combo2.
             return combo({"D6", "F#6", "A6", "D7"}, 0.065);
         }},
        {"Combo_2", 0.7f, combo2},
        {"PeopleNeedOk", 0.55f, peopleNeedOk},
        {"OvenMake", 0.6f, ovenMake},
        {"OvenOk", 0.6f, ovenDone},
        {"MachineStart", 0.5f, machineStart},
        {"MachineOk", 0.6f, machineDone},
        {"PeopleNeedDish", 0.5f, peopleNeedDish},
        {"TeachCircle", 0.55f, teachCircle},
        {"OverLost", 0.65f, overLost},
        {"OverWin", 0.7f, overWin},
        {"ButtonSound", 0.55f, buttonSound},
        {"BtnLevel", 0.5f, btnLevel},
        {"UpGoods", 0.65f, upGoods},
        {"NeedShow", 0.5f, needShow},
        {"GetKey", 0.6f, getKey},
        {"UpLevel", 0.55f, upLevel},
        {"BoxOpen", 0.7f, boxOpen},
        {"CandiesOne", 0.5f, candiesOne},
        {"BoxOpenAward", 0.65f, boxOpenAward},
        {"CandiesAll", 0.6f, candiesAll},
        {"Cg_Question", 0.55f, cgQuestion},
        {"Cg_Aerolite", 0.65f, cgAerolite},
        {"Cg_Wa", 0.65f, cgWa},
        {"Cg_Scare", 0.7f, cgScare},
        {"Cg_Booming", 0.75f, cgBooming},
        {"Cg_Boom", 0.8f, cgBoom},
        {"Cg_BoxShow", 0.6f, cgBoxShow},
        {"Cg_BoxJump", 0.6f, cgBoxJump},
        {"Cg_Pleasantly", 0.6f, cgPleasantly},
        {"Cg_BoxOpen", 0.6f, cgBoxOpen},
        {"Kitchen_Coffee", 0.55f, kitchenCoffee},
        {"Kitchen_Ice", 0.5f, kitchenIce},
        {"FoodIce_Bad", 0.6f, foodBurnt},
        {"Kitchen_Open", 0.6f, kitchenOpen},
        {"Map_Train", 0.6f, mapTrain},
        {"QieCai", 0.6f, quickChops},
        {"Lingdang", 0.6f, handBell},
        {"QiePai", 0.6f, slap},
        {"PetEat", 0.55f, petEat},
        {"MagicFoods", 0.6f, magicFoods},
        {"QieCaiDuan", 0.55f, [] { return chop(251); }},
        {"QieCaiXiu", 0.5f, swish},
        {"PetAngry", 0.6f, petAngry},
        {"ZhuFan", 0.55f, cookRice},
        {"GameEnd", 0.65f, gameEnd},
    };
    return recipes;
}

} // namespace soundgen
