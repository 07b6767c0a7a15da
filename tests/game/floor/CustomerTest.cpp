// A customer's life on the floor: looks, voices, the mood acts and checkpoints, the happy acts
// owed for served dishes, and the walk out.
#include "FloorScenario.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class Customer : public FloorScenario {
protected:
    // A failed ASSERT returns from this helper only, so the test that called it still goes on.
    void fullOrdersDay() {
        DayStart start;
        start.fullOrders = true;
        ASSERT_NE(startDay(start), nullptr);
    }
};

// The happy act for a dish is due 0.4 s after the serve. If the mood act is still playing then, it
// is kept as pending and played at the first checkpoint, 140 frames after the order bubble
// appears.
TEST_F(Customer, ADishServedDuringTheMoodActIsActedAtTheNextCheckpoint) {
    fullOrdersDay();
    ASSERT_TRUE(harness().advanceUntil([this] { return need(0) != nullptr; }, 12));
    // The checkpoint is measured from the moment the order appears, not from when it can be
    // served.
    const double shown = harness().elapsedSeconds();
    ASSERT_TRUE(waitForOrder(0, 1));
    EXPECT_FALSE(customer(0)->InWaitCycle) << "the normal act still plays";
    serveOpenDish(0);
    // Just past the 0.4 s, so the act is owed but not yet begun.
    harness().advance(0.45f);
    EXPECT_TRUE(customer(0)->EatPending);
    EXPECT_TRUE(customer(0)->CanAct) << "not acted at once";
    // CanAct goes false when the happy act begins; 140 frames at 60 per second are about 2.33 s,
    // give or take two frames.
    ASSERT_TRUE(harness().advanceUntil([this] { return !customer(0)->CanAct; }, 3));
    EXPECT_NEAR(harness().elapsedSeconds() - shown, 140.0 / 60, 2.0 / 60) << "the first checkpoint";
    EXPECT_TRUE(customer(0)->InWaitCycle);
    // Long enough for the happy act to finish, after which nothing is owed and the customer can
    // act again.
    harness().advance(2.9f);
    EXPECT_FALSE(customer(0)->EatPending);
    EXPECT_TRUE(customer(0)->CanAct);
}

TEST_F(Customer, PatienceRunningOutDuringAHappyActLeavesAfterIt) {
    fullOrdersDay();
    ASSERT_TRUE(waitForOrder(0, 12));
    serveOpenDish(0);
    ASSERT_TRUE(harness().advanceUntil([this] { return !customer(0)->CanAct; }, 3));
    const double act = harness().elapsedSeconds();
    // Cuts the patience to one second while the happy act is playing, so that it runs out before
    // the act ends.
    need(0)->WaitTime = 1;
    ASSERT_TRUE(harness().advanceUntil([this] { return need(0) == nullptr; }, 1.5f));
    // The mood changes as soon as the patience is gone, but the walk waits until the act has
    // played for its full length.
    EXPECT_EQ(customer(0)->Mood, PeopleClass::kMoodLeaveUnserved);
    EXPECT_FALSE(customer(0)->Leaving) << "the act plays on";
    ASSERT_TRUE(harness().advanceUntil([this] { return customer(0)->Leaving; }, 3));
    EXPECT_NEAR(harness().elapsedSeconds() - act, PeopleClass::kHappyActSeconds, 2.0 / 60);
}

