// Scheduled callbacks: timing, pausing, and the callbacks that change the tree under them.
#include "support/Harness.h"

#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Drives scheduled callbacks and actions frame by frame through the headless harness and compares
// what ran, and when, with exact expectations. A frame lasts 1/60 s, so times turn into frame
// counts: 0.5 s is 30 frames, and a move of 60 units in one second covers one unit a frame. Every
// test starts with one node in a running scene. The later tests let callbacks remove, stop or
// reschedule the very things that are running them, then step on to see that nothing runs again.
struct SchedulerTest : ::testing::Test {
    HeadlessHarness harness;
    Scene* scene = nullptr;
    Node* node = nullptr;

    void SetUp() override {
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        harness.runScene(scene);
    }
    uint64_t frame() const { return harness.frames(); }
};

struct TimingCase {
    const char* name;
    float interval;
    // Counts the runs after the first, so 2 means three runs in all.
    unsigned repeat;
    float delay;
    std::vector<int> frames; // frames (after scheduling) on which the callback runs, within 60
};

// GoogleTest finds this overload by argument type and prints the case name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class CallbackTiming : public SchedulerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(CallbackTiming, RunsOnTheExpectedFrames) {
    const TimingCase& c = GetParam();
    std::vector<int> ran;
    // Frames are counted from here, since the harness may already have stepped while the scene was
    // being set up.
    const uint64_t start = frame();
    node->schedule([&](float) { ran.push_back(static_cast<int>(frame() - start)); }, "tick", c.interval,
                   c.repeat, c.delay);
    harness.step(60);
    EXPECT_EQ(ran, c.frames);
}

// Interval and delay add up in frames: a delay of 0.5 s gives frame 30, and an interval of 0.2 s
// adds 12 each time, hence 42 and 54. With an interval of 0 the runs after the delay fall on
// successive frames.
INSTANTIATE_TEST_SUITE_P(
    Timings, CallbackTiming,
    ::testing::Values(TimingCase{"every frame, three times", 0, 2, 0, {1, 2, 3}},
                      TimingCase{"every quarter second", 0.25f, Node::REPEAT_FOREVER, 0, {15, 30, 45, 60}},
                      TimingCase{"after a delay, then every 0.2 s", 0.2f, 2, 0.5f, {30, 42, 54}},
                      TimingCase{"once after 0.5 s", 0, 0, 0.5f, {30}},
                      TimingCase{"delay then every frame", 0, 2, 0.9f, {54, 55, 56}}));

TEST_F(SchedulerTest, ScheduleOnceAndKeyedCancellation) {
    std::vector<std::string> ran;
    node->scheduleOnce([&](float) { ran.push_back("a"); }, 0.5f, "a");
    node->scheduleOnce([&](float) { ran.push_back("b"); }, 0.5f, "b");
    EXPECT_TRUE(node->isScheduled("a"));
    node->unschedule("a");
    EXPECT_FALSE(node->isScheduled("a"));
    harness.advance(1);
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
    EXPECT_FALSE(node->isScheduled("b")); // done once, then forgotten
    // Scheduling an existing key replaces the callback and starts its timing afresh.
    node->scheduleOnce([&](float) { ran.push_back("c1"); }, 0.5f, "c");
    // Uses up 20 of the 30 frames c1 has to wait, so that a replacement which kept the old timing
    // would show.
    harness.step(20);
    node->scheduleOnce([&](float) { ran.push_back("c2"); }, 0.5f, "c");
    // Now 49 frames after c1 was scheduled but only 29 after c2: neither may have run, and the
    // single entry is still "b". The next frame is the 30th for c2.
    harness.step(29);
    EXPECT_EQ(ran.size(), 1u);
    harness.step(1);
    EXPECT_EQ(ran.back(), "c2");
}

TEST_F(SchedulerTest, PausedNodesStandStillAndContinueWhereTheyWere) {
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick", 0.5f);
    node->runAction(MoveBy::create(1, {60, 0}));
    // 20 frames are 20 of the 30 the timer needs and 20 units of the move; both must survive the
    // pause.
    harness.step(20);
    node->pause();
    EXPECT_TRUE(node->isPaused());
    harness.step(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    // Things scheduled while paused wait too.
    int late = 0;
    node->scheduleOnce([&](float) { ++late; }, 0, "late");
    node->runAction(MoveBy::create(0.5f, {0, 30}));
    harness.step(5);
    EXPECT_EQ(late, 0);
    node->resume();
    harness.step(10);
    EXPECT_EQ(ticks, 1); // 20 frames before, 10 after
    EXPECT_EQ(late, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    // The second move makes one unit a frame as well, and only the 10 frames since the resume
    // count.
    EXPECT_FLOAT_EQ(node->getPositionY(), 10);
}

TEST_F(SchedulerTest, PausingANodeLeavesItsChildrenRunning) {
    Node* child = Node::create();
    node->addChild(child);
    child->runAction(MoveBy::create(1, {60, 0}));
    node->pause();
    harness.step(30);
    EXPECT_FLOAT_EQ(child->getPositionX(), 30);
}

TEST_F(SchedulerTest, ARemovedNodeNeverRunsItsPendingCallbacks) {
    int ran = 0;
    node->scheduleOnce([&](float) { ++ran; }, 0.5f, "later");
    node->schedule([&](float) { ++ran; }, "often");
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++ran; })));
    harness.step(10);
    // The repeating callback has already run during the first 10 frames; only runs after the
    // removal matter.
    ran = 0;
    node->removeFromParent();
    harness.advance(1);
    EXPECT_EQ(ran, 0);
    // Skipping the callbacks is not enough: their entries must be gone from the scheduler too.
    EXPECT_EQ(Director::getInstance()->getScheduler()->getScheduledCount(), 0u);
}

