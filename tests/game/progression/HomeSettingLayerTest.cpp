// The settings window over the real home screen: its switches, languages and exit, and the
// home screen's report to the host.
#include "progression/HomeSettingLayer.h"
#include "app/SceneLoadingData.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "game/progression/TitleInk.h"
#include "support/GameScenario.h"
#include "support/RecordingHost.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Starts the game from an edited store and reaches the window by tapping, so each test sees the
// switches as loaded from that store. The helpers look the window up afresh and keep no pointer to
// it.
class Settings : public GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        // Installed before the launch inside openSettings, so that what the home screen sends on
        // arrival is already recorded. The fixture only keeps the address.
        host_ = &RecordingHost::install();
    }

    // The home screen of an install that has seen its cutscene, with the settings window open.
    HomeSettingLayer* openSettings(int language = 2) {
        // The store has to be edited before the launch, since the language and the cutscene flag
        // decide what the game shows on its way to the home screen.
        editSave([language](engine::UserDefault& store) {
            store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
            store.setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
            store.setIntegerForKey(SaveKeys::kIntSettingLanguage, language);
        });
        launch();
        // Gives null when the home screen does not come within 8 seconds. Callers assert on the
        // result before touching the window.
        if (!advanceUntilLayer<SceneLoadingData>(8))
            return nullptr;
        harness().advance(1.5f);
        harness().tapNode(runningLayer<SceneLoadingData>()->settingButton());
        harness().advance(1);
        return window();
    }
    // Finds the window by type among the home screen's direct children. Null means that no home
    // screen is running or that no window is on it, which is how the tests tell that it has
    // closed.
    HomeSettingLayer* window() {
        SceneLoadingData* home = runningLayer<SceneLoadingData>();
        if (!home)
            return nullptr;
        for (engine::Node* child : home->getChildren())
            if (auto* layer = dynamic_cast<HomeSettingLayer*>(child))
                return layer;
        return nullptr;
    }
    // A switch that was never saved reads as off, so a true result proves that a save took place.
    bool savedSwitch(int i) {
        return engine::UserDefault::getInstance().getBoolForKey(
            "Bool_Setting_" + std::to_string(i) + "_Function", false);
    }

    RecordingHost* host_ = nullptr;
};

TEST_F(Settings, TheHomeScreenReportsToTheHostAndItsButtonOpensTheWindow) {
    HomeSettingLayer* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    // Compares the whole record, so a second report or any other request to the host would fail as
    // well.
    EXPECT_EQ(host_->requests(), std::vector<std::string>{"analytics 3"});
    EXPECT_FALSE(settings->isPause());
    EXPECT_EQ(settings->getLocalZOrder(), 10);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The panel is centred across the visible width, which may vary with the screen, while its
    // height is fixed at 360.
    EXPECT_EQ(settings->panel()->getPosition(), engine::Vec2(visible.width / 2, 360));
    // The switches stand in one row, 128 apart: 171, 299, 427 and 555 for indexes 0 to 3.
    for (int i = 0; i < HomeSettingLayer::kSwitchCount; ++i)
        EXPECT_EQ(settings->switchNode(i)->getPosition(), engine::Vec2(171 + 128 * i, 301));
    // A new install: music, sound and two taps on.
    EXPECT_TRUE(settings->switchState(0));
    EXPECT_TRUE(settings->switchState(2));
    EXPECT_FALSE(settings->switchState(3));
    EXPECT_EQ(settings->iconNode(3)->getPictureName(), "SceneHome/SettingLayer/Btn_Off_Trash3.png");
    EXPECT_EQ(settings->iconNode(2)->getPositionY(), 67);
}

// Switches 2 and 3 are one choice shown twice: a tap on either flips both, so exactly one is on.
// Tapping the one that is on hands the choice to the other instead of leaving both off.
TEST_F(Settings, TheTrashSwitchesArePairedAndSavedOnClosing) {
    HomeSettingLayer* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    struct Step {
        int tapped;
        bool twoTaps;
        bool threeTaps;
        // The steps run in order, each from the state the last one left. Starting with two taps
        // on, they go to three, back to two, to three again and back, first through switch 3 and
        // then through switch 2.
        int tapNum;
    } steps[] = {{3, false, true, 3}, {3, true, false, 2}, {2, false, true, 3}, {2, true, false, 2}};
    for (const Step& step : steps) {
        harness().tapNode(settings->switchNode(step.tapped));
        EXPECT_EQ(settings->switchState(2), step.twoTaps);
        EXPECT_EQ(settings->switchState(3), step.threeTaps);
        EXPECT_EQ(PublicDataBase.SettingSwitch[3], step.threeTaps);
        EXPECT_EQ(settings->iconNode(3)->getPictureName(), step.threeTaps
                                                               ? "SceneHome/SettingLayer/Btn_On_Trash3.png"
                                                               : "SceneHome/SettingLayer/Btn_Off_Trash3.png");
        // Called by hand so the tap count can be checked at each step while the window stays open.
        settings->SaveNowDataFunc();
        EXPECT_EQ(PublicDataBase.TrashTapNum, step.tapNum);
    }
    // The steps ended on two taps, so this tap chooses three. Nothing is saved by hand afterwards:
    // the store values below have to come from closing the window.
    harness().tapNode(settings->switchNode(3));
    harness().tapNode(settings->closeButton());
    harness().advance(1.5f);
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(savedSwitch(2));
    EXPECT_TRUE(savedSwitch(3));
    EXPECT_EQ(PublicDataBase.TrashTapNum, 3);
}

