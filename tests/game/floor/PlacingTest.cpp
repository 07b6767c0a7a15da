// Customers come in on the arrival tick to the counter places, wait unseen for a free place,
// and stop coming when the clock has run out; the results follow once the floor is empty.
#include "floor/SceneGameOver.h"
#include "FloorScenario.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Placing : public FloorScenario {};

TEST_F(Placing, TheFirstCustomerGoesToTheMiddleAfterFiveSeconds) {
    ASSERT_NE(startDay(), nullptr);
    advanceToDaySecond(4.95);
    EXPECT_TRUE(customer(0)->IsFree);
    advanceToDaySecond(5.02);
    EXPECT_FALSE(customer(0)->IsFree);
    EXPECT_EQ(customer(0)->PlaceId, 1);
    EXPECT_TRUE(game_->PlaceBusy[1]);
    EXPECT_EQ(game_->PeopleWaitNum, 0);
}
} // namespace
