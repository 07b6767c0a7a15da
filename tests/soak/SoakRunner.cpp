#include "SoakRunner.h"

#include "MemoryProbe.h"
#include "SaveCheck.h"
#include "Screens.h"
#include "app/GameApplication.h"
#include "app/SceneLoadingData.h"
#include "data/DataStructGameScene.h"
#include "data/GameIds.h"
#include "data/SaveKeys.h"
#include "data/SceneGoodsInfoData.h"
#include "engine/base/EngineCheck.h"
#include "engine/base/GlobalReset.h"
#include "engine/base/StringFormat.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LiveNodes.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "floor/TeacheScene.h"
#include "kitchen/FoodsMenuHintLayer.h"
#include "progression/GoodsUpLayer.h"
#include "progression/HomeSettingLayer.h"
#include "progression/LayerShop.h"
#include "progression/ScenePlot.h"
#include "support/RecordingHost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {

// Rounded up from 16666.67, so 60 frames make 1000020 microseconds and the simulated clock gains
// 20 microseconds on each second of frames.
constexpr int64_t kMicrosPerFrame = 16667;
constexpr int64_t kMicrosPerSecond = 1000000;
constexpr int kFramesPerSecond = 60;
// Screen sizes a phone or tablet may have; each launch takes one.
constexpr Size kFrameSizes[] = {{1920, 1080}, {2048, 1536}, {2340, 1080}, {1280, 720}, {2160, 1080}};
// After the tutorial (which waits for its steps, so it wants the good player), one day in this
// many is played carelessly.
constexpr int kCarelessDayOneIn = 3;
// The monkey's bursts: how often one starts, how long it lasts, the pace of its actions.
constexpr int kBurstOneIn = 900;
// Drawn at each scene change that finds no burst running, apart from the per-frame draw above.
constexpr int kBurstOnNewScreenOneIn = 2;
constexpr int kBurstMinFrames = 60;
constexpr int kBurstMaxFrames = 480;
// Counted in frames of the burst, from one action of the monkey to the next.
constexpr int kMonkeyMinWait = 6;
constexpr int kMonkeyMaxWait = 40;
// The host answers one waiting request now and then.
constexpr int kAnswerOneIn = 240;
// Restarts: at most one a day, in a context drawn when the day begins.
constexpr int kRestartPercent = 70;
// Counted in frames spent in the drawn context, not from the start of the day.
constexpr int kRestartMaxDelayFrames = 900;
// The background: frames away (no game time passes) and the wall clock's jump.
constexpr int kBackgroundMaxFrames = 600;
constexpr int kLongAbsenceOneIn = 10;
// 259200 seconds, which must keep fitting an int because goBackground() casts it for between().
constexpr int64_t kLongAbsenceMaxSeconds = 3 * 24 * 3600;
constexpr int64_t kShortAbsenceMaxSeconds = 2 * 3600;
// The player's pace outside the day: looks at a screen before acting, taps a window's button
// when it is ready.
constexpr int kLingerMinFrames = 60;
constexpr int kLingerMaxFrames = 300;
// Also the pause before looking again at a window button that was not ready.
constexpr int kRecoveryWaitFrames = 30;
constexpr int kResultsTapWaitFrames = 60;
// Limits the attempts, not the goods bought: tapping another tab uses one up as well.
constexpr int kPurchasesPerEvening = 3;
// The scripted player's finger (ScriptedPlayer taps with it too).
constexpr int kPlayerFinger = 1;
// A screen counts as settled this long after a scene change, with no window, shield or finger.
constexpr uint64_t kSettleFrames = 150;
// A day (from the last results to the next) that takes longer than this has hung.
constexpr uint64_t kMaxFramesPerDay = 30ull * 60 * kFramesPerSecond;
// Baselines: the first visits of a screen warm up (first use of pictures, fonts, caches); the
// baseline is the highest of them, and every later visit must stay within the slack.
constexpr int kWarmUpVisits = 3;
// With no slack, one stray node above the highest warm-up count fails the run.
constexpr int64_t kStrayNodeSlack = 0;
// The larger of the two slacks applies, so the percentage takes over once a baseline is above 240
// MB.
constexpr int64_t kMemorySlackBytes = 24ll * 1024 * 1024;
constexpr int64_t kMemorySlackPercent = 10;

