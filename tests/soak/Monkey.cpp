/*
 * Plays random input against whatever screen is showing. The constructor fills a table of actions,
 * each with a weight, a test of whether it fits the screen and a function that carries it out;
 * act() lets choose() pick a fitting one, runs it and counts it. Touches go into the director's
 * queue rather than straight to nodes. Fingers held down stay in fingers_ between turns, so a
 * later turn can move or lift them. Choices and positions draw from the one seeded generator, so
 * adding, removing or reordering draws changes what a seed plays.
 */
#include "Monkey.h"

#include "Screens.h"
#include "app/SceneLoadingData.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "floor/SceneGameStatus.h"
#include "kitchen/FoodsMenuHintLayer.h"
#include "kitchen/GameSceneFoodsMenu.h"
#include "progression/GoodsUpLayer.h"
#include "progression/HomeSettingLayer.h"
#include "progression/LayerShop.h"
#include "progression/ScenePlot.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kMinFingers = 2;
constexpr int kMaxFingers = 5;
// Finger ids of the monkey: clear of the scripted player's finger 1.
constexpr int kFirstFingerId = 2;
// First ids run from 2 to 21, so a group of five fingers can reach id 25.
constexpr int kFingerIdSpread = 20;
// One choice in this many goes to an action not tried yet, while there is one.
constexpr int kUntriedOneIn = 2;
// Weights: everyday actions, the ones that cost a day's progress (rare), and the rest.
constexpr int kOften = 6;
constexpr int kSometimes = 3;
constexpr int kRarely = 1;

// Home settings and the pause window are the same class, told apart by isPause(). Null means the
// window is closed or open in the other mode, so one call serves both as a test and as a lookup.
HomeSettingLayer* settingsWindow(bool pause) {
    HomeSettingLayer* window = Screens::open<HomeSettingLayer>();
    return window && window->isPause() == pause ? window : nullptr;
}

// The upgrade screen while its cards show (over home, or the results' panel once opened).
GoodsUpLayer* upgradeShown() {
    GoodsUpLayer* layer = Screens::open<GoodsUpLayer>();
    return layer && Screens::shown(layer->panel()) ? layer : nullptr;
}

// A null layer gives null, which tapNode() ignores.
ui::Button* addMoneyButton(GoodsUpLayer* layer) {
    return layer ? Screens::find<ui::Button>(layer->statusBar()) : nullptr;
}

// The upgrade screen is not among these windows; an action that must not run over it checks for it
// separately.
bool noWindow() {
    return !Screens::open<HomeSettingLayer>() && !Screens::open<LayerShop>() &&
           !Screens::open<FoodsMenuHintLayer>();
}

} // namespace

// The actions capture this, so a Monkey has to stay where it was built: the actions in a copy
// would still work on the first object.
Monkey::Monkey(unsigned seed) : random_(seed) {
    buildActions();
}

std::vector<std::string> Monkey::actionNames() const {
    std::vector<std::string> names;
    for (const Action& action : actions_)
        names.emplace_back(action.name);
    return names;
}

Vec2 Monkey::anywhere() {
    const Size screen = Director::getInstance()->getVisibleSize();
    // One draw per statement (compilers order a call's arguments differently), up before across
    // as g++ on x86-64 drew them: a seed plays the same soak on every processor.
    const float y = std::uniform_real_distribution<float>(0, screen.height)(random_);
    const float x = std::uniform_real_distribution<float>(0, screen.width)(random_);
    return Vec2(x, y);
}

// Both phases carry the same id and place, which makes a complete tap. It is not entered in
// fingers_, so there is nothing to lift later.
void Monkey::tap(const Vec2& at) {
    const int id = kFirstFingerId + static_cast<int>(random_() % kFingerIdSpread);
    Director::getInstance()->queueTouchEvent(TouchPhase::Began, {{id, at}});
    Director::getInstance()->queueTouchEvent(TouchPhase::Ended, {{id, at}});
}

