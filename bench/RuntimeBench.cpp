// Cost of a headless frame of the engine runtime: actions, scheduled callbacks, the visit.
#include "engine/action/Actions.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int kNodes = 2000;

// A running scene of kNodes children, each prepared by `prepare`, stepped once to let it start.
template <typename Prepare> void runFrames(benchmark::State& state, Prepare prepare) {
    Director* director = Director::getInstance();
    director->reset();
    HeadlessDriver driver({1920, 1080});
    Scene* scene = Scene::create();
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        node->setContentSize({10, 10});
        node->setPosition(static_cast<float>(i % 60) * 30, static_cast<float>(i / 60) * 30);
        scene->addChild(node);
        prepare(node, i);
    }
    director->runWithScene(scene);
    driver.stepFrame();
    for (auto _ : state)
        driver.stepFrame();
    state.counters["nodes"] = kNodes;
    director->reset();
}

void pulsingNodes(benchmark::State& state) {
    runFrames(state, [](Node* node, int) {
        node->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1))));
    });
}

void scheduledCallbacks(benchmark::State& state) {
    static int calls = 0;
    runFrames(state,
              [](Node* node, int i) { node->schedule([](float) { ++calls; }, "tick", i % 2 ? 0 : 0.25f); });
    benchmark::DoNotOptimize(calls);
}

} // namespace

BENCHMARK(pulsingNodes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(scheduledCallbacks)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
