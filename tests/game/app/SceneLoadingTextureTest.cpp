// The preloading screen through the real start of an install whose cutscene was played.
#include "app/SceneLoadingTexture.h"
#include "app/SceneLoadingData.h"
#include "data/SaveKeys.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/GameScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fixture that stops on the preloading layer before a sheet has loaded. The save is edited before
// launch, because the start has to find the cutscene flag already false to reach preloading
// without the cutscene.
class Preloading : public GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        editSave([](engine::UserDefault& store) { store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false); });
        launch();
        ASSERT_TRUE(advanceUntilLayer<SceneLoadingTexture>(2.5f));
        screen_ = runningLayer<SceneLoadingTexture>();
    }
    size_t preloads() { return audio().count("preloadEffect "); }

    SceneLoadingTexture* screen_ = nullptr;
};

TEST_F(Preloading, TheBarIdlesAtZeroForTwoAndAHalfSeconds) {
    EXPECT_EQ(screen_->percentLabel()->getString(), "0%");
    EXPECT_FLOAT_EQ(screen_->barHead()->getPositionX(), SceneLoadingTexture::kBarHeadStartX);
    EXPECT_FLOAT_EQ(screen_->progressBar()->getPercentage(), 0);
    harness().advance(2.4f);
    // 2.4 s stops just short of the wait. An empty queue together with a zero count means that no
    // sheet has been requested yet, not merely that none has finished.
    EXPECT_EQ(engine::TextureCache::getInstance().pendingCount(), 0u);
    EXPECT_EQ(screen_->loadedCount(), 0);
}

TEST_F(Preloading, EachSheetMovesTheBarThenHomeFollowsTheTwelfth) {
    // Whole percent of twelve sheets, rounded down: the fifth gives 500 / 12 = 41.67, shown as 41,
    // and the eleventh 91.67, shown as 91.
    const std::vector<int> expected = {8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100};
    std::vector<int> shown;
    std::vector<size_t> preloadsAfter;
    ASSERT_TRUE(harness().advanceUntil([&] { return screen_->loadedCount() > 0; }, 3));
    // Each pass records the screen as it stands and only then waits for the next sheet, so the
    // first and the twelfth are both sampled and the two vectors end with one entry per sheet.
    for (;;) {
        // stoi stops at the first character that is no digit, so "8.3%" would also read as 8;
        // rebuilding the text in the next check rules that out.
        int percent = std::stoi(screen_->percentLabel()->getString());
        ASSERT_EQ(screen_->percentLabel()->getString(), std::to_string(percent) + "%");
        EXPECT_FLOAT_EQ(screen_->progressBar()->getPercentage(), float(percent));
        // The head travels 1058 units from x = -75: at 8 percent 84.64 - 75 = 9.64, at 100 percent
        // 983.
        EXPECT_NEAR(screen_->barHead()->getPositionX(), percent / 100.0f * 1058 - 75, 1e-3);
        EXPECT_FLOAT_EQ(screen_->barHead()->getPositionY(), 20);
        shown.push_back(percent);
        preloadsAfter.push_back(preloads());
        if (screen_->loadedCount() == SceneLoadingTexture::kSheetCount)
            break;
        int before = screen_->loadedCount();
        ASSERT_TRUE(harness().advanceUntil([&] { return screen_->loadedCount() > before; }, 1));
        // Two sheets finishing within one step would leave a percentage unsampled and shift the
        // later entries against the expected list.
        ASSERT_EQ(screen_->loadedCount(), before + 1);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_FLOAT_EQ(screen_->barHead()->getPositionX(), 983);

    // All 59 effects, in table order, once: on the tenth sheet.
    for (size_t i = 0; i < preloadsAfter.size(); ++i)
        EXPECT_EQ(preloadsAfter[i], i < 9 ? 0u : 59u) << "after sheet " << i + 1;
    EXPECT_TRUE(screen_->soundsPreloaded());
    const auto& calls = audio().calls();
    auto first = std::find_if(calls.begin(), calls.end(),
                              [](const std::string& c) { return c.starts_with("preloadEffect"); });
    // Fatal, because the checks below dereference the iterator. Adding 58 gives the 59th call
    // counted from the first preload, which is the last effect only if no other audio call falls
    // among them.
    ASSERT_NE(first, calls.end());
    EXPECT_EQ(*first, "preloadEffect sfx/GameSound/SoundOgg/LayerShow.ogg");
    EXPECT_EQ(*(first + 58), "preloadEffect sfx/GameSound/SoundOgg/GameEnd.ogg");

    // Every frame of the sheets is in the frame cache for the scenes to come.
    EXPECT_NE(engine::SpriteFrameCache::getInstance().getSpriteFrameByName("PublicRes/Btn_Green_Com.png"),
              nullptr);
    for (std::string_view sheet : SceneLoadingTexture::kSheetNames)
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(std::string(sheet) +
                                                                                         ".plist"))
            << sheet;

    // Home must not be running yet at the moment of the twelfth sheet; the 1.1 s then leave the
    // fade a tenth of a second to spare.
    EXPECT_EQ(runningLayer<SceneLoadingData>(), nullptr);
    ASSERT_TRUE(advanceUntilLayer<SceneLoadingData>(1.1f)) << "a one-second fade to home";
    EXPECT_EQ(preloads(), 59u);
}