// A missing node queues nothing, so actions may pass on a lookup that came back null; act() still
// counts the turn as that action.
void Monkey::tapNode(const Node* node) {
    if (node)
        tap(node->getWorldCenter());
}

void Monkey::fingersDownAnywhere() {
    // The remainder is 0 to 3, giving 2 to 5 fingers.
    const int count = kMinFingers + static_cast<int>(random_() % (kMaxFingers - kMinFingers + 1));
    // One first id and consecutive numbers keep the ids within a group distinct: a first id of 7
    // with three fingers gives 7, 8 and 9. This relies on fingers_ being empty on entry, which the
    // action's fitting test ensures.
    const int firstId = kFirstFingerId + static_cast<int>(random_() % kFingerIdSpread);
    for (int i = 0; i < count; ++i)
        fingers_.push_back({firstId + i, anywhere()});
    // Fingers land together or one after another.
    if (random_() % 2 == 0) {
        // One event carries the whole group here, while the other branch queues one event per
        // finger in id order.
        Director::getInstance()->queueTouchEvent(TouchPhase::Began, fingers_);
    } else {
        for (const TouchPoint& finger : fingers_)
            Director::getInstance()->queueTouchEvent(TouchPhase::Began, {finger});
    }
}

// Each finger drifts by up to 80 units on either axis from where it last was. The new place is
// stored, so the lift later happens there. It is not held to the screen, so a finger can wander
// past the edge.
void Monkey::moveFingers() {
    for (TouchPoint& finger : fingers_) {
        const float dy = std::uniform_real_distribution<float>(-80, 80)(random_); // as in anywhere()
        const float dx = std::uniform_real_distribution<float>(-80, 80)(random_);
        finger.location = finger.location + Vec2(dx, dy);
    }
    Director::getInstance()->queueTouchEvent(TouchPhase::Moved, fingers_);
}

// With false the fingers are only forgotten: no event is queued and no random number is drawn.
// Otherwise each finger has one chance in three of being cancelled.
void Monkey::liftFingers(bool touchesReachTheGame) {
    if (touchesReachTheGame && !fingers_.empty()) {
        // Some end, the rest are cancelled (a call, a system gesture).
        std::vector<TouchPoint> ended, cancelled;
        for (const TouchPoint& finger : fingers_)
            (random_() % 3 == 0 ? cancelled : ended).push_back(finger);
        // Either list can be empty, for example when every finger is cancelled, and then no event
        // is queued for it.
        if (!ended.empty())
            Director::getInstance()->queueTouchEvent(TouchPhase::Ended, ended);
        if (!cancelled.empty())
            Director::getInstance()->queueTouchEvent(TouchPhase::Cancelled, cancelled);
    }
    fingers_.clear();
}

