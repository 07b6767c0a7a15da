// The back key (Escape on the desktop) through the engine's key dispatch into the running game:
// it closes the top-most window as its close button would, opens the pause window in a working
// day, and does nothing where nothing is open.
#include "engine/runtime/BackKey.h"
#include "floor/SceneGameOver.h"
#include "floor/SceneGameStatus.h"
#include "game/kitchen/KitchenScenario.h"
#include "game/progression/BetweenDaysFixture.h"
#include "game/progression/PlotScenario.h"
#include "kitchen/FoodsMenuHintLayer.h"
#include "kitchen/GameSceneFoodsMenu.h"
#include "progression/GoodsUpLayer.h"
#include "progression/HomeSettingLayer.h"
#include "progression/LayerShop.h"
#include "support/RecordingHost.h"
#include "ui/BackKeyWindow.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Walks the tree depth first and adds a node before its children, so a window comes ahead of
// anything nested in it. Visibility is not looked at: a hidden node is still found, so an empty
// result means that no such node is in the tree.
template <typename T> void collect(Node* node, std::vector<T*>& found) {
    if (auto* t = dynamic_cast<T*>(node))
        found.push_back(t);
    for (Node* child : node->getChildren())
        collect(child, found);
}

// Every T in the running scene.
template <typename T> std::vector<T*> inScene() {
    // With no running scene the list is simply empty, the same answer as for a scene that holds no
    // T.
    std::vector<T*> found;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        collect(scene, found);
    return found;
}

// Looks only at direct children, unlike collect, and returns the first match in child order, or
// nullptr if there is none.
template <typename T> T* childOf(Node* parent) {
    for (Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

// Presses the back key as the window loop does and lets the window's animation run.
void pressBack(HeadlessHarness& harness) {
    // The dispatch is expected to return true even where the key has nothing to close, as on the
    // bare home screen: the result tells that the game listens, not that a window reacted.
    EXPECT_TRUE(dispatchBackKey()) << "the game listens to the back key";
    harness.advance(1.2f);
}

class BackKeyBetweenDays : public BetweenDays {};

TEST_F(BackKeyBetweenDays, OnTheHomeScreenItClosesTheSettingsOrTheUpgradeScreenAndThenDoesNothing) {
    SceneLoadingData* home = goHome(500, 5);
    ASSERT_NE(home, nullptr);
    pressBack(harness());
    EXPECT_EQ(runningLayer<SceneLoadingData>(), home) << "nothing to close: the home screen stays";

    harness().tapNode(home->settingButton());
    harness().advance(1.2f);
    ASSERT_EQ(inScene<HomeSettingLayer>().size(), 1u);
    HomeSettingLayer* settings = inScene<HomeSettingLayer>().front();
    // Read before the tap, because the tap flips the switch and the saved value is compared with
    // the opposite of this one.
    const bool music = settings->switchState(0);
    harness().tapNode(settings->switchNode(0));
    pressBack(harness());
    // The old state is also the fallback of the read below, so a key that was never written fails
    // the check just as a wrong value does.
    EXPECT_TRUE(inScene<HomeSettingLayer>().empty()) << "the settings window closed";
    EXPECT_EQ(store().getBoolForKey("Bool_Setting_0_Function", music), !music)
        << "closed as its close button does: the switches are saved";

    GoodsUpLayer* upgrades = openUpgrades(home);
    ASSERT_NE(upgrades, nullptr);
    pressBack(harness());
    EXPECT_TRUE(inScene<GoodsUpLayer>().empty()) << "the upgrade screen closed";
    EXPECT_TRUE(home->upgradeButton()->isVisible()) << "the home screen's buttons are back";
    EXPECT_EQ(runningLayer<SceneLoadingData>(), home);
}

TEST_F(BackKeyBetweenDays, TheShopClosesFirstAndTheUpgradeScreenUnderItStays) {
    SceneLoadingData* home = goHome(500, 5);
    GoodsUpLayer* upgrades = openUpgrades(home);
    ASSERT_NE(upgrades, nullptr);
    // Takes the first button directly under the status bar; the check for one LayerShop after the
    // tap confirms that it was the right one.
    ui::Button* addMoney = childOf<ui::Button>(upgrades->statusBar());
    ASSERT_NE(addMoney, nullptr);
    harness().tapNode(addMoney);
    harness().advance(1);
    ASSERT_EQ(inScene<LayerShop>().size(), 1u);
    // One press may close one window only: the first takes the shop and must leave the upgrade
    // screen for the second.
    pressBack(harness());
    EXPECT_TRUE(inScene<LayerShop>().empty());
    EXPECT_EQ(inScene<GoodsUpLayer>().size(), 1u);
    pressBack(harness());
    EXPECT_TRUE(inScene<GoodsUpLayer>().empty());
}

TEST_F(BackKeyBetweenDays, TheResultsStayAndTheirUpgradePanelGoesBackToThem) {
    ASSERT_NE(goHome(900, 5), nullptr);
    // An income of 90 and no losses, so the day adds 90 to the 900 the save began with.
    SceneGameOver* results = closeDay({90, 0, 0, 0});
    ASSERT_NE(results, nullptr);
    harness().advance(1.2f);
    pressBack(harness());
    EXPECT_EQ(runningLayer<SceneGameOver>(), results);
    // The upgrade panel belongs to the results even while hidden, so this test asks for visibility
    // instead of searching the scene for the layer.
    EXPECT_TRUE(results->overPanel()->isVisible()) << "the hidden panel is no window to close";
    EXPECT_FALSE(results->upPanel()->panel()->isVisible());

    harness().tapNode(results->nextButton());
    harness().advance(1.2f);
    ASSERT_TRUE(results->upPanel()->panel()->isVisible());
    pressBack(harness());
    EXPECT_FALSE(results->upPanel()->panel()->isVisible());
    EXPECT_TRUE(results->overPanel()->isVisible()) << "back on the results";
}

class BackKeyInTheDay : public KitchenScenario {
protected:
    // Looked up anew on each call, and null when the running layer is not the day.
    SceneGame* day() { return runningLayer<SceneGame>(); }
};

TEST_F(BackKeyInTheDay, ItOpensThePauseWindowAndClosesItAgainAsContinueDoes) {
    startDay([] { everyStationOpen(0, 0); });
    harness().advance(3);
    pressBack(harness());
    std::vector<HomeSettingLayer*> windows = inScene<HomeSettingLayer>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows.front()->isPause());
    EXPECT_TRUE(day()->StatusBar->isPaused()) << "the day stands still";

    pressBack(harness());
    EXPECT_TRUE(inScene<HomeSettingLayer>().empty());
    EXPECT_FALSE(day()->StatusBar->isPaused()) << "the day goes on";
}

TEST_F(BackKeyInTheDay, ItClosesTheMenuCardAndTheDayGoesOn) {
    startDay([] { everyStationOpen(1, 0); });
    harness().advance(3);
    GameSceneFoodsMenu* menu = childOf<GameSceneFoodsMenu>(day());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->MenuButton, nullptr);
    harness().tapNode(menu->MenuButton);
    harness().advance(1);
    ASSERT_EQ(inScene<FoodsMenuHintLayer>().size(), 1u);
    // The same press must not close the card and then go on to open the pause window, hence the
    // check for both layers.
    pressBack(harness());
    EXPECT_TRUE(inScene<FoodsMenuHintLayer>().empty());
    EXPECT_TRUE(inScene<HomeSettingLayer>().empty()) << "closing the card opens no pause window";
    EXPECT_FALSE(day()->StatusBar->isPaused());
}

