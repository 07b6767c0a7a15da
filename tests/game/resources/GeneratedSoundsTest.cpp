// The synthesized sounds as the game finds them in Resources: every name the game plays exists,
// decodes, is audible without clipping, starts and ends without a click, and the music loops
// without a seam.
#include "SoundDecoding.h"
#include "ui/McAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

const std::string kResources = SELVARINE_TEST_RESOURCES;

constexpr int kCustomerLooks = 6;

// Paths as the game's sound table builds them, so a file the game asks for cannot be missing.
std::string effectPath(int id) {
    return kResources + "/" + McAudio::EffectPath(id);
}
std::string voicePath(int look, bool happy) {
    return kResources + "/" + McAudio::PeopleVoicePath(look, happy);
}
std::string musicPath(int id) {
    return kResources + "/" + McAudio::MusicPath(id);
}

struct ShortSound {
    std::string path;
    double minSeconds, maxSeconds;
};

std::vector<ShortSound> shortSounds() {
    std::vector<ShortSound> out;
    for (int id = 0; id < kSoundEffectCount; ++id)
        out.push_back({effectPath(id), 0.03, 4.5});
    for (int look = 0; look < kCustomerLooks; ++look)
        for (bool happy : {true, false})
            out.push_back({voicePath(look, happy), 0.3, 1.5});
    return out;
}

// The sounds peak well below full scale; lossy coding may add a little on top, never this much.
constexpr float kClipLevel = 0.98f;

TEST(GeneratedSounds, EveryEffectAndVoiceTheGamePlaysIsBuilt) {
    for (int id = 0; id < kSoundEffectCount; ++id)
        EXPECT_TRUE(std::filesystem::is_regular_file(effectPath(id))) << effectPath(id);
    for (int look = 0; look < kCustomerLooks; ++look)
        for (bool happy : {true, false})
            EXPECT_TRUE(std::filesystem::is_regular_file(voicePath(look, happy))) << voicePath(look, happy);
    for (int id = 0; id < kMusicCount; ++id)
        EXPECT_TRUE(std::filesystem::is_regular_file(musicPath(id))) << musicPath(id);
}

TEST(GeneratedSounds, EffectsAndVoicesDecodeAudibleUnclippedAndWithoutEdgeClicks) {
    for (const ShortSound& sound : shortSounds()) {
        SCOPED_TRACE(sound.path);
        auto decoded = decodeOggVorbis(sound.path);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->rate, 44100);
        EXPECT_EQ(decoded->channels, 1);
        EXPECT_GE(decoded->seconds(), sound.minSeconds);
        EXPECT_LE(decoded->seconds(), sound.maxSeconds);
        Levels levels = levelsOf(*decoded);
        EXPECT_TRUE(levels.finite);
        EXPECT_LT(levels.peak, kClipLevel);
        EXPECT_GT(levels.peak, 0.2f);
        EXPECT_GT(levels.rms, 0.02f);
        const auto& s = decoded->samples[0];
        EXPECT_LT(std::fabs(s.front()), 0.05f);
        EXPECT_LT(std::fabs(s.back()), 0.05f);
    }
}

TEST(GeneratedSounds, NoTwoSoundsAreTheSame) {
    struct Print {
        std::string path;
        size_t frames;
        float rms;
    };
    std::vector<Print> prints;
    for (const ShortSound& sound : shortSounds()) {
        auto decoded = decodeOggVorbis(sound.path);
        ASSERT_TRUE(decoded.has_value()) << sound.path;
        prints.push_back({sound.path, decoded->frames(), levelsOf(*decoded).rms});
    }
    for (size_t i = 0; i < prints.size(); ++i)
        for (size_t j = i + 1; j < prints.size(); ++j)
            EXPECT_FALSE(prints[i].frames == prints[j].frames &&
                         std::fabs(prints[i].rms - prints[j].rms) < 1e-4f)
                << prints[i].path << " and " << prints[j].path;
}

// The largest sample-to-sample step that the music takes in 99 of 100 steps.
float typicalLargeStep(const std::vector<float>& s) {
    std::vector<float> steps(s.size() - 1);
    for (size_t i = 0; i + 1 < s.size(); ++i)
        steps[i] = std::fabs(s[i + 1] - s[i]);
    size_t at = steps.size() * 99 / 100;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(at), steps.end());
    return steps[at];
}

float rmsOf(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / count));
}

TEST(GeneratedSounds, MusicDecodesAndLoopsWithoutASeam) {
    for (int id = 0; id < kMusicCount; ++id) {
        SCOPED_TRACE(musicPath(id));
        auto decoded = decodeMp3(musicPath(id));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->rate, 44100);
        ASSERT_EQ(decoded->channels, 2);
        EXPECT_GE(decoded->seconds(), 20.0);
        EXPECT_LE(decoded->seconds(), 90.0);
        Levels levels = levelsOf(*decoded);
        EXPECT_TRUE(levels.finite);
        EXPECT_LT(levels.peak, kClipLevel);
        EXPECT_GT(levels.rms, 0.05f);
        for (const auto& channel : decoded->samples) {
            // Playing on from the last sample into the first is a step like any other ...
            float seam = std::fabs(channel.front() - channel.back());
            EXPECT_LE(seam, typicalLargeStep(channel));
            // ... and neither end hides a gap of silence (an encoder delay left in, padding).
            size_t window = 2205; // 50 ms
            float overall = rmsOf(channel, 0, channel.size());
            EXPECT_GT(rmsOf(channel, 0, window), overall * 0.1f);
            EXPECT_GT(rmsOf(channel, channel.size() - window, window), overall * 0.1f);
        }
    }
}

} // namespace
