// The way in of a new install (logo, cutscene, preloading, home) as a whole: what drawing does
// not change, and what the screens left behind leave cached.
#include "app/GameCgScene.h"
#include "app/SceneLoadingData.h"
#include "app/SpriteSheets.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SceneGraphDump.h"
#include "support/GameScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr engine::Vec2 kAnywhere{600, 360};
constexpr unsigned kSeed = 7;
constexpr engine::Size kFrameSize{1280, 720};

class WayIn : public GameScenario {
protected:
    struct Outcome {
        std::string tree;
        std::string store;
        size_t commandsDrawn = 0;
    };

    // The way in of a new install: logo, the cutscene tapped through, preloading, home.
    Outcome playTheWayIn(bool drawEveryFrame) {
        wipeSave();
        launch(kFrameSize);
        std::srand(kSeed);
        engine::Director* director = engine::Director::getInstance();
        auto renderer = drawEveryFrame ? engine::SdlRenderer::createSoftware(int(kFrameSize.width),
                                                                             int(kFrameSize.height))
                                       : nullptr;
        director->setRenderer(renderer.get());
        director->setDrawEveryFrame(drawEveryFrame);
        size_t commandsDrawn = 0;
        auto counting = [&] {
            commandsDrawn = std::max(commandsDrawn, director->getDrawList().commands().size());
        };
        auto cutsceneAt = [&](int step) {
            GameCgScene* cutscene = runningLayer<GameCgScene>();
            counting();
            return cutscene && cutscene->step() == step;
        };
        EXPECT_TRUE(harness().advanceUntil([&] { return cutsceneAt(GameCgScene::kFirstArrow); }, 12));
        harness().tap(1, kAnywhere);
        EXPECT_TRUE(harness().advanceUntil([&] { return cutsceneAt(GameCgScene::kLastArrow); }, 6));
        harness().tap(1, kAnywhere);
        EXPECT_TRUE(advanceUntilLayer<SceneLoadingData>(10));
        harness().advance(1);
        counting();
        Outcome outcome{engine::dumpSceneGraphJson(director->getRunningScene()), save().fileText(),
                        commandsDrawn};
        director->setRenderer(nullptr);
        cachedAtHome = cachedPictures();
        quit();
        return outcome;
    }

    static std::vector<std::string> cachedPictures() {
        std::vector<std::string> names;
        for (const auto& [path, texture] : engine::TextureCache::getInstance().textures())
            names.push_back(path);
        return names;
    }

    std::vector<std::string> cachedAtHome;
};

// Headless runs draw only the frames they capture: a run that draws every frame and one that
// draws none must play the same game.
TEST_F(WayIn, EndsInTheSameTreeAndStoreDrawnOrNot) {
    Outcome drawn = playTheWayIn(true);
    Outcome undrawn = playTheWayIn(false);
    EXPECT_GT(drawn.commandsDrawn, 0u);
    EXPECT_EQ(undrawn.commandsDrawn, 0u) << "nothing is visited when nothing is shown";
    EXPECT_NE(drawn.tree.find("SceneHome/Scene_Day.png"), std::string::npos) << "home is reached";
    EXPECT_FALSE(drawn.store.empty());
    EXPECT_EQ(undrawn.tree, drawn.tree);
    EXPECT_EQ(undrawn.store, drawn.store);
}

// Home keeps the twelve sheets and its own pictures; the cutscene's are gone with it.
TEST_F(WayIn, HomeKeepsTheSheetsAndDropsTheCutscenesPictures) {
    playTheWayIn(false);
    auto cached = [&](std::string_view name) {
        return std::any_of(cachedAtHome.begin(), cachedAtHome.end(),
                           [&](const std::string& path) { return path.ends_with(name); });
    };
    for (std::string_view sheet : kSpriteSheetNames)
        EXPECT_TRUE(cached(std::string(sheet) + ".qdn")) << sheet;
    EXPECT_TRUE(cached(SceneLoadingData::kBackdropPicture));
    EXPECT_FALSE(cached("CgRes/Cg_Bg.png"));
    EXPECT_FALSE(cached("CgRes/Cg_Panel_0.png"));
}

} // namespace
