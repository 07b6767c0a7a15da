// The frame: its order, scene changes, the fade transition, tasks and the frame loop.
#include "support/Harness.h"

#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListener.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// A scene that logs its life cycle.
struct LoggingScene : Scene {
    std::string label;
    // Borrowed from the test and used by every hook without a null check, so it must be set before
    // the scene is run and must outlive the scene.
    std::vector<std::string>* trace = nullptr;
    void onEnter() override {
        Scene::onEnter();
        trace->push_back(label + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        trace->push_back(label + ".ready");
    }
    void onExit() override {
        Scene::onExit();
        trace->push_back(label + ".exit");
    }
    void cleanup() override {
        Scene::cleanup();
        trace->push_back(label + ".cleanup");
    }
    // Logs without adding any vertices, so whatever turns up in a draw list comes from something
    // else, such as the veil of a fade.
    void draw(DrawList&, const AffineTransform&) override { trace->push_back(label + ".draw"); }
};

// The scene is autoreleased: the caller owns no reference and must hand it to the director before
// the pool is next drained.
LoggingScene* loggingScene(const std::string& label, std::vector<std::string>& trace) {
    auto* scene = makeAutoreleased<LoggingScene>();
    scene->label = label;
    scene->trace = &trace;
    return scene;
}

// Stands in for a real renderer: it draws nothing and keeps only the values of the latest call.
// The trace must be set before the first frame is rendered.
struct RecordingRenderer : Renderer {
    std::vector<std::string>* trace = nullptr;
    size_t commands = 0;
    Size frame;
    Vec2 offset;
    float scale = 0;
    void setViewport(Size framePixels, Vec2 offsetPixels, float scaleX, float) override {
        frame = framePixels;
        offset = offsetPixels;
        scale = scaleX;
    }
    void render(const DrawList& list, Color4B) override {
        commands = list.commands().size();
        trace->push_back("render");
    }
};

struct DirectorTest : ::testing::Test {
    std::vector<std::string> trace; // first: the scenes still log while the harness tears them down
    HeadlessHarness harness;
    Director* director = Director::getInstance();
    // Frames as a window runs them: every one drawn.
    DirectorTest() { director->setDrawEveryFrame(true); }
};

TEST_F(DirectorTest, AFrameRunsItsStepsInOrder) {
    RecordingRenderer renderer;
    renderer.trace = &trace;
    director->setRenderer(&renderer);
    auto* scene = loggingScene("a", trace);
    director->runWithScene(scene);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        trace.push_back("touch");
        return false;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    director->queueTouchEvent(TouchPhase::Began, {{1, {5, 5}}});
    director->postToMainThread([&] { trace.push_back("posted"); });
    int task = director->addFrameTask([&] { trace.push_back("frame task"); });
    // Interval 0 with 0 repeats fires once, in the next frame, so the second step below shows no
    // timer.
    scene->schedule([&](float) { trace.push_back("timer"); }, "t", 0, 0);
    scene->runAction(CallFunc::create([&] { trace.push_back("action"); }));
    struct Autoreleased : Ref {
        std::vector<std::string>* trace;
        ~Autoreleased() override { trace->push_back("drained"); }
    };
    // After autorelease() the pool holds the only reference, so the destructor's entry marks the
    // moment the frame drains the pool.
    auto* object = new Autoreleased();
    object->trace = &trace;
    object->autorelease();

    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.ready", "touch", "posted", "frame task", "timer",
                                               "action", "a.draw", "render", "drained"}));
    EXPECT_EQ(renderer.frame, Size(1920, 1080));
    trace.clear();
    // The frame task is the one entry that would come back each frame. The touch, the posted call,
    // the timer and the action are used up, which leaves only drawing.
    director->removeFrameTask(task);
    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.draw", "render"}));
    // The renderer is a local that dies before the fixture, so the director must let go of it
    // before the harness tears down.
    director->setRenderer(nullptr);
}

TEST_F(DirectorTest, WithoutDrawingEveryFrameOnlyRequestedFramesAreVisitedAndDrawn) {
    RecordingRenderer renderer;
    renderer.trace = &trace;
    director->setRenderer(&renderer);
    director->setDrawEveryFrame(false);
    auto* scene = loggingScene("a", trace);
    director->runWithScene(scene);
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick");
    scene->runAction(
        Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { trace.push_back("action"); })));

    // Three frames of 1/60 s make the 0.05 s of the delay, so the action is due in the last of
    // them. The trace holds no draw entry because no frame was requested.
    harness.step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.ready", "action"}));
    EXPECT_EQ(ticks, 3) << "timers and actions run as in a drawn frame";
    // One request pays for one frame: of the next two steps only the first draws, while the ticks
    // go from 3 to 5.
    director->requestDraw();
    harness.step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.ready", "action", "a.draw", "render"}))
        << "the frame asked for, and no other";
    EXPECT_EQ(ticks, 5);
    director->setRenderer(nullptr);
}

