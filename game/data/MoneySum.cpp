#include "data/MoneySum.h"

#include <algorithm>

namespace {
// Wide enough for any int plus any int64_t the game passes (amounts are ints or their doubles).
int64_t held(int64_t value, int64_t low, int64_t high) {
    return std::clamp(value, low, high);
}
} // namespace

int MoneySum::AddMoney(int money, int64_t amount) {
    return static_cast<int>(held(int64_t{money} + amount, 0, kMaxMoney));
}

int MoneySum::AddTotal(int total, int64_t amount) {
    return static_cast<int>(held(int64_t{total} + amount, std::numeric_limits<int>::min(), kMaxMoney));
}