// Log lines that begin with one of these two prefixes end the run; see checkLines().
constexpr const char* kMisuseLine = "engine misuse:";
constexpr const char* kStoreLine = "saved store:";

UserDefault& store() {
    return UserDefault::getInstance();
}

// Compares in both directions: the first pass finds keys of a that b lacks or holds with another
// kind or value, the second finds keys that only b has. firstDifference is written only when the
// result is false.
bool sameEntries(const StoreEntries& a, const StoreEntries& b, std::string& firstDifference) {
    for (const auto& [key, entry] : a) {
        auto other = b.find(key);
        if (other == b.end() || other->second.kind != entry.kind ||
            other->second.intValue != entry.intValue || other->second.boolValue != entry.boolValue ||
            other->second.otherXml != entry.otherXml) {
            firstDifference = key;
            return false;
        }
    }
    for (const auto& [key, entry] : b) {
        if (a.find(key) == a.end()) {
            firstDifference = key;
            return false;
        }
    }
    return true;
}

} // namespace

// The seed is read from options_, not from the parameter, which has been moved from by then. This
// relies on options_ being declared before monkey_ in the class, since members are initialised in
// that order.
SoakRunner::SoakRunner(SoakOptions options, std::ostream& progress)
    : options_(std::move(options)), progress_(progress), monkey_(options_.seed) {
    report_.seed = options_.seed;
}

SoakRunner::~SoakRunner() {
    tearDownEnvironment();
}

void SoakRunner::setUpEnvironment() {
    resetGlobals(); // the soak (a test among others in its test binary) starts as a program does
    // ... and a program's C generator starts as seeded with 1: a run after another in the same
    // process must not play on the draws the one before left.
    std::srand(1);
    FileUtils::getInstance().setSearchPaths(
        {options_.resources.empty() ? std::string(SELVARINE_TEST_RESOURCES) : options_.resources});
    clock_ = static_cast<ManualClock*>(Clock::setSource(std::make_unique<ManualClock>(kStartTime)));
    Device::setLanguageCode("en");
    host_ = &RecordingHost::install();
    if (!options_.abortOnMisuse)
        misuseRefusal_ = std::make_unique<ScopedMisuseRefusal>();
    save_ = std::make_unique<testing_support::SaveSandbox>();
}

void SoakRunner::tearDownEnvironment() {
    if (!save_)
        return;
    session_.quit();
    save_.reset();
    misuseRefusal_.reset();
    host_ = nullptr;
    clock_ = nullptr;
    resetGlobals();
}

// A returning player with the restaurant at level 1 (the day's menu card shows) and money.
void SoakRunner::writeReturningSave() {
    constexpr int kReturningMoney = 20000;
    constexpr int kReturningRestaurantLevel = 1;
    store().setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
    store().setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
    store().setBoolForKey(SaveKeys::kSelvarineSaveData, true);
    store().setIntegerForKey(SaveKeys::kGameTimeDayInt, *options_.returningDay);
    store().setIntegerForKey(SaveKeys::kGameMoneyValue, kReturningMoney);
    store().setIntegerForKey(formatString(SaveKeys::kGameSceneIdLevel, kSceneId), kReturningRestaurantLevel);
}

