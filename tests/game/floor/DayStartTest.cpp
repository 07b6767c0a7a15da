// Into the day and out of it: the start from the home screen, story days, the status bar's
// contents and buttons, and the developer buttons.
#include "FloorScenario.h"
#include "engine/scene/Sprite.h"
#include "floor/SceneGameOver.h"
#include "kitchen/GameScene_0_Rice.h"
#include "progression/HomeSettingLayer.h"
#include "progression/ScenePlot.h"

#include <gtest/gtest.h>

namespace {

// Drives a day from its start to its results through the real scenes, looking up on-screen pieces
// by picture name where the day offers no pointer to them. Tests that need an ordinary day call
// startDay, which sets game_; the others take the home screen or the start button themselves and
// ask the harness for the running layer. Saved values have to be written before launch, while the
// global records are changed after the home screen has loaded them. The fixture's name hides the
// base's options struct, so tests spell that one FloorScenario::DayStart.
class DayStart : public FloorScenario {
protected:
    // Depth first, the node itself before its children; the first match wins and null means no
    // sprite in the tree has the picture. Hidden sprites count too, as visibility is not checked.
    engine::Sprite* spriteShowing(engine::Node* root, const std::string& picture) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(root); sprite && sprite->getPictureName() == picture)
            return sprite;
        for (engine::Node* child : root->getChildren())
            if (engine::Sprite* found = spriteShowing(child, picture))
                return found;
        return nullptr;
    }
    // Same search as spriteShowing, matched on the picture of the button's normal state.
    engine::ui::Button* buttonShowing(engine::Node* root, const std::string& picture) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(root);
            button && button->getNormalPictureName() == picture)
            return button;
        for (engine::Node* child : root->getChildren())
            if (engine::ui::Button* found = buttonShowing(child, picture))
                return found;
        return nullptr;
    }
    // Replaces the running day with a new one built from the records as they are now.
    SceneGame* newDayScene() {
        // Skips GlobalDataSave::NewBeginGameScene, so records a test has just set reach the new
        // scene. game_ is not updated and still holds the old day's address; use the returned
        // pointer.
        engine::Director::getInstance()->replaceScene(SceneGame::scene());
        harness().step(1);
        return runningLayer<SceneGame>();
    }
};

TEST_F(DayStart, TheStartButtonOpensTheWorkingDayWithItsMusic) {
    // The save is written by hand because this test presses the start button itself, where
    // openHome and startDay would go around it. game_ stays null here.
    editSave([](engine::UserDefault& store) {
        store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
        store.setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
        store.setBoolForKey(SaveKeys::kSelvarineSaveData, true);
        store.setIntegerForKey(SaveKeys::kGameTimeDayInt, kOrdinaryDay);
        store.setIntegerForKey(SaveKeys::kGameMoneyValue, 1234567);
    });
    launch();
    ASSERT_TRUE(advanceUntilLayer<SceneLoadingData>(10));
    harness().advance(1.5f);
    harness().tapNode(runningLayer<SceneLoadingData>()->startButton());
    ASSERT_TRUE(advanceUntilLayer<SceneGame>(1.5f));
    EXPECT_EQ(audio().count("playMusic sfx/BGM/Bgm_Game.mp3"), 1u);
    SceneGame* day = runningLayer<SceneGame>();
    EXPECT_EQ(day->FloorLayer->getContentSize(), engine::Size(1560, 720));
    // The floor is 280 wider than the screen and centred, so x is -140 and 140 hangs over on
    // either side.
    EXPECT_FLOAT_EQ(day->FloorLayer->getPositionX(), (1280 - 1560) / 2.0f);
    EXPECT_EQ(day->StatusBar->MoneyText->getString(), "1,234,567");
    EXPECT_NE(day->KitchenLayer, nullptr);
    EXPECT_EQ(day->KitchenLayer->getLocalZOrder(), SceneGame::kKitchenZOrder);
    EXPECT_EQ(day->StatusBar->getLocalZOrder(), SceneGame::kStatusZOrder);
}

// A story day opens on its story scene, with the day's values reset for the story to set.
TEST_F(DayStart, AStoryDayOpensOnItsStoryScene) {
    FloorScenario::DayStart start;
    start.day = 5;
    // Set after the home screen has loaded the save, so the 0 expected below can only come from
    // the start of the day.
    start.beforeStart = [] { DataStructGameScene.DayIncome = 99; };
    ASSERT_TRUE(GlobalDataSave::BoolStoryDay(5));
    ASSERT_TRUE(openHome(start));
    // startDay would fail here: it waits for SceneGame, and a story day runs ScenePlot first.
    GlobalDataSave::NewBeginGameScene(0);
    ASSERT_TRUE(advanceUntilLayer<ScenePlot>(2));
    EXPECT_EQ(DataStructGameScene.DayIncome, 0);
    EXPECT_EQ(DataStructGameScene.BuffKind, -1);
    EXPECT_EQ(DataStructGameScene.StoryId, 0);
}

