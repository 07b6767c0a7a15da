// The cost of opening a story day: choosing the chapter from the saved keys, reading its rows
// from the story CSV, and building the whole story scene (pictures, plates, portraits, status
// bar) up to the first line's label read from the story's text table. The sprite sheets are
// loaded once beforehand, as the preloading scene has done by the time a day starts.
#include "app/SpriteSheets.h"
#include "data/GameRecords.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "progression/PlotChapter.h"
#include "progression/PlotOrder.h"
#include "progression/ScenePlot.h"
#include "support/Harness.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A running day-start setting: resources, a store of its own, the sheets loaded.
struct StoryBench {
    HeadlessHarness harness;
    testing_support::TempDir save;

    StoryBench() {
        engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
        engine::UserDefault::getInstance().open(save.path().string());
        for (std::string_view sheet : kSpriteSheetNames)
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(std::string(sheet) + ".plist");
        ResetGameRecords();
        PublicDataBase.LanguageId = 2;
        harness.runScene(engine::Scene::create());
    }
    ~StoryBench() {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::UserDefault::getInstance().reset();
    }
};

void BM_ChooseChapter(benchmark::State& state) {
    StoryBench bench;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlotOrder::Choose());
}
BENCHMARK(BM_ChooseChapter);

// Story 6 has the largest table.
void BM_ReadChapterRows(benchmark::State& state) {
    StoryBench bench;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlotChapter::Read(6, 5));
}
BENCHMARK(BM_ReadChapterRows);

// The scene as the day's start builds it, with its first line typed (the text table read).
void BM_BuildStoryScene(benchmark::State& state) {
    StoryBench bench;
    for (auto _ : state) {
        engine::Scene* scene = ScenePlot::scene();
        ScenePlot* plot = static_cast<ScenePlot*>(scene->getChildren().front());
        plot->SetPlotChatInfo();
        benchmark::DoNotOptimize(plot->TextLabel);
        // The scene goes with the frame's autorelease pool, as a replaced scene would.
        bench.harness.step();
    }
}
BENCHMARK(BM_BuildStoryScene)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