TEST_F(SchedulerTest, ANodeReleasedWithoutCleanupTakesItsCallbacksAlong) {
    int ran = 0;
    node->schedule([&](float) { ++ran; }, "often");
    node->removeFromParentAndCleanup(false); // the scene held the only reference
    harness.step(3);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getScheduledCount(), 0u);
}

TEST_F(SchedulerTest, CallbacksThatChangeTheTreeUnderThemAreSafe) {
    std::vector<std::string> ran;
    Node* self = Node::create();
    scene->addChild(self);
    // Removes its own node (the last reference) and still uses it before returning.
    self->schedule(
        [&, self](float) {
            // The scheduler has to hold the node until the callback returns, or the next line
            // would read a deleted object.
            self->removeFromParent();
            ran.push_back("removed:" + std::to_string(self->getChildrenCount()));
        },
        "remove");
    // Unschedules itself, schedules a follower that runs from the next frame.
    node->schedule(
        [&](float) {
            // The callback goes on using its captures after this, so unscheduling must not destroy
            // a closure that is still running.
            node->unschedule("self");
            node->schedule([&](float) { ran.push_back("follower"); }, "follower", 0, 0);
            ran.push_back("self");
        },
        "self");
    // Starts an action on its own node: it takes effect from the next frame.
    node->scheduleOnce([&](float) { node->runAction(MoveBy::create(1.0f / 60 * 2, {2, 0})); }, 0, "move");
    harness.step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"removed:0", "self"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    harness.step(1);
    EXPECT_EQ(ran.back(), "follower");
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
    harness.step(3);
    // One entry each from the removed node, the unscheduled callback and the follower, which had
    // no repeats.
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 2);
}

TEST_F(SchedulerTest, ActionCallbacksThatRemoveOrRestartTheirNodeAreSafe) {
    Node* doomed = Node::create();
    scene->addChild(doomed);
    int after = 0;
    doomed->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    doomed->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++after; }))));
    harness.advance(0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // The count so far is taken as it is; the test asks only that it stops growing once the node
    // is gone.
    int before = after;
    harness.advance(1);
    EXPECT_EQ(after, before);

    // A callback that starts a new action on its node, and one that removes the node
    // inside a repeat.
    int restarts = 0;
    // stopAllActions is called from inside one of the actions it stops, the sequence itself, and
    // also drops the first move. Only the second move may run, so the node ends at 30 and not at
    // 60.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                         ++restarts;
                                         n->runAction(MoveBy::create(0.5f, {30, 0}));
                                         n->stopAllActions();
                                         n->runAction(MoveBy::create(0.5f, {30, 0}));
                                     })));
    harness.advance(0.1f);
    harness.advance(0.5f);
    EXPECT_EQ(restarts, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    // The first of five rounds removes the node after 0.1 s. The second that follows has room for
    // all five, so rounds that wrongly went on would run on a removed node.
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* n) { n->removeFromParent(); })),
        5));
    harness.advance(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, UpdateCallbacksRunBeforeTimersAndTimersBeforeActions) {
    struct Updating : Node {
        std::vector<std::string>* trace = nullptr;
        void update(float dt) override {
            EXPECT_FLOAT_EQ(dt, 1.0f / 60);
            trace->push_back("update");
        }
    };
    std::vector<std::string> trace;
    // Node::create would build a plain Node, so the subclass is made directly. Its trace pointer
    // must be set before the first frame, because update writes through it.
    auto* n = makeAutoreleased<Updating>();
    n->trace = &trace;
    scene->addChild(n);
    // Registered in the reverse of the expected order (action, timer, update), so the result
    // cannot come from the order of registration. The zero delay lets the sequence reach its
    // callback within the first frame.
    n->runAction(
        Sequence::create(DelayTime::create(0), CallFunc::create([&] { trace.push_back("action"); })));
    n->schedule([&](float) { trace.push_back("timer"); }, "t", 0, 0);
    n->scheduleUpdate();
    harness.step(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "timer", "action"}));
    // The timer had no repeats and the sequence is finished, so update is the only one that could
    // still add an entry.
    n->unscheduleUpdate();
    harness.step(1);
    EXPECT_EQ(trace.size(), 3u);
}

} // namespace
