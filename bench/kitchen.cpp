// The kitchen in the real day scene: the cost of one headless frame with every station busy (all
// bars running, three stove pots with smoke), of the same frame drawn, and of one beginning
// touch that walks the whole target list. Run by hand: build/dev/bench/bench_kitchen
#include "app/GameApplication.h"
#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/base/GlobalReset.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "floor/SceneGame.h"
#include "kitchen/GameScene_0_Rice.h"
#include "player/TopLayer.h"
#include "support/Harness.h"
#include "support/RenderCapture.h"
#include "support/SaveSandbox.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace engine;

namespace {

constexpr Size kScreen{1280, 720};
constexpr float kForever = 100000;

// The game launched to its home screen, then a day whose every station is busy.
class BusyKitchen {
public:
    BusyKitchen() {
        FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
        Clock::setSource(std::make_unique<ManualClock>(1772366400));
        Device::setLanguageCode("en");
        AudioEngine::setInstance(std::make_unique<RecordingAudioEngine>());
        engine::resetRunGlobals();
        save_.restart();
        UserDefault::getInstance().setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
        harness_ = std::make_unique<HeadlessHarness>(kScreen);
        application_ = std::make_unique<GameApplication>();
        application_->initContextAttributes();
        application_->applicationDidFinishLaunching();
        harness_->advanceUntil([] { return topLayer<SceneLoadingData>() != nullptr; }, 10);
        setDay();
        Director::getInstance()->replaceScene(SceneGame::scene());
        harness_->advanceUntil([] { return topLayer<SceneGame>() != nullptr; }, 2);
        SceneGame* day = topLayer<SceneGame>();
        kitchen_ = day ? day->KitchenLayer : nullptr;
        if (kitchen_)
            startEverything();
    }
    ~BusyKitchen() {
        application_.reset();
        harness_.reset();
        engine::resetRunGlobals();
        AudioEngine::setInstance(nullptr);
        Clock::setSource(nullptr);
    }

    // False when the game could not reach the day (the built resources are missing).
    bool ready() const { return kitchen_ != nullptr; }
    HeadlessHarness& harness() { return *harness_; }
    GameScene_0_Rice& kitchen() { return *kitchen_; }

private:
    static void setDay() {
        DataStructGameScene.DayNum = 5;
        DataGoodsInfo.RestaurantLevel = 2;
        for (int food = 0; food < kFoodCount; ++food)
            DataGoodsInfo.FoodsOpen[food] = true;
        for (int kit = 0; kit < kKitCount; ++kit) {
            DataGoodsInfo.KitsInfo[kit].KitsSum = 1;
            DataGoodsInfo.KitsInfo[kit].KitsKeepTime = static_cast<int>(kForever);
            DataGoodsInfo.KitsCookTime[kit] = kForever;
        }
        DataGoodsInfo.KitsInfo[GameScene_0_Level::KitStove].KitsSum = 3;
        DataGoodsInfo.KitsCookTime[GameScene_0_Level::KitStove] = 1;
    }
    void tap(const Node* rect) { harness_->tap(1, rect->getWorldCenter()); }
    // Three pots on the stove, finished and smoking; every appliance cooking under its bar.
    void startEverything() {
        GameScene_0_Rice& k = *kitchen_;
        for (int pot = 0; pot < 3; ++pot) {
            k.GruelPot.CookState = CookState::Finished;
            k.GruelPot.Count = 1;
            tap(k.GruelPot.MainTouch);
            tap(k.Piles.ItemTouch[3]);
            tap(k.AssemblyPlate.MainTouch);
        }
        harness_->advance(1.5f);
        tap(k.RiceCooker.MainTouch); // the only bowl
        k.ClearAssemblyPlate();
        tap(k.RiceCooker.MainTouch); // cooks
        tap(k.GruelPot.MainTouch);   // empty since the third pot: cooks
        for (Node* rect : {k.BambooOven.MainTouch, k.DrinksMachine.MainTouch, k.IceMachine.MainTouch,
                           k.DessertKit.MainTouch})
            tap(rect);
        k.MangoBoard.Count = 0;
        tap(k.MangoBoard.MainTouch);
        harness_->advance(1);
    }

    testing_support::SaveSandbox save_;
    std::unique_ptr<HeadlessHarness> harness_;
    std::unique_ptr<GameApplication> application_;
    GameScene_0_Rice* kitchen_ = nullptr;
};

int RunningBars(GameScene_0_Rice& k) {
    int bars = 0;
    for (int row = 0; row < GameSceneCommon::kHolderRows; ++row)
        for (int col = 0; col < GameSceneCommon::kHolderCols; ++col)
            if (Node* holder = k.BarHolder(row, col))
                bars += !holder->getChildren().empty();
    return bars;
}

void BM_BusyKitchenFrame(benchmark::State& state) {
    BusyKitchen day;
    if (!day.ready()) {
        state.SkipWithError("the day scene did not start: are the Resources built?");
        return;
    }
    for (auto _ : state)
        day.harness().step();
    state.counters["bars"] = RunningBars(day.kitchen());
    state.counters["smokes"] = (day.kitchen().Smoke(0) != nullptr) + (day.kitchen().Smoke(1) != nullptr) +
                               (day.kitchen().Smoke(2) != nullptr);
}
BENCHMARK(BM_BusyKitchenFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyKitchenFrameDrawn(benchmark::State& state) {
    BusyKitchen day;
    if (!day.ready()) {
        state.SkipWithError("the day scene did not start: are the Resources built?");
        return;
    }
    for (auto _ : state) {
        day.harness().step();
        Image picture =
            testing_support::renderNode(Director::getInstance()->getRunningScene(),
                                        static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
        benchmark::DoNotOptimize(picture);
    }
    state.counters["bars"] = RunningBars(day.kitchen());
}
BENCHMARK(BM_BusyKitchenFrameDrawn)->Unit(benchmark::kMillisecond);

// A touch on the empty floor above the counter: no row takes it, so it walks every row.
void BM_TouchBeganWalkingEveryTarget(benchmark::State& state) {
    BusyKitchen day;
    if (!day.ready()) {
        state.SkipWithError("the day scene did not start: are the Resources built?");
        return;
    }
    const Vec2 nowhere{600, 700};
    for (auto _ : state)
        day.kitchen().DispatchTouchBegan(nowhere);
}
BENCHMARK(BM_TouchBeganWalkingEveryTarget)->Unit(benchmark::kNanosecond);

// The same touch through the engine's dispatch as a whole event (down, then up).
void BM_TouchEventThroughTheDispatcher(benchmark::State& state) {
    BusyKitchen day;
    if (!day.ready()) {
        state.SkipWithError("the day scene did not start: are the Resources built?");
        return;
    }
    const Vec2 nowhere{600, 700};
    for (auto _ : state) {
        day.harness().touchDown(1, nowhere);
        day.harness().touchUp(1, nowhere);
    }
}
BENCHMARK(BM_TouchEventThroughTheDispatcher)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
