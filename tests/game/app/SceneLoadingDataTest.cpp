// The home screen, reached through the real start of an install whose cutscene was played.
#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/SaveKeys.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "support/GameScenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Each test reaches home by a full start through goHome(), so the fixture holds no screen of its
// own. A test that starts the game more than once calls quit() between the starts, and node
// pointers taken from one run are looked up again in the next.
class Home : public GameScenario {
protected:
    // Starts an install that has seen its cutscene, in the given saved language, and waits
    // for the home screen (about six seconds of logo and loading).
    SceneLoadingData* goHome(engine::Size frame = kDefaultFrameSize, int language = 2) {
        // Written before launch(), so the start finds these values already saved. Only these three
        // keys are set and the rest of the store is left as it was, which lets a second goHome()
        // in one test find the money an earlier run saved.
        editSave([language](engine::UserDefault& store) {
            store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
            store.setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
            store.setIntegerForKey(SaveKeys::kIntSettingLanguage, language);
        });
        launch(frame);
        // The limit of 8 leaves a margin over the usual six seconds. If home never comes, the null
        // result stops the caller at its ASSERT_NE.
        if (!advanceUntilLayer<SceneLoadingData>(8))
            return nullptr;
        // Without this wait the checks of the start button's final scale and the taps on it would
        // meet a button still growing.
        harness().advance(1.5f); // the start button has popped up
        return runningLayer<SceneLoadingData>();
    }
    engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
};

TEST_F(Home, TheContentLayerAndTheCornerButtonsFollowTheScreenWidth) {
    struct Case {
        engine::Size frame;
        float width;
        float contentX;
    };
    // The screen is 720 high and its width follows the frame's shape: 1920 / 1080 * 720 = 1280 and
    // 2340 / 1080 * 720 = 1560. The 2048 x 1536 frame would give only 960, but the expected width
    // there is 1180. The 1560-wide content stays centred, so its x is (width - 1560) / 2: -190 for
    // 1180, 0 for 1560 and -140 for 1280.
    for (Case c :
         {Case{{2048, 1536}, 1180, -190}, Case{{2340, 1080}, 1560, 0}, Case{{1920, 1080}, 1280, -140}}) {
        SCOPED_TRACE(c.width);
        SceneLoadingData* home = goHome(c.frame);
        ASSERT_NE(home, nullptr);
        EXPECT_FLOAT_EQ(home->contentLayer()->getPositionX(), c.contentX);
        EXPECT_EQ(home->contentLayer()->getContentSize(), engine::Size(1560, 720));
        EXPECT_EQ(home->settingButton()->getPosition(), engine::Vec2(90, 650));
        // The upgrade button mirrors the setting button, 90 in from the right edge, so at width
        // 1280 it stands at x 1190 and the start button at 640.
        EXPECT_EQ(home->upgradeButton()->getPosition(), engine::Vec2(c.width - 90, 650));
        EXPECT_EQ(home->startButton()->getPosition(), engine::Vec2(c.width / 2, 160));
        EXPECT_FLOAT_EQ(home->startButton()->getScale(), 1);
        quit();
    }
}

TEST_F(Home, TheDaylightBackdropTheHeroineTheIconsAndTheStartText) {
    SceneLoadingData* home = goHome();
    ASSERT_NE(home, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Searches direct children only and returns the first sprite with that picture, or null, so a
    // picture nested deeper does not count.
    auto childPicture = [](engine::Node* parent, const std::string& name) -> engine::Sprite* {
        for (engine::Node* child : parent->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && sprite->getPictureName() == name)
                return sprite;
        return nullptr;
    };
    // The backdrop hangs on the home layer and not on the content layer, so it stays centred on
    // the visible area whatever the content's offset.
    engine::Sprite* backdrop = childPicture(home, "SceneHome/Scene_Day.png");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getLocalZOrder(), -1);
    EXPECT_EQ(backdrop->getPosition(), engine::Vec2(visible.width / 2, visible.height / 2));

    // The heroine is recognised only by her z-order of 3 in the content layer. The last child with
    // that order wins, so another node added later at 3 would be checked in her place.
    engine::Node* heroine = nullptr;
    for (engine::Node* child : home->contentLayer()->getChildren())
        if (child->getLocalZOrder() == 3)
            heroine = child;
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->getPosition(), engine::Vec2(370, 260));
    EXPECT_FLOAT_EQ(heroine->getScale(), 0.95f);

    struct Icon {
        engine::Node* button;
        const char* frame;
    };
    for (Icon icon : {Icon{home->settingButton(), "PublicRes/BtnLogo/Btn_Logo_Setting.png"},
                      Icon{home->upgradeButton(), "PublicRes/BtnLogo/Btn_Logo_Up.png"}}) {
        engine::Sprite* sprite = childPicture(icon.button, icon.frame);
        ASSERT_NE(sprite, nullptr) << icon.frame;
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(55, 63));
        EXPECT_EQ(sprite->getLocalZOrder(), 2);
        EXPECT_EQ(icon.button->getLocalZOrder(), 2);
    }

    engine::Label* startText = nullptr;
    for (engine::Node* child : home->startButton()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            startText = label;
    ASSERT_NE(startText, nullptr);
    EXPECT_EQ(startText->getPosition(), engine::Vec2(132, 64));
    EXPECT_FLOAT_EQ(startText->getFontSize(), 46);
    EXPECT_EQ(startText->getOutlineColor(), engine::Color4B(40, 122, 40, 255));
    // The wording depends on the saved language, so only the presence of a text is checked.
    EXPECT_FALSE(startText->getString().empty());
}

