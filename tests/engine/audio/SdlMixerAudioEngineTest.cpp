// The SDL2_mixer engine on SDL's dummy audio driver: it mixes in real time without a sound card,
// so sounds start, pause and end as they would on a device.
#include "engine/backend/sdl/SdlMixerAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Long enough to be still sounding when a test's last checks run, so an effect that has gone quiet
// there was silenced by the call under test and did not simply run out.
const std::string kLongEffect = "sfx/GameSound/SoundOgg/GameEnd.ogg";      // several seconds
const std::string kShortEffect = "sfx/GameSound/SoundOgg/ButtonSound.ogg"; // a few milliseconds
const std::string kMapMusic = "sfx/BGM/Bgm_Map.mp3";
const std::string kDayMusic = "sfx/BGM/Bgm_Game.mp3";

// Polls because the mixer and the decoder work on their own threads and give the test no signal to
// wait on. Only the sleeps are counted: with the default 3000 the condition is tried 300 times, 10
// ms apart, and real time runs somewhat longer.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 3000) {
    for (int waited = 0; waited < milliseconds; waited += 10) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One more try after the last sleep, so a condition that came true during it still counts.
    return condition();
}

// Gives each test its own engine on the dummy driver. The tests call through the concrete type
// because isDecoded, isPreloaded and the decode observer are asked of the mixer engine.
class SdlMixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before create(), which opens the device. The hint holds for the whole
        // process, so it is set for each test instead of relying on what an earlier one left.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
        audio = SdlMixerAudioEngine::create();
        // create() hands back a different engine when no device opens, which the cast turns into
        // null. The fatal assert then keeps the test body from running on a null mixer.
        mixer = dynamic_cast<SdlMixerAudioEngine*>(audio.get());
        ASSERT_NE(mixer, nullptr) << "the dummy driver should always open";
    }

    std::unique_ptr<AudioEngine> audio;
    // A borrowed view of the object audio owns; it must not be deleted and is good only while
    // audio holds that engine.
    SdlMixerAudioEngine* mixer = nullptr;
};

TEST_F(SdlMixerAudio, EffectPlaysPausesResumesAndStops) {
    int handle = mixer->playEffect(kLongEffect);
    ASSERT_GT(handle, 0);
    EXPECT_TRUE(mixer->isEffectPlaying(handle));
    // A paused effect counts as not playing, so isEffectPlaying alone cannot tell paused from
    // stopped. That is why both questions are asked here and again after the stop.
    mixer->pauseEffect(handle);
    EXPECT_FALSE(mixer->isEffectPlaying(handle));
    EXPECT_TRUE(mixer->isEffectPaused(handle));
    mixer->resumeEffect(handle);
    EXPECT_TRUE(mixer->isEffectPlaying(handle));
    mixer->stopEffect(handle);
    EXPECT_FALSE(mixer->isEffectPlaying(handle));
    EXPECT_FALSE(mixer->isEffectPaused(handle));
}

TEST_F(SdlMixerAudio, EndedEffectsHandleNoLongerReachesTheChannel) {
    int first = mixer->playEffect(kShortEffect);
    ASSERT_GT(first, 0);
    // Nothing stops this effect: the engine has to notice by itself that the sound ran out.
    EXPECT_TRUE(waitFor([&] { return !mixer->isEffectPlaying(first); }));
    // The next sound may take the same channel; the old handle must not touch it.
    int second = mixer->playEffect(kLongEffect);
    ASSERT_GT(second, 0);
    // Handles must differ even when the channel is reused; an equal one would let the stale calls
    // below reach the new sound.
    EXPECT_NE(first, second);
    // Calls through an ended handle do nothing. Were a handle just a channel number, these two
    // could silence the second effect.
    mixer->stopEffect(first);
    mixer->pauseEffect(first);
    EXPECT_TRUE(mixer->isEffectPlaying(second));
}

