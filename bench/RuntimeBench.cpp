// Cost of a headless frame of the engine runtime: actions, scheduled callbacks, the visit.
//
// Each case is measured against, in the same run, a frame of the same scene whose nodes run
// nothing (what the case adds per node) and, for callbacks, the same number of plain
// std::function calls (what calling them costs at the least).
#include "engine/action/Actions.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr int kNodes = 2000;
constexpr int kReferenceFrames = 200;

using Prepare = std::function<void(Node*, int)>;

// A running scene of kNodes children, each prepared by `prepare`, stepped once to let it start.
class RunningScene {
public:
    explicit RunningScene(const Prepare& prepare) : driver_({1920, 1080}) {
        Director::getInstance()->reset();
        Scene* scene = Scene::create();
        for (int i = 0; i < kNodes; ++i) {
            Node* node = Node::create();
            node->setContentSize({10, 10});
            node->setPosition(static_cast<float>(i % 60) * 30, static_cast<float>(i / 60) * 30);
            scene->addChild(node);
            prepare(node, i);
        }
        Director::getInstance()->runWithScene(scene);
        driver_.stepFrame();
    }
    ~RunningScene() { Director::getInstance()->reset(); }

    void step() { driver_.stepFrame(); }

private:
    HeadlessDriver driver_;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per frame of the same scene with nodes that run nothing.
double idleFrameSeconds() {
    RunningScene idle([](Node*, int) {});
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kReferenceFrames; ++i)
        idle.step();
    return secondsSince(start) / kReferenceFrames;
}

// Times the case's frames (`started` runs once the scene runs, before timing), then the idle
// reference, and reports both per node.
void measureAgainstIdle(benchmark::State& state, const Prepare& prepare,
                        const std::function<void()>& started = {}) {
    double caseSeconds = 0;
    {
        RunningScene running(prepare);
        if (started)
            started();
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
            running.step();
        caseSeconds = secondsSince(start) / double(state.iterations());
    }
    const double idleSeconds = idleFrameSeconds();
    state.counters["nodes"] = kNodes;
    state.counters["idle_frame_us"] = idleSeconds * 1e6;
    state.counters["added_ns_per_node"] = (caseSeconds - idleSeconds) * 1e9 / kNodes;
}

void pulsingNodes(benchmark::State& state) {
    measureAgainstIdle(state, [](Node* node, int) {
        node->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1))));
    });
}

// Every node's callback is due every frame (interval 0), so each frame runs kNodes of them; the
// count is checked, so the figure cannot quietly cover fewer.
void scheduledCallbacks(benchmark::State& state) {
    static long calls = 0;
    measureAgainstIdle(
        state, [](Node* node, int) { node->schedule([](float) { ++calls; }, "tick", 0); }, [] { calls = 0; });
    const double perFrame = double(calls) / double(state.iterations());
    if (perFrame != kNodes)
        state.SkipWithError("not every callback ran every frame");
    state.counters["calls_per_frame"] = perFrame;

    // The least that calling them costs: the same callbacks as plain std::function calls.
    std::vector<std::function<void(float)>> direct(kNodes, [](float) { ++calls; });
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kReferenceFrames; ++frame)
        for (auto& callback : direct)
            callback(1.0f / 60);
    benchmark::DoNotOptimize(calls);
    state.counters["direct_ns_per_call"] = secondsSince(start) * 1e9 / (double(kReferenceFrames) * kNodes);
}

} // namespace

BENCHMARK(pulsingNodes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(scheduledCallbacks)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