// The order of the start matters: a returning save is written before the launch so that the game
// starts from it, and the first day is read before the game can move it. The loop ends on a
// failure, on enough days played or on the time bound, and the report is filled in the same way
// for all three.
SoakReport SoakRunner::run() {
    started_ = std::chrono::steady_clock::now();
    setUpEnvironment();
    if (options_.returningDay)
        writeReturningSave();
    report_.firstDay = savedDay();
    highestDay_ = report_.firstDay;
    launch();
    planRestart();
    while (!report_.failure && report_.daysPlayed < options_.days) {
        // Real time, not simulated time; zero or less means no bound. It is looked at between
        // frames only, so a frame under way is always finished.
        if (options_.minutes > 0 && wallSeconds() >= options_.minutes * 60) {
            report_.stoppedByTimeBound = true;
            break;
        }
        oneFrame();
        printProgress(false);
    }
    report_.lastDay = savedDay();
    for (const auto& [name, count] : monkey_.counts())
        report_.monkeyActions[name] += count;
    // planRestart() looks contexts up with operator[], which adds them with a count of 0, so the
    // report can list a context where no restart took place.
    for (const auto& [name, count] : restartContexts_)
        report_.monkeyActions["restart-" + name] = count;
    report_.wallSeconds = wallSeconds();
    report_.peakRssKb = MemoryProbe::peakResidentKb();
    tearDownEnvironment();
    return report_;
}

double SoakRunner::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

// Reads the store each time, so it follows what the game has saved, with the game's default day
// when nothing is saved yet.
int SoakRunner::savedDay() const {
    return store().getIntegerForKey(SaveKeys::kGameTimeDayInt, SaveKeys::kDefaultDayNum);
}

void SoakRunner::printProgress(bool force) {
    if (options_.progressSeconds <= 0)
        return;
    const double now = wallSeconds();
    // lastProgress_ starts at 0, the start of the run, so the first line comes after one full
    // interval.
    if (!force && now - lastProgress_ < options_.progressSeconds)
        return;
    lastProgress_ = now;
    uint64_t actions = 0;
    for (const auto& [name, count] : monkey_.counts())
        actions += count;
    char line[256];
    // The rate is days played over real hours: 10 days in 120 seconds print as 300.0 days/hour.
    std::snprintf(
        line, sizeof line,
        "soak: day %d (%d played) frame %llu restarts %d monkey %llu | %.0f s wall, %.1f days/hour, RSS "
        "%lld MB\n",
        savedDay(), report_.daysPlayed, static_cast<unsigned long long>(report_.frames), report_.restarts,
        static_cast<unsigned long long>(actions), now, now > 0 ? report_.daysPlayed * 3600.0 / now : 0.0,
        static_cast<long long>(MemoryProbe::residentKb() / 1024));
    progress_ << line << std::flush;
}

// ---- the app's life ---------------------------------------------------------------------------

void SoakRunner::launch() {
    // Drawn anew for each launch, so one save is carried across different screen sizes within a
    // run.
    const Size frameSize = kFrameSizes[monkey_.random()() % std::size(kFrameSizes)];
    if (!session_.launch(frameSize, *save_))
        fail("the game cannot start");
    // Takes the count as it stands after the launch, so that stepFrame() does not see the launch's
    // own scene changes as new ones. onSceneChange() is called directly instead.
    sceneChanges_ = Director::getInstance()->getSceneChangeCount();
    onSceneChange();
}

// Quits first and then checks the log lines and audio calls the ended session left, which no
// checkFrame() will see. The disk is compared before the next launch, while the store still holds
// what the last run had. After a failure the app is not launched again.
void SoakRunner::restart(const std::string& why) {
    monkey_.liftFingers(false);
    session_.quit();
    checkLines(session_.earlierLines());
    checkAudio(session_.earlierAudioCalls());
    checkStoreOnDisk();
    ++report_.restarts;
    ++restartContexts_[why];
    if (report_.failure)
        return;
    launch();
}

// Every write is durable when it returns: what the last run held is what the file holds, and
// the file reads back whole, with keys, types and ranges the game's.
void SoakRunner::checkStoreOnDisk() {
    const std::string text = save_->fileText();
    const engine::StoreParse parse = engine::parseStoreText(text);
    std::string difference;
    check("store-durable",
          text.empty() ? store().entries().empty()
                       : sameEntries(store().entries(), parse.entries, difference),
          "the store file does not hold what the game had saved (first difference: \"" + difference + "\")");
    for (const std::string& problem : SaveCheck::checkFile(text))
        check("store-file", false, "after a restart: " + problem);
    // Counts the whole-file check once per restart, so the report shows it even when no problem
    // was found.
    ++report_.checks["store-file"];
}