TEST_F(Preloading, TheStripCarriesTheBarItsHeadTheHintAndThePercentage) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Node* strip = screen_->progressBar()->getParent();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getParent(), screen_);
    EXPECT_EQ(strip->getPosition(), engine::Vec2(visible.width / 2, 85));
    EXPECT_EQ(strip->getLocalZOrder(), 2);

    engine::ProgressTimer* bar = screen_->progressBar();
    EXPECT_EQ(bar->getPosition(), engine::Vec2(498, 27));
    EXPECT_EQ(bar->getLocalZOrder(), 3);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));

    EXPECT_EQ(screen_->barHead()->getParent(), strip);
    // Bar 3, percentage 4 and head 5 are comparable because all three are children of the strip:
    // the text lies over the bar, and the head over both.
    EXPECT_EQ(screen_->barHead()->getLocalZOrder(), 5);

    engine::Label* percent = screen_->percentLabel();
    EXPECT_EQ(percent->getParent(), strip);
    EXPECT_EQ(percent->getPosition(), engine::Vec2(499, 28));
    EXPECT_EQ(percent->getLocalZOrder(), 4);
    EXPECT_EQ(percent->getFontFile(), "GameFonts/Fonts_Sea.ttf");
    EXPECT_FLOAT_EQ(percent->getFontSize(), 30);
    EXPECT_EQ(percent->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(percent->getOutlineColor(), engine::Color4B(19, 105, 195, 255));
    EXPECT_EQ(percent->getOutlineWidth(), 2);

    // The hint strip itself is checked with its builder; here it only has to be on this strip.
    EXPECT_TRUE(
        std::any_of(strip->getChildren().begin(), strip->getChildren().end(), [](engine::Node* child) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            return sprite && sprite->getPictureName() == "SceneLoading/loading_Text.png";
        }));
}

TEST_F(Preloading, ThePercentageIsTruncated) {
    struct Case {
        int loaded, total, percent;
    };
    // 2 of 3 is 66.67 and tells truncation from rounding, which would give 67. A total of 0 has to
    // give 0 percent, not a division by zero.
    for (Case c : {Case{0, 12, 0}, Case{1, 12, 8}, Case{10, 12, 83}, Case{12, 12, 100}, Case{1, 3, 33},
                   Case{2, 3, 66}, Case{5, 0, 0}})
        EXPECT_EQ(SceneLoadingTexture::ProgressPercent(c.loaded, c.total), c.percent)
            << c.loaded << "/" << c.total;
}

} // namespace

namespace {

// A sheet that cannot be decoded still counts, so the player reaches home; only its frames are
// missing.
class BrokenSheet : public GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        overlay_.write("SceneGame/SceneGameUIPlist.qdn", "not a picture");
        // true puts the overlay ahead of the existing search paths, so the text file is found in
        // place of the real sheet of the same name. The tests launch only after this.
        engine::FileUtils::getInstance().addSearchPath(overlay_.path().string(), true);
    }
    testing_support::TempDir overlay_;
};

TEST_F(BrokenSheet, HomeStillFollowsTheTwelfthCompletion) {
    expectMissing("Texture not loaded: SceneGame/SceneGameUIPlist.qdn");
    editSave([](engine::UserDefault& store) { store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false); });
    launch();
    ASSERT_TRUE(advanceUntilLayer<SceneLoadingData>(8));
    std::vector<std::string> lines = loggedLines();
    // Exactly one line: the broken sheet is reported once on the way to home, not again by a
    // repeated load.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Texture not loaded: SceneGame/SceneGameUIPlist.qdn"),
              1);
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(
        "SceneGame/SceneGameUIPlist.plist"));
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(
        "PublicRes/PublicResPlist.plist"));
}

} // namespace
