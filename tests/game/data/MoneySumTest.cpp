// Sums of money at the ends of the int range: held there, never wrapped.
#include "data/MoneySum.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The amount is 64-bit, so it may itself exceed an int: minus INT_MIN is 2147483648, one more than
// INT_MAX. The result is held between 0 and INT_MAX, even from a negative start: -40 + 10 is -30
// and gives 0.
TEST(MoneySum, MoneyStaysWithinNothingAndTheLargestAmount) {
    struct Case {
        int money;
        int64_t amount;
        int result;
    } cases[] = {
        {100, 20, 120},
        {INT_MAX, 155, INT_MAX},
        {INT_MAX - 5, 5, INT_MAX},
        {INT_MAX - 5, 6, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {0, 2LL * INT_MAX, INT_MAX},
        {10, -3, 7},
        {10, -10, 0},
        {10, -11, 0},
        {0, -int64_t{INT_MAX}, 0},
        {5, -(int64_t{INT_MIN}), INT_MAX},
        {-40, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoneySum::AddMoney(c.money, c.amount), c.result) << c.money << " + " << c.amount;
}

// Unlike money, a total may be negative. INT_MAX + INT_MIN is exactly -1 and needs no holding,
// while INT_MIN + 1 - 5 stops at INT_MIN.
TEST(MoneySum, TotalsStayWithinTheIntRange) {
    struct Case {
        int total;
        int64_t amount;
        int result;
    } cases[] = {
        {100, -150, -50},           {INT_MAX, 1, INT_MAX},  {INT_MIN, -1, INT_MIN},
        {INT_MIN + 1, -5, INT_MIN}, {INT_MAX, INT_MIN, -1}, {-7, INT_MAX, INT_MAX - 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoneySum::AddTotal(c.total, c.amount), c.result) << c.total << " + " << c.amount;
}

} // namespace
