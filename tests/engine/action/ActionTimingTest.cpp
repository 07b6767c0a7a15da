// When actions complete, in frames of 1/60 s, and where they leave their target.
#include "NodeInSceneTest.h"
#include "support/Harness.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

struct ActionTest : NodeInSceneTest {

    // The frame (counted from now, 1-based) on which `done` first becomes true; 0 if never.
    template <typename Done> int frameWhen(Done done, int limit) {
        // The step comes before the check, so a condition that already holds still returns 1. The
        // limit bounds the wait, and the 0 returned at its end matches no expected frame in these
        // tests.
        for (int frame = 1; frame <= limit; ++frame) {
            harness.step();
            if (done())
                return frame;
        }
        return 0;
    }
};

struct DelayCase {
    float delay;
    int frame;
};

// GoogleTest finds this overload through argument-dependent lookup and prints the delay in
// parameter listings and failures, where it would otherwise dump the bytes of the struct.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.delay << " s";
}

class DelayedCallback : public ActionTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedCallback, FiresOnTheFirstFrameAtOrAfterTheDelay) {
    bool fired = false;
    node->runAction(
        Sequence::create(DelayTime::create(GetParam().delay), CallFunc::create([&] { fired = true; })));
    EXPECT_EQ(frameWhen([&] { return fired; }, 400), GetParam().frame);
}

// The expected frame is the delay times 60, rounded up: 0.11 s is 6.6 frames and fires on 7, while
// 0.1 s fires on exactly 6. A zero delay still needs one step to run. The 3.5 s case checks that
// rounding over 210 frames does not push the callback to a neighbouring frame.
INSTANTIATE_TEST_SUITE_P(Delays, DelayedCallback,
                         ::testing::Values(DelayCase{0.5f, 30}, DelayCase{1.0f, 60}, DelayCase{0.25f, 15},
                                           DelayCase{1.0f / 60, 1}, DelayCase{0.1f, 6}, DelayCase{0.11f, 7},
                                           DelayCase{3.5f, 210}, DelayCase{0, 1}));

TEST_F(ActionTest, MoveEndsExactlyAtItsTargetWhenItsDurationIsReached) {
    // The coordinates have no exact binary form, so plain interpolation could end a rounding error
    // away from the target. The equality after frame 210 (3.5 s x 60) asks for the target itself.
    node->setPosition(13.7f, -4.1f);
    const Vec2 target{1023.3f, 511.9f};
    node->runAction(MoveTo::create(3.5f, target));
    harness.step(209);
    EXPECT_NE(node->getPosition(), target);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness.step(1);
    EXPECT_EQ(node->getPosition(), target);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, NestedSequencesInRepeatForeverKeepTheirPeriodForAMinute) {
    // 0.41 s is 24.6 frames: the rounds fall between frames, so any lost or gained
    // overshoot would show up as drift over 146 rounds.
    std::vector<uint64_t> fired;
    auto* inner = Sequence::create(DelayTime::create(0.2f),
                                   CallFunc::create([&] { fired.push_back(harness.frames()); }));
    node->runAction(RepeatForever::create(Sequence::create(inner, DelayTime::create(0.21f))));
    // Read after the action is started but before the first step, so a recorded frame minus start
    // is the number of frames the action has run.
    const uint64_t start = harness.frames();
    harness.advance(60);
    // The last round due within 60 s is k = 145, at 0.2 + 0.41 x 145 = 59.65 s, which makes 146
    // callbacks. One fewer is accepted at the end of the minute.
    ASSERT_GE(fired.size(), 145u);
    for (size_t k = 0; k < fired.size(); ++k) {
        // The due time is computed afresh from k in double, so the expectation gathers no error of
        // its own. Round 1 is due at 0.61 s, frame 36.6, and should fire on frame 37, 0.4 late;
        // lateness may never reach a whole frame beyond the small tolerance.
        double due = (0.2 + 0.41 * static_cast<double>(k)) * 60; // in frames after start
        double late = static_cast<double>(fired[k] - start) - due;
        EXPECT_GE(late, -1e-3) << "round " << k;
        EXPECT_LT(late, 1.0 + 1e-3) << "round " << k;
    }
}

