/*
 * Plays effects and music through SDL_mixer, and hands back a silent recording engine when no
 * device opens. A preloaded path travels from queued_ and decodeJobs_ through the decoder thread
 * into decoded_, and collectDecoded() moves it on into chunks_ or missing_, where playing looks it
 * up. The job and result lists are shared under decodeMutex_; chunks_, missing_, queued_ and the
 * music fields have no lock, so the methods using them must all be called from one thread. A
 * started effect is known by a handle that channelOf() turns back into a mixer channel. end()
 * takes everything down in a fixed order and leaves the object closed.
 */
#include "engine/backend/sdl/SdlMixerAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/Scramble.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// At 44100 frames a second, 1024 frames are about 23 ms of sound per buffer: a larger buffer
// delays effects more, a smaller one leaves less time to mix.
constexpr int kBufferFrames = 1024;

// Decodes a whole effect file into a chunk in the device's format; null when it does not decode.
// One decode at a time: SDL_mixer's loaders are not safe to run on two threads at once (a main
// thread decoding an effect it needs now while the decoder thread decodes another one failed
// now and then as "cannot load effect").
Mix_Chunk* decodeEffect(const std::vector<uint8_t>& bytes) {
    if (bytes.empty())
        return nullptr;
    static std::mutex oneDecodeAtATime;
    std::lock_guard lock(oneDecodeAtATime);
    // The final 1 makes SDL_mixer close the RWops itself. The chunk holds its own converted
    // samples, so the bytes may go once this returns; the caller owns the chunk and frees it with
    // Mix_FreeChunk. The audio device must be open, since the samples are converted to its format.
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}

// The file's bytes by the whole-file reader's rule (a ".qdn" name is unscrambled), decoded.
Mix_Chunk* readAndDecodeEffect(const std::string& path, const std::string& fullPath) {
    auto bytes = FileUtils::readWholeFile(fullPath);
    if (!bytes)
        return nullptr;
    // The name asked for decides about unscrambling, while the file is opened by its resolved
    // path.
    if (hasScrambledName(path))
        scrambleBytes(bytes->data(), bytes->size());
    return decodeEffect(*bytes);
}

} // namespace

std::unique_ptr<AudioEngine> SdlMixerAudioEngine::create() {
    std::unique_ptr<SdlMixerAudioEngine> engine(new SdlMixerAudioEngine());
    // When opening fails, the half-made engine is destroyed on return; its end() does nothing
    // because open_ is still false.
    if (engine->open())
        return engine;
    // Warn once per run, however often the game asks for audio.
    static bool warned = false;
    if (!warned) {
        warned = true;
        logWarning("audio: no sound device (%s); playing silently", SDL_GetError());
    }
    return std::make_unique<RecordingAudioEngine>();
}

void SdlMixerAudioEngine::install() {
    AudioEngine::setInstance(create());
}

bool SdlMixerAudioEngine::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        // Undo both initialisations here: open_ stays false, so end() will not do it later.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Handles start at 1, so 0 marks a channel that has played nothing yet.
    channelHandles_.assign(kChannels, 0);
    open_ = true;
    return true;
}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    end();
}

void SdlMixerAudioEngine::startDecoder() {
    // Joinable means the thread was started and not yet joined, so each preload can call this
    // freely.
    if (decoder_.joinable())
        return;
    // Must be reset before the thread starts: after an earlier stopDecoder() it is still true, and
    // the new thread would leave at once. No lock is needed while no decoder thread exists.
    stopDecoding_ = false;
    decoder_ = std::thread([this] { decoderMain(); });
}

// The lock is held only to take a job and to hand over its result. Reading and decoding run
// without it, so the caller can queue more effects meanwhile.
void SdlMixerAudioEngine::decoderMain() {
    for (;;) {
        DecodeJob job;
        std::function<void(const std::string&)> observer;
        {
            std::unique_lock lock(decodeMutex_);
            decodeWake_.wait(lock, [this] { return stopDecoding_ || !decodeJobs_.empty(); });
            if (stopDecoding_)
                return;
            job = std::move(decodeJobs_.front());
            decodeJobs_.pop_front();
            // Copied under the lock, so that setDecodeObserver() can replace the observer while
            // this copy is being called.
            observer = decodeObserver_;
        }
        if (observer)
            observer(job.path);
        Mix_Chunk* chunk = readAndDecodeEffect(job.path, job.fullPath);
        {
            std::lock_guard lock(decodeMutex_);
            // A null chunk is handed over too: finishQueued() waits for the path to appear here
            // and would otherwise never wake for a broken file.
            decoded_.emplace_back(std::move(job.path), chunk);
        }
        decodeDone_.notify_all();
    }
}