void SoakRunner::goBackground() {
    // No finger may stay down across the trip to the background.
    monkey_.liftFingers();
    GameApplication& app = session_.application();
    // Remembered to prove that the director runs no frame while the harness steps through the
    // absence.
    const uint64_t gameFrames = Director::getInstance()->getTotalFrames();
    app.applicationDidEnterBackground();
    const int away = between(1, kBackgroundMaxFrames);
    session_.harness().step(away);
    // These frames count in the report but not in screenFrames_ or dayFrames_, so time away
    // neither settles a screen nor brings the day's limit closer.
    report_.frames += static_cast<uint64_t>(away);
    const int64_t absence = between(
        1, static_cast<int>(roll(kLongAbsenceOneIn) ? kLongAbsenceMaxSeconds : kShortAbsenceMaxSeconds));
    wallMicros_ += absence * kMicrosPerSecond;
    // The jump is made before the app returns, so the first thing it does in the foreground
    // already sees the later time.
    clock_->set(kStartTime + wallMicros_ / kMicrosPerSecond,
                static_cast<int32_t>(wallMicros_ % kMicrosPerSecond));
    check("background-still", Director::getInstance()->getTotalFrames() == gameFrames,
          "game frames ran while the app was in the background");
    app.applicationWillEnterForeground();
}

// ---- one frame ----------------------------------------------------------------------------------

void SoakRunner::oneFrame() {
    // The game has ended itself, so there is nothing to step. This restart comes on top of the
    // planned one and leaves the plan in place.
    if (Director::getInstance()->isEnded()) {
        restart("exit-button");
        return;
    }
    answers_.collect(*host_);
    // The && order makes the counter grow only on passes spent in the planned context, and leaving
    // it does not reset the count. With a delay of 100, 60 passes at home, a day, then 40 more at
    // home trigger the restart. Delays of 0 and 1 both fire on the first pass.
    if (plannedRestart_ && context() == *plannedRestart_ &&
        ++plannedContextFrames_ >= static_cast<uint64_t>(plannedRestartDelay_)) {
        const Context where = *plannedRestart_;
        // Cleared before restarting, so the plan cannot fire again until the next draw.
        plannedRestart_.reset();
        restart(contextName(where));
        return;
    }
    if (answers_.hasPending() && roll(kAnswerOneIn))
        answerHost();
    if (burstLeft_ == 0 && roll(kBurstOneIn)) {
        burstLeft_ = between(kBurstMinFrames, kBurstMaxFrames);
        // A wait of 0 makes the monkey act on the very first turn of the burst.
        monkeyWait_ = 0;
    }
    // Only one of them acts in a frame, before the step, so the game handles the touches in that
    // same step.
    if (burstLeft_ > 0)
        monkeyTurn();
    else
        drive();
    stepFrame();
    checkFrame();
}

void SoakRunner::stepFrame() {
    session_.harness().step(1);
    ++report_.frames;
    ++screenFrames_;
    ++dayFrames_;
    wallMicros_ += kMicrosPerFrame;
    // Splits the time into whole seconds and the microseconds left over: after 60 frames it is
    // kStartTime + 1 and 20 microseconds.
    clock_->set(kStartTime + wallMicros_ / kMicrosPerSecond,
                static_cast<int32_t>(wallMicros_ % kMicrosPerSecond));
    const uint64_t changes = Director::getInstance()->getSceneChangeCount();
    if (changes != sceneChanges_) {
        sceneChanges_ = changes;
        // The figures were taken while another scene was already on its way, so they are dropped
        // unjudged. This must come before the check below.
        measure_.reset();
        onSceneChange();
    }
    if (measure_)
        checkSettledScreen();
}