TEST_F(ActionTest, AnActionStartedDuringAFrameCountsItsTimeFromThatFrame) {
    // Started at 0.5 s by a timer and by an action callback, a 1 s move ends at 1.5 s (frame
    // 90), not a frame early by taking the starting frame's dt as its own.
    Node* byTimer = Node::create();
    harness.runningScene()->addChild(byTimer);
    byTimer->scheduleOnce(
        [byTimer](float) {
            byTimer->runAction(MoveBy::create(1, {10, 0}));
        },
        0.5f, "start");
    // Here the new action is added to a node from inside that node's own running action, while the
    // timer above adds one from outside the actions. Both must end on the same frame.
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFuncN::create([](Node* n) {
                                         n->runAction(MoveBy::create(1, {10, 0}));
                                     })));
    harness.step(89);
    EXPECT_LT(byTimer->getPositionX(), 10);
    EXPECT_LT(node->getPositionX(), 10);
    harness.step(1);
    EXPECT_EQ(byTimer->getPositionX(), 10);
    EXPECT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionTest, CompositeDurations) {
    struct Case {
        const char* name;
        RefPtr<FiniteTimeAction> action; // held: the frames in between drain the autorelease pool
        int frames;
    };
    // The frames are the total duration times 60: a repeat multiplies, a spawn lasts as long as
    // its longest part, a sequence adds up its parts. Instant actions have no length but still
    // need one step, and null parts add nothing, so 0.2 s and 0.1 s give 18.
    const Case cases[] = {
        {"repeat 3 x 0.5", Repeat::create(MoveBy::create(0.5f, {10, 0}), 3), 90},
        {"spawn of 1 and 0.5", Spawn::create(MoveBy::create(1, {1, 0}), FadeTo::create(0.5f, 0)), 60},
        {"sequence of 0.3 and 0.2", Sequence::create(DelayTime::create(0.3f), DelayTime::create(0.2f)), 30},
        {"eased 0.75", EaseInOut::create(MoveBy::create(0.75f, {1, 0}), 2), 45},
        {"instant only", Sequence::create(Show::create(), Hide::create()), 1},
        {"null parts skipped",
         Sequence::create(DelayTime::create(0.2f), nullptr, DelayTime::create(0.1f), nullptr), 18},
    };
    for (const Case& c : cases) {
        // A fresh node for each case means its count of running actions falls to zero only through
        // the action under test.
        Node* target = Node::create();
        harness.runningScene()->addChild(target);
        target->runAction(c.action.get());
        EXPECT_EQ(frameWhen([&] { return target->getNumberOfRunningActions() == 0; }, 200), c.frames)
            << c.name;
    }
}

TEST_F(ActionTest, SpeedScalesTimeAndCanChangeWhileRunning) {
    auto* speed = Speed::create(MoveBy::create(1, {60, 0}), 2);
    node->runAction(speed);
    harness.step(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    // The new speed applies only to time still to come. Fifteen frames at double speed have
    // covered 0.5 s of the move, x = 30; thirty at half speed add 0.25 s, x = 45, and the last
    // quarter second is still to run.
    speed->setSpeed(0.5f);
    harness.step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 45);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatRestartsFromTheStateReached) {
    node->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleBy::create(0.5f, 2)), 2));
    // Two rounds of 1 s each. The second starts from what the first left, so x goes 10, 20 and the
    // scale 2, 4; restarting from the original state would end at 10 and 2.
    harness.advance(2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_FLOAT_EQ(node->getScale(), 4);
}

TEST_F(ActionTest, InstantActionsRunWhenTheSequenceReachesThem) {
    std::vector<int> order;
    // Hidden first, so that Show has an effect to observe.
    node->setVisible(false);
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back(1); }), Show::create(),
                                     MoveTo::create(0.5f, {5, 5}), CallFuncN::create([&](Node* n) {
                                         EXPECT_EQ(n, node);
                                         EXPECT_EQ(n->getPosition(), Vec2(5, 5));
                                         order.push_back(2);
                                     }),
                                     Hide::create()));
    // One step runs the callback and Show, which take no time, and begins the move. At frame 30
    // the move's end, the second callback and Hide all fall in the same frame.
    harness.step();
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_TRUE(node->isVisible());
    harness.step(29);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(node->isVisible());
}

} // namespace
