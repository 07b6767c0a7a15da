// What node files and particles cost per frame: parsing the largest node file, building its
// tree, one timeline step over a customer, and one update and draw of a full particle system.
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/studio/NodeFile.h"
#include "engine/studio/NodeFileParser.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

void useResources() {
    FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
}

// The file is read once before the timed loop, so the figure covers parsing without disk access.
void BM_ParseCutsceneNodeFile(benchmark::State& state) {
    useResources();
    const std::string text = FileUtils::getInstance().getStringFromFile("GameAction/HomeScene/GameCG.csb");
    for (auto _ : state)
        benchmark::DoNotOptimize(parseNodeFile(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseCutsceneNodeFile);

// The description is fetched once. Each pass builds a new tree and lets go of it when node leaves
// scope, so that release is part of the measured time.
void BM_BuildCustomerNode(benchmark::State& state) {
    useResources();
    Director::getInstance()->reset();
    auto file = NodeFile::description("GameAction/PeopleAct/PeopleNode_0.csb");
    for (auto _ : state) {
        RefPtr<Node> node = NodeFile::build(*file);
        benchmark::DoNotOptimize(node.get());
    }
}
BENCHMARK(BM_BuildCustomerNode);

void BM_CustomerTimelineStep(benchmark::State& state) {
    useResources();
    Director::getInstance()->reset();
    RefPtr<Node> node = NodeFile::load("GameAction/PeopleAct/PeopleNode_0.csb");
    RefPtr<Timeline> timeline = NodeFile::loadTimeline("GameAction/PeopleAct/PeopleNode_0.csb");
    // Loading, binding and starting the timeline stay outside the loop, which leaves the steps as
    // the only timed work.
    timeline->startWithTarget(node.get());
    timeline->gotoFrameAndPlay(0, true);
    for (auto _ : state)
        timeline->step(1.0f / 60.0f);
}
BENCHMARK(BM_CustomerTimelineStep);

void BM_ParticleUpdateAndDraw(benchmark::State& state) {
    Director::getInstance()->reset();
    ParticleConfig config;
    config.maxParticles = static_cast<int>(state.range(0));
    // At a million particles per second, one 1/60 s update asks for about 16,667, more than the
    // larger pool of 1000, so a single update can fill it.
    config.emissionRate = 1e6f;
    // A life of a million seconds takes 60 million updates to run out, which keeps the pool full
    // while it is measured.
    config.life = {1e6f, 0};
    config.angle = {90, 180};
    config.gravity = Vec2(0, -50);
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(config);
    system->update(1.0f / 60.0f); // fills the pool
    DrawList list;
    for (auto _ : state) {
        // Without this the vertices of every pass would pile up, and later passes would measure a
        // growing list.
        list.clear();
        system->update(1.0f / 60.0f);
        system->draw(list, AffineTransform::identity());
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // Counting particles rather than passes makes the rates for 100 and 1000 comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleUpdateAndDraw)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
