// SoakRunner: plays the real game headless for many days from one install, the scripted player
// (good or careless, drawn per day) mixed with the monkey's bursts (Monkey.h), the host's
// answers given late and in random order (HostAnswers.h), trips to the background and
// restarts of the app from its own save at random moments (at most one a day, in the middle of
// the home screen, a story, a day, the results or the buying). Invariants are checked all the
// way; the first one broken ends the run with the seed, the day and the frame, so the run can
// be replayed with the same seed.
//
// Checked every frame: money never below 0 (in the records and in the store), the saved day
// never goes back nor jumps, no missing resource or text logged, no engine misuse logged, no
// complaint of the saved store, every sound asked for exists, a day always ends.
// At each restart: the store file on disk holds exactly what the game held (every write was
// durable), reads back whole, and every entry is a key of the game, of its type, in its range.
// At each settled home screen and results screen: the records are within their ranges, and the
// live nodes outside the running scene and the allocator's bytes come back to their baseline.
//
//   SoakOptions options;
//   options.days = 3;
//   SoakReport report = SoakRunner(options, std::cout).run();
#pragma once

#include "HostAnswers.h"
#include "Monkey.h"
#include "SoakOptions.h"
#include "SoakReport.h"
#include "player/ScriptedPlayer.h"
#include "support/GameSession.h"
#include "support/SaveSandbox.h"

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace engine {
class ManualClock;
class ScopedMisuseRefusal;
} // namespace engine
class RecordingHost;
class SceneGameOver;

class SoakRunner {
public:
    // 2026-03-01 12:00 UTC, as the scenario tests.
    static constexpr int64_t kStartTime = 1772366400;

    SoakRunner(SoakOptions options, std::ostream& progress);
    ~SoakRunner();
    SoakRunner(const SoakRunner&) = delete;
    SoakRunner& operator=(const SoakRunner&) = delete;

    SoakReport run();

private:
    // Where the app stands, for the restarts and the settled-screen checks.
    enum class Context { Other, Home, Story, Day, Results, Buying };

    void setUpEnvironment();
    void tearDownEnvironment();
    void writeReturningSave();
    void launch();
    void restart(const std::string& why);
    void oneFrame();
    void stepFrame();
    void monkeyTurn();
    void goBackground();
    void answerHost();
    void drive();
    bool closeStrayWindow();
    void playerTap(const engine::Vec2& at, int waitFrames);
    void playResults(SceneGameOver& results);
    bool buySomething(SceneGameOver& results);
    void newPlayer();
    void onSceneChange();
    void onNewDay(int day);
    void planRestart();
    Context context() const;
    static const char* contextName(Context context);

    void checkFrame();
    void checkLines(std::vector<std::string>& lines);
    void checkAudio(std::vector<std::string>& calls);
    void checkDay();
    void checkStoreOnDisk();
    bool settled() const;
    void measureSettledScreen(const char* screen);
    void checkSettledScreen();
    void check(const char* name, bool holds, const std::string& what);
    void fail(const std::string& what);
    bool roll(int oneIn) { return monkey_.random()() % static_cast<unsigned>(oneIn) == 0; }
    int between(int low, int high) { return low + static_cast<int>(monkey_.random()() % (high - low + 1)); }
    int savedDay() const;
    void printProgress(bool force);
    double wallSeconds() const;

    SoakOptions options_;
    std::ostream& progress_;
    SoakReport report_;
    Monkey monkey_;
    HostAnswers answers_;
    std::unique_ptr<testing_support::SaveSandbox> save_;
    GameSession session_;
    std::unique_ptr<ScriptedPlayer> player_;
    ScriptedPlayer::Policy policy_ = ScriptedPlayer::Policy::Good;
    RecordingHost* host_ = nullptr;
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::ScopedMisuseRefusal> misuseRefusal_;
    std::set<std::string> soundFilesSeen_;
    std::chrono::steady_clock::time_point started_;
    double lastProgress_ = 0;

    int64_t wallMicros_ = 0;    // simulated wall-clock time since kStartTime
    uint64_t sceneChanges_ = 0; // the director's count at the last look
    uint64_t screenFrames_ = 0; // frames since the last scene change
    uint64_t dayFrames_ = 0;    // frames since the saved day last moved on
    int highestDay_ = 0;
    int burstLeft_ = 0; // frames of the monkey's burst still to go
    int monkeyWait_ = 0;
    int recoveryWait_ = 0;
    int resultsStep_ = 0;  // taps of the results' flow done on this results screen
    int lingerFrames_ = 0; // how long the player looks at a screen before acting
    bool screenMeasured_ = false;
    // A settled screen's figures, checked once the next frame shows that no scene change was
    // pending (a scene made but not yet running holds nodes and pictures of its own).
    struct Measure {
        const char* screen;
        int64_t strayNodes;
        int64_t bytes;
    };
    std::optional<Measure> measure_;
    std::optional<Context> plannedRestart_;
    int plannedRestartDelay_ = 0;
    uint64_t plannedContextFrames_ = 0;
    std::map<std::string, uint64_t> restartContexts_;
};
