// The patience countdown of an order with patience 16: bar colours, moods, leaving, and the
// three seconds a served dish gives back.
#include "FloorScenario.h"

#include <gtest/gtest.h>

namespace {

// Starts a day, waits until the order in slot 0 begins to count down and then moves time on in
// measured steps. After each step the tests compare the time left with the bar's state and picture
// and the customer's mood. The serving tests close an open dish in between and look at what comes
// back.
class Patience : public FloorScenario {
protected:
    std::string barPicture() const { return need(0)->ProBar->getSprite()->getPictureName(); }
};

TEST_F(Patience, TheBarTurnsYellowAtEightRedAtFourAndTheCustomerLeavesAtZero) {
    ASSERT_NE(startDay(), nullptr);
    ASSERT_EQ(SceneGoodsInfoData.PeoplePatience, 16);
    ASSERT_TRUE(waitForCountdown(0, 12));
    const double countdown = harness().elapsedSeconds();
    EXPECT_NEAR(need(0)->ProBar->getPercentage(), 100, 1);
    struct Step {
        int ticks;
        int state;
        int mood;
    };
    // With patience 16, tick 7 leaves 9 s and the first picture, tick 8 leaves 8 and tick 12
    // leaves 4, the two limits.
    for (Step step : {Step{7, 0, 0}, Step{8, 1, 2}, Step{11, 1, 2}, Step{12, 2, 2}, Step{15, 2, 2}}) {
        SCOPED_TRACE(step.ticks);
        // Each sample lies half a second past its tick, counted from the recorded start, so
        // rounding in earlier steps does not add up.
        harness().advance(static_cast<float>(countdown + step.ticks + 0.5 - harness().elapsedSeconds()));
        EXPECT_FLOAT_EQ(need(0)->WaitTime, 16.0f - static_cast<float>(step.ticks));
        EXPECT_EQ(need(0)->ProBarState, step.state);
        EXPECT_EQ(barPicture(), PeopleNeedFood::kBarPictures[step.state]);
        EXPECT_EQ(customer(0)->Mood, step.mood);
    }
    harness().advance(1.0f);
    EXPECT_EQ(need(0), nullptr) << "the order is settled at the sixteenth tick";
    EXPECT_EQ(customer(0)->Mood, PeopleClass::kMoodLeaveUnserved);
    EXPECT_TRUE(harness().advanceUntil([this] { return customer(0)->Leaving; }, 2.5f))
        << "walks out at its next checkpoint";
}

TEST_F(Patience, AServeGivesThreeSecondsBackCappedAtThePatience) {
    DayStart start;
    start.fullOrders = true;
    ASSERT_NE(startDay(start), nullptr);
    ASSERT_TRUE(waitForCountdown(0, 12));
    // 14.5 + 3 would be 17.5, so the cap at 16 shows.
    need(0)->WaitTime = 14.5f;
    serveOpenDish(0);
    harness().advance(0.45f);
    EXPECT_FLOAT_EQ(need(0)->WaitTime, 16);
    harness().advance(0.3f);
    EXPECT_NEAR(need(0)->ProBar->getPercentage(), 100, 2) << "the bar refills in 0.3 s, then runs down again";
}

TEST_F(Patience, AServeAtThreeSecondsTurnsTheRedBarYellow) {
    DayStart start;
    start.fullOrders = true;
    ASSERT_NE(startDay(start), nullptr);
    ASSERT_TRUE(waitForCountdown(0, 12));
    // 3 + 3 gives 6, above the red limit of 4 and below the yellow one of 8.
    ASSERT_TRUE(harness().advanceUntil([this] { return need(0)->WaitTime <= 3; }, 14));
    ASSERT_EQ(need(0)->ProBarState, PeopleNeedFood::kBarRed);
    serveOpenDish(0);
    harness().advance(0.45f);
    EXPECT_FLOAT_EQ(need(0)->WaitTime, 6);
    EXPECT_EQ(need(0)->ProBarState, PeopleNeedFood::kBarYellow);
    EXPECT_EQ(barPicture(), PeopleNeedFood::kBarPictures[PeopleNeedFood::kBarYellow]);
    EXPECT_EQ(customer(0)->Mood, PeopleClass::kMoodAngry);
}

} // namespace
