/*
 * Drives a headless game through whole days and measures each one. run() builds the policy, the
 * game and the touch driver, lets a scripted player reach the first start tap, then repeats play,
 * results, buying and next start for each day. A step that fails stores its reason through fail()
 * and ends the run. The steps share the game's own global records, the per-day counters that
 * dayBegan() resets, and flags raised while frames run. Their order matters: a day's record is
 * complete only after the next day has loaded its money.
 */
#include "BalanceRun.h"

#include "ProcessMemory.h"

#include "player/TopLayer.h"

#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/LiveScreens.h"
#include "data/SaveKeys.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "floor/SceneGameOver.h"
#include "progression/GoodsUpLayer.h"
#include "progression/ScenePlot.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

using namespace engine;

namespace {

// The player's own random draws differ from day to day and from seed to seed.
constexpr unsigned kPlayerSeedsPerRun = 100003;

// "-$50" or "$120" as the results show it.
bool shownAmount(const Label* label, int& amount) {
    // The amount is set only on success. "$120" gives 120 and "-$50" gives -50.
    if (!label)
        return false;
    const std::string& text = label->getString();
    const bool loss = !text.empty() && text[0] == '-';
    const size_t digits = loss ? 2 : 1;
    // Needing a digit right after the '$' matters because strtol would also accept spaces or a
    // second sign there. The size test comes first so that neither index runs past the text.
    if (text.size() <= digits || text[digits - 1] != '$' ||
        !std::isdigit(static_cast<unsigned char>(text[digits])))
        return false;
    char* end = nullptr;
    const long value = std::strtol(text.c_str() + digits, &end, 10);
    // Anything after the digits refuses the text, so "$1,200" is not read as 1.
    if (*end != '\0')
        return false;
    amount = static_cast<int>(loss ? -value : value);
    return true;
}

// The classes of the running scene's layers, for a message about a run that got stuck.
std::string screenShown() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene)
        return "no scene";
    std::string names;
    for (const Node* child : scene->getChildren()) {
        int status = 0;
        // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. When it
        // reports a failure the raw type name is used instead.
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(*child).name(), nullptr, nullptr, &status), std::free);
        names += (names.empty() ? "" : ", ") + std::string(status == 0 ? name.get() : typeid(*child).name());
    }
    // During a scene change the layer names are dropped, since the change itself is the answer.
    return Director::getInstance()->isTransitioning() ? "a scene change" : names;
}

