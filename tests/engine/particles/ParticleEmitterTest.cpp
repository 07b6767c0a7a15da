/*
 * Checks particle effects in two halves: turning a property list into a ParticleConfig, with
 * faulty input refused, and stepping a ParticleEmitter through time. The emitter tests start from
 * one common configuration, change the few fields that matter and advance in steps of 1/60 s, so
 * expected counts, sizes and colours can be worked out by hand. Seeds are fixed, which makes each
 * run repeat. One test goes further and replays the random stream itself, pinning the order in
 * which values are drawn.
 */
#include "engine/scene/ParticleEmitter.h"
#include "engine/platform/Dictionary.h"
#include "engine/scene/ParticleConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// A short effect that stays below its pool: 60 per second for 0.5 s gives about 30 particles
// against a limit of 40. In the paired values the second number is the variance, so lives run from
// 0.8 to 1.2 s.
ParticleConfig burst() {
    ParticleConfig c;
    c.duration = 0.5f;
    c.maxParticles = 40;
    c.emissionRate = 60;
    c.life = {1.0f, 0.2f};
    c.speed = {100, 20};
    c.angle = {90, 30};
    c.gravity = Vec2(0, -200);
    c.startSize = {20, 5};
    c.endSize = {4, 0};
    c.startColor = {1, 1, 0, 1};
    c.endColor = {1, 0, 0, 0};
    return c;
}

// Returns how many updates it took, counting from 1, or -1 if the emitter was still going after
// limit steps; 600 steps are 10 s. The emitter keeps its state, so a second call carries on where
// the first ended.
int stepsUntilFinished(ParticleEmitter& emitter, int limit) {
    for (int i = 1; i <= limit; ++i) {
        emitter.update(1.0f / 60.0f, Vec2(0, 0));
        if (emitter.isFinished())
            return i;
    }
    return -1;
}

} // namespace

TEST(ParticleConfig, ReadsTheDocumentedKeys) {
    ValueMap dict = readDictionaryFromString(R"(<plist version="1.0"><dict>
        <key>format</key><string>selvarine-particles-1</string>
        <key>duration</key><real>-1</real>
        <key>maxParticles</key><integer>30</integer>
        <key>life</key><real>2</real><key>lifeVariance</key><real>0.5</real>
        <key>angle</key><real>80</real><key>angleVariance</key><real>10</real>
        <key>speed</key><real>40</real>
        <key>gravity</key><array><real>0</real><real>25</real></array>
        <key>startColor</key><array><real>1</real><real>1</real><real>1</real><real>0.8</real></array>
        <key>endSize</key><real>-1</real>
        <key>endSpin</key><real>90</real>
        <key>texture</key><string>Plist/Particle_Smoke.png</string>
        <key>blend</key><string>additive</string>
        <key>positionType</key><string>free</string>
        </dict></plist>)");
    ParticleConfigResult result = particleConfigFromDictionary(dict);
    // Fatal, since the next line dereferences the config; the parser's own message is shown on
    // failure.
    ASSERT_TRUE(result.config) << result.error;
    const ParticleConfig& c = *result.config;
    // -1 is the one negative duration accepted, meaning endless; the faulty cases below include
    // -3, which is refused.
    EXPECT_EQ(c.duration, ParticleConfig::kDurationInfinite);
    EXPECT_EQ(c.maxParticles, 30);
    EXPECT_FLOAT_EQ(c.emissionRate, 15); // defaults to a pool kept full: 30 / 2 s
    EXPECT_FLOAT_EQ(c.life.variance, 0.5f);
    EXPECT_EQ(c.gravity, Vec2(0, 25));
    EXPECT_FLOAT_EQ(c.startColor.a, 0.8f);
    // Records that the file named an end spin, which the number alone could not tell.
    EXPECT_TRUE(c.endSpinGiven);
    EXPECT_TRUE(c.additive);
    EXPECT_EQ(c.positionType, ParticlePositionType::Free);
    EXPECT_EQ(c.texture, "Plist/Particle_Smoke.png");
}