// Each row holds a name, a weight, a fitting test and the action itself. The actions use their
// screens without testing for null, because choose() ran the row's test in the same turn; whatever
// an action dereferences must be covered by that test. The names are the keys of counts_, so they
// have to be unique.
void Monkey::buildActions() {
    auto any = [] { return true; };
    actions_ = {
        {"tap-anywhere", kOften, any, [this] { tap(anywhere()); }},
        {"fingers-down", kSometimes, [this] { return fingers_.empty(); }, [this] { fingersDownAnywhere(); }},
        {"fingers-move", kSometimes, [this] { return !fingers_.empty(); }, [this] { moveFingers(); }},
        {"fingers-up", kSometimes, [this] { return !fingers_.empty(); }, [this] { liftFingers(); }},
        {"background", kSometimes, any, [this] { backgroundAsked_ = true; }},
        // Home.
        {"open-settings", kSometimes,
         [] {
             // Home must be the running scene with no window over it, or the tap would land on the
             // window instead of the button.
             auto* home = Screens::top<SceneLoadingData>();
             return home && noWindow() && Screens::ready(home->settingButton());
         },
         [this] { tapNode(Screens::top<SceneLoadingData>()->settingButton()); }},
        {"settings-switch", kOften, [] { return Screens::open<HomeSettingLayer>() != nullptr; },
         [this] {
             tapNode(Screens::open<HomeSettingLayer>()->switchNode(
                 static_cast<int>(random_() % HomeSettingLayer::kSwitchCount)));
         }},
        {"language", kSometimes, [] { return settingsWindow(false) != nullptr; },
         [this] {
             tapNode(settingsWindow(false)->languageButton(
                 static_cast<int>(random_() % HomeSettingLayer::kLanguageCount)));
         }},
        {"close-settings", kSometimes, [] { return settingsWindow(false) != nullptr; },
         [this] { tapNode(settingsWindow(false)->closeButton()); }},
        {"exit-game", kRarely, [] { return settingsWindow(false) != nullptr; },
         [this] { tapNode(settingsWindow(false)->exitButton()); }},
        {"open-upgrade-home", kSometimes,
         [] {
             auto* home = Screens::top<SceneLoadingData>();
             // noWindow() does not cover the upgrade screen, so it is ruled out here to avoid
             // asking for it while it is already open.
             return home && noWindow() && !Screens::open<GoodsUpLayer>() &&
                    Screens::ready(home->upgradeButton());
         },
         [this] { tapNode(Screens::top<SceneLoadingData>()->upgradeButton()); }},
        {"close-upgrade-home", kSometimes,
         [] { return Screens::top<SceneLoadingData>() && upgradeShown() && upgradeShown()->closeButton(); },
         [this] { tapNode(upgradeShown()->closeButton()); }},
        // The upgrade screen, from home or in the results.
        {"upgrade-tab", kSometimes, [] { return upgradeShown() != nullptr; },
         [this] {
             tapNode(upgradeShown()->tabSprite(static_cast<int>(random_() % GoodsUpLayer::kKindCount)));
         }},
        {"upgrade-buy", kSometimes, [] { return upgradeShown() && upgradeShown()->currentTab() >= 0; },
         [this] {
             // The fitting test requires currentTab() to be at least 0, which keeps the card
             // lookup valid. The draw is limited to the cards in view, as a tap on one scrolled
             // out would miss.
             GoodsUpLayer* layer = upgradeShown();
             tapNode(
                 layer->card(layer->currentTab(), static_cast<int>(random_() % Screens::kUpgradeCardsInView))
                     .UpButton);
         }},
        {"open-shop-upgrade", kSometimes, [] { return upgradeShown() && !Screens::open<LayerShop>(); },
         [this] { tapNode(addMoneyButton(upgradeShown())); }},
        {"open-shop-story", kSometimes,
         [] {
             auto* story = Screens::top<ScenePlot>();
             return story && !Screens::open<LayerShop>() && story->AddMoneyButton;
         },
         [this] { tapNode(Screens::top<ScenePlot>()->AddMoneyButton); }},
        {"shop-buy", kOften, [] { return Screens::open<LayerShop>() != nullptr; },
         [this] {
             tapNode(
                 Screens::open<LayerShop>()->buyButton(static_cast<int>(random_() % LayerShop::kPackCount)));
         }},
        {"close-shop", kSometimes, [] { return Screens::open<LayerShop>() != nullptr; },
         [this] { tapNode(Screens::open<LayerShop>()->closeButton()); }},
        {"story-choice", kSometimes, [] { return Screens::top<ScenePlot>() != nullptr; },
         [this] { tapNode(Screens::top<ScenePlot>()->EndButton[random_() % 3]); }},
        // The day.
        {"pause", kSometimes,
         [] {
             // The status bar is tested before its button is read, since the day can be the top
             // scene without one.
             auto* day = Screens::top<SceneGame>();
             return day && day->StatusBar && noWindow() && Screens::ready(day->StatusBar->PauseButton);
         },
         [this] { tapNode(Screens::top<SceneGame>()->StatusBar->PauseButton); }},
        {"continue", kOften, [] { return settingsWindow(true) != nullptr; },
         [this] { tapNode(settingsWindow(true)->pauseButton(HomeSettingLayer::Pause_Continue)); }},
        {"replay-day", kRarely, [] { return settingsWindow(true) != nullptr; },
         [this] { tapNode(settingsWindow(true)->pauseButton(HomeSettingLayer::Pause_Replay)); }},
        {"pause-home", kRarely, [] { return settingsWindow(true) != nullptr; },
         [this] { tapNode(settingsWindow(true)->pauseButton(HomeSettingLayer::Pause_Home)); }},
        {"open-menu-card", kSometimes,
         [] {
             // The menu is looked up only while the day is the running scene; in other scenes the
             // action does not fit.
             auto* menu = Screens::top<SceneGame>() ? Screens::open<GameSceneFoodsMenu>() : nullptr;
             return menu && noWindow() && Screens::ready(menu->MenuButton);
         },
         [this] { tapNode(Screens::open<GameSceneFoodsMenu>()->MenuButton); }},
        {"close-menu-card", kSometimes, [] { return Screens::open<FoodsMenuHintLayer>() != nullptr; },
         [this] { tap(Screens::kOutsideEveryWindow); }},
        // The results.
        {"results-next", kSometimes,
         [] {
             auto* results = Screens::top<SceneGameOver>();
             return results && Screens::ready(results->nextButton());
         },
         [this] { tapNode(Screens::top<SceneGameOver>()->nextButton()); }},
        {"results-back", kSometimes,
         [] { return Screens::top<SceneGameOver>() && upgradeShown() && upgradeShown()->backButton(); },
         [this] { tapNode(upgradeShown()->backButton()); }},
        {"results-double", kSometimes,
         [] {
             auto* results = Screens::top<SceneGameOver>();
             return results && Screens::ready(results->doubleButton());
         },
         [this] { tapNode(Screens::top<SceneGameOver>()->doubleButton()); }},
    };
}

