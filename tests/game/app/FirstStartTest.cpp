// The way into the game on a new install and on the starts after it, through the real scenes.
#include "app/GameCgScene.h"
#include "app/SceneLoading.h"
#include "app/SceneLoadingData.h"
#include "app/SceneLoadingTexture.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "support/GameScenario.h"

#include <gtest/gtest.h>

namespace {

// One point serves every tap here; what a tap does depends on the cutscene's step at that moment.
constexpr engine::Vec2 kAnywhere{600, 360};

class FirstStart : public GameScenario {
protected:
    // Looks the layer up afresh on each call and gives null while another layer runs, so tests
    // assert it before calling step().
    GameCgScene* cutscene() { return runningLayer<GameCgScene>(); }
    bool cutsceneFlag() {
        // The default of true makes a save without this entry count as one whose cutscene is still
        // to be shown, as on a new install.
        return engine::UserDefault::getInstance().getBoolForKey(SaveKeys::kBoolGamePlayCg, true);
    }
};

TEST_F(FirstStart, LogoThenCutsceneThenPreloadingThenHome) {
    launch();
    ASSERT_NE(runningLayer<SceneLoading>(), nullptr);
    harness().advance(1.9f);
    EXPECT_NE(runningLayer<SceneLoading>(), nullptr) << "the logo shows for two seconds";

    // The logo hands over without a transition.
    harness().advance(0.2f);
    // 1.9 + 0.2 = 2.1 seconds, just past the logo's two. With the check at 1.9 this brackets the
    // moment of the hand-over.
    ASSERT_NE(cutscene(), nullptr);
    EXPECT_EQ(audio().currentMusic(), "sfx/BGM/Bgm_Game2.mp3");
    EXPECT_EQ(audio().count("playMusic sfx/BGM/Bgm_Game2.mp3 loop"), 1u);

    harness().tap(1, kAnywhere); // page one still plays
    EXPECT_EQ(cutscene()->step(), GameCgScene::kPageOne);
    // A tap counts only once the arrow step is reached, so the test waits for that step, up to a
    // limit of 9, instead of assuming how long the page plays.
    ASSERT_TRUE(harness().advanceUntil([&] { return cutscene()->step() == GameCgScene::kFirstArrow; }, 9));
    harness().tap(1, kAnywhere);
    EXPECT_EQ(cutscene()->step(), GameCgScene::kPageTwo);
    harness().tap(1, kAnywhere); // page two plays: nothing
    EXPECT_EQ(cutscene()->step(), GameCgScene::kPageTwo);
    ASSERT_TRUE(harness().advanceUntil([&] { return cutscene()->step() == GameCgScene::kLastArrow; }, 5));
    EXPECT_TRUE(cutsceneFlag()) << "cleared only by the last tap";

    // This tap on the last arrow both clears the saved flag and starts the way to preloading, so
    // the flag can be checked before the next scene is up.
    harness().tap(1, kAnywhere);
    EXPECT_FALSE(cutsceneFlag());
    ASSERT_TRUE(advanceUntilLayer<SceneLoadingTexture>(2));
    ASSERT_TRUE(advanceUntilLayer<SceneLoadingData>(6));
    EXPECT_EQ(audio().currentMusic(), "sfx/BGM/Bgm_Map.mp3");

    // The next start of the install skips the cutscene.
    quit();
    launch();
    // The logo keeps its two seconds on later starts; only the cutscene between it and
    // SceneLoadingTexture drops out.
    harness().advance(2.1f);
    EXPECT_NE(runningLayer<SceneLoadingTexture>(), nullptr);
    EXPECT_EQ(audio().count("playMusic sfx/BGM/Bgm_Game2.mp3"), 0u);
}

TEST_F(FirstStart, TheLogoFadesUpOverItsGlow) {
    launch();
    SceneLoading* logoScreen = runningLayer<SceneLoading>();
    ASSERT_NE(logoScreen, nullptr);
    // Finds a sprite among the layer's direct children by its picture name. It returns the first
    // match, or null if there is none, which the assertion below catches before the pointers are
    // used.
    auto picture = [&](const char* name) -> engine::Sprite* {
        for (engine::Node* child : logoScreen->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && sprite->getPictureName() == name)
                return sprite;
        return nullptr;
    };
    engine::Sprite* logo = picture("SceneLoading/logo.png");
    engine::Sprite* glow = picture("SceneLoading/logo_bg.png");
    ASSERT_TRUE(logo && glow);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The middle of the visible area, raised by 30. Logo and glow share this place, and their z
    // orders of 2 and 0 keep the logo in front.
    const engine::Vec2 place(visible.width / 2, visible.height / 2 + 30);
    EXPECT_EQ(logo->getPosition(), place);
    EXPECT_EQ(logo->getLocalZOrder(), 2);
    // The fade up from 100 has run for the launch's first frame only.
    EXPECT_GE(int(logo->getOpacity()), 100);
    EXPECT_LT(int(logo->getOpacity()), 110);
    EXPECT_EQ(glow->getPosition(), place);
    EXPECT_EQ(glow->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(glow->getScale(), 6);
    EXPECT_EQ(int(glow->getOpacity()), 200);
    // By now the logo must have covered the whole way from 100 to 255, while the glow stays at 200
    // because it does not fade.
    harness().advance(0.55f);
    EXPECT_EQ(int(logo->getOpacity()), 255);
    EXPECT_EQ(int(glow->getOpacity()), 200);
}

TEST_F(FirstStart, LeavingDuringTheCutsceneShowsItAgain) {
    launch();
    harness().advance(2.1f);
    ASSERT_NE(cutscene(), nullptr);
    ASSERT_TRUE(harness().advanceUntil([&] { return cutscene()->step() == GameCgScene::kFirstArrow; }, 9));
    // Moves on to page two only. The flag is cleared by the tap on the last arrow, so quitting
    // here must leave the cutscene due again.
    harness().tap(1, kAnywhere);
    quit();
    launch();
    harness().advance(2.1f);
    EXPECT_NE(cutscene(), nullptr);
}

TEST_F(FirstStart, TheDeviceLanguagePicksTheFirstLanguageOnlyOnce) {
    struct Case {
        const char* device;
        int language;
    };
    // Both ja and en expect 2, so that choice is not tied to a single device language.
    for (Case c : {Case{"th", 3}, Case{"zh", 1}, Case{"ja", 2}, Case{"en", 2}}) {
        SCOPED_TRACE(c.device);
        // Without the wipe, the language saved by the case before would win over the device's.
        wipeSave();
        setDeviceLanguage(c.device);
        launch();
        EXPECT_EQ(PublicDataBase.LanguageId, c.language);
        // The default of -1 is none of the expected ids, so a missing entry cannot pass as a saved
        // choice. The default of 0 in the next check works the same way against the expected 1.
        EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kIntSettingLanguage, -1),
                  c.language);
        EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 0), 1);
    }

    // A later start keeps the saved choice whatever the device says now.
    setDeviceLanguage("th");
    wipeSave();
    launch();
    quit();
    // On a wiped save zh would give 1, as in the table above, so the 3 expected below can only
    // come from the choice saved by the first launch.
    setDeviceLanguage("zh");
    launch();
    EXPECT_EQ(PublicDataBase.LanguageId, 3);
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kIntSettingLanguage, -1), 3);
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 0), 1);
}