TEST_F(Customer, AServedCustomerWalksOutAfterTheHappyActAtItsSpeed) {
    fullOrdersDay();
    ASSERT_TRUE(harness().advanceUntil([this] { return need(0) != nullptr; }, 12));
    // Just past the first checkpoint: the customer is in its wait cycle until 220 frames, so
    // the happy act 0.4 s after the last dish plays at once.
    harness().advance(140.0f / 60 + 0.1f);
    ASSERT_TRUE(customer(0)->InWaitCycle);
    // All three dishes of the order are served at the same moment, so every time below counts from
    // there.
    for (int i = 0; i < 3; ++i)
        serveOpenDish(0);
    const double served = harness().elapsedSeconds();
    ASSERT_TRUE(harness().advanceUntil([this] { return need(0) == nullptr; }, 2));
    EXPECT_NEAR(harness().elapsedSeconds() - served, 1.2, 2.0 / 60)
        << "the bubble goes 1.2 s after the last dish";
    EXPECT_EQ(customer(0)->Mood, PeopleClass::kMoodLeaveServed);
    ASSERT_TRUE(harness().advanceUntil([this] { return customer(0)->Leaving; }, 3));
    // The happy act begins 0.4 s after the last dish, and the walk follows when it is over.
    EXPECT_NEAR(harness().elapsedSeconds() - served, 0.4 + PeopleClass::kHappyActSeconds, 2.0 / 60);
    const float x = customer(0)->Holder->getPositionX();
    // A negative horizontal scale means that the customer leaves to the right.
    const bool right = customer(0)->Holder->getScaleX() < 0;
    // The walk ends at x = 1700 on the right or x = -230 on the left, at 389.1 units a second.
    // Leaving to the right from x = 921.8 takes 778.2 / 389.1 = 2 s.
    const double walk = right ? (1700 - x) / 389.1 : (x + 230) / 389.1;
    const double start = harness().elapsedSeconds();
    ASSERT_TRUE(harness().advanceUntil([this] { return customer(0)->IsFree; }, 4));
    EXPECT_NEAR(harness().elapsedSeconds() - start, walk, 2.0 / 60);
    // The place is given back by the time the customer is free for reuse.
    EXPECT_FALSE(game_->PlaceBusy[1]);
}

TEST_F(Customer, LooksOnTheFloorDifferAndASlotNeverRepeatsItsLast) {
    DayStart start;
    start.baseDay = false;
    start.fullOrders = true;
    ASSERT_NE(startDay(start), nullptr);
    std::map<int, int> lastLook; // slot -> look of its previous customer
    int entries = 0;
    bool wasFree[3] = {true, true, true};
    // Runs frame by frame for at most a minute of game time, and stops early once nine customers
    // have come in.
    for (int frame = 0; frame < 60 * 60 && entries < 9; ++frame) {
        harness().step(1);
        for (int slot = 0; slot < 3; ++slot) {
            // A customer has just come in if the slot was free on the last frame and is not free
            // now.
            if (wasFree[slot] && !customer(slot)->IsFree) {
                ++entries;
                const int look = customer(slot)->LookId;
                if (lastLook.count(slot)) {
                    EXPECT_NE(look, lastLook[slot]) << "slot " << slot;
                }
                for (int other = 0; other < 3; ++other) {
                    // Only customers on the floor count; a free slot still carries the look of the
                    // one who left.
                    if (other != slot && !customer(other)->IsFree) {
                        EXPECT_NE(look, customer(other)->LookId);
                    }
                }
                lastLook[slot] = look;
            }
            // Updated after the check, so that each entry is counted once.
            wasFree[slot] = customer(slot)->IsFree;
            if (need(slot) && need(slot)->AcceptFood && openDish(slot) != -1) {
                serveOpenDish(slot); // quick service keeps the customers coming
            }
        }
    }
    // The first customer of each of the three slots has no earlier look to compare with, so six
    // entries mean that at least three comparisons were made.
    EXPECT_GE(entries, 6);
}

TEST_F(Customer, OnlyOneVoiceStartsInFourSeconds) {
    ASSERT_NE(startDay(), nullptr);
    // Asking is also what claims the voice: a yes blocks further voices for four seconds.
    EXPECT_TRUE(game_->GetPlayPeopleSound());
    harness().advance(3.9f);
    // The refused request must not start the wait again, or the one 0.15 s later would be refused
    // too.
    EXPECT_FALSE(game_->GetPlayPeopleSound());
    harness().advance(0.15f);
    EXPECT_TRUE(game_->GetPlayPeopleSound());
}

TEST_F(Customer, ALeavingMoodIsFinal) {
    ASSERT_NE(startDay(), nullptr);
    ASSERT_TRUE(waitForOrder(0, 12));
    customer(0)->SetPeopleActMoodId(PeopleClass::kMoodLeaveUnserved);
    // Once a customer is set to leave, a later mood is ignored, so nothing can call it back from
    // the way out.
    customer(0)->SetPeopleActMoodId(PeopleClass::kMoodNormal);
    EXPECT_EQ(customer(0)->Mood, PeopleClass::kMoodLeaveUnserved);
}

} // namespace
