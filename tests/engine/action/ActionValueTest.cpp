// What the single actions and the eases do to their target along the way.
#include "NodeInSceneTest.h"
#include "support/Harness.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

using ValueTest = NodeInSceneTest;

// x after a 1 s move by 100 with the given ease, sampled at frames.
struct EaseCase {
    const char* name;
    // A factory and not a finished action: the table is built when the tests are registered, and
    // the action is created only inside the test, where the harness exists.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    int frame;
    float x;
};

void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class EaseCurve : public ValueTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseCurve, ShapesProgressAndLandsExactly) {
    const EaseCase& c = GetParam();
    node->runAction(c.wrap(MoveBy::create(1, {100, 0})));
    harness.step(c.frame);
    EXPECT_NEAR(node->getPositionX(), c.x, 0.05f) << c.name;
    // The remaining frames bring the total to 60. Whatever the curve did on the way, even past the
    // end or behind the start, it must finish at full progress.
    harness.step(60 - c.frame);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100) << c.name;
}

// With rate 2, ease in squares the progress: 0.5 becomes 0.25, x = 25. Ease out takes the root:
// 0.25 becomes 0.5, x = 50. In-out squares within each half, so 0.25 gives 0.125 and its mirror
// 0.75 gives 0.875. Sine in at 0.5 is 1 - cos(45 degrees) = 0.29289.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseCurve,
    ::testing::Values(
        EaseCase{"in", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 30, 25},
        EaseCase{"out", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 15, 50},
        EaseCase{"in-out first half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 15, 12.5f},
        EaseCase{"in-out second half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 45, 87.5f},
        EaseCase{"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 30, 29.289f},
        EaseCase{"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 30, 70.711f},
        EaseCase{"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 15, 14.645f},
        // Back in pulls behind the start first; back out overshoots the end.
        EaseCase{"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, 15, -6.41f},
        EaseCase{"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, 45, 106.41f},
        EaseCase{"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 30, 50},
        // 2^-10t sin((t - p/4) 2pi / p) + 1: overshoots by a quarter at t = 0.1 (p = 0.3).
        EaseCase{"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 6, 125},
        EaseCase{"elastic out p=0.6", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.6f); }, 30,
                 98.4375f}));

TEST_F(ValueTest, ToAndByActionsStartFromTheTargetsState) {
    // Each property gets its own start value before the action runs, so an action that began from
    // anything but the target's current state would miss the midpoints below.
    node->setPosition(10, 10);
    node->setScale(2);
    node->setRotation(350);
    node->setOpacity(200);
    node->setColor({0, 100, 200});
    node->runAction(Spawn::create(MoveBy::create(1, {30, -10}), ScaleTo::create(1, 1, 3),
                                  RotateTo::create(1, 10), FadeOut::create(1),
                                  TintTo::create(1, 200, 100, 0)));
    // Halfway, a By action has applied half its delta, x = 10 + 15, and a To action stands midway
    // between start and goal: the opacity 200 -> 0 is at 100 and red 0 -> 200 is at 100.
    harness.step(30);
    EXPECT_EQ(node->getPosition(), Vec2(25, 5));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 360); // the short way: 350 -> 370
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getColor(), Color3B(100, 100, 100));
    harness.step(30);
    EXPECT_EQ(node->getPosition(), Vec2(40, 0));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getColor(), Color3B(200, 100, 0));
}

TEST_F(ValueTest, ScaleByAndRotateByAndFadeIn) {
    node->setScale(2, 3);
    node->setRotation(30);
    node->setOpacity(0);
    node->runAction(
        Spawn::create(ScaleBy::create(0.5f, 2), RotateBy::create(0.5f, -90), FadeIn::create(0.5f)));
    // ScaleBy multiplies each axis separately, 2 to 4 and 3 to 6. RotateBy adds its angle, 30 - 90
    // = -60, and the result is not wrapped into 0..360.
    harness.advance(0.5f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 4);
    EXPECT_FLOAT_EQ(node->getScaleY(), 6);
    EXPECT_FLOAT_EQ(node->getRotation(), -60);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ValueTest, BezierFollowsTheCurveAndEndsOnItsEndPoint) {
    node->setPosition(100, 100);
    // A symmetric arch: halfway it is at the middle, three quarters of the control height up.
    node->runAction(BezierTo::create(1, {{100, 200}, {300, 200}, {300, 100}}));
    // At t = 0.5 the cubic weights are 1/8, 3/8, 3/8, 1/8: x = (100 + 300 + 900 + 300) / 8 = 200
    // and y = (100 + 600 + 600 + 100) / 8 = 175.
    harness.step(30);
    EXPECT_NEAR(node->getPositionX(), 200, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 175, 1e-3);
    harness.step(30);
    EXPECT_EQ(node->getPosition(), Vec2(300, 100));

    // These points are offsets from where the first curve ended, so the end is (300, 100) + (50,
    // 0).
    node->runAction(BezierBy::create(1, {{0, 100}, {50, 100}, {50, 0}}));
    harness.advance(1);
    EXPECT_EQ(node->getPosition(), Vec2(350, 100));
}

// Being both a node and a progress target is what lets a progress action that runs on it change
// the percentage.
struct Bar : Node, ProgressTarget {
    float percentage = 0;
    void setPercentage(float p) override { percentage = p; }
    float getPercentage() const override { return percentage; }
};

TEST_F(ValueTest, ProgressActionsDriveAProgressTarget) {
    auto* bar = makeAutoreleased<Bar>();
    harness.runningScene()->addChild(bar);
    bar->runAction(ProgressFromTo::create(1, 100, 0));
    // The given start value counts and not the bar's current 0: a quarter of the way from 100 to 0
    // is 75.
    harness.step(15);
    EXPECT_FLOAT_EQ(bar->percentage, 75);
    harness.step(45);
    EXPECT_FLOAT_EQ(bar->percentage, 0);

    bar->percentage = 40;
    bar->runAction(ProgressTo::create(1, 60));
    // ProgressTo starts from the 40 set by hand, so halfway to 60 is 50.
    harness.step(30);
    EXPECT_FLOAT_EQ(bar->percentage, 50);
    harness.step(30);
    // A full bar filled again starts from empty.
    bar->percentage = 100;
    // Halfway must read 50; interpolating from 100 to 100 would stay at 100.
    bar->runAction(ProgressTo::create(1, 100));
    harness.step(30);
    EXPECT_FLOAT_EQ(bar->percentage, 50);

    // On a node that is no progress target the action just runs its time.
    node->runAction(ProgressTo::create(0.5f, 10));
    harness.advance(0.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

} // namespace
