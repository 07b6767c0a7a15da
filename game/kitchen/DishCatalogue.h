// The dishes of the house kitchen: dish ids 0..33, the foods each is made of (repeats count),
// the order kind it belongs to, and the dessert dish of a set of dessert pieces.
#pragma once

#include <array>
#include <vector>

namespace DishCatalogue {

inline constexpr int kDishCount = 34;
inline constexpr int kDessertKinds = 3;
inline constexpr int kFirstDessertDish = 15;
inline constexpr int kMaxDessertPieces = 3;

// Order kinds: 0 rice, 1 gruel, 2 bamboo, 3 drinks, 4 dessert; -1 for an id outside the catalogue.
int OrderKind(int dish);
// The food ids of a dish in catalogue order; empty outside the catalogue.
const std::vector<int>& Components(int dish);
// The dessert dish of one to three pieces of kinds 0..2, whatever their order; -1 for no piece,
// more than three or an unknown kind.
int DessertDish(const int* kinds, int count);

} // namespace DishCatalogue