// Collects the fitting actions in table order, then gives the untried ones half of the choices and
// leaves the rest to the weights. The pointers returned point into actions_, which must not change
// while one is in use.
const Monkey::Action* Monkey::choose() {
    std::vector<const Action*> fitting;
    int totalWeight = 0;
    for (const Action& action : actions_) {
        if (action.fits()) {
            fitting.push_back(&action);
            totalWeight += action.weight;
        }
    }
    // The rows that always fit, such as "tap-anywhere", keep this from happening with the present
    // table; it also guards the remainder by totalWeight below.
    if (fitting.empty())
        return nullptr;
    std::vector<const Action*> untried;
    // Looking up a name adds it with a count of 0, so counts() can list actions that fitted but
    // were never run.
    for (const Action* action : fitting)
        if (counts_[action->name] == 0)
            untried.push_back(action);
    // When nothing is untried the first test fails and no number is drawn, so the generator moves
    // on differently once everything has been tried.
    if (!untried.empty() && random_() % kUntriedOneIn == 0)
        return untried[random_() % untried.size()];
    // Weights are taken off until the number drops below 0. With weights 6, 3 and 1 and a pick of
    // 7, the first leaves 1 and the second leaves -2, so the second is chosen.
    int pick = static_cast<int>(random_() % static_cast<unsigned>(totalWeight));
    for (const Action* action : fitting) {
        pick -= action->weight;
        if (pick < 0)
            return action;
    }
    // The pick is below the total, so the loop has already returned; this only gives the function
    // a value on every path.
    return fitting.back();
}

Monkey::Turn Monkey::act() {
    const Action* action = choose();
    if (!action)
        return {};
    // Cleared before the run, so a request from an earlier turn is not reported again. Only the
    // "background" action sets it, and the caller learns of it through the returned Turn.
    backgroundAsked_ = false;
    action->run();
    ++counts_[action->name];
    return {action->name, backgroundAsked_ ? Request::Background : Request::None};
}