void SdlMixerAudioEngine::stopDecoder() {
    {
        std::lock_guard lock(decodeMutex_);
        // Set under the mutex, so the decoder cannot test the flag, miss the notification and then
        // sleep for good. A decode already running is finished before the join returns.
        stopDecoding_ = true;
        decodeJobs_.clear();
    }
    decodeWake_.notify_all();
    if (decoder_.joinable())
        decoder_.join();
    // After the join nobody else touches decoded_, so no lock is taken. These chunks never reached
    // chunks_, so end() would not free them.
    for (auto& [path, chunk] : decoded_)
        if (chunk)
            Mix_FreeChunk(chunk);
    decoded_.clear();
    queued_.clear();
}

void SdlMixerAudioEngine::setDecodeObserver(std::function<void(const std::string&)> observer) {
    std::lock_guard lock(decodeMutex_);
    decodeObserver_ = std::move(observer);
}

void SdlMixerAudioEngine::collectDecoded() {
    std::vector<std::pair<std::string, Mix_Chunk*>> finished;
    {
        std::lock_guard lock(decodeMutex_);
        // Swapping the list out keeps the lock short; the bookkeeping and the logging below then
        // do not hold up the decoder.
        finished.swap(decoded_);
    }
    for (auto& [path, chunk] : finished) {
        queued_.erase(path);
        if (chunk) {
            chunks_[path] = chunk;
        } else {
            missing_.insert(path);
            logWarning("audio: cannot load effect %s", path.c_str());
        }
    }
}

// A queued path is in one of three places: finished in decoded_, waiting in decodeJobs_, or in the
// decoder's hands. The first collect settles the first case; the other two are told apart under
// the lock. On return the path is in chunks_ or missing_ if it was queued.
void SdlMixerAudioEngine::finishQueued(const std::string& path) {
    collectDecoded();
    if (!queued_.count(path))
        return;
    std::optional<DecodeJob> mine;
    {
        std::unique_lock lock(decodeMutex_);
        auto waiting = std::find_if(decodeJobs_.begin(), decodeJobs_.end(),
                                    [&](const DecodeJob& job) { return job.path == path; });
        if (waiting != decodeJobs_.end()) {
            // Not started yet: decoding it here is sooner than waiting for the ones before it.
            mine = std::move(*waiting);
            decodeJobs_.erase(waiting);
        } else {
            // The job has left the queue, so the decoder has it or has just finished it. The
            // result cannot be collected by someone else meanwhile, because collecting happens on
            // this thread.
            decodeDone_.wait(lock, [&] {
                return std::any_of(decoded_.begin(), decoded_.end(),
                                   [&](const auto& finished) { return finished.first == path; });
            });
        }
    }
    if (mine) {
        Mix_Chunk* chunk = readAndDecodeEffect(path, mine->fullPath);
        std::lock_guard lock(decodeMutex_);
        // Goes through decoded_ like the decoder's own results, so that collectDecoded() does the
        // bookkeeping for both.
        decoded_.emplace_back(path, chunk);
    }
    collectDecoded();
}

bool SdlMixerAudioEngine::isDecoded(const std::string& path) {
    collectDecoded();
    return chunks_.count(path) != 0;
}

Mix_Chunk* SdlMixerAudioEngine::chunkFor(const std::string& path) {
    finishQueued(path);
    auto found = chunks_.find(path);
    if (found != chunks_.end())
        return found->second;
    // A path that failed once is not read again until unloadEffect() forgets it.
    if (missing_.count(path))
        return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (auto bytes = FileUtils::getInstance().getDataFromFile(path))
        chunk = decodeEffect(*bytes);
    if (!chunk) {
        missing_.insert(path);
        logWarning("audio: cannot load effect %s", path.c_str());
        return nullptr;
    }
    chunks_[path] = chunk;
    return chunk;
}

int SdlMixerAudioEngine::channelOf(int handle) const {
    if (!open_ || handle <= 0)
        return -1;
    auto found = std::find(channelHandles_.begin(), channelHandles_.end(), handle);
    if (found == channelHandles_.end())
        return -1;
    int channel = static_cast<int>(found - channelHandles_.begin());
    // A slot keeps its handle after the sound ends, hence the check. If handle 7 played on channel
    // 3 and handle 9 started there later, 7 is no longer found and 9 gives 3. Paused channels
    // count as playing here.
    return Mix_Playing(channel) ? channel : -1;
}

int SdlMixerAudioEngine::playEffect(const std::string& path, bool loop, float volume) {
    if (!open_)
        return 0;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk)
        return 0;
    // Channel -1 asks for the first free one; loop count -1 repeats without end, 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels)
        return 0; // every channel busy
    // Set for each sound, because a channel keeps the volume of the one before. 0.5 becomes 64 of
    // 128, and 1.7 is clamped to 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    int handle = nextHandle_++;
    if (nextHandle_ <= 0)
        nextHandle_ = 1; // after two billion sounds, start again above zero
    channelHandles_[channel] = handle;
    return handle;
}

