// An audio engine that plays nothing and remembers every call, in order, as a line of text
// ("playEffect sfx/GameSound/SoundOgg/Btn_Click.ogg"). It is the default engine, so headless
// runs stay silent and tests can read what the game asked to hear.
#pragma once

#include "engine/platform/AudioEngine.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class RecordingAudioEngine : public AudioEngine {
public:
    int playEffect(const std::string& path, bool loop, float volume) override;
    void stopEffect(int handle) override;
    void pauseEffect(int handle) override;
    void resumeEffect(int handle) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }

    void end() override;

    const std::vector<std::string>& calls() const { return calls_; }
    // How many calls start with the given text ("playEffect", "preloadEffect sfx/...").
    size_t count(const std::string& prefix) const;
    void clearCalls() { calls_.clear(); }
    const std::string& currentMusic() const { return music_; }
    const std::set<std::string>& preloaded() const { return preloaded_; }

private:
    void record(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string> calls_;
    std::set<std::string> preloaded_;
    std::string music_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    int nextHandle_ = 1;
};

} // namespace engine
