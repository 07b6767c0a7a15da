// The longest frames of the way in, as a window runs it: software drawing every frame, frames
// paced at 60 per second, picture loads completed as they finish. A new install goes logo ->
// cutscene (tapped through) -> preloading -> home; a second start goes logo -> preloading ->
// home. For each scene change it prints the longest frame's own work (scheduler, visit, draw),
// from the last frame of the old scene (which builds the new one) to kFramesAfter frames after
// the new scene runs alone, and the frames of that stretch over the budget.
//
//   bench_scene_changes            # both starts
//   bench_scene_changes --frames   # and every frame of each change
//   bench_scene_changes --once     # the new install only (one start's memory, measured outside)
#include "SceneChanges.h"
#include "app/GameApplication.h"
#include "app/GameCgScene.h"
#include "app/SceneLoading.h"
#include "app/SceneLoadingData.h"
#include "app/SceneLoadingTexture.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/GlobalReset.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/Harness.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr engine::Size kFrameSize{1920, 1080};
constexpr engine::Vec2 kAnywhere{600, 360};
constexpr double kFrameBudgetMs = 33;
constexpr int kFramesAfter = 30;
constexpr int kMostFrames = 60 * 40;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);

struct Frame {
    std::string screen; // the running scene's screen after the frame, or "fade"
    double logicMs = 0; // scene change, input, loads, timers and actions
    double drawMs = 0;  // visit and software drawing
    double ms() const { return logicMs + drawMs; }
};

std::string screenShown() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene)
        return "none";
    if (director->isTransitioning())
        return "fade";
    for (engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<SceneLoading*>(child))
            return "logo";
        if (dynamic_cast<GameCgScene*>(child))
            return "cutscene";
        if (dynamic_cast<SceneLoadingTexture*>(child))
            return "preloading";
        if (dynamic_cast<SceneLoadingData*>(child))
            return "home";
    }
    return "other";
}

// Taps the cutscene on at its arrows, as a player reading it would.
void tapThroughTheCutscene(HeadlessHarness& harness) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || engine::Director::getInstance()->isTransitioning())
        return;
    for (engine::Node* child : scene->getChildren())
        if (auto* cutscene = dynamic_cast<GameCgScene*>(child))
            if (cutscene->step() == GameCgScene::kFirstArrow || cutscene->step() == GameCgScene::kLastArrow)
                harness.tap(1, kAnywhere);
}

std::vector<Frame> playTheWayIn() {
    engine::resetRunGlobals();
    HeadlessHarness harness(kFrameSize);
    engine::Director* director = engine::Director::getInstance();
    auto renderer = engine::SdlRenderer::createSoftware(int(kFrameSize.width), int(kFrameSize.height));
    director->setRenderer(renderer.get());
    // Each frame's drawing is done right after its step, so that the two are timed apart.
    director->setDrawEveryFrame(false);
    engine::TextureCache::getInstance().setCompletionMode(engine::TextureCache::CompletionMode::Asynchronous);
    engine::TextureCache::getInstance().setDecodeOnDemand(false); // a window draws every picture
    GameApplication application;
    application.initContextAttributes();
    application.applicationDidFinishLaunching();

    std::vector<Frame> frames;
    int homeFrames = 0;
    Clock::time_point next = Clock::now();
    while (int(frames.size()) < kMostFrames && homeFrames < kFramesAfter + 1) {
        tapThroughTheCutscene(harness);
        std::this_thread::sleep_until(next);
        next += kFramePeriod;
        const Clock::time_point start = Clock::now();
        harness.step();
        const Clock::time_point stepped = Clock::now();
        director->drawFrame();
        const Clock::time_point drawn = Clock::now();
        frames.push_back({screenShown(), std::chrono::duration<double, std::milli>(stepped - start).count(),
                          std::chrono::duration<double, std::milli>(drawn - stepped).count()});
        homeFrames += frames.back().screen == "home";
    }
    director->setRenderer(nullptr);
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    textures.shutdown();
    textures.removeAllTextures();
    textures.setCompletionMode(engine::TextureCache::CompletionMode::Deterministic);
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    return frames;
}

// One line per change between two screens.
void printSceneChanges(const char* title, const std::vector<Frame>& frames, bool everyFrame) {
    std::printf("%s (%zu frames)\n", title, frames.size());
    for (const SceneChange& change : findSceneChanges(frames, kFramesAfter)) {
        double longest = 0, longestLogic = 0, longestDraw = 0;
        int over = 0;
        for (size_t k = change.first; k < change.end; ++k) {
            longest = std::max(longest, frames[k].ms());
            longestLogic = std::max(longestLogic, frames[k].logicMs);
            longestDraw = std::max(longestDraw, frames[k].drawMs);
            over += frames[k].ms() > kFrameBudgetMs;
        }
        std::printf("  %-10s -> %-10s longest frame %6.1f ms (longest logic %5.1f, drawing %5.1f), "
                    "%d frames over %.0f ms (frames %zu..%zu)\n",
                    change.from.c_str(), change.to.c_str(), longest, longestLogic, longestDraw, over,
                    kFrameBudgetMs, change.first, change.end - 1);
        for (size_t k = change.first; everyFrame && k < change.end; ++k)
            std::printf("    frame %4zu %-10s logic %6.1f ms, drawing %6.1f ms\n", k,
                        frames[k].screen.c_str(), frames[k].logicMs, frames[k].drawMs);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string option = argc > 1 ? argv[1] : "";
    const bool everyFrame = option == "--frames";
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    engine::Device::setLanguageCode("en");
    testing_support::TempDir save;
    engine::UserDefault::getInstance().open(save.path().string());
    printSceneChanges("First start", playTheWayIn(), everyFrame);
    if (option != "--once") {
        engine::UserDefault::getInstance().open(save.path().string());
        printSceneChanges("Second start", playTheWayIn(), everyFrame);
    }
    engine::UserDefault::getInstance().reset();
    return 0;
}