TEST_F(Home, TheSignShowsTheLatinTitleInEnglishAndThai) {
    struct Case {
        int language;
        const char* title;
        float scale;
    };
    // The language sets both the picture and the scale of the sign. It is saved before the start,
    // so each case needs a launch of its own.
    for (Case c : {Case{0, "GameAction/HomeScene/LogoRes/Logo_Cn.png", 0.95f},
                   Case{1, "GameAction/HomeScene/LogoRes/Logo_Cn.png", 0.95f},
                   Case{2, "GameAction/HomeScene/LogoRes/Logo_En.png", 1},
                   Case{3, "GameAction/HomeScene/LogoRes/Logo_En.png", 1}}) {
        SCOPED_TRACE(c.language);
        SceneLoadingData* home = goHome(kDefaultFrameSize, c.language);
        ASSERT_NE(home, nullptr);
        engine::Node* logo = harness().findByName("GameLogo", home->contentLayer());
        ASSERT_NE(logo, nullptr);
        EXPECT_FLOAT_EQ(logo->getScale(), c.scale);
        EXPECT_EQ(logo->getPosition(), engine::Vec2(675, 525));
        // The title is looked up by tag beneath the sign itself; the cast gives null if the tagged
        // node is not a sprite, which the next check catches.
        auto* title =
            dynamic_cast<engine::Sprite*>(harness().findByTag(SceneLoadingData::kLogoTitleTag, logo));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getPictureName(), c.title);
        quit();
    }
}

TEST_F(Home, AFirstStartHasNoMoneyAndTheNextKeepsWhatWasSaved) {
    ASSERT_NE(goHome(), nullptr);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 0);
    EXPECT_TRUE(store().getBoolForKey(SaveKeys::kSelvarineSaveData, false));
    // The default of -1 tells a stored 0 from a key that was never written; the false default
    // above does the same for the marker.
    EXPECT_EQ(store().getIntegerForKey(SaveKeys::kGameMoneyValue, -1), 0);
    // Changes the store but not the running game's MoneyValue, which is still 0. The second start
    // finds 1234 only if quitting does not write the old value back.
    store().setIntegerForKey(SaveKeys::kGameMoneyValue, 1234);
    quit();
    ASSERT_NE(goHome(), nullptr);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1234);
    EXPECT_EQ(store().getIntegerForKey(SaveKeys::kGameMoneyValue, -1), 1234);
}

// A store file cut short with no previous copy: the money's line survived, the marker's (later
// in the file) did not. That is an earlier game, not a first start.
TEST_F(Home, ASaveThatLostItsMarkerKeepsItsMoney) {
    ASSERT_NE(goHome(), nullptr);
    store().setIntegerForKey(SaveKeys::kGameMoneyValue, 4321);
    quit();
    const std::string file = (save().folder() / engine::UserDefault::kFileName).string();
    // Read after quit(), so the text is the file as the finished run left it, with 4321 in it.
    const std::string whole = save().fileText();
    // The backup has to go as well, or the store could be restored from it and the cut would test
    // nothing.
    std::filesystem::remove(file + engine::UserDefault::kBackupSuffix);
    // Keeps everything before the marker's name. This relies on the money's line standing earlier
    // in the file than the marker.
    std::ofstream(file, std::ios::trunc) << whole.substr(0, whole.find(SaveKeys::kSelvarineSaveData));
    ASSERT_NE(goHome(), nullptr);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 4321);
    EXPECT_EQ(store().getIntegerForKey(SaveKeys::kGameMoneyValue, -1), 4321);
    // The start has written the marker again, so the next one sees an ordinary save.
    EXPECT_TRUE(store().getBoolForKey(SaveKeys::kSelvarineSaveData, false));
}

