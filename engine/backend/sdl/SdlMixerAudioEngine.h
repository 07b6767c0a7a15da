// The audio engine that makes sound, on SDL2_mixer: Ogg Vorbis effects decoded once per path
// and kept, each playing sound on a mixer channel named by a handle, and one MP3 music stream.
// Files are read through FileUtils, so resource paths work wherever the resources are.
#pragma once

#include "engine/platform/AudioEngine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixerAudioEngine : public AudioEngine {
public:
    // Opens the audio device. When it cannot be opened (no sound card, no driver) the result is a
    // silent RecordingAudioEngine instead and one warning is logged, so the game plays on.
    static std::unique_ptr<AudioEngine> create();
    // create(), installed as the engine-wide instance.
    static void install();

    ~SdlMixerAudioEngine() override;
    SdlMixerAudioEngine(const SdlMixerAudioEngine&) = delete;
    SdlMixerAudioEngine& operator=(const SdlMixerAudioEngine&) = delete;

    int playEffect(const std::string& path, bool loop = false, float volume = 1.0f) override;
    void stopEffect(int handle) override;
    void pauseEffect(int handle) override;
    void resumeEffect(int handle) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

    void playMusic(const std::string& path, bool loop = true) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

    void end() override;

    // Whether the sound of a handle is still sounding (paused counts as not playing).
    bool isEffectPlaying(int handle) const;
    bool isEffectPaused(int handle) const;
    bool isPreloaded(const std::string& path) const { return chunks_.count(path) != 0; }
    const std::string& currentMusic() const { return musicPath_; }

    // Mixer channels: how many effects can sound at once.
    static constexpr int kChannels = 32;

private:
    SdlMixerAudioEngine() = default;
    bool open();
    Mix_Chunk* chunkFor(const std::string& path);
    // The channel that still plays the sound of `handle`, or -1.
    int channelOf(int handle) const;
    void releaseMusic();

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> missing_;   // paths that failed to load: warned about once
    std::vector<int> channelHandles_; // the handle last started on each channel
    int nextHandle_ = 1;

    Mix_Music* music_ = nullptr;
    std::vector<uint8_t> musicBytes_; // the mixer streams from these while the music lives
    std::string musicPath_;
};

} // namespace engine
