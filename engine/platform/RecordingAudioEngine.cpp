/*
 * Holds the program's current audio engine and supplies a silent one until another is installed.
 * The silent one appends a line of text for each call that would affect sound, and tracks
 * preloaded paths and the music's state so that queries have answers. A reset entry at the end
 * puts a new recorder in place.
 */
#include "engine/platform/RecordingAudioEngine.h"

#include "engine/base/GlobalReset.h"

namespace engine {
namespace {
std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine = std::make_unique<RecordingAudioEngine>();
    return engine;
}
} // namespace

AudioEngine& AudioEngine::instance() {
    return *installed();
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    // Null installs a fresh recorder, so instance() has an engine to return. The previous engine
    // is destroyed here, and references obtained from instance() end with it.
    installed() = engine ? std::move(engine) : std::make_unique<RecordingAudioEngine>();
}

int RecordingAudioEngine::playEffect(const std::string& path, bool loop, float) {
    record("playEffect " + path + (loop ? " loop" : ""));
    // Handles start at 1 and differ from call to call, so a later stopEffect line can be matched
    // to its effect.
    return nextHandle_++;
}

void RecordingAudioEngine::stopEffect(int handle) {
    record("stopEffect " + std::to_string(handle));
}
void RecordingAudioEngine::pauseEffect(int handle) {
    record("pauseEffect " + std::to_string(handle));
}
void RecordingAudioEngine::resumeEffect(int handle) {
    record("resumeEffect " + std::to_string(handle));
}
void RecordingAudioEngine::stopAllEffects() {
    record("stopAllEffects");
}
void RecordingAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
}
void RecordingAudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect " + path);
    preloaded_.insert(path);
}

void RecordingAudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect " + path);
    preloaded_.erase(path);
}

void RecordingAudioEngine::playMusic(const std::string& path, bool loop) {
    record("playMusic " + path + (loop ? " loop" : ""));
    music_ = path;
    musicPlaying_ = true;
    musicPaused_ = false;
}

void RecordingAudioEngine::stopMusic() {
    record("stopMusic");
    musicPlaying_ = false;
    musicPaused_ = false;
}

void RecordingAudioEngine::pauseMusic() {
    record("pauseMusic");
    // Pausing when nothing plays leaves both flags alone, so resumeMusic cannot start music that
    // was stopped or never played.
    if (musicPlaying_) {
        musicPlaying_ = false;
        musicPaused_ = true;
    }
}

void RecordingAudioEngine::resumeMusic() {
    record("resumeMusic");
    // Only paused music comes back; stopped music stays silent.
    if (musicPaused_) {
        musicPlaying_ = true;
        musicPaused_ = false;
    }
}

void RecordingAudioEngine::end() {
    record("end");
    preloaded_.clear();
    musicPlaying_ = false;
    musicPaused_ = false;
}

// Matches only at the start of a line: "playEffect" does not count "preloadEffect" lines, and an
// empty prefix counts every call.
size_t RecordingAudioEngine::count(const std::string& prefix) const {
    size_t n = 0;
    for (const std::string& call : calls_)
        if (call.compare(0, prefix.size(), prefix) == 0)
            ++n;
    return n;
}

namespace {
const GlobalReset kReset{ResetStage::Run, "audio engine", [] { AudioEngine::setInstance(nullptr); }};
} // namespace

} // namespace engine