TEST_F(DirectorTest, ReplacingTakesEffectAtTheNextFrameAndTheLastCallWins) {
    director->runWithScene(loggingScene("a", trace));
    harness.step();
    director->replaceScene(loggingScene("b", trace));
    // Replaces the waiting b before any frame has run, so b never enters and leaves no entry in
    // the trace.
    director->replaceScene(loggingScene("c", trace));
    EXPECT_EQ(static_cast<LoggingScene*>(harness.runningScene())->label, "a");
    trace.clear();
    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.exit", "a.cleanup", "c.enter", "c.ready", "c.draw"}));
}

// A node that says when it is destroyed (the flag outlives it, whenever that is).
struct WatchedNode : Node {
    std::shared_ptr<bool> destroyed;
    ~WatchedNode() override { *destroyed = true; }
};

// A scene whose creation starts an action on a child, as the game's screens do.
Scene* sceneWithAnAction(const std::shared_ptr<bool>& childDestroyed) {
    Scene* scene = Scene::create();
    auto* child = makeAutoreleased<WatchedNode>();
    child->destroyed = childDestroyed;
    scene->addChild(child);
    // The action never finishes by itself, so it holds on to the child until a cleanup stops it.
    // That is what makes the destroyed flag a test of whether the scene was cleaned up.
    child->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    return scene;
}

struct DroppedScene {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    Scene* (*wrap)(Scene* scene); // what is asked for: the scene itself or a transition to it
};

const DroppedScene kDroppedScenes[] = {
    {"Plain", [](Scene* scene) { return scene; }},
    {"InAFade", [](Scene* scene) -> Scene* { return TransitionFade::create(1, scene); }},
};

// DirectorTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class DroppedSceneTest : public DirectorTest, public ::testing::WithParamInterface<DroppedScene> {};

TEST_P(DroppedSceneTest, ASceneReplacedBeforeItRanLeavesNothingBehind) {
    harness.runScene(loggingScene("a", trace));
    auto childDestroyed = std::make_shared<bool>(false);
    director->replaceScene(GetParam().wrap(sceneWithAnAction(childDestroyed)));
    // The pending scene is displaced before it ever entered, so no onExit will come for it and its
    // actions have to be stopped another way.
    director->replaceScene(loggingScene("c", trace));
    harness.step(2);
    EXPECT_EQ(static_cast<LoggingScene*>(harness.runningScene())->label, "c");
    EXPECT_TRUE(*childDestroyed) << "its action kept the dropped scene's node alive";
}

INSTANTIATE_TEST_SUITE_P(Cases, DroppedSceneTest, ::testing::ValuesIn(kDroppedScenes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, ASceneAskedForTwiceRunsWithItsActions) {
    harness.runScene(loggingScene("a", trace));
    auto childDestroyed = std::make_shared<bool>(false);
    Scene* b = sceneWithAnAction(childDestroyed);
    director->replaceScene(b);
    // Here the displaced scene and the new one are the same. Cleaning up the displaced one
    // regardless would stop the action that b still needs.
    director->replaceScene(b);
    harness.step();
    ASSERT_EQ(harness.runningScene(), b);
    const float rotation = b->getChildren().front()->getRotation();
    // At 90 degrees a second, six frames of 1/60 s turn the child by about 9 degrees more, which
    // shows that the action is still running.
    harness.step(6);
    EXPECT_GT(b->getChildren().front()->getRotation(), rotation);
    director->replaceScene(loggingScene("c", trace));
    harness.step();
    // Having run, b is cleaned up on the ordinary way out, and this must free the child as well.
    EXPECT_TRUE(*childDestroyed);
}

TEST_F(DirectorTest, FadeGoesThroughBlackAndHandsOverAfterItsDuration) {
    harness.setDesignResolution(1280, 720, ResolutionPolicy::ShowAll);
    auto* a = loggingScene("a", trace);
    harness.runScene(a);
    int oldTicks = 0;
    a->schedule([&](float) { ++oldTicks; }, "tick");
    auto* b = loggingScene("b", trace);
    // One second is 60 frames of 1/60 s. The steps below add up to that: 1 + 29 reach the middle,
    // and 30 more the end.
    director->replaceScene(TransitionFade::create(1, b));
    trace.clear();
    harness.step();
    EXPECT_TRUE(director->isTransitioning());
    EXPECT_EQ(trace, (std::vector<std::string>{"b.enter", "a.draw"})); // b runs underneath, a shows

    // Halfway the veil is opaque black and the new scene shows under it.
    harness.step(29);
    // A reference, not a copy: the same list is read again after later frames and must then show
    // their contents.
    const DrawList& list = director->getDrawList();
    ASSERT_FALSE(list.vertices().empty());
    // The logging scenes add no vertices, so the last vertex can only belong to the veil.
    EXPECT_EQ(list.vertices().back().color, Color4B(0, 0, 0, 255));
    EXPECT_EQ(trace.back(), "b.draw");
    EXPECT_GT(oldTicks, 25); // the old scene keeps its time until it goes

    harness.step(30);
    EXPECT_TRUE(list.vertices().empty()); // the veil is clear and draws nothing
    EXPECT_EQ(trace.back(), "b.draw");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.cleanup"), 1);
    int ticksAtEnd = oldTicks;
    // The handover may come a little after the last faded frame, so the test waits for it instead
    // of counting on an exact frame.
    EXPECT_TRUE(harness.advanceUntil([&] { return harness.runningScene() == b; }, 1.0f / 60));
    // The condition is never met, so this just lets 0.1 s pass, time in which a second enter or
    // ready of b, or a late tick of a, would show up.
    EXPECT_FALSE(harness.advanceUntil([] { return false; }, 0.1f));
    EXPECT_FALSE(director->isTransitioning());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "b.enter"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "b.ready"), 1);
    EXPECT_EQ(oldTicks, ticksAtEnd);
}