// Runs in place of drive() while burstLeft_ is above 0. The burst counts down on every turn, also
// on those where the monkey only waits.
void SoakRunner::monkeyTurn() {
    --burstLeft_;
    if (--monkeyWait_ <= 0) {
        const Monkey::Turn turn = monkey_.act();
        if (turn.request == Monkey::Request::Background)
            goBackground();
        monkeyWait_ = between(kMonkeyMinWait, kMonkeyMaxWait);
    }
    if (burstLeft_ == 0) {
        // The player takes over, afresh: what it remembered may be stale after the monkey.
        monkey_.liftFingers();
        newPlayer();
    }
}

void SoakRunner::answerHost() {
    std::string problem;
    const std::string answer = answers_.answerOne(monkey_.random(), problem);
    ++report_.monkeyActions["host-" + answer];
    // An empty problem text means that the check held; each answer counts as one check.
    check("purchase-payout", problem.empty(), problem);
}

// Starts the per-screen counters afresh, after a launch as well as after a change seen by
// stepFrame(). A burst already running carries on into the new screen.
void SoakRunner::onSceneChange() {
    screenFrames_ = 0;
    screenMeasured_ = false;
    resultsStep_ = 0;
    lingerFrames_ = between(kLingerMinFrames, kLingerMaxFrames);
    newPlayer();
    // Now and then the monkey takes a new screen once it has settled.
    if (burstLeft_ == 0 && roll(kBurstOnNewScreenOneIn)) {
        monkeyWait_ =
            between(static_cast<int>(kSettleFrames), static_cast<int>(kSettleFrames) + kLingerMaxFrames);
        // The wait is part of the countdown, so it is added to the length: a wait of 200 and a
        // length of 100 give 300 turns, with the first action on the 200th. The scripted player
        // does not act during the wait either.
        burstLeft_ = monkeyWait_ + between(kBurstMinFrames, kBurstMaxFrames);
    }
}

void SoakRunner::newPlayer() {
    // The frame count is mixed into the seed so that players made at different frames draw
    // differently, yet a replay makes the same ones. No draw is taken from the monkey's generator.
    player_ =
        std::make_unique<ScriptedPlayer>(policy_, options_.seed ^ static_cast<unsigned>(report_.frames));
}

void SoakRunner::onNewDay(int day) {
    policy_ = day > TeacheScene::kLastDay && roll(kCarelessDayOneIn) ? ScriptedPlayer::Policy::Careless
                                                                     : ScriptedPlayer::Policy::Good;
    dayFrames_ = 0;
    planRestart();
}

// Draws where (if anywhere) the app restarts during the coming day; a context not tried yet is
// preferred now and then, so short runs restart in each of them.
void SoakRunner::planRestart() {
    plannedRestart_.reset();
    // Draws 71 to 100 leave the day without a planned restart, three days in ten.
    if (between(1, 100) > kRestartPercent)
        return;
    static constexpr Context kContexts[] = {Context::Home, Context::Story, Context::Day, Context::Results,
                                            Context::Buying};
    Context chosen = kContexts[monkey_.random()() % std::size(kContexts)];
    // The loop does not stop at the first match, so the last untried context in the list wins:
    // buying first, then results, then day. Once all have been tried, the random choice above
    // stands.
    if (roll(2))
        for (Context c : kContexts)
            if (restartContexts_[contextName(c)] == 0)
                chosen = c;
    plannedRestart_ = chosen;
    plannedRestartDelay_ = between(0, kRestartMaxDelayFrames);
    plannedContextFrames_ = 0;
}

// The order of the tests decides: an open shop counts as buying whatever the scene beneath it.
SoakRunner::Context SoakRunner::context() const {
    if (Screens::open<LayerShop>())
        return Context::Buying;
    if (Screens::top<SceneLoadingData>())
        return Screens::open<GoodsUpLayer>() ? Context::Buying : Context::Home;
    if (Screens::top<ScenePlot>())
        return Context::Story;
    if (Screens::top<SceneGame>())
        return Context::Day;
    if (Screens::top<SceneGameOver>()) {
        GoodsUpLayer* panel = Screens::open<GoodsUpLayer>();
        // The results screen may hold its upgrade panel without showing it, so being open is not
        // enough to count as buying here.
        return panel && Screens::shown(panel->panel()) ? Context::Buying : Context::Results;
    }
    return Context::Other;
}