void SdlMixerAudioEngine::stopEffect(int handle) {
    // The test for -1 matters: SDL_mixer takes channel -1 as all channels, so a stale handle would
    // silence everything.
    if (int channel = channelOf(handle); channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlMixerAudioEngine::pauseEffect(int handle) {
    if (int channel = channelOf(handle); channel >= 0)
        Mix_Pause(channel);
}

void SdlMixerAudioEngine::resumeEffect(int handle) {
    if (int channel = channelOf(handle); channel >= 0)
        Mix_Resume(channel);
}

void SdlMixerAudioEngine::stopAllEffects() {
    if (open_)
        Mix_HaltChannel(-1);
}

void SdlMixerAudioEngine::pauseAllEffects() {
    if (open_)
        Mix_Pause(-1);
}

void SdlMixerAudioEngine::resumeAllEffects() {
    // Only paused channels move on; effects that had ended stay ended.
    if (open_)
        Mix_Resume(-1);
}

void SdlMixerAudioEngine::preloadEffect(const std::string& path) {
    // Decoding a path twice would overwrite its entry in chunks_ and leak the first chunk.
    if (!open_ || chunks_.count(path) || missing_.count(path) || queued_.count(path))
        return;
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty()) {
        missing_.insert(path);
        logWarning("audio: cannot load effect %s", path.c_str());
        return;
    }
    queued_.insert(path);
    {
        std::lock_guard lock(decodeMutex_);
        decodeJobs_.push_back({path, std::move(fullPath)});
    }
    startDecoder();
    decodeWake_.notify_one();
}

void SdlMixerAudioEngine::unloadEffect(const std::string& path) {
    // Without this, an effect still being decoded would turn up in chunks_ after it was unloaded.
    finishQueued(path);
    missing_.erase(path);
    auto found = chunks_.find(path);
    if (found == chunks_.end())
        return;
    // A chunk must not be freed while a channel still mixes it.
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == found->second)
            Mix_HaltChannel(channel);
    Mix_FreeChunk(found->second);
    chunks_.erase(found);
}

void SdlMixerAudioEngine::releaseMusic() {
    if (music_) {
        Mix_HaltMusic();
        // The music streams from musicBytes_, so it is freed before they are cleared.
        Mix_FreeMusic(music_);
    }
    music_ = nullptr;
    musicBytes_.clear();
    musicPath_.clear();
}

void SdlMixerAudioEngine::playMusic(const std::string& path, bool loop) {
    if (!open_)
        return;
    if (!music_ || path != musicPath_) {
        releaseMusic();
        auto bytes = FileUtils::getInstance().getDataFromFile(path);
        if (!bytes || bytes->empty()) {
            logWarning("audio: cannot load music %s", path.c_str());
            return;
        }
        musicBytes_ = std::move(*bytes);
        music_ =
            Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size())), 1);
        if (!music_) {
            logWarning("audio: cannot decode music %s (%s)", path.c_str(), Mix_GetError());
            musicBytes_.clear();
            return;
        }
        // Set only after a successful load, so currentMusic() is empty after a failed one.
        musicPath_ = path;
    }
    Mix_HaltMusic();
    Mix_PlayMusic(music_, loop ? -1 : 0); // 0: once
}

void SdlMixerAudioEngine::stopMusic() {
    // The data stays loaded: playing the same piece again starts at once.
    if (open_)
        Mix_HaltMusic();
}

void SdlMixerAudioEngine::pauseMusic() {
    // Mix_PlayingMusic() is also true for paused music, which is why the methods below ask
    // Mix_PausedMusic() as well.
    if (open_ && Mix_PlayingMusic())
        Mix_PauseMusic();
}

void SdlMixerAudioEngine::resumeMusic() {
    // Stopped music stays silent; only paused music comes back.
    if (open_ && Mix_PlayingMusic() && Mix_PausedMusic())
        Mix_ResumeMusic();
}

bool SdlMixerAudioEngine::isMusicPlaying() const {
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool SdlMixerAudioEngine::isEffectPlaying(int handle) const {
    int channel = channelOf(handle);
    return channel >= 0 && !Mix_Paused(channel);
}

bool SdlMixerAudioEngine::isEffectPaused(int handle) const {
    int channel = channelOf(handle);
    return channel >= 0 && Mix_Paused(channel);
}

void SdlMixerAudioEngine::end() {
    if (!open_)
        return;
    // The decoder goes first, since decoding needs the open device. Channels are halted before
    // their chunks are freed, and the device closes after that. A second call returns at the open_
    // check, so the destructor can follow an explicit end().
    stopDecoder();
    Mix_HaltChannel(-1);
    releaseMusic();
    for (auto& [path, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    chunks_.clear();
    missing_.clear();
    channelHandles_.assign(kChannels, 0);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

} // namespace engine
