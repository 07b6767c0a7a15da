// Sums of money at their limits. The store keeps money as a 32-bit int, so a sum that would go
// past the largest one stops there instead of wrapping to a negative amount, and the player's
// money never goes below 0. Every change of money goes through here.
#pragma once

#include <cstdint>
#include <limits>

namespace MoneySum {

// The most money the store keeps.
inline constexpr int kMaxMoney = std::numeric_limits<int>::max();

// The player's money after a change by amount (a gain or, negative, a loss): held to 0..kMaxMoney.
int AddMoney(int money, int64_t amount);
// A day's total after a change: the day's sums may be negative, so only the int range holds them.
int AddTotal(int total, int64_t amount);

} // namespace MoneySum
