// HeadlessGame: the real game launched without a window for one run of the balance simulator:
// the built Resources as its package, a save folder of its own (a new install), a wall clock
// that moves with the simulated frames and a simulated host that answers in simulated time (so
// a run is the same at any speed), silent audio, and frames of exactly 1/60 s stepped as fast
// as the machine goes, never drawn.
//
//   HeadlessGame game({resources, saveFolder, seed});
//   if (!game.launch()) ...;
//   game.stepUntil([] { return ...; }, 60, [] { /* before each frame */ });
#pragma once

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class GameApplication;
namespace engine {
class ManualClock;
class RecordingAudioEngine;
} // namespace engine

class HeadlessGame {
public:
    static constexpr float kFrameSeconds = engine::HeadlessDriver::kFrameSeconds;
    static constexpr int kFramesPerSecond = 60;
    // A wide phone: the whole 1560-wide floor shows.
    static constexpr engine::Size kFrameSize{1560, 720};
    // 2026-03-01 12:00 UTC: every run starts at the same moment, so a seed repeats a run.
    static constexpr int64_t kStartTime = 1772366400;

    struct Setup {
        std::string resourcesFolder;
        std::string saveFolder; // opened as the game's store; should hold no save (a new install)
        unsigned seed = 1;
        // Called with every log line of the game (none: the lines go to stderr).
        std::function<void(engine::LogLevel, std::string_view)> logLine;
    };

    explicit HeadlessGame(Setup setup);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Starts the game as the platform does; false when it cannot start.
    bool launch();
    // One frame; false once the director has ended.
    bool step();
    // Steps until done() holds (checked before every frame, after beforeFrame) or maxSeconds of
    // game time have passed; returns whether it held.
    bool stepUntil(const std::function<bool()>& done, float maxSeconds,
                   const std::function<void()>& beforeFrame = {});

    uint64_t frames() const { return frames_; }
    double gameSeconds() const { return static_cast<double>(frames_) * kFrameSeconds; }
    // Forgets the audio calls heard so far (the recording engine would keep them all).
    void forgetAudio();

private:
    Setup setup_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::unique_ptr<GameApplication> application_;
    engine::ManualClock* clock_ = nullptr;
    engine::RecordingAudioEngine* audio_ = nullptr;
    uint64_t frames_ = 0;
};
