// The real game, headless: GameApplication launched on a view of a chosen frame size, the
// built Resources as its package, a fresh save folder, a clock set by hand, a device language
// set by the test and the recording audio engine. Each test is one player's install.
//
//   class FirstStart : public GameScenario {};
//   TEST_F(FirstStart, ...) {
//       setDeviceLanguage("th");
//       launch({1920, 1080});
//       ASSERT_TRUE(advanceUntilLayer<SceneLoadingTexture>(10));
//       quit();                      // the process ends; the save folder stays
//       launch();                    // the next start of the same install
//   }
//
// The fixture fails a test when the game asked for a resource that is not there: a log line
// of a missing picture, sprite frame, frame list, node file, animation, font, particle file or
// text, or a sound file the audio engine was asked to play or preload that the Resources lack.
#pragma once

#include "engine/base/Math.h"
#include "engine/platform/Clock.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "player/TopLayer.h"
#include "support/FreshProcess.h"
#include "support/GameSession.h"
#include "support/Harness.h"
#include "support/SaveSandbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameScenario : public FreshProcessTest {
public:
    // 2026-03-01 12:00 UTC.
    static constexpr int64_t kStartTime = 1772366400;
    static constexpr engine::Size kDefaultFrameSize{1920, 1080};

    // Whether a log line reports a missing resource or text.
    static bool reportsMissingResource(std::string_view line);

protected:
    GameScenario();
    ~GameScenario() override;
    void SetUp() override;
    void TearDown() override;

    // Starts the game as the platform does. The store is read from the save folder afresh.
    void launch(engine::Size frameSize = kDefaultFrameSize);
    // Ends the running game like a process exit: scenes, caches and the open store go; the
    // save folder stays for the next launch.
    void quit();

    // A new install: the save folder emptied.
    void wipeSave();
    // Changes the save before the game starts (as an earlier run would have left it).
    void editSave(const std::function<void(engine::UserDefault&)>& edit);

    // The two-letter code the device reports ("en", "zh", "th").
    void setDeviceLanguage(const std::string& code);

    HeadlessHarness& harness() { return session_.harness(); }
    engine::RecordingAudioEngine& audio() { return *session_.audio(); }
    engine::ManualClock& clock() { return *clock_; }
    const testing_support::SaveSandbox& save() const { return save_; }

    // The top layer of the running scene when it is a T (not while a transition runs).
    template <typename T> T* runningLayer() const { return topLayer<T>(); }
    // Steps frames until the running scene is a T layer; false when maxSeconds pass first.
    template <typename T> bool advanceUntilLayer(float maxSeconds) {
        return harness().advanceUntil([this] { return runningLayer<T>() != nullptr; }, maxSeconds);
    }

    // A missing-resource line the test provokes on purpose (matched exactly) does not fail it.
    void expectMissing(std::string line) { expectedMissing_.push_back(std::move(line)); }

    // What the game logged since the test began, across launches.
    std::vector<std::string> loggedLines() const;
    // The audio calls since the test began, across launches.
    std::vector<std::string> audioCalls() const;

private:
    testing_support::SaveSandbox save_;
    GameSession session_;
    engine::ManualClock* clock_ = nullptr;
    std::vector<std::string> expectedMissing_;
};