TEST_F(SdlMixerAudio, LoopingEffectPlaysOnUntilStopped) {
    // The second argument asks for looping. The short effect is used on purpose: played once, it
    // would be over long before the check below.
    int handle = mixer->playEffect(kShortEffect, true);
    ASSERT_GT(handle, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // many times the effect's length
    EXPECT_TRUE(mixer->isEffectPlaying(handle));
    mixer->stopEffect(handle);
    EXPECT_FALSE(mixer->isEffectPlaying(handle));
}

TEST_F(SdlMixerAudio, ResumeAllContinuesPausedEffectsButNotEndedOnes) {
    int longOne = mixer->playEffect(kLongEffect);
    int shortOne = mixer->playEffect(kShortEffect);
    ASSERT_GT(longOne, 0);
    ASSERT_GT(shortOne, 0);
    // The short effect must be over before the pause; still running, it would be paused and then
    // rightly resumed, and the test would prove nothing about ended ones.
    ASSERT_TRUE(waitFor([&] { return !mixer->isEffectPlaying(shortOne); }));
    mixer->pauseAllEffects();
    EXPECT_TRUE(mixer->isEffectPaused(longOne));
    mixer->resumeAllEffects();
    EXPECT_TRUE(mixer->isEffectPlaying(longOne));
    // Resuming touches what was paused only; an effect that ran out earlier is not started again.
    EXPECT_FALSE(mixer->isEffectPlaying(shortOne));
    mixer->stopAllEffects();
    EXPECT_FALSE(mixer->isEffectPlaying(longOne));
}

TEST_F(SdlMixerAudio, PreloadKeepsTheDecodedEffectAndUnloadStopsIt) {
    EXPECT_FALSE(mixer->isPreloaded(kLongEffect));
    mixer->preloadEffect(kLongEffect);
    EXPECT_TRUE(mixer->isPreloaded(kLongEffect));
    int handle = mixer->playEffect(kLongEffect);
    ASSERT_GT(handle, 0);
    // Unloaded while it sounds: the engine drops the decoded data and ends the playing handle too,
    // so no channel goes on with data that was given up.
    mixer->unloadEffect(kLongEffect);
    EXPECT_FALSE(mixer->isPreloaded(kLongEffect));
    EXPECT_FALSE(mixer->isEffectPlaying(handle));
    EXPECT_GT(mixer->playEffect(kLongEffect), 0); // loads again on demand
}

// Every effect the game ships, as the preloading screen asks for them.
std::vector<std::string> everyEffect() {
    // Paths are built relative to the resource folder, the form the engine looks up through the
    // search path, although the directory itself is listed by its full path.
    std::vector<std::string> paths;
    const std::string folder = "sfx/GameSound/SoundOgg";
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(SELVARINE_TEST_RESOURCES) + "/" + folder))
        if (entry.path().extension() == ".ogg")
            paths.push_back(folder + "/" + entry.path().filename().string());
    // A directory is listed in no set order. Sorting makes front(), back() and the middle element
    // the same effects on each run with the same files.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST_F(SdlMixerAudio, PreloadedEffectsAreDecodedOffTheCallersThread) {
    // The observer runs on the decoding thread while the list belongs to the test's thread, so
    // both sides take this lock.
    std::mutex mutex;
    std::vector<std::thread::id> decodedOn;
    // Set before the first preload, or decodes that finish early would go unrecorded and the count
    // below would fall short.
    mixer->setDecodeObserver([&](const std::string&) {
        std::lock_guard lock(mutex);
        decodedOn.push_back(std::this_thread::get_id());
    });
    const std::vector<std::string> effects = everyEffect();
    // Keeps the loops below from passing on an empty list, and makes back() valid.
    ASSERT_GT(effects.size(), 10u);
    for (const std::string& effect : effects)
        mixer->preloadEffect(effect);
    // isPreloaded answers yes as soon as the effect has been asked for; isDecoded turns true only
    // once the data is there.
    for (const std::string& effect : effects)
        EXPECT_TRUE(mixer->isPreloaded(effect)) << effect;
    // Waits for the last effect asked for and then expects the others to be ready, which holds the
    // engine to decoding in the order of the requests. The longer limit covers the whole folder.
    ASSERT_TRUE(waitFor([&] { return mixer->isDecoded(effects.back()); }, 20000));
    for (const std::string& effect : effects)
        EXPECT_TRUE(mixer->isDecoded(effect)) << effect;
    std::lock_guard lock(mutex);
    // Equal counts mean one decode per effect: neither the preloads nor the queries caused a
    // second one.
    ASSERT_EQ(decodedOn.size(), effects.size());
    for (std::thread::id id : decodedOn)
        EXPECT_NE(id, std::this_thread::get_id());
}

// Played, stopped, paused or unloaded at once after the preload: the effect is there as if it
// had been decoded on the spot.
TEST_F(SdlMixerAudio, EffectStillOnItsWayIsWaitedForWhenUsed) {
    // The three uses below pick the last, the middle and the first effect, so that they meet the
    // queue at different depths.
    const std::vector<std::string> effects = everyEffect();
    for (const std::string& effect : effects)
        mixer->preloadEffect(effect);
    // The last one asked for is the likeliest to be still undecoded. playEffect must then wait for
    // it and return a real handle, not 0.
    const int handle = mixer->playEffect(effects.back());
    EXPECT_GT(handle, 0);
    EXPECT_TRUE(mixer->isDecoded(effects.back()));
    mixer->unloadEffect(effects[effects.size() / 2]);
    EXPECT_FALSE(mixer->isPreloaded(effects[effects.size() / 2]));
    mixer->end(); // with decodes still on their way
    EXPECT_FALSE(mixer->isPreloaded(effects.front()));
}

