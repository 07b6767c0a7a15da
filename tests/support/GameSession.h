// One run of the real game, headless, as a process of the platform would run it: the recording
// audio engine, the saved store reopened from its folder, a harness with a view of the frame
// size, GameApplication launched on it. quit() ends the run like a process exit (everything
// engine::resetRunGlobals() resets goes, and the store is read afresh at the next launch; the
// save folder, the clock, the language, the search paths and the host stay), so the next
// launch() is the next start of the same install. No test framework: GameScenario wraps it for gtest, the
// soak runner for long runs.
//
//   testing_support::SaveSandbox save;
//   GameSession session;
//   session.launch({1920, 1080}, save);
//   session.harness().advance(10);
//   session.quit();                     // lines and audio calls of the run are handed back
#pragma once

#include "engine/base/Math.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "support/Harness.h"
#include "support/SaveSandbox.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameApplication;

class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Whether a log line reports a missing resource or text.
    static bool reportsMissingResource(std::string_view line);
    // The file of an audio call ("playEffect sfx/..." gives "sfx/..."), "" for other calls.
    static std::string_view fileOfAudioCall(std::string_view call);

    // Quits a run that is still going, then starts the game on the store of the save folder.
    // Returns what the application's launch returned.
    bool launch(engine::Size frameSize, testing_support::SaveSandbox& save);
    // Ends the run like a process exit; nothing when no run is going.
    void quit();
    bool running() const { return harness_ != nullptr; }

    // Valid while running.
    HeadlessHarness& harness() { return *harness_; }
    GameApplication& application() { return *application_; }
    engine::RecordingAudioEngine* audio() const { return audio_; }

    // What the runs already quit logged and asked of the audio engine, oldest first; a caller
    // that watches a long run takes them and clears them.
    std::vector<std::string>& earlierLines() { return earlierLines_; }
    std::vector<std::string>& earlierAudioCalls() { return earlierAudioCalls_; }
    // The same with the running run's lines and calls after them.
    std::vector<std::string> linesSoFar() const;
    std::vector<std::string> audioCallsSoFar() const;

private:
    void collectFromRun();

    std::unique_ptr<HeadlessHarness> harness_;
    std::unique_ptr<GameApplication> application_;
    engine::RecordingAudioEngine* audio_ = nullptr;
    std::vector<std::string> earlierLines_;
    std::vector<std::string> earlierAudioCalls_;
};