// The names are the keys of restartContexts_, which planRestart() reads back, and they appear in
// the report after "restart-".
const char* SoakRunner::contextName(Context context) {
    switch (context) {
    case Context::Home:
        return "home";
    case Context::Story:
        return "story";
    case Context::Day:
        return "day";
    case Context::Results:
        return "results";
    case Context::Buying:
        return "buying";
    default:
        return "other";
    }
}

// ---- the player's side ----------------------------------------------------------------------------

void SoakRunner::drive() {
    // A window left open takes the whole turn, so the screen is neither measured nor played until
    // it is gone.
    if (closeStrayWindow())
        return;
    const bool home = Screens::top<SceneLoadingData>() != nullptr;
    SceneGameOver* results = Screens::top<SceneGameOver>();
    // Measured once per visit, and before the player acts, so that its own taps cannot change the
    // figures.
    if ((home || results) && !screenMeasured_ && settled()) {
        measureSettledScreen(home ? "home" : "results");
        if (home)
            for (const std::string& problem : SaveCheck::checkRecords())
                check("records", false, problem);
        ++report_.checks["records"];
        screenMeasured_ = true;
    }
    // Both conditions must be met: a linger of 60 frames still waits for the screen to settle at
    // 150, while one of 280 waits on after the measurement.
    if ((home || results) && (!screenMeasured_ || screenFrames_ < static_cast<uint64_t>(lingerFrames_)))
        return;
    if (results) {
        playResults(*results);
        return;
    }
    player_->beforeFrame();
}

// A tap of the player's finger; the player then waits before its next move.
void SoakRunner::playerTap(const Vec2& at, int waitFrames) {
    // Began and Ended are queued together at the same point, so the finger never stays down
    // between turns.
    Director::getInstance()->queueTouchEvent(TouchPhase::Began, {{kPlayerFinger, at}});
    Director::getInstance()->queueTouchEvent(TouchPhase::Ended, {{kPlayerFinger, at}});
    recoveryWait_ = waitFrames;
}

// A window the monkey left open: the player closes it (or waits for the wait shield to go).
bool SoakRunner::closeStrayWindow() {
    if (recoveryWait_ > 0) {
        --recoveryWait_;
        return true;
    }
    auto tapWhenReady = [this](const Node* button) {
        if (Screens::ready(button)) {
            playerTap(button->getWorldCenter(), kRecoveryWaitFrames);
            newPlayer();
        }
        recoveryWait_ = kRecoveryWaitFrames;
        return true;
    };
    if (Screens::shieldUp())
        return true;
    if (LayerShop* shop = Screens::open<LayerShop>())
        return tapWhenReady(shop->closeButton());
    if (HomeSettingLayer* window = Screens::open<HomeSettingLayer>())
        return tapWhenReady(window->isPause() ? window->pauseButton(HomeSettingLayer::Pause_Continue)
                                              : window->closeButton());
    if (FoodsMenuHintLayer* card = Screens::open<FoodsMenuHintLayer>()) {
        if (card->PanelOpen)
            playerTap(Screens::kOutsideEveryWindow, kRecoveryWaitFrames);
        recoveryWait_ = kRecoveryWaitFrames;
        return true;
    }
    if (Screens::top<SceneLoadingData>())
        if (GoodsUpLayer* upgrade = Screens::open<GoodsUpLayer>())
            return tapWhenReady(upgrade->closeButton());
    return false;
}