class BackKeyInAStory : public PlotScenario {};

// A story's choice is no window: the key leaves its buttons as they were, opens nothing, asks
// the host for nothing and keeps the story on screen; the choice then works as before.
TEST_F(BackKeyInAStory, TheChoiceStaysAndNoWindowOpens) {
    struct Case {
        const char* name;
        StoryKeys keys;
        // An index into EndButton.
        int goesOn; // the button that leaves for the day
    };
    const Case cases[] = {
        {"a gift to take or double", {.main = 0, .money = 1000}, 0},
        {"a demand to pay or refuse", {.main = 6, .plans = {{3, 2}}, .money = 400}, 2},
        {"a help to give or refuse", {.main = 2, .plans = {{4, 0}}}, 2},
        {"the question whether the player likes the game", {.main = 3, .plans = {{1, 4}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(startStory(c.keys), nullptr);
        RecordingHost& host = RecordingHost::install();
        ASSERT_TRUE(readToButtons());
        // Only the button pressed at the end has to exist. The others may be null, so the loop
        // below compares all three pointers but looks at visibility and scale only where there is
        // a button.
        ASSERT_NE(plot_->EndButton[c.goesOn], nullptr);
        engine::ui::Button* buttons[3];
        // Copies the pointers, so a button that was removed or rebuilt by the key shows up as a
        // difference.
        std::copy(std::begin(plot_->EndButton), std::end(plot_->EndButton), buttons);
        const int money = SceneGoodsInfoData.MoneyValue;
        const int effect = DataStructGameScene.BuffKind;

        pressBack(harness());
        // Adds to the 1.2 seconds in pressBack, giving a late reaction time to show before the
        // checks.
        harness().advance(2);
        EXPECT_EQ(runningLayer<ScenePlot>(), plot_) << "the story stays";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(plot_->EndButton[i], buttons[i]) << "button " << i;
            if (buttons[i]) {
                // A button shrunk to scale 0 can still count as visible, so the scale is checked
                // too.
                EXPECT_TRUE(buttons[i]->isVisible() && buttons[i]->getScale() > 0) << "button " << i;
            }
        }
        EXPECT_EQ(BackKeyWindow::TopMost(Director::getInstance()->getRunningScene()), nullptr)
            << "no window opened";
        EXPECT_TRUE(host.requests().empty());
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, money);
        EXPECT_EQ(DataStructGameScene.BuffKind, effect);

        // Comes after the checks on money and effect, since the choice itself may change them.
        press(c.goesOn);
        EXPECT_TRUE(reachDay(2)) << "the choice still answers its button";
        // Ends this run so that the next case starts its story from a new launch.
        quit();
    }
}

} // namespace
