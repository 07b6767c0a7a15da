// The real start on a Resources folder with parts missing: a missing resource gives its
// fallback, and without the fallbacks themselves the game refuses to start, saying what is
// missing. Never a crash.
#include "app/GameCgScene.h"
#include "app/SceneLoadingData.h"
#include "data/SaveKeys.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Font.h"
#include "engine/scene/Label.h"
#include "support/GameScenario.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr engine::Vec2 kAnywhere{600, 360};

class MissingResources : public GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        engine::Font::clearCache(); // fonts are kept for the run, missing ones too
    }
    void TearDown() override {
        GameScenario::TearDown();
        engine::Font::clearCache();
    }

    // A new folder of the built Resources but for one file (a path inside them), by links;
    // "" gives an empty folder.
    void useResourcesWithout(const std::string& left) {
        resources_ = std::make_unique<testing_support::TempDir>();
        if (!left.empty())
            linkAllBut(fs::path(SELVARINE_TEST_RESOURCES), resources_->path(), fs::path(left));
        engine::FileUtils::getInstance().setSearchPaths({resources_->path().string()});
    }

    // Plays the cutscene through with taps and waits for the home screen.
    SceneLoadingData* throughTheCutsceneToHome() {
        for (int tap = 0; tap < 2; ++tap) {
            bool arrow = harness().advanceUntil(
                [&] {
                    auto* cutscene = runningLayer<GameCgScene>();
                    return cutscene && (cutscene->step() == GameCgScene::kFirstArrow ||
                                        cutscene->step() == GameCgScene::kLastArrow);
                },
                12);
            if (!arrow)
                return nullptr;
            harness().tap(1, kAnywhere);
        }
        return advanceUntilLayer<SceneLoadingData>(8) ? runningLayer<SceneLoadingData>() : nullptr;
    }

    size_t labelsUnder(engine::Node* node) {
        size_t count = dynamic_cast<engine::Label*>(node) ? 1 : 0;
        for (engine::Node* child : node->getChildren())
            count += labelsUnder(child);
        return count;
    }

private:
    static void linkAllBut(const fs::path& from, const fs::path& to, const fs::path& left) {
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path name = entry.path().filename();
            if (name == *left.begin() && std::distance(left.begin(), left.end()) > 1) {
                fs::create_directory(to / name);
                linkAllBut(entry.path(), to / name, left.lexically_relative(*left.begin()));
            } else if (name != left) {
                fs::create_symlink(entry.path(), to / name);
            }
        }
    }

    std::unique_ptr<testing_support::TempDir> resources_;
};

} // namespace

TEST_F(MissingResources, WithoutTheFallbacksTheGameRefusesToStartAndSaysWhatIsMissing) {
    struct Case {
        const char* left; // "" : an empty Resources folder
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"", {"GameFonts/Fonts_Sea.ttf", "bai.png"}},
        {"GameFonts/Fonts_Sea.ttf", {"GameFonts/Fonts_Sea.ttf"}},
        {"bai.png", {"bai.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("without ") + (c.left[0] ? c.left : "anything"));
        engine::Font::clearCache();
        useResourcesWithout(c.left);
        launch();
        harness().advance(3);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
        for (const std::string& name : c.named)
            EXPECT_TRUE(
                harness().log().contains("Cannot start: the resource " + name + " is missing or unreadable"))
                << name;
        EXPECT_EQ(harness().log().count("Cannot start: "), c.named.size());
        if (std::string(c.left) == "GameFonts/Fonts_Sea.ttf" || !c.left[0])
            expectMissing("Font not found: GameFonts/Fonts_Sea.ttf");
        quit();
    }
}

// What the start sets up for pictures found damaged only when drawn: the same fallback as for
// missing ones (drawn as such in GameControlSpritesTest).
TEST_F(MissingResources, TheStartDrawsPicturesFoundDamagedLaterAsTheFallback) {
    launch();
    EXPECT_EQ(engine::TextureCache::getInstance().standInPicture(), "bai.png");
    quit();
    EXPECT_EQ(engine::TextureCache::getInstance().standInPicture(), "") << "a new process has none";
}

// A missing language font falls back to the common one: the whole way in still shows its texts.
TEST_F(MissingResources, AMissingLanguageFontFallsBackToTheCommonFont) {
    struct Case {
        const char* font;
        int language;
    };
    for (const Case& c : {Case{"fonts_cn.ttf", 0}, Case{"Fonts_tha.ttf", 3}}) {
        SCOPED_TRACE(c.font);
        engine::Font::clearCache();
        wipeSave();
        useResourcesWithout(std::string("GameFonts/") + c.font);
        editSave([&](engine::UserDefault& store) {
            store.setIntegerForKey(SaveKeys::kIntSettingLanguage, c.language);
            store.setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
        });
        launch();
        SceneLoadingData* home = throughTheCutsceneToHome();
        ASSERT_NE(home, nullptr);
        harness().advance(1.5f);
        EXPECT_GT(labelsUnder(home), 0u);
        EXPECT_TRUE(harness().log().contains(std::string("Font not found: GameFonts/") + c.font))
            << "the language font was asked for";
        expectMissing(std::string("Font not found: GameFonts/") + c.font);
        quit();
    }
}