// The evening: next, a few purchases on the upgrade panel, then the next day.
void SoakRunner::playResults(SceneGameOver& results) {
    GoodsUpLayer* panel = results.upPanel();
    auto tap = [this](const Node* node) { playerTap(node->getWorldCenter(), kResultsTapWaitFrames); };
    if (!panel || !Screens::shown(panel->panel())) {
        if (Screens::ready(results.nextButton()))
            tap(results.nextButton());
        return;
    }
    if (resultsStep_ < kPurchasesPerEvening && policy_ == ScriptedPlayer::Policy::Good) {
        ++resultsStep_;
        if (buySomething(results))
            return;
    }
    if (Screens::ready(panel->playButton()))
        tap(panel->playButton());
}

// Picks a tab and buys the first card in view whose red dot says it is affordable, or the
// restaurant level when it is due.
bool SoakRunner::buySomething(SceneGameOver& results) {
    GoodsUpLayer* panel = results.upPanel();
    auto tap = [this](const Node* node) { playerTap(node->getWorldCenter(), kResultsTapWaitFrames); };
    if (Screens::shown(panel->restaurantRedDot()) && Screens::ready(panel->restaurantButton())) {
        tap(panel->restaurantButton());
        return true;
    }
    const int tab = panel->currentTab();
    for (int id = 0; tab >= 0 && id < Screens::kUpgradeCardsInView; ++id) {
        const GoodsUpCard& card = panel->card(tab, id);
        if (card.ButtonShown && Screens::shown(card.RedDot) && Screens::ready(card.UpButton)) {
            tap(card.UpButton);
            return true;
        }
    }
    tap(panel->tabSprite(static_cast<int>(monkey_.random()() % GoodsUpLayer::kKindCount)));
    return true;
}

// ---- invariants -----------------------------------------------------------------------------------

void SoakRunner::check(const char* name, bool holds, const std::string& what) {
    // Counts the checks made, held or not, so the report shows how often each invariant was really
    // tested.
    ++report_.checks[name];
    if (!holds)
        fail(what);
}

void SoakRunner::fail(const std::string& what) {
    // The first failure is kept, because later ones in the same pass may only follow from it.
    if (report_.failure)
        return;
    report_.failure = SoakFailure{options_.seed, savedDay(), report_.frames, what};
    progress_ << "soak: FAILED at " << *report_.failure << std::endl;
}

void SoakRunner::checkFrame() {
    if (!session_.running())
        return;
    std::vector<std::string> lines = session_.harness().log().lines();
    // Emptied after copying, so each line is judged once and the log does not grow over a long
    // run.
    session_.harness().log().clear();
    checkLines(lines);
    if (RecordingAudioEngine* audio = session_.audio()) {
        std::vector<std::string> calls = audio->calls();
        checkAudio(calls);
        audio->clearCalls();
    }
    check("money", SceneGoodsInfoData.MoneyValue >= 0,
          "the money in the records is " + std::to_string(SceneGoodsInfoData.MoneyValue));
    const int savedMoney = store().getIntegerForKey(SaveKeys::kGameMoneyValue, 0);
    check("money", savedMoney >= 0, "the saved money is " + std::to_string(savedMoney));
    checkDay();
}

// Fails on the bad lines but still counts and clears the whole list, so the caller gets it back
// empty.
void SoakRunner::checkLines(std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (GameSession::reportsMissingResource(line))
            fail("missing resource: " + line);
        else if (line.rfind(kMisuseLine, 0) == 0)
            fail(line);
        else if (line.rfind(kStoreLine, 0) == 0)
            fail("the saved store reported: " + line);
    }
    report_.checks["log-lines"] += lines.size();
    lines.clear();
}

void SoakRunner::checkAudio(std::vector<std::string>& calls) {
    for (const std::string& call : calls) {
        const std::string file(GameSession::fileOfAudioCall(call));
        // Each file is looked up on disk once per run, however often it plays; calls that name no
        // file are passed over.
        if (file.empty() || soundFilesSeen_.count(file))
            continue;
        ++report_.checks["sound-files"];
        if (!FileUtils::getInstance().isFileExist(file))
            fail("no sound file for: " + call);
        soundFilesSeen_.insert(file);
    }
    calls.clear();
}

