// Headless runs draw only the frames they capture: a run that draws every frame and one that
// draws none must play the same game, so the way in ends in the same scene tree and store.
#include "app/GameCgScene.h"
#include "app/SceneLoadingData.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SceneGraphDump.h"
#include "support/GameScenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr engine::Vec2 kAnywhere{600, 360};
constexpr unsigned kSeed = 7;
constexpr engine::Size kFrameSize{1280, 720};

class UndrawnRun : public GameScenario {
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
        quit();
        return outcome;
    }
};

TEST_F(UndrawnRun, EndsInTheSameTreeAndStoreAsADrawnRun) {
    Outcome drawn = playTheWayIn(true);
    Outcome undrawn = playTheWayIn(false);
    EXPECT_GT(drawn.commandsDrawn, 0u);
    EXPECT_EQ(undrawn.commandsDrawn, 0u) << "nothing is visited when nothing is shown";
    EXPECT_NE(drawn.tree.find("SceneHome/Scene_Day.png"), std::string::npos) << "home is reached";
    EXPECT_FALSE(drawn.store.empty());
    EXPECT_EQ(undrawn.tree, drawn.tree);
    EXPECT_EQ(undrawn.store, drawn.store);
}

} // namespace