TEST_F(DirectorTest, ATransitionReplacedMidwayTearsDownBothScenes) {
    harness.runScene(loggingScene("a", trace));
    director->replaceScene(TransitionFade::create(1, loggingScene("b", trace)));
    // Ten of the fade's 60 frames: by now both scenes have entered, so b needs an exit as well as
    // a cleanup.
    harness.step(10);
    director->replaceScene(loggingScene("c", trace));
    harness.step();
    // Only the presence of the entries is checked, not their order.
    for (const char* gone : {"a.cleanup", "b.exit", "b.cleanup"}) {
        EXPECT_NE(std::find(trace.begin(), trace.end(), gone), trace.end()) << gone;
    }
    EXPECT_EQ(static_cast<LoggingScene*>(harness.runningScene())->label, "c");
}

TEST_F(DirectorTest, TasksPostedFromOtherThreadsRunOnTheNextFrame) {
    harness.runScene(Scene::create());
    int ran = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            // Eight threads posting 100 tasks each make the 800 expected below. The counter can be
            // a plain int because the tasks run only in the main thread's step.
            for (int k = 0; k < 100; ++k)
                director->postToMainThread([&] { ++ran; });
        });
    }
    for (auto& t : threads)
        t.join();
    // All threads have been joined, so every task is already queued; 0 shows that posting does not
    // run them.
    EXPECT_EQ(ran, 0);
    harness.step();
    EXPECT_EQ(ran, 800);
}

TEST_F(DirectorTest, AStoppedFrameLoopLetsNoTimePass) {
    harness.runScene(Scene::create());
    int ticks = 0;
    harness.runningScene()->schedule([&](float) { ++ticks; }, "t");
    director->stopAnimation();
    harness.step(10);
    EXPECT_EQ(ticks, 0);
    director->startAnimation();
    harness.step(10);
    // Exactly one tick per step after the restart: the ten stopped frames are not made up for.
    EXPECT_EQ(ticks, 10);
}

TEST_F(DirectorTest, EndTearsTheSceneDownAtTheNextFrame) {
    harness.runScene(loggingScene("a", trace));
    director->end();
    // end() only asks for the end; the scene is still in place until the next frame.
    EXPECT_FALSE(director->isEnded());
    trace.clear();
    harness.step(3);
    EXPECT_TRUE(director->isEnded());
    // Three steps, yet a single exit and cleanup and no draw: once ended, further frames do
    // nothing to the scene.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.exit", "a.cleanup"}));
    EXPECT_EQ(harness.runningScene(), nullptr);
}

TEST_F(DirectorTest, ResetLeavesAFreshDirector) {
    harness.runScene(Scene::create());
    // The action, the timer and the stopped animation each leave something behind that reset() has
    // to undo.
    harness.runningScene()->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
    harness.runningScene()->schedule([](float) {}, "t");
    director->stopAnimation();
    director->reset();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getView(), nullptr);
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(director->getScheduler()->getScheduledCount(), 0u);
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

} // namespace