// Judges the saved day against the highest one seen before moving that on. With a highest day of
// 4, a saved 4 or 5 passes, while 3 or 6 fails.
void SoakRunner::checkDay() {
    const int day = savedDay();
    check("day-forward", day >= highestDay_ && day <= highestDay_ + 1,
          "the saved day went from " + std::to_string(highestDay_) + " to " + std::to_string(day));
    // A day of 0 or less in the records is not compared.
    if (DataStructGameScene.DayNum > 0)
        check("day-forward", DataStructGameScene.DayNum >= highestDay_,
              "the day in the records is " + std::to_string(DataStructGameScene.DayNum) + ", the saved day " +
                  std::to_string(highestDay_));
    if (day > highestDay_) {
        highestDay_ = day;
        ++report_.daysPlayed;
        onNewDay(day);
    }
    // The limit is 108000 frames, printed as 30 minutes. A restart does not reset dayFrames_, so
    // an app that keeps restarting within one day still reaches it.
    check("day-ends", dayFrames_ < kMaxFramesPerDay,
          std::string("no day has ended for ") + std::to_string(kMaxFramesPerDay / kFramesPerSecond / 60) +
              " simulated minutes (the app stands at: " + contextName(context()) + ")");
}

bool SoakRunner::settled() const {
    // The monkey's fingers and open windows are ruled out because either would make visits to the
    // same screen differ in nodes and memory.
    return screenFrames_ >= kSettleFrames && !Director::getInstance()->isTransitioning() &&
           !Screens::shieldUp() && !monkey_.fingersDown() && !Screens::open<HomeSettingLayer>() &&
           !Screens::open<LayerShop>() && !Screens::open<FoodsMenuHintLayer>() &&
           !(Screens::top<SceneLoadingData>() && Screens::open<GoodsUpLayer>());
}

// The live nodes outside the running scene and the allocator's bytes, at the same kind of
// screen: after the warm-up visits they must come back to the baseline each time.
void SoakRunner::measureSettledScreen(const char* screen) {
    // Only takes the figures; stepFrame() judges them after the next step. The screen name is kept
    // as a bare pointer, so callers must pass text that outlives the measure, such as a literal.
    measure_ =
        Measure{screen, liveNodeCount() - Screens::countTree(Director::getInstance()->getRunningScene()),
                MemoryProbe::allocatedBytes()};
}

void SoakRunner::checkSettledScreen() {
    const Measure measure = *measure_;
    measure_.reset();
    ScreenBaseline& base = report_.baselines[measure.screen];
    ++base.visits;
    base.lastStrayNodes = measure.strayNodes;
    base.lastBytes = measure.bytes;
    // The first three visits only raise the baseline: 40, 42 and 41 stray nodes leave it at 42,
    // and a fourth visit with 43 fails. Later visits never move it, so a slow leak adds up against
    // a fixed mark.
    if (base.visits <= kWarmUpVisits) {
        base.strayNodes = std::max(base.strayNodes, measure.strayNodes);
        base.bytes = std::max(base.bytes, measure.bytes);
        return;
    }
    const std::string at = std::string("at the ") + measure.screen + " screen ";
    // Where live nodes are not counted, the figure says nothing and only the memory is compared.
    if (kLiveNodesCounted)
        check("nodes-baseline", measure.strayNodes <= base.strayNodes + kStrayNodeSlack,
              at + std::to_string(measure.strayNodes) +
                  " live nodes are outside the running scene, baseline " + std::to_string(base.strayNodes));
    // A baseline of 100 MB may grow by 24 MB, one of 300 MB by 30 MB.
    const int64_t slack = std::max(kMemorySlackBytes, base.bytes * kMemorySlackPercent / 100);
    check("memory-baseline", measure.bytes <= base.bytes + slack,
          at + "the allocator holds " + std::to_string(measure.bytes / 1024) + " KB, baseline " +
              std::to_string(base.bytes / 1024) + " KB");
}