TEST(ParticleConfig, RejectsFaultyFiles) {
    // A valid beginning shared by the cases, so that each is refused for its own body and not for
    // a missing format.
    const char* head = "<plist version=\"1.0\"><dict><key>format</key><string>selvarine-particles-1</string>";
    struct Case {
        const char* body;
        const char* errorPart;
    } cases[] = {
        {"<key>lifeTime</key><real>1</real>", "unknown key"},
        {"<key>maxParticles</key><integer>0</integer>", "maxParticles"},
        {"<key>maxParticles</key><real>2.5</real>", "integer"},
        {"<key>life</key><real>0</real>", "life"},
        {"<key>duration</key><real>-3</real>", "duration"},
        {"<key>gravity</key><array><real>1</real></array>", "array of 2"},
        {"<key>startColor</key><array><real>2</real><real>0</real><real>0</real><real>0</real></array>",
         "0..1"},
        {"<key>speed</key><string>fast</string>", "number"},
        {"<key>blend</key><string>multiply</string>", "blend"},
        {"<key>positionType</key><string>sticky</string>", "positionType"},
        {"<key>speed</key><real>1e30</real>", "out of range"},
    };
    for (const Case& c : cases) {
        ParticleConfigResult result = particleConfigFromDictionary(
            readDictionaryFromString(std::string(head) + c.body + "</dict></plist>"));
        EXPECT_FALSE(result.config) << c.body;
        // Only a telling part of the message is compared, so its wording may change as long as it
        // still names the key or the kind of fault.
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << c.body << " -> " << result.error;
    }
    EXPECT_FALSE(particleConfigFromDictionary(ValueMap{}).config); // no format
}

TEST(ParticleEmitter, EmitsAtTheRateUpToTheLimit) {
    ParticleConfig c = burst();
    c.duration = ParticleConfig::kDurationInfinite;
    // Ten seconds outlast the 330 steps (5.5 s) of this test, so no particle dies and the count
    // equals the number emitted.
    c.life = {10, 0};
    ParticleEmitter emitter(c, 7);
    for (int i = 0; i < 30; ++i)
        emitter.update(1.0f / 60.0f, Vec2());
    // One either way is allowed because adding up 1/60 s in floats may land just short of a whole
    // particle.
    EXPECT_NEAR(static_cast<int>(emitter.particles().size()), 30, 1); // 60 per second for 0.5 s
    // Five more seconds would emit 300 more, but the pool stops at maxParticles. A full pool does
    // not end the emitter, as isActive shows.
    for (int i = 0; i < 300; ++i)
        emitter.update(1.0f / 60.0f, Vec2());
    EXPECT_EQ(emitter.particles().size(), 40u);
    EXPECT_TRUE(emitter.isActive());
}

TEST(ParticleEmitter, StopsAfterItsDurationAndFinishesWhenTheLastParticleDies) {
    ParticleEmitter emitter(burst(), 1);
    const int steps = stepsUntilFinished(emitter, 600);
    // 0.5 s of emission plus at most 1.2 s of life.
    EXPECT_GT(steps, 60);
    // 30 steps of emission, 72 steps for the longest life (1.2 s × 60) and one for rounding. The
    // lower bound of 60 shows that the emitter waits for its living particles after emission ends
    // at step 30.
    EXPECT_LE(steps, 30 + 72 + 1);
    EXPECT_FALSE(emitter.isActive());
}

TEST(ParticleEmitter, EndlessEmitterNeverFinishesUntilStopped) {
    ParticleConfig c = burst();
    c.duration = ParticleConfig::kDurationInfinite;
    ParticleEmitter emitter(c, 3);
    // 1200 steps are 20 s, far beyond the 1.7 s after which the same burst with its normal
    // duration is over.
    EXPECT_EQ(stepsUntilFinished(emitter, 1200), -1);
    emitter.stop();
    // stop() ends the emission only; the particles still alive run out their lives first, and then
    // the emitter finishes.
    EXPECT_GT(stepsUntilFinished(emitter, 600), 0);
}

TEST(ParticleEmitter, SameSeedRepeatsExactly) {
    // The third emitter is the control: with another seed it must differ, or equal results would
    // say nothing about the seed.
    ParticleEmitter a(burst(), 42), b(burst(), 42), other(burst(), 43);
    // After 20 steps (0.33 s) no particle has reached the shortest life of 0.8 s, so the lists
    // hold each one emitted so far.
    for (int i = 0; i < 20; ++i) {
        a.update(1.0f / 60.0f, Vec2(5, 5));
        b.update(1.0f / 60.0f, Vec2(5, 5));
        other.update(1.0f / 60.0f, Vec2(5, 5));
    }
    // Sizes are compared fatally first, because the loop uses one list's length to index both.
    ASSERT_EQ(a.particles().size(), b.particles().size());
    ASSERT_FALSE(a.particles().empty());
    for (size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].offset, b.particles()[i].offset);
        EXPECT_EQ(a.particles()[i].size, b.particles()[i].size);
    }
    EXPECT_NE(a.particles()[0].offset, other.particles()[0].offset);
}

