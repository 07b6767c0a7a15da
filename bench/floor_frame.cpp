// One frame of the working day with the floor full: three customers at the counter with their
// bubbles and patience bars, the combo meter running and a coin flight in the air, all kept
// going for the whole run (patience held, a serve and a payment every second). The real game
// runs headless from its launch to the day scene. Prints the median and p99 of a frame, with
// and without drawing it (software renderer), and the heap allocations per frame counted by a
// replaced operator new.
#include "app/GameApplication.h"
#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/SaveKeys.h"
#include "engine/base/GlobalReset.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "floor/PeopleNeedFood.h"
#include "floor/PeopleNeedMenu.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameStatus.h"
#include "support/Harness.h"
#include "support/RenderCapture.h"
#include "support/SaveSandbox.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerMode = 3000;
constexpr int kRefreshEvery = 60; // frames: a serve and a payment every second

struct Figures {
    double median = 0, p99 = 0;
    double allocationsPerFrame = 0;      // every frame
    double allocationsPerQuietFrame = 0; // frames without the refresh
};

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(share * static_cast<double>(values.size())))];
}

// Keeps the floor as it is: nobody loses patience, a serve keeps the combo running, an order
// pays so coins are always in the air.
void refresh(SceneGame* day, int frame) {
    for (PeopleNeedFood* need : day->PeopleNeed)
        if (need)
            need->WaitTime = 1000;
    SceneGameStatus* bar = day->StatusBar;
    if (bar->ComboNum >= 4) { // keep it short of the full meter
        bar->ComboNum = 1;
        bar->ComboPercent = 20;
    }
    bar->ComboAddShow();
    bar->ComboFoodTextShow(engine::Vec2(700, 600));
    const int place = (frame / kRefreshEvery) % 3;
    bar->AddMoneyProBar(10, PeopleNeedFood::BubblePosition(place), place);
}

Figures measure(HeadlessHarness& harness, SceneGame* day, bool draw) {
    std::vector<double> times;
    long total = 0, quiet = 0;
    int quietFrames = 0;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (int frame = 0; frame < kFramesPerMode; ++frame) {
        const bool refreshing = frame % kRefreshEvery == 0;
        const long before = allocations.load();
        const auto start = Clock::now();
        if (refreshing)
            refresh(day, frame);
        harness.step(1);
        if (draw)
            (void)testing_support::renderNode(engine::Director::getInstance()->getRunningScene(),
                                              static_cast<int>(visible.width),
                                              static_cast<int>(visible.height));
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        const long made = allocations.load() - before;
        total += made;
        if (!refreshing) {
            quiet += made;
            ++quietFrames;
        }
    }
    return {percentile(times, 0.5), percentile(times, 0.99), double(total) / kFramesPerMode,
            double(quiet) / quietFrames};
}

} // namespace

int main() {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    engine::Clock::setSource(std::make_unique<engine::ManualClock>(1772366400));
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
    testing_support::SaveSandbox save;
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
    store.setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
    store.setBoolForKey(SaveKeys::kSelvarineSaveData, true);
    store.setIntegerForKey(SaveKeys::kGameTimeDayInt, 4);
    for (int food = 0; food < kFoodCount; ++food) // three dishes an order
        store.setIntegerForKey("Int_Scene_0_Foods_" + std::to_string(food) + "_Level", 9);
    for (int decor = 0; decor < kDecorCount; ++decor)
        store.setIntegerForKey("Int_Scene_0_Decor_" + std::to_string(decor) + "_Level", 9);

    engine::resetRunGlobals();
    auto harness = std::make_unique<HeadlessHarness>(engine::Size{1920, 1080});
    auto application = std::make_unique<GameApplication>();
    application->initContextAttributes();
    application->applicationDidFinishLaunching();
    auto runningDay = [] {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || engine::Director::getInstance()->isTransitioning())
            return static_cast<SceneGame*>(nullptr);
        for (engine::Node* child : scene->getChildren())
            if (auto* day = dynamic_cast<SceneGame*>(child))
                return day;
        return static_cast<SceneGame*>(nullptr);
    };
    harness->advanceUntil(
        [] {
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            return scene && !scene->getChildren().empty() &&
                   dynamic_cast<SceneLoadingData*>(scene->getChildren().front()) != nullptr;
        },
        10);
    std::srand(1);
    GlobalDataSave::NewBeginGameScene(0);
    SceneGame* day = nullptr;
    harness->advanceUntil(
        [&] {
            day = runningDay();
            return day && day->PeopleNeed[2] && day->PeopleNeed[2]->AcceptFood;
        },
        30);
    if (!day || !day->PeopleNeed[2]) {
        std::fprintf(stderr, "the floor did not fill\n");
        return 1;
    }
    day->StatusBar->unschedule(SceneGameStatus::kClockKey); // the day goes on while measured
    day->unschedule(SceneGame::kArrivalKey);
    measure(*harness, day, false); // warm up: caches, pools, glyph atlases

    const Figures update = measure(*harness, day, false);
    const Figures drawn = measure(*harness, day, true);
    std::printf("floor frame, 3 customers with bubbles, combo running, coins in flight (%d frames each)\n",
                kFramesPerMode);
    std::printf(
        "  update only:        median %8.1f us   p99 %8.1f us   allocations/frame %.1f (%.1f without the "
        "once-a-second serve and payment)\n",
        update.median, update.p99, update.allocationsPerFrame, update.allocationsPerQuietFrame);
    std::printf(
        "  update + software draw: median %8.1f us   p99 %8.1f us   allocations/frame %.1f (%.1f quiet)\n",
        drawn.median, drawn.p99, drawn.allocationsPerFrame, drawn.allocationsPerQuietFrame);
    application.reset();
    harness.reset();
    engine::resetRunGlobals();
    return 0;
}
