// The dishes of the house kitchen, in one table: dish ids 0..33, the order kind of each (which
// is also the station that makes it) and the foods it is made of, base first and then the
// toppings in the order they go on (repeats count). The stations, the dish pictures, the order
// lists, the menu card, the scripted player and the tests read dish facts from here only.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace DishCatalogue {

inline constexpr int kDishCount = 34;
inline constexpr int kNoDish = -1;
inline constexpr int kNoFood = -1;

// Order kinds, one per station that finishes dishes.
enum Kind { KindRice = 0, KindGruel = 1, KindBamboo = 2, KindDrinks = 3, KindDessert = 4 };
inline constexpr int kKindCount = 5;

// The foods dishes are made of.
enum Food {
    FoodRice = 0,
    FoodPineapple = 1,
    FoodRadish = 2,
    FoodPepper = 3,
    FoodGruelBase = 4,
    FoodCrab = 5,
    FoodSquid = 6,
    FoodScallop = 7,
    FoodBasket = 8,
    FoodDrink = 9,
    FoodMango = 10,
    FoodIce = 11,
    FoodDessert0 = 12 // dessert kind k is food 12 + k
};
inline constexpr int kDessertKinds = 3;
inline constexpr int kMaxFoods = 4;
inline constexpr int kMaxDessertPieces = 3;
inline constexpr int kMaxBaskets = 3;

struct Dish {
    int id;
    Kind kind;
    std::array<int, kMaxFoods> foods; // kNoFood past the last

    int foodCount() const;
    std::span<const int> components() const { return {foods.data(), static_cast<size_t>(foodCount())}; }
    // The food a dish starts from (rice, gruel base, a basket, the drink); desserts have none.
    int base() const { return kind == KindDessert ? kNoFood : foods[0]; }
    // What is added to the base, in order: toppings of rice and gruel, mango and ice of a drink.
    // Baskets and dessert pieces are counted, not topped.
    std::span<const int> toppings() const;
    int count(int food) const;
    bool has(int food) const { return count(food) > 0; }
};

// The dish, or null for an id outside the catalogue.
const Dish* Find(int dish);
// Every dish in id order.
std::span<const Dish> All();
// Order kinds: 0 rice, 1 gruel, 2 bamboo, 3 drinks, 4 dessert; -1 for an id outside the catalogue.
int OrderKind(int dish);
// The food ids of a dish in catalogue order; empty outside the catalogue.
std::span<const int> Components(int dish);

// The dish of a kind made of exactly these foods (in any order), or kNoDish.
int DishOf(Kind kind, std::span<const int> foods);
// The dish that adding food to the plate's dish gives (kNoDish: the plain base), or kNoDish when
// that food does not go on next. Rice and gruel take their toppings in the catalogue's order.
int ToppedDish(Kind kind, int dish, int food);
// Whether food is a topping of some dish of the kind (radish goes on rice and gruel, crab only on
// gruel).
bool IsToppingOf(Kind kind, int food);
// The bamboo dish of that many baskets, the drink with or without mango and ice, the dessert of
// one to three pieces of kinds 0..2 whatever their order; kNoDish when there is none.
int BambooDish(int baskets);
int DrinkDish(bool mango, bool ice);
int DessertDish(const int* kinds, int count);
// The dessert kinds (0..2, ascending) of a dessert dish; returns how many (0 for no dessert).
int DessertPieces(int dish, int kinds[kMaxDessertPieces]);

// The dishes customers may order on a day, per order kind in the order they are offered (the
// draw of an order picks by position), and how many order kinds the day opens.
struct DayMenu {
    std::array<std::vector<int>, kKindCount> dishes;
    int kindsOpened = 0;
};
// foodsOpen holds one flag per food id 0..14.
DayMenu MenuOfDay(int restaurantLevel, const bool* foodsOpen);

} // namespace DishCatalogue
