// The audio engine that makes sound, on SDL2_mixer: Ogg Vorbis effects decoded once per path
// and kept, each playing sound on a mixer channel named by a handle, and one MP3 music stream.
// Files are found through FileUtils, so resource paths work wherever the resources are.
//
// Preloaded effects are read and decoded on a thread of their own, in the order asked for, so
// that preloading many effects costs the caller's frame nothing. Playing (or unloading) an
// effect still on its way waits for that one effect; an effect never preloaded is decoded when
// first played, on the calling thread.
#pragma once

#include "engine/platform/AudioEngine.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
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
    // Decoded and kept, or on its way to be.
    bool isPreloaded(const std::string& path) const { return chunks_.count(path) || queued_.count(path); }
    // Decoded and kept now (a preloaded effect whose decoding has finished).
    bool isDecoded(const std::string& path);
    // Called on the thread that decodes each preloaded effect, with its path (for tests).
    void setDecodeObserver(std::function<void(const std::string&)> observer);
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
    // Preloading's thread and what passes between it and the caller's.
    void startDecoder();
    void decoderMain();
    void stopDecoder();
    // Takes the effects the decoder has finished into chunks_ (or missing_, warned about).
    void collectDecoded();
    // Waits for (or takes over) the decoding of a preloaded effect still on its way.
    void finishQueued(const std::string& path);

    struct DecodeJob {
        std::string path;
        std::string fullPath; // found on the caller's thread: the decoder never reads search paths
    };

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> missing_;   // paths that failed to load: warned about once
    std::set<std::string> queued_;    // preloaded, not yet collected from the decoder
    std::vector<int> channelHandles_; // the handle last started on each channel
    int nextHandle_ = 1;

    Mix_Music* music_ = nullptr;
    std::vector<uint8_t> musicBytes_; // the mixer streams from these while the music lives
    std::string musicPath_;

    // Shared with the decoder thread, under decodeMutex_.
    std::mutex decodeMutex_;
    std::condition_variable decodeWake_; // decoder: a job arrived, or stop
    std::condition_variable decodeDone_; // caller: a job finished
    std::deque<DecodeJob> decodeJobs_;
    std::vector<std::pair<std::string, Mix_Chunk*>> decoded_; // null: the file did not decode
    std::function<void(const std::string&)> decodeObserver_;
    bool stopDecoding_ = false;
    std::thread decoder_;
};

} // namespace engine
