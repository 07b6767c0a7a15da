// BalanceRun: plays a run of days of a new install headless, through the game's real screens,
// as a player would: the opening story and the home screen's start button, each story day's
// dialogue and ending, each working day played by the scripted player, the results, the
// evening's buying on the results' upgrade panel (a purchase policy) and the start of the next
// day. It acts only by touches; it reads the records and the screens to observe, and checks as
// it goes that the money chains from evening to morning, never falls below 0, and that what the
// evening spent is what the buttons asked. A broken check stops the run with its reason.
//
//   BalanceRun run(options, saveFolder);
//   if (!run.run([](const DayRecord& day) { ... })) std::puts(run.failure().c_str());
#pragma once

#include "BalanceOptions.h"
#include "DayRecord.h"
#include "DayTally.h"
#include "HeadlessGame.h"
#include "ScreenTouches.h"
#include "UpgradeShopper.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class BalanceRun {
public:
    // A day (its story and dialogue included) that takes longer than this is stuck.
    static constexpr float kMostDaySeconds = 1800;
    // The opening story and the home screen, up to the start tap.
    static constexpr float kMostOpeningSeconds = 300;
    // The log line of a rewarded video asked for; the simulator never watches one.
    static constexpr const char* kVideoLogLine = "PlayAdsVideo";

    struct Totals {
        int days = 0;
        double gameSeconds = 0; // the whole run, launch included
        double wallSeconds = 0;
        long peakRssKb = 0;
    };

    BalanceRun(BalanceOptions options, std::string saveFolder);
    ~BalanceRun();

    // Plays the days, handing each to onDay once the next one has begun; false when a check
    // broke or the game did not answer (failure() says what), true after the last day.
    bool run(const std::function<void(const DayRecord&)>& onDay);
    const std::string& failure() const { return failure_; }
    const Totals& totals() const { return totals_; }

private:
    using WallClock = std::chrono::steady_clock;

    bool fail(std::string reason);
    std::unique_ptr<ScriptedPlayer> newPlayer(int day) const;
    bool reachFirstStart(ScriptedPlayer& player);
    void dayBegan(DayRecord& record);
    bool playDay(ScriptedPlayer& player, DayRecord& record);
    void watchFrame();
    bool readResults(DayRecord& record);
    bool spendEvening(DayRecord& record);
    bool startNextDay(DayRecord& record, DayRecord& next);
    // The money is not below 0 and the save holds what the screens show.
    bool checkMoney(int day, const char* when);

    BalanceOptions options_;
    std::string saveFolder_;
    std::unique_ptr<PurchasePolicy> policy_;
    std::unique_ptr<HeadlessGame> game_;
    std::unique_ptr<ScreenTouches> touches_;
    std::string failure_;
    Totals totals_;
    bool videoAsked_ = false;

    // The day under way.
    DayTally tally_;
    const SceneGame* dayScene_ = nullptr;
    uint64_t sceneChangeSeen_ = ~uint64_t(0);
    int dayStarts_ = 0;
    bool moneyBelowZero_ = false;
    uint64_t startFrame_ = 0;
    WallClock::time_point startWall_;
};