TEST_F(FirstStart, TheCutsceneFlagIsReadWhenTheLogoStarts) {
    launch();
    // Cleared while the logo shows: the hand-over still goes where the save said at its start.
    engine::UserDefault::getInstance().setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
    harness().advance(2.1f);
    // If the flag were read at the hand-over instead, SceneLoadingTexture would be running here,
    // as on a later start.
    EXPECT_NE(cutscene(), nullptr);
}

// The rule is called without an instance, so this needs neither the fixture nor a launch. The last
// two lines are log messages that must not count as missing resources, even though one of them
// speaks of a null node.
TEST(MissingResourceRule, KnowsTheWordingsOfMissingThings) {
    EXPECT_TRUE(GameScenario::reportsMissingResource("Texture not loaded: SceneLoading/logo.png"));
    EXPECT_TRUE(GameScenario::reportsMissingResource("No sprite frame PublicRes/Btn_Green_Com.png"));
    EXPECT_TRUE(GameScenario::reportsMissingResource("Node file GameAction/X.csb: not found"));
    EXPECT_TRUE(GameScenario::reportsMissingResource("missing text Info_PlayGame_2 in SelvaGame"));
    EXPECT_TRUE(GameScenario::reportsMissingResource("Font not found: GameFonts/Fonts_Sea.ttf"));
    EXPECT_FALSE(GameScenario::reportsMissingResource("----------- Break Game"));
    EXPECT_FALSE(GameScenario::reportsMissingResource("ActNode Null!!!!!!!!"));
}

} // namespace