TEST_F(SdlMixerAudio, PreloadOfWhatIsNoEffectWarnsOnceAndPlaysNothing) {
    const struct {
        const char* path;
        const char* warning;
    } cases[] = {
        {"sfx/GameSound/SoundOgg/NoSuchSound.ogg",
         "cannot load effect sfx/GameSound/SoundOgg/NoSuchSound.ogg"},
        {"bai.png", "cannot load effect bai.png"}, // there, but no sound
    };
    // A fresh capture for each case keeps the counts apart. Two preloads and two plays of one path
    // must leave a single warning, so the engine has to remember the failure.
    for (const auto& c : cases) {
        LogCapture capture;
        mixer->preloadEffect(c.path);
        mixer->preloadEffect(c.path);
        EXPECT_EQ(mixer->playEffect(c.path), 0) << c.path;
        EXPECT_EQ(mixer->playEffect(c.path), 0) << c.path;
        // Asked after the plays, by which time the failed decode is known; a path that cannot be
        // loaded does not stay marked as preloaded.
        EXPECT_FALSE(mixer->isPreloaded(c.path)) << c.path;
        EXPECT_EQ(capture.count(c.warning), 1u) << c.path;
    }
}

TEST_F(SdlMixerAudio, MissingEffectPlaysNothingAndWarnsOnce) {
    // Here playing comes first and preloading last: a failure met by playEffect also keeps the
    // later preload quiet.
    LogCapture capture;
    EXPECT_EQ(mixer->playEffect("sfx/GameSound/SoundOgg/NoSuchSound.ogg"), 0);
    EXPECT_EQ(mixer->playEffect("sfx/GameSound/SoundOgg/NoSuchSound.ogg"), 0);
    mixer->preloadEffect("sfx/GameSound/SoundOgg/NoSuchSound.ogg");
    EXPECT_EQ(capture.count("cannot load effect sfx/GameSound/SoundOgg/NoSuchSound.ogg"), 1u);
    // One bad path leaves the engine usable for other effects.
    EXPECT_GT(mixer->playEffect(kShortEffect), 0);
}

TEST_F(SdlMixerAudio, MusicPlaysPausesResumesStopsAndIsReplaced) {
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->playMusic(kMapMusic, true);
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->pauseMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->resumeMusic();
    EXPECT_TRUE(mixer->isMusicPlaying());
    // Started over the running track without a stop in between: the new music takes its place, and
    // currentMusic names the new path.
    mixer->playMusic(kDayMusic, true);
    EXPECT_TRUE(mixer->isMusicPlaying());
    EXPECT_EQ(mixer->currentMusic(), kDayMusic);
    mixer->stopMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->resumeMusic(); // stopped music stays stopped
    EXPECT_FALSE(mixer->isMusicPlaying());
    // The same path as before the stop must start afresh; being the last track played is no reason
    // to skip it.
    mixer->playMusic(kDayMusic, true);
    EXPECT_TRUE(mixer->isMusicPlaying());
}

TEST_F(SdlMixerAudio, MissingMusicLeavesSilence) {
    // playMusic returns no handle, so a failure shows only in the log and in isMusicPlaying.
    LogCapture capture;
    mixer->playMusic("sfx/BGM/NoSuchMusic.mp3", true);
    EXPECT_FALSE(mixer->isMusicPlaying());
    EXPECT_TRUE(capture.contains("cannot load music sfx/BGM/NoSuchMusic.mp3"));
}

TEST_F(SdlMixerAudio, EndReleasesEverythingAndStaysSilent) {
    mixer->preloadEffect(kShortEffect);
    int handle = mixer->playEffect(kLongEffect);
    mixer->playMusic(kMapMusic, true);
    mixer->end();
    EXPECT_FALSE(mixer->isMusicPlaying());
    EXPECT_FALSE(mixer->isEffectPlaying(handle));
    EXPECT_FALSE(mixer->isPreloaded(kShortEffect));
    // Before end() this effect would have been loaded on demand; afterwards playEffect returns 0,
    // and music stays off as well.
    EXPECT_EQ(mixer->playEffect(kShortEffect), 0);
    mixer->playMusic(kMapMusic, true);
    EXPECT_FALSE(mixer->isMusicPlaying());
    // A second end() is allowed and finds nothing left to release.
    mixer->end();
}

// A plain TEST, because the fixture's SetUp asks for the dummy driver and fails without a mixer.
TEST(SdlMixerAudioFallback, NoDeviceGivesTheSilentRecordingEngineAndOneWarning) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no_such_driver");
    // In place before both create() calls, so that the single warning is counted over the two of
    // them.
    LogCapture capture;
    auto first = SdlMixerAudioEngine::create();
    auto second = SdlMixerAudioEngine::create();
    // The hint outlives this test, so the working driver is put back before anything can fail.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    EXPECT_NE(dynamic_cast<RecordingAudioEngine*>(first.get()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingAudioEngine*>(second.get()), nullptr);
    EXPECT_EQ(capture.count("no sound device"), 1u);
    EXPECT_GT(first->playEffect(kShortEffect), 0); // the game's calls still work
}

TEST(SdlMixerAudioInstall, InstallsTheMixerAsTheEngineWideInstance) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlMixerAudioEngine::install();
    EXPECT_NE(dynamic_cast<SdlMixerAudioEngine*>(&AudioEngine::instance()), nullptr);
    // Null takes the mixer out again, and instance() goes back to answering with a recording
    // engine, so later tests do not inherit a real device.
    AudioEngine::setInstance(nullptr);
    EXPECT_NE(dynamic_cast<RecordingAudioEngine*>(&AudioEngine::instance()), nullptr);
}

} // namespace
