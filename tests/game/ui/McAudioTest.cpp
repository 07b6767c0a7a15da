/*
 * Checks which sound files the McAudio calls choose and when the music and sound switches hold
 * them back. A recording engine stands in for the real one: a McAudio call reads the switches in
 * PublicDataBase, and whatever it passes on is kept as a line of text that the tests count or
 * compare. The switches are global, so each test starts with both on.
 */
#include "ui/McAudio.h"
#include "data/GameRecords.h"
#include "data/PublicDataBase.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "support/FreshProcess.h"

#include <gtest/gtest.h>

namespace {

class McAudioTest : public FreshProcessTest {
protected:
    void SetUp() override {
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        // The plain pointer must be taken before the move, which leaves the unique_ptr empty; the
        // audio engine owns the recorder from then on.
        audio_ = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
        setSwitches(true, true);
    }
    // Slot 0 is music and slot 1 is sound.
    void setSwitches(bool music, bool sound) {
        PublicDataBase.SettingSwitch[0] = music;
        PublicDataBase.SettingSwitch[1] = sound;
    }

    engine::RecordingAudioEngine* audio_ = nullptr;
};

TEST_F(McAudioTest, PathsFollowTheTables) {
    EXPECT_EQ(McAudio::EffectPath(24), "sfx/GameSound/SoundOgg/ButtonSound.ogg");
    EXPECT_EQ(McAudio::EffectPath(0), "sfx/GameSound/SoundOgg/LayerShow.ogg");
    EXPECT_EQ(McAudio::EffectPath(58), "sfx/GameSound/SoundOgg/GameEnd.ogg");
    // Effect ids run from 0 to 58; an id outside them gives an empty path.
    EXPECT_EQ(McAudio::EffectPath(59), "");
    EXPECT_EQ(McAudio::EffectPath(-1), "");
    EXPECT_EQ(McAudio::PeopleVoicePath(3, false), "sfx/PeopleSond/SoundOgg/sq_id_3.ogg");
    EXPECT_EQ(McAudio::PeopleVoicePath(0, true), "sfx/PeopleSond/SoundOgg/kx_id_0.ogg");
    EXPECT_EQ(McAudio::MusicPath(3), "sfx/BGM/Bgm_Game2.mp3");
    EXPECT_EQ(McAudio::MusicPath(4), "");
}

TEST_F(McAudioTest, SoundSwitchGatesStartsButNotPlayingEffects) {
    unsigned handle = McAudio::playEffect(24);
    EXPECT_GT(handle, 0u);
    EXPECT_EQ(audio_->count("playEffect sfx/GameSound/SoundOgg/ButtonSound.ogg"), 1u);

    setSwitches(true, false);
    EXPECT_EQ(McAudio::playEffect(24), 0u);
    McAudio::playPeopleEffect(2, true);
    McAudio::resumeEffect();
    // Still only the ButtonSound start from above: with the switch off, neither the effect nor the
    // voice reached the engine.
    EXPECT_EQ(audio_->count("playEffect"), 1u);
    EXPECT_EQ(audio_->count("resumeAllEffects"), 0u);
    EXPECT_EQ(audio_->count("stopEffect"), 0u); // switching off stops nothing that plays
    McAudio::pauseEffect();
    EXPECT_EQ(audio_->count("pauseAllEffects"), 1u);

    setSwitches(true, true);
    // An unknown id returns handle 0 even with the sound on, the same answer as a switched-off
    // start.
    EXPECT_EQ(McAudio::playEffect(99), 0u);
    McAudio::playPeopleEffect(2, false);
    EXPECT_EQ(audio_->count("playEffect sfx/PeopleSond/SoundOgg/sq_id_2.ogg"), 1u);
}

TEST_F(McAudioTest, MusicSwitchGatesPlayAndResumeOnly) {
    McAudio::playBGM(0);
    EXPECT_TRUE(McAudio::isBGMPlaying());
    McAudio::playBGM(1);
    EXPECT_EQ(audio_->currentMusic(), "sfx/BGM/Bgm_Game.mp3");

    setSwitches(false, true);
    // Pausing works with the switch off, or music already playing could not be silenced.
    McAudio::pauseBGM();
    EXPECT_FALSE(McAudio::isBGMPlaying());
    McAudio::resumeBGM();
    EXPECT_FALSE(McAudio::isBGMPlaying());
    McAudio::stopBGM();
    McAudio::playBGM(1);
    EXPECT_FALSE(McAudio::isBGMPlaying());
    // The two starts made while the switch was on; the playBGM after stopBGM never reached the
    // engine.
    EXPECT_EQ(audio_->count("playMusic"), 2u);
}

TEST_F(McAudioTest, PreloadsEveryEffectInOrder) {
    McAudio::preloadAllEffects();
    ASSERT_EQ(audio_->count("preloadEffect"), 59u);
    EXPECT_EQ(audio_->calls().front(), "preloadEffect sfx/GameSound/SoundOgg/LayerShow.ogg");
    EXPECT_EQ(audio_->calls().back(), "preloadEffect sfx/GameSound/SoundOgg/GameEnd.ogg");
}

} // namespace