std::string joined(const std::vector<std::string>& codes) {
    std::string text;
    // Spaces, not commas, part the codes, because the text becomes a single CSV column. An empty
    // list gives an empty text.
    for (const std::string& code : codes)
        text += (text.empty() ? "" : " ") + code;
    return text;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

BalanceRun::BalanceRun(BalanceOptions options, std::string saveFolder)
    : options_(std::move(options)), saveFolder_(std::move(saveFolder)) {}

BalanceRun::~BalanceRun() = default;

// Returns false in every case, so a step can store its reason and leave in one statement.
bool BalanceRun::fail(std::string reason) {
    failure_ = std::move(reason);
    return false;
}

std::unique_ptr<ScriptedPlayer> BalanceRun::newPlayer(int day) const {
    // Seed 1 gives day 1 the value 100004 and seed 2 gives it 200007. The step is larger than
    // kMostDays, so the days of neighbouring seeds do not share a value.
    auto player = std::make_unique<ScriptedPlayer>(options_.player, options_.seed * kPlayerSeedsPerRun +
                                                                        static_cast<unsigned>(day));
    player->setStoryEnding(options_.story);
    return player;
}

bool BalanceRun::run(const std::function<void(const DayRecord&)>& onDay) {
    const WallClock::time_point runStart = WallClock::now();
    // Every way out of run() passes through here, so the totals are filled for a failed run too.
    // The game may not exist yet when the policy name is unknown.
    const auto finish = [&](bool ok) {
        totals_.gameSeconds = game_ ? game_->gameSeconds() : 0;
        totals_.wallSeconds = secondsSince(runStart);
        totals_.peakRssKb = ProcessMemory::peakResidentKb();
        return ok;
    };
    policy_ = PurchasePolicy::named(options_.buy);
    if (!policy_)
        return finish(fail("no purchase policy " + options_.buy));
    // The game's warnings and errors are worth reading; its ordinary lines are not.
    HeadlessGame::Setup setup{options_.resourcesFolder, saveFolder_, options_.seed,
                              [this](LogLevel level, std::string_view line) {
                                  // Tested before the level filter, so the video line counts even
                                  // when it is an ordinary Info line that is not printed.
                                  if (line.find(kVideoLogLine) != std::string_view::npos)
                                      videoAsked_ = true;
                                  if (level != LogLevel::Info)
                                      std::fprintf(stderr, "game: %.*s\n", int(line.size()), line.data());
                              }};
    game_ = std::make_unique<HeadlessGame>(std::move(setup));
    if (!game_->launch())
        return finish(fail("the game cannot start with the resources in " + options_.resourcesFolder));
    touches_ = std::make_unique<ScreenTouches>(*game_);

    std::unique_ptr<ScriptedPlayer> player = newPlayer(1);
    if (!reachFirstStart(*player))
        return finish(false);
    // The record is opened here for the first day only; later ones are opened by startNextDay(),
    // which fills the next record while it closes the current one.
    DayRecord record;
    dayBegan(record);
    for (int played = 1;; ++played) {
        DayRecord next;
        if (!playDay(*player, record) || !readResults(record) || !spendEvening(record) ||
            !startNextDay(record, next))
            return finish(false);
        ++totals_.days;
        // Reached only after all four steps succeeded, so a day that breaks a check is neither
        // counted nor handed on.
        onDay(record);
        if (played == options_.days)
            return finish(true);
        record = std::move(next);
        player = newPlayer(played + 1);
    }
}

// The opening story and the home screen, played by the scripted player up to its start tap.
bool BalanceRun::reachFirstStart(ScriptedPlayer& player) {
    // Scene changes during the opening must not count as the start tap, so a change ends the wait
    // only once the home screen has been seen. The flag stays set after that layer is gone.
    bool homeShown = false;
    const bool started = game_->stepUntil(
        [&] { return homeShown && Director::getInstance()->isTransitioning(); }, kMostOpeningSeconds,
        [&] {
            player.beforeFrame();
            homeShown |= topLayer<SceneLoadingData>() != nullptr;
        });
    return started || fail(homeShown ? "the home screen's start button did not start a day"
                                     : "the opening never reached the home screen");
}

// A start tap has begun the change to the day's first scene (its story, or the day itself):
// the day's values are loaded, and its money is what the store held.
void BalanceRun::dayBegan(DayRecord& record) {
    record.day = DataStructGameScene.DayNum;
    record.story = Scene_Plot_This != nullptr;
    record.moneyBefore = SceneGoodsInfoData.MoneyValue;
    startFrame_ = game_->frames();
    startWall_ = WallClock::now();
    // The tally and the scene pointer belong to the day just ended; a kept pointer would refer to
    // a scene that is being replaced.
    tally_ = DayTally();
    dayScene_ = nullptr;
    dayStarts_ = 0;
}

bool BalanceRun::playDay(ScriptedPlayer& player, DayRecord& record) {
    // A broken check ends the wait as well as the results do, so the causes are told apart
    // afterwards, the specific ones before the timeout.
    const bool done = game_->stepUntil(
        [&] { return moneyBelowZero_ || videoAsked_ || player.reachedResults(); }, kMostDaySeconds,
        [&] {
            player.beforeFrame();
            watchFrame();
        });
    const std::string day = "day " + std::to_string(record.day);
    if (moneyBelowZero_)
        return fail(day + ": the money fell below 0 (" + std::to_string(SceneGoodsInfoData.MoneyValue) + ")");
    if (videoAsked_)
        return fail(day + ": a rewarded video was asked for");
    // The steps that follow dereference Scene_Game_Over_This unchecked and rely on this test.
    if (!done || !Scene_Game_Over_This)
        return fail(day + " did not reach its results within " + std::to_string(int(kMostDaySeconds)) +
                    " game seconds; the screen shows " + screenShown());
    return true;
}

// Once a frame while a day runs: the money, and the counter's bubbles. The day scene is looked
// up only when the running scene has changed.
void BalanceRun::watchFrame() {
    // The flag is kept, so a dip below 0 fails the day even if later income would cover it.
    if (SceneGoodsInfoData.MoneyValue < 0)
        moneyBelowZero_ = true;
    Director* director = Director::getInstance();
    // The counter seen starts at the largest value, so the first frame of the run looks the scene
    // up.
    if (director->getSceneChangeCount() != sceneChangeSeen_) {
        sceneChangeSeen_ = director->getSceneChangeCount();
        dayScene_ = topLayer<SceneGame>();
        // A day scene shown anew is a new start of the day (one left for the home screen
        // through the pause window is played again): the results will show that one.
        if (dayScene_) {
            tally_ = DayTally();
            ++dayStarts_;
        }
    }
    if (dayScene_)
        tally_.observe(*dayScene_);
}

bool BalanceRun::readResults(DayRecord& record) {
    const SceneGameOver& results = *Scene_Game_Over_This;
    // Rows in order: income, story money, trash loss, leave loss.
    int shown[4] = {};
    for (int row = 0; row < 4; ++row)
        if (!shownAmount(results.rowValue(row), shown[row]))
            return fail("day " + std::to_string(record.day) + ": the results show no amount in row " +
                        std::to_string(row));
    record.income = shown[0];
    record.storyMoney = shown[1];
    // Losses are shown negative and recorded positive: "-$50" is stored as 50.
    record.trashLoss = -shown[2];
    record.leaveLoss = -shown[3];
    record.moneyAfterDay = SceneGoodsInfoData.MoneyValue;
    const DayCounts& counts = tally_.counts();
    record.served = counts.served;
    record.lost = counts.lost;
    record.turnedAway = counts.turnedAway;
    record.dishes = counts.dishes;
    record.dayStarts = dayStarts_;
    return checkMoney(record.day, "on the results");
}

bool BalanceRun::spendEvening(DayRecord& record) {
    SceneGameOver& results = *Scene_Game_Over_This;
    GoodsUpLayer* panel = results.upPanel();
    const std::string evening = "the evening of day " + std::to_string(record.day);
    // The press counts as answered once the panel is visible. A missing panel is caught first, so
    // the condition never sees a null pointer.
    if (!panel || !touches_->press(results.nextButton(), [panel] { return panel->panel()->isVisible(); }))
        return fail(evening + ": the results' next button did not open the upgrade panel");
    EveningPurchases bought;
    std::string why;
    if (!UpgradeShopper(*touches_, *policy_).shop(*panel, bought, why))
        return fail(evening + ": " + why);
    // With 300 after the day and 180 left, 120 was spent, and the buttons must have asked exactly
    // 120.
    record.spent = record.moneyAfterDay - SceneGoodsInfoData.MoneyValue;
    if (record.spent != bought.cost)
        return fail(evening + ": the money fell by " + std::to_string(record.spent) + ", the buttons asked " +
                    std::to_string(bought.cost));
    record.restaurantLevel = DataGoodsInfo.RestaurantLevel;
    record.levelsBought = bought.levelsBought;
    record.bought = joined(bought.codes);
    return checkMoney(record.day, "after the evening's buying");
}

bool BalanceRun::startNextDay(DayRecord& record, DayRecord& next) {
    // Read before the press, because starting the day loads the money anew and the two values are
    // compared below.
    const int evening = SceneGoodsInfoData.MoneyValue;
    const ui::Button* play = Scene_Game_Over_This->upPanel()->playButton();
    if (!touches_->press(play, [] { return Director::getInstance()->isTransitioning(); }))
        return fail("the evening of day " + std::to_string(record.day) +
                    ": the play button did not start a day");
    // The times must be taken before dayBegan(next), which restarts both clocks. They therefore
    // cover the day, its results and its evening.
    record.gameSeconds = static_cast<double>(game_->frames() - startFrame_) * HeadlessGame::kFrameSeconds;
    record.wallSeconds = secondsSince(startWall_);
    record.rssKb = ProcessMemory::residentKb();
    game_->forgetAudio();
    dayBegan(next);
    // Taken from what the new day loaded, not from the evening's screens, so the check below
    // proves that the money carried over.
    record.moneyAfter = next.moneyBefore;
    if (next.moneyBefore != evening)
        return fail("day " + std::to_string(next.day) + " began with " + std::to_string(next.moneyBefore) +
                    " money, the evening before left " + std::to_string(evening));
    return true;
}

bool BalanceRun::checkMoney(int day, const char* when) {
    const int money = SceneGoodsInfoData.MoneyValue;
    const std::string where = "day " + std::to_string(day) + " " + when;
    if (money < 0)
        return fail(where + ": the money is below 0 (" + std::to_string(money) + ")");
    // Compares the stored value with the one in memory, so a change of money that was never saved
    // stops the run here.
    const int saved = UserDefault::getInstance().getIntegerForKey(SaveKeys::kGameMoneyValue, 0);
    if (saved != money)
        return fail(where + ": the save holds " + std::to_string(saved) + " money, the screens " +
                    std::to_string(money));
    return true;
}
