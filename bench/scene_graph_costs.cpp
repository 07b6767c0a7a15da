// Costs of the scene graph that must grow no faster than n log n with the number of nodes:
// reordering children, adding and removing many of them in one frame, and delivering a touch
// to a large tree. Each case reads the children back (as the frame's visit does) so that work
// deferred to the next read is counted too.
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr int kManyChildren = 10000;
constexpr int kZRange = 100;
// Spread z values over the range without a pattern the sort could exploit.
constexpr int kZStride = 7919;
constexpr int kTreeGroups = 100;    // groups of the touch tree, each a layer-like node
constexpr int kListenerEvery = 100; // one listener per this many nodes of the touch tree
constexpr Size kFrameSize{1920, 1080};

int zFor(int i) {
    return (i * kZStride) % kZRange;
}

// A running scene whose first child holds `count` children of spread z values.
struct ParentInScene {
    HeadlessDriver driver{kFrameSize};
    Node* parent = nullptr;

    explicit ParentInScene(int count) {
        Director::getInstance()->reset();
        Scene* scene = Scene::create();
        parent = Node::create();
        scene->addChild(parent);
        for (int i = 0; i < count; ++i)
            parent->addChild(Node::create(), zFor(i));
        Director::getInstance()->runWithScene(scene);
        driver.stepFrame();
    }
    ~ParentInScene() { Director::getInstance()->reset(); }
};

// One child among many takes a new z-order, then the frame reads the order.
void zOrderChangeOfOneChild(benchmark::State& state) {
    ParentInScene fixture(kManyChildren);
    int i = 0;
    for (auto _ : state) {
        Node* child = fixture.parent->getChildren()[static_cast<size_t>(i * kZStride % kManyChildren)];
        child->setLocalZOrder(zFor(++i));
        benchmark::DoNotOptimize(fixture.parent->getChildren().data());
    }
    state.counters["children"] = kManyChildren;
}

// Every child takes a new z-order in one frame, then the frame reads the order.
void zOrderChangeOfEveryChild(benchmark::State& state) {
    ParentInScene fixture(kManyChildren);
    int round = 0;
    for (auto _ : state) {
        ++round;
        std::vector<Node*> children = fixture.parent->getChildren();
        for (size_t i = 0; i < children.size(); ++i)
            children[i]->setLocalZOrder(zFor(static_cast<int>(i) + round));
        benchmark::DoNotOptimize(fixture.parent->getChildren().data());
    }
    state.counters["children"] = kManyChildren;
}

// n children join a running parent, the order is read, then they leave one by one (the oldest
// first when range(1) is 0, the newest first otherwise) and the order is read again.
void addThenRemoveChildren(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool newestFirst = state.range(1) != 0;
    ParentInScene fixture(0);
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < count; ++i)
        nodes.emplace_back(Node::create());
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            fixture.parent->addChild(nodes[static_cast<size_t>(i)].get(), zFor(i));
        benchmark::DoNotOptimize(fixture.parent->getChildren().data());
        for (int i = 0; i < count; ++i)
            nodes[static_cast<size_t>(newestFirst ? count - 1 - i : i)]->removeFromParent();
        benchmark::DoNotOptimize(fixture.parent->getChildren().data());
    }
    state.counters["children"] = count;
}

// A running scene of kManyChildren nodes in groups, with a touch listener on every
// kListenerEvery-th node; the top-most one claims the touch.
struct TouchTree {
    HeadlessDriver driver{kFrameSize};
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    Scene* scene = nullptr;

    TouchTree() {
        Director::getInstance()->reset();
        scene = Scene::create();
        int made = 0;
        for (int g = 0; g < kTreeGroups; ++g) {
            Node* group = Node::create();
            scene->addChild(group, g % 3);
            for (int i = 0; i < kManyChildren / kTreeGroups - 1; ++i, ++made) {
                Node* node = Node::create();
                group->addChild(node, zFor(made));
                if (made % kListenerEvery == 0)
                    listenOn(node, false);
            }
        }
        listenOn(scene->getChildren().back()->getChildren().back(), true);
        Director::getInstance()->runWithScene(scene);
        driver.stepFrame();
    }
    ~TouchTree() { Director::getInstance()->reset(); }

    void listenOn(Node* node, bool claim) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [claim](Touch*, Event*) { return claim; };
        listener->onTouchMoved = [](Touch*, Event*) {};
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    }
    void send(TouchPhase phase, float x) { dispatcher->dispatchTouchEvent(phase, {{1, {x, 300}}}, scene); }
};

void touchBeganOnLargeTree(benchmark::State& state) {
    TouchTree tree;
    for (auto _ : state) {
        tree.send(TouchPhase::Began, 100);
        tree.send(TouchPhase::Ended, 100);
    }
    state.counters["nodes"] = kManyChildren;
}

void touchMovedOnLargeTree(benchmark::State& state) {
    TouchTree tree;
    tree.send(TouchPhase::Began, 100);
    float x = 100;
    for (auto _ : state)
        tree.send(TouchPhase::Moved, x += 1);
    tree.send(TouchPhase::Ended, x);
    state.counters["nodes"] = kManyChildren;
}

// The worst case for the kept order: the tree changes before every move (a z-order here), so
// each event numbers the tree again.
void touchMovedOnAChangingTree(benchmark::State& state) {
    TouchTree tree;
    Node* group = tree.scene->getChildren().front();
    tree.send(TouchPhase::Began, 100);
    float x = 100;
    int z = 0;
    for (auto _ : state) {
        group->setLocalZOrder(++z % 3);
        tree.send(TouchPhase::Moved, x += 1);
    }
    tree.send(TouchPhase::Ended, x);
    state.counters["nodes"] = kManyChildren;
}

} // namespace

BENCHMARK(zOrderChangeOfOneChild)->Unit(benchmark::kMicrosecond);
BENCHMARK(zOrderChangeOfEveryChild)->Unit(benchmark::kMillisecond);
BENCHMARK(addThenRemoveChildren)
    ->ArgNames({"n", "newestFirst"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(touchBeganOnLargeTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(touchMovedOnLargeTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(touchMovedOnAChangingTree)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
