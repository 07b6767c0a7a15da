// The scene graph and the director's services belong to the main thread: a call from another
// thread stops a development build, and is logged and refused otherwise.
#include "support/Harness.h"

#include "engine/action/Actions.h"
#include "engine/base/EngineCheck.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

using namespace engine;

namespace {

// Makes a table of engine calls from a second thread and checks both answers to misuse. With
// refusal switched on, a call must log its name and leave the scene as it was; with engine asserts
// on, it must end the process with the same message. One table drives both tests, so a new row
// gets both checks. The fixture puts node into the running scene and keeps child outside it, which
// gives the remove and add rows something to change.
struct MainThreadTest : ::testing::Test {
    HeadlessHarness harness;
    Scene* scene = nullptr;
    Node* node = nullptr;
    Node* child = nullptr;
    RefPtr<Node> keepChild; // outside the tree across frames

    void SetUp() override {
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        harness.runScene(scene);
        child = Node::create();
        keepChild = child;
    }
};

// Joins before returning, so the checks that follow see the finished call and cannot race with it.
void onAnotherThread(const std::function<void()>& call) {
    std::thread(call).join();
}

struct OffThreadCall {
    const char* what; // the log line names it
    // A plain function pointer: a row can capture nothing and reaches the fixture through t.
    void (*call)(MainThreadTest& t);
    bool (*unchanged)(MainThreadTest& t);
};

const OffThreadCall kOffThreadCalls[] = {
    {"addChild", [](MainThreadTest& t) { t.node->addChild(t.child); },
     [](MainThreadTest& t) { return t.child->getParent() == nullptr && t.node->getChildrenCount() == 0; }},
    {"removeChild", [](MainThreadTest& t) { t.scene->removeChild(t.node); },
     [](MainThreadTest& t) { return t.node->getParent() == t.scene; }},
    {"runAction",
     [](MainThreadTest& t) {
         t.node->runAction(MoveBy::create(1, {10, 0}));
     },
     [](MainThreadTest& t) { return t.node->getNumberOfRunningActions() == 0; }},
    {"schedule", [](MainThreadTest& t) { t.node->schedule([](float) {}, "tick"); },
     [](MainThreadTest& t) { return !t.node->isScheduled("tick"); }},
    {"replaceScene", [](MainThreadTest&) { Director::getInstance()->replaceScene(Scene::create()); },
     [](MainThreadTest& t) {
         // A frame gives a wrongly accepted replacement the chance to take effect; without it the
         // check could pass too early.
         t.harness.step();
         return t.harness.runningScene() == t.scene;
     }},
};

TEST_F(MainThreadTest, ACallFromAnotherThreadIsLoggedAndRefused) {
    ScopedMisuseRefusal refuse; // the release behaviour, in every build
    for (const OffThreadCall& c : kOffThreadCalls) {
        SCOPED_TRACE(c.what);
        // Keeps a line logged by an earlier row from satisfying this one.
        harness.log().clear();
        onAnotherThread([&] { c.call(*this); });
        EXPECT_TRUE(c.unchanged(*this));
        EXPECT_TRUE(harness.log().contains(std::string("engine misuse: ") + c.what + ": main thread only"));
    }
    // The same calls on the main thread go through.
    node->addChild(child);
    EXPECT_EQ(child->getParent(), node);
}

TEST_F(MainThreadTest, ACallFromAnotherThreadStopsADevelopmentBuild) {
    if (!kEngineAssertsEnabled)
        GTEST_SKIP() << "engine asserts are off in this build";
    // This style runs the test afresh in a child process instead of carrying on from a bare fork,
    // which is unreliable once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const OffThreadCall& c : kOffThreadCalls) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(onAnotherThread([&] { c.call(*this); }),
                     std::string("engine misuse: ") + c.what + ": main thread only");
    }
}

} // namespace