TEST_F(Home, TheHomeMusicStartsOnlyWhenTheCallerAsks) {
    ASSERT_NE(goHome(), nullptr);
    const char* map = "playMusic sfx/BGM/Bgm_Map.mp3";
    EXPECT_EQ(audio().count(map), 1u) << "arriving from the preloading scene";
    for (bool playMusic : {false, true}) {
        SCOPED_TRACE(playMusic);
        // Forgets the music started on arrival, so the counts below belong to this scene change
        // alone.
        audio().clearCalls();
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(1, SceneLoadingData::scene(playMusic)));
        ASSERT_TRUE(advanceUntilLayer<SceneLoadingData>(1.5f));
        EXPECT_EQ(audio().count(map), playMusic ? 1u : 0u);
        // Even when no music is asked for, what is already playing must go on.
        EXPECT_EQ(audio().count("stopMusic"), 0u);
    }
}

TEST_F(Home, TappingStartTwiceStartsTheDayOnce) {
    // Counts how often a day scene is built. The scene returned is empty, so no home layer can be
    // found once it runs.
    int started = 0;
    auto startDay = [&started] {
        ++started;
        return engine::Scene::create();
    };
    SceneLoadingData* home = goHome();
    ASSERT_NE(home, nullptr);
    // Both entries share the counter, so a day started through either one is counted.
    GlobalDataSave::SetNextDayScenes({startDay, startDay});
    audio().clearCalls();
    harness().tapNode(home->startButton());
    // The second tap comes before the test advances time, while home is still up; the first tap
    // must already have disabled the button.
    harness().tapNode(home->startButton());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(home->startButton()->isEnabled());
    EXPECT_EQ(audio().count("playEffect sfx/GameSound/SoundOgg/ButtonSound.ogg"), 1u);
    // Gives the scene change time to finish, then the count is checked again in case a second
    // start came late.
    harness().advance(1.2f);
    EXPECT_EQ(runningLayer<SceneLoadingData>(), nullptr) << "the day's first scene took over";
    EXPECT_EQ(started, 1);
}

TEST_F(Home, TheCornerButtonsFollowThePressConvention) {
    SceneLoadingData* home = goHome();
    ASSERT_NE(home, nullptr);
    const engine::Color3B white(255, 255, 255);
    for (engine::ui::Button* button : {home->settingButton(), home->upgradeButton()}) {
        audio().clearCalls();
        // Taken before the press, so that the window opened by the release shows up as exactly one
        // more child.
        size_t children = home->getChildrenCount();
        engine::Vec2 centre = button->getWorldCenter();
        harness().touchDown(1, centre);
        EXPECT_NE(button->getColor(), white);
        EXPECT_NE(button->getChildren().front()->getColor(), white) << "the icon darkens too";
        // The finger slides off the button without lifting: the colour returns to white, and
        // sliding back darkens it again. The release inside then still counts as a press.
        harness().touchMove(1, centre + engine::Vec2(300, -300));
        EXPECT_EQ(button->getColor(), white);
        harness().touchMove(1, centre);
        EXPECT_NE(button->getColor(), white);
        harness().touchUp(1, centre);
        EXPECT_EQ(button->getColor(), white);
        EXPECT_TRUE(button->isEnabled());
        // Each corner button opens its window, which sounds as it opens; the button itself is silent.
        EXPECT_EQ(audio().count("playEffect"), 1u);
        EXPECT_EQ(home->getChildrenCount(), children + 1);
        // The window swallows every touch: it goes, so that the next button can be pressed.
        home->getChildren().back()->removeFromParent();
    }
    // Hides and shows the corner pair only; the start button must stay visible throughout.
    home->SetShowBtn(false);
    EXPECT_FALSE(home->settingButton()->isVisible());
    EXPECT_FALSE(home->upgradeButton()->isVisible());
    EXPECT_TRUE(home->startButton()->isVisible());
    home->SetShowBtn(true);
    EXPECT_TRUE(home->settingButton()->isVisible() && home->upgradeButton()->isVisible());
}

} // namespace
