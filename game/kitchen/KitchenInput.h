// The saved values the kitchen is built from (levels, picture tiers, places per appliance),
// brought into the range the stations have pictures and places for: a value outside it gives the
// nearest valid one. ReportOutOfRange logs each such value once per kitchen, as
// "Kitchen <what> <id>: <value> out of range, using <valid>".
#pragma once

namespace KitchenInput {

inline constexpr int kMaxTier = 2;
inline constexpr int kMaxRestaurantLevel = 2;

// Today's restaurant level, 0..2.
int RestaurantLevel();
// The picture tier of food f or appliance a, 0..2.
int FoodTier(int food);
int KitTier(int appliance);
int DecorTier(int decoration);
// Items per batch (or stove slots) of an appliance, within what its pictures and places allow.
int KitsSum(int appliance);
// Logs every value of today's records that is out of range.
void ReportOutOfRange();
// Whether tool 0 (no burning) or 1 (automatic refill) is owned.
bool Tool(int tool);

} // namespace KitchenInput