// A new install has music on, so the first tap silences it and the second brings it back. The last
// audio call must name the map music, which shows that the home's own track was started.
TEST_F(Settings, TheMusicSwitchStopsAndStartsTheHomeMusicAtOnce) {
    HomeSettingLayer* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    harness().tapNode(settings->switchNode(0));
    EXPECT_FALSE(audio().isMusicPlaying());
    harness().tapNode(settings->switchNode(0));
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_NE(audioCalls().back().find("Bgm_Map"), std::string::npos) << audioCalls().back();
}

TEST_F(Settings, ALanguageSavesTheSwitchesAndRebuildsHomeInIt) {
    HomeSettingLayer* settings = openSettings(2);
    ASSERT_NE(settings, nullptr);
    // A switch is changed first and the window never closed by its button, so the language button
    // itself has to save the switches.
    harness().tapNode(settings->switchNode(1));
    harness().tapNode(settings->languageButton(3));
    EXPECT_FALSE(settings->languageButton(3)->isEnabled());
    EXPECT_FALSE(savedSwitch(1));
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kIntSettingLanguage, -1), 3);
    // Right after the tap the old home screen is still running with its window on it. Waiting for
    // a home screen without a window keeps the test from reading the old start button.
    ASSERT_TRUE(harness().advanceUntil([this] { return runningLayer<SceneLoadingData>() && !window(); }, 3));
    auto* start = runningLayer<SceneLoadingData>()->startButton();
    std::vector<std::string> texts;
    for (engine::Node* child : start->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            texts.push_back(label->getString());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "เปิดร้าน");
    EXPECT_EQ(PublicDataBase.LanguageId, 3);
}

// Leaves through the exit button without closing the window, so saving has to happen on this path
// too. The tap on switch 3 moves the trash pair, and both halves are looked for in the store.
TEST_F(Settings, ExitSavesTheSwitchesAndEndsTheGame) {
    HomeSettingLayer* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    harness().tapNode(settings->switchNode(3));
    harness().tapNode(settings->exitButton());
    harness().step(2);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_TRUE(savedSwitch(3));
    EXPECT_FALSE(savedSwitch(2));
}

} // namespace

namespace {

// The settings window as a player reads it in each language: the title inside its plank (Thai
// marks above the letters too), the current language marked, and a caption that says what the
// two trash switches choose.
class SettingsLooks : public Settings, public ::testing::WithParamInterface<int> {};

TEST_P(SettingsLooks, TheTitleSitsInItsPlankTheLanguageIsMarkedAndTheTrashSwitchesAreExplained) {
    const int language = GetParam();
    HomeSettingLayer* settings = openSettings(language);
    ASSERT_NE(settings, nullptr);
    harness().advance(1);
    engine::Node* panel = settings->panel();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (const char* folder = std::getenv("SELVARINE_SHOTS")) // for looking at, not for asserting
        testing_support::renderNode(engine::Director::getInstance()->getRunningScene(),
                                    static_cast<int>(visible.width), static_cast<int>(visible.height))
            .savePng(std::string(folder) + "/settings_" + std::to_string(language) + ".png");

    // The title's ink stays on its plank: its top below the plank's top edge, Thai marks too.
    engine::Label* title = settings->titleLabel();
    ASSERT_NE(title, nullptr);
    const TitleRows rows = titleRowsOf(panel, title);
    // A negative row would mean that no title ink was found, and the comparisons below would then
    // say nothing.
    ASSERT_GE(rows.inkTop, 0);
    // Rows are counted upwards: the ink's top must not have a higher number than the plank's top,
    // nor its bottom a lower one than the plank's bottom.
    EXPECT_LE(rows.inkTop, rows.plankTop) << "the title's marks stand above its plank";
    EXPECT_GE(rows.inkBottom, rows.plankBottom) << "the title sinks below its plank";

    // The current language, and only it, is marked.
    for (int other = 0; other < 4; ++other) {
        engine::Node* mark =
            settings->languageButton(other)->getChildByName(HomeSettingLayer::kCurrentLanguageMark);
        // A missing mark and a hidden one both count as unmarked, so the window may build the
        // marks either way.
        EXPECT_EQ(mark != nullptr && mark->isVisible(), other == language) << other;
    }
    // A caption over the two trash switches, between them, says what they choose.
    engine::Label* caption = settings->trashCaption();
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->getString().empty());
    // Positions are relative to the parent, so all three are taken to world space before they are
    // compared. The caption and the switches then need not share a parent.
    const engine::Vec2 at = caption->getParent()->convertToWorldSpace(caption->getPosition());
    const engine::Vec2 two =
        settings->switchNode(2)->getParent()->convertToWorldSpace(settings->switchNode(2)->getPosition());
    const engine::Vec2 three =
        settings->switchNode(3)->getParent()->convertToWorldSpace(settings->switchNode(3)->getPosition());
    // The caption belongs at the midpoint of the pair: in their own parent the switches stand at
    // 427 and 555, which puts the middle at 491.
    EXPECT_NEAR(at.x, (two.x + three.x) / 2, 1);
    EXPECT_GT(at.y, two.y) << "above the switches, under the title";
}

// One run for each language id, the same four that the mark check goes through. A new language
// needs both extended.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsLooks, ::testing::Values(0, 1, 2, 3));

} // namespace
