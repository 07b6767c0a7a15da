// Sound effects and background music. The game plays everything through this interface; the
// SDL2_mixer backend makes the sound, the recording one keeps a list of calls for tests and
// headless runs. Paths are resource paths ("sfx/GameSound/SoundOgg/Btn_Click.ogg").
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The engine-wide instance; a recording one until a backend installs another.
    static AudioEngine& instance();
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    // Effects. play returns a handle above zero, or 0 when nothing could be played.
    virtual int playEffect(const std::string& path, bool loop = false, float volume = 1.0f) = 0;
    virtual void stopEffect(int handle) = 0;
    virtual void pauseEffect(int handle) = 0;
    virtual void resumeEffect(int handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;

    // Background music: one piece at a time.
    virtual void playMusic(const std::string& path, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    // Releases every sound; the engine is silent afterwards.
    virtual void end() = 0;
};

} // namespace engine