TEST_F(DayStart, TheDaysStoryEffectShowsItsLogo) {
    ASSERT_NE(startDay(), nullptr);
    // Without an effect there is no logo, so the one found later must come from BuffKind.
    EXPECT_EQ(spriteShowing(game_->StatusBar, "SceneGame/PlotScene/GameBuff/Buff_Logo_3.png"), nullptr);
    DataStructGameScene.BuffKind = 3;
    SceneGame* day = newDayScene();
    ASSERT_NE(day, game_);
    engine::Sprite* logo = spriteShowing(day->StatusBar, "SceneGame/PlotScene/GameBuff/Buff_Logo_3.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getPosition(), engine::Vec2(395, 678));
    // Effect 3 takes 0.5 s off the base day's 4 s between arrivals.
    EXPECT_FLOAT_EQ(SceneGoodsInfoData.PeopleCreateInterval, 3.5f);
}

TEST_F(DayStart, ThePauseButtonSinksAndOpensThePauseWindow) {
    ASSERT_NE(startDay(), nullptr);
    engine::ui::Button* pause = game_->StatusBar->PauseButton;
    const size_t children = game_->StatusBar->getChildrenCount();
    const engine::Vec2 centre = pause->getWorldCenter();
    // Press and release are sent apart so the sunken scale can be read while the finger is still
    // down.
    harness().touchDown(1, centre);
    harness().advance(0.2f);
    EXPECT_LT(pause->getScale(), 1);
    harness().touchUp(1, centre);
    harness().advance(0.5f);
    EXPECT_EQ(game_->StatusBar->getChildrenCount(), children + 1);
    HomeSettingLayer* window = nullptr;
    for (engine::Node* child : game_->StatusBar->getChildren())
        if (auto* layer = dynamic_cast<HomeSettingLayer*>(child))
            window = layer;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isPause());
    EXPECT_EQ(window->getLocalZOrder(), 10);
    // The whole day stands still, the button's spring with it, until the player continues.
    EXPECT_LT(pause->getScale(), 1);
    harness().tapNode(window->pauseButton(HomeSettingLayer::Pause_Continue));
    harness().advance(1.5f);
    EXPECT_FLOAT_EQ(pause->getScale(), 1);
    EXPECT_EQ(game_->StatusBar->getChildrenCount(), children);
}

// On days 1 to 3 the kitchen sets TeachRunning: one customer at 2 s with the tutorial's dish
// and no countdown, and no clock, until the tutorial lets the day go on.
TEST_F(DayStart, ATutorialDayHoldsTheCustomersAndTheClockUntilTheTutorialLetsGo) {
    FloorScenario::DayStart start;
    start.day = 2;
    ASSERT_NE(startDay(start), nullptr);
    ASSERT_TRUE(game_->TeachRunning);
    // Has to be set before the customer of second 2 orders, or the order would not carry this
    // dish.
    game_->TeachDishId = 1;
    advanceToDaySecond(2.05);
    EXPECT_FALSE(customer(0)->IsFree);
    ASSERT_TRUE(waitForOrder(0, 5));
    harness().advance(1);
    EXPECT_EQ(need(0)->NeedMenu->FoodNum, 1);
    EXPECT_EQ(need(0)->NeedMenu->FoodId[0], 1);
    EXPECT_FALSE(need(0)->isScheduled(PeopleNeedFood::kTickKey)) << "no countdown";
    // Well past the 20 s of the base day: a running clock would have ended it, and regular
    // arrivals 4 s apart would have filled slot 1.
    advanceToDaySecond(30);
    EXPECT_FALSE(game_->DayEnd);
    EXPECT_FLOAT_EQ(game_->StatusBar->ClockBar->getPercentage(), 100);
    EXPECT_TRUE(customer(1)->IsFree) << "nobody else comes";

    // The test lets go in the tutorial's place: the flag first, then arrivals and clock in the
    // same instant, so both are timed from clockStart.
    game_->TeachRunning = false;
    game_->TeachEndPeopleCreate();
    game_->StatusBar->TeachAutoTime(true);
    const double clockStart = harness().elapsedSeconds();
    harness().advance(2.95f);
    EXPECT_TRUE(customer(1)->IsFree);
    harness().advance(0.1f);
    EXPECT_FALSE(customer(1)->IsFree) << "the regular arrivals start 3 s later";
    // With the 20 s base day this is 12 s after the release. The steps stop 0.03 s before it and
    // then 0.03 s after it, so the day must end inside that gap.
    const double clockEnd = clockStart + SceneGoodsInfoData.DayTimeSec - 8;
    harness().advance(static_cast<float>(clockEnd - 0.03 - harness().elapsedSeconds()));
    EXPECT_FALSE(game_->DayEnd);
    harness().advance(0.06f);
    EXPECT_TRUE(game_->DayEnd) << "the late clock runs 8 s short";
}

TEST_F(DayStart, DeveloperButtonsShowOnlyInDeveloperMode) {
    const char* end = "SceneGame/Developer_UI/Btn_End.png";
    ASSERT_NE(startDay(), nullptr);
    EXPECT_EQ(buttonShowing(game_, end), nullptr);
    quit();
    FloorScenario::DayStart start;
    // Set before the start because the day scene is built after this hook runs.
    start.beforeStart = [] { PublicDataBase.DeveloperMode = true; };
    ASSERT_NE(startDay(start), nullptr);
    for (const char* picture :
         {"SceneGame/Developer_UI/Btn_Again.png", end, "SceneGame/Developer_UI/Btn_Map.png",
          "SceneGame/Developer_UI/Btn_Juqing.png"})
        EXPECT_NE(buttonShowing(game_, picture), nullptr) << picture;
    engine::ui::Button* button = buttonShowing(game_, end);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), engine::Vec2(1280 - 120, 560));
    harness().tapNode(button);
    // The button goes dead on the first tap, so it cannot be pressed again while the results
    // screen is on its way.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(advanceUntilLayer<SceneGameOver>(1.5f));
}

} // namespace