TEST(ParticleEmitter, ParticlesFallShrinkAndFadeOverTheirLives) {
    ParticleConfig c = burst();
    // With no variance in life or start size, no speed and a single particle, its state at a given
    // step follows from gravity and the start and end values alone.
    c.life = {1, 0};
    c.startSize = {20, 0};
    c.speed = {0, 0};
    c.maxParticles = 1;
    ParticleEmitter emitter(c, 9);
    emitter.update(1.0f / 60.0f, Vec2(10, 20));
    ASSERT_EQ(emitter.particles().size(), 1u);
    // The origin is the emitter's position at birth and stays put; travel goes into offset. The
    // updates below therefore pass another position without disturbing the checks.
    EXPECT_EQ(emitter.particles()[0].origin, Vec2(10, 20));
    for (int i = 0; i < 29; ++i)
        emitter.update(1.0f / 60.0f, Vec2());
    // After 30 of 60 steps the particle is halfway: size (20 + 4) / 2 = 12, alpha and green from 1
    // to 0 are at 0.5. The fall is about 25, and the bound of -20 leaves room for the stepwise
    // sum.
    const Particle& p = emitter.particles()[0];
    EXPECT_LT(p.offset.y, -20); // about half of 200 × 0.5²
    EXPECT_NEAR(p.size, 12, 0.5f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.03f);
    EXPECT_NEAR(p.color.g, 0.5f, 0.03f);
}

// The same seed gives the same particles with any compiler: the emitter's stream is rand_r on its
// seed, and a particle's place across comes from the draw before the one for its place up.
TEST(ParticleEmitter, ThePlaceAcrossIsDrawnBeforeThePlaceUp) {
    ParticleConfig c = burst();
    c.maxParticles = 1;
    c.sourcePositionVariance = Vec2(20, 10);
    const unsigned seed = 7;
    ParticleEmitter emitter(c, seed);
    emitter.update(1.0f / 60.0f, Vec2(100, 100));
    ASSERT_EQ(emitter.particles().size(), 1u);
    // rand_r advances the variable it is given, so a copy of the seed replays the emitter's draws
    // from the start.
    unsigned stream = seed;
    // Maps 0..RAND_MAX to -1..1, the factor by which a variance is multiplied.
    auto draw = [&stream] {
        return static_cast<float>(rand_r(&stream)) / static_cast<float>(RAND_MAX) * 2.0f - 1.0f;
    };
    draw(); // the particle's life
    // Separate statements fix the order of the two draws; inside one call's arguments the compiler
    // could choose it.
    const float across = draw();
    const float up = draw();
    // Across lies within 80..120 and up within 90..110. Swapping the two draws in the emitter
    // would break both checks.
    EXPECT_FLOAT_EQ(emitter.particles()[0].origin.x, 100 + 20 * across);
    EXPECT_FLOAT_EQ(emitter.particles()[0].origin.y, 100 + 10 * up);
}

TEST(ParticleEmitter, EndColourChannelsMayKeepTheStartColour) {
    ParticleConfig c = burst();
    c.startColor = {0.5f, 0.5f, 0.5f, 1};
    // Spreads each start channel over 0..1, so the colour to be kept is not known beforehand and
    // has to be read from the particle.
    c.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
    // Red, green and blue hold their drawn start value, while alpha has a real end value and still
    // fades.
    c.endColor = {ParticleColor::kKeepStart, ParticleColor::kKeepStart, ParticleColor::kKeepStart, 0};
    c.life = {1, 0};
    ParticleEmitter emitter(c, 5);
    emitter.update(1.0f / 60.0f, Vec2());
    ASSERT_FALSE(emitter.particles().empty());
    // A copy, not a reference, because the updates below change the particle in place.
    const ParticleColor start = emitter.particles()[0].color;
    for (int i = 0; i < 29; ++i)
        emitter.update(1.0f / 60.0f, Vec2());
    const ParticleColor later = emitter.particles()[0].color;
    EXPECT_FLOAT_EQ(later.r, start.r);
    EXPECT_FLOAT_EQ(later.b, start.b);
    // Alpha goes from 1 to 0 over 60 steps and is at 0.5 after 30, which shows that the particle
    // did age while its colour stood still.
    EXPECT_NEAR(later.a, 0.5f, 0.03f);
}
