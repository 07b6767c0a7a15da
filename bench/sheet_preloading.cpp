// The preloading screen's work, without its fixed waits: from the request of the twelve
// scrambled sheets to the twelfth completion (each sheet read, unscrambled and decoded on the
// texture cache's one loader thread, its frame list registered on the main thread, the bar
// moved, the effects preloaded at the tenth). Frames are stepped back to back, so the figure
// is the loading itself. Arg 0: completions as the window runs them (whatever has finished,
// every frame); arg 1: the deterministic mode of headless runs (one completion a frame).
#include "app/SceneLoadingTexture.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/Harness.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

using engine::TextureCache;

void BM_LoadTheTwelveSheets(benchmark::State& state) {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    testing_support::TempDir save;
    engine::UserDefault::getInstance().open(save.path().string());
    HeadlessHarness harness({1920, 1080});
    TextureCache& cache = TextureCache::getInstance();
    cache.setCompletionMode(state.range(0) == 0 ? TextureCache::CompletionMode::Asynchronous
                                                : TextureCache::CompletionMode::Deterministic);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cache.removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        // Not on screen: the twelfth completion then leaves the scene as it is.
        engine::RefPtr<SceneLoadingTexture> screen(SceneLoadingTexture::create());
        state.ResumeTiming();

        screen->AddLoadingMapFunc();
        frames = 0;
        while (screen->loadedCount() < SceneLoadingTexture::kSheetCount) {
            harness.step(1);
            ++frames;
        }
    }
    if (state.range(0) == 1)
        state.counters["frames"] = frames; // one sheet a frame
    state.counters["frames_registered"] = double(engine::SpriteFrameCache::getInstance().frameCount());
    cache.setCompletionMode(TextureCache::CompletionMode::Deterministic);
    engine::UserDefault::getInstance().reset();
}
BENCHMARK(BM_LoadTheTwelveSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
