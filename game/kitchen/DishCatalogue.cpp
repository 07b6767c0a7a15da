/*
 * Answers questions about dishes by searching one constant table. Lookups by id go through Find,
 * which turns a bad id into null; lookups by foods go through DishOf, which ignores order, or
 * ToppedDish, which does not. The bamboo, drink and dessert helpers build a food list and pass it
 * to DishOf. MenuOfDay works apart from the table: it walks the open foods in id order and lets
 * OfferFood append fixed dish ids for each, so the order of those appends is the order in which
 * the day's dishes are offered.
 */
#include "kitchen/DishCatalogue.h"

#include <algorithm>

namespace DishCatalogue {

namespace {

constexpr int N = kNoFood;
constexpr int D0 = FoodDessert0, D1 = FoodDessert0 + 1, D2 = FoodDessert0 + 2;

// Note that 28 is {0,2,2} and 29 {0,1,2}: the plate, the pictures and the prices all use this
// numbering.
constexpr std::array<Dish, kDishCount> kDishes{{
    {0, KindRice, {FoodRice, FoodPineapple, N, N}},
    {1, KindRice, {FoodRice, FoodPineapple, FoodRadish, N}},
    {2, KindRice, {FoodRice, FoodPineapple, FoodRadish, FoodPepper}},
    {3, KindRice, {FoodRice, FoodPineapple, FoodRadish, FoodSquid}},
    {4, KindGruel, {FoodGruelBase, FoodCrab, N, N}},
    {5, KindGruel, {FoodGruelBase, FoodCrab, FoodSquid, N}},
    {6, KindGruel, {FoodGruelBase, FoodCrab, FoodSquid, FoodScallop}},
    {7, KindGruel, {FoodGruelBase, FoodCrab, FoodSquid, FoodRadish}},
    {8, KindBamboo, {FoodBasket, N, N, N}},
    {9, KindBamboo, {FoodBasket, FoodBasket, N, N}},
    {10, KindBamboo, {FoodBasket, FoodBasket, FoodBasket, N}},
    {11, KindDrinks, {FoodDrink, N, N, N}},
    {12, KindDrinks, {FoodDrink, FoodMango, N, N}},
    {13, KindDrinks, {FoodDrink, FoodIce, N, N}},
    {14, KindDrinks, {FoodDrink, FoodMango, FoodIce, N}},
    {15, KindDessert, {D0, N, N, N}},
    {16, KindDessert, {D1, N, N, N}},
    {17, KindDessert, {D2, N, N, N}},
    {18, KindDessert, {D0, D0, N, N}},
    {19, KindDessert, {D0, D1, N, N}},
    {20, KindDessert, {D0, D2, N, N}},
    {21, KindDessert, {D1, D1, N, N}},
    {22, KindDessert, {D1, D2, N, N}},
    {23, KindDessert, {D2, D2, N, N}},
    {24, KindDessert, {D0, D0, D0, N}},
    {25, KindDessert, {D0, D0, D1, N}},
    {26, KindDessert, {D0, D0, D2, N}},
    {27, KindDessert, {D0, D1, D1, N}},
    {28, KindDessert, {D0, D2, D2, N}},
    {29, KindDessert, {D0, D1, D2, N}},
    {30, KindDessert, {D1, D1, D1, N}},
    {31, KindDessert, {D1, D1, D2, N}},
    {32, KindDessert, {D1, D2, D2, N}},
    {33, KindDessert, {D2, D2, D2, N}},
}};

// The same foods, each as often, in any order.
bool SameFoods(std::span<const int> a, std::span<const int> b) {
    // With equal lengths, checking the foods of a is enough: if each occurs as often in b, no
    // place is left for another food. Thus 12, 12, 13 and 12, 13, 13 differ, as 12 occurs twice in
    // one and once in the other.
    if (a.size() != b.size())
        return false;
    for (int food : a)
        if (std::count(a.begin(), a.end(), food) != std::count(b.begin(), b.end(), food))
            return false;
    return true;
}

// The base the plain plate of a kind holds before any topping.
int PlainBase(Kind kind) {
    return kind == KindRice     ? FoodRice
           : kind == KindGruel  ? FoodGruelBase
           : kind == KindDrinks ? FoodDrink
                                : N;
}

} // namespace

int Dish::foodCount() const {
    // Counts up to the first empty place, so a row must have no gap before its last food; a full
    // row such as dish 2 gives 4.
    return static_cast<int>(std::find(foods.begin(), foods.end(), kNoFood) - foods.begin());
}

std::span<const int> Dish::toppings() const {
    if (kind == KindBamboo || kind == KindDessert)
        return {};
    // Rice, gruel and drink rows all hold at least their base, so dropping one food is valid; the
    // plain drink, dish 11, leaves an empty span.
    return components().subspan(1);
}

int Dish::count(int food) const {
    const std::span<const int> all = components();
    return static_cast<int>(std::count(all.begin(), all.end(), food));
}

const Dish* Find(int dish) {
    // Indexing by id works only while each row stands at the position of its id.
    return dish >= 0 && dish < kDishCount ? &kDishes[dish] : nullptr;
}

std::span<const Dish> All() {
    return kDishes;
}

int OrderKind(int dish) {
    const Dish* d = Find(dish);
    return d ? d->kind : -1;
}

std::span<const int> Components(int dish) {
    const Dish* d = Find(dish);
    return d ? d->components() : std::span<const int>{};
}

int DishOf(Kind kind, std::span<const int> foods) {
    for (const Dish& d : kDishes)
        if (d.kind == kind && SameFoods(d.components(), foods))
            return d.id;
    return kNoDish;
}

int ToppedDish(Kind kind, int dish, int food) {
    std::array<int, kMaxFoods> foods{};
    int count = 0;
    if (dish == kNoDish) {
        // For bamboo and desserts this is kNoFood, which is not among the counted foods of a row,
        // so the answer below is kNoDish.
        foods[count++] = PlainBase(kind);
    } else {
        const Dish* d = Find(dish);
        // A dish of four foods must stop here: the append below would write past the array.
        if (!d || d->kind != kind || d->foodCount() >= kMaxFoods)
            return kNoDish;
        for (int f : d->components())
            foods[count++] = f;
    }
    // Dish 0 holds 0, 1; adding radish gives 0, 1, 2, which is dish 1, while adding pepper gives
    // 0, 1, 3, which no row has.
    foods[count++] = food;
    // The next topping in order: a dish whose foods begin with the plate's and end with food.
    for (const Dish& d : kDishes)
        if (d.kind == kind && d.foodCount() == count &&
            std::equal(foods.begin(), foods.begin() + count, d.foods.begin()))
            return d.id;
    return kNoDish;
}

bool IsToppingOf(Kind kind, int food) {
    for (const Dish& d : kDishes) {
        if (d.kind != kind)
            continue;
        const std::span<const int> t = d.toppings();
        if (std::find(t.begin(), t.end(), food) != t.end())
            return true;
    }
    return false;
}

int BambooDish(int baskets) {
    // The count becomes a length over a three-place array, so it is checked before the span is
    // made.
    if (baskets < 1 || baskets > kMaxBaskets)
        return kNoDish;
    const std::array<int, kMaxBaskets> foods{FoodBasket, FoodBasket, FoodBasket};
    return DishOf(KindBamboo, std::span<const int>(foods.data(), static_cast<size_t>(baskets)));
}

int DrinkDish(bool mango, bool ice) {
    std::array<int, 3> foods{FoodDrink};
    int count = 1;
    if (mango)
        foods[count++] = FoodMango;
    if (ice)
        foods[count++] = FoodIce;
    return DishOf(KindDrinks, std::span<const int>(foods.data(), static_cast<size_t>(count)));
}

int DessertDish(const int* kinds, int count) {
    if (!kinds || count < 1 || count > kMaxDessertPieces)
        return kNoDish;
    std::array<int, kMaxDessertPieces> foods{};
    for (int i = 0; i < count; ++i) {
        if (kinds[i] < 0 || kinds[i] >= kDessertKinds)
            return kNoDish;
        // Kinds 2, 0, 1 become foods 14, 12, 13; DishOf ignores the order and finds dish 29.
        foods[i] = FoodDessert0 + kinds[i];
    }
    return DishOf(KindDessert, std::span<const int>(foods.data(), static_cast<size_t>(count)));
}

int DessertPieces(int dish, int kinds[kMaxDessertPieces]) {
    const Dish* d = Find(dish);
    if (!d || d->kind != KindDessert)
        return 0;
    // Writes as many places as the dish has pieces and leaves the rest alone: dish 28 gives 0, 2,
    // 2 and returns 3, while dish 15 fills one place.
    int count = 0;
    for (int food : d->components())
        kinds[count++] = food - FoodDessert0;
    return count;
}

namespace {

void Offer(DayMenu& menu, Kind kind, std::initializer_list<int> dishes) {
    menu.dishes[kind].insert(menu.dishes[kind].end(), dishes);
}

// The dishes that food brings to the menu at restaurant level L. The first food of each kind
// (pineapple, crab, bamboo, drink, dessert 0) opens the kind.
void OfferFood(DayMenu& menu, int food, int level, const bool* open) {
    // At level 2 with all three desserts open, single pieces give way to three-piece plates;
    // with mango and ice, the plain drink gives way at level 2.
    const bool fullDessertMenu = level >= 2 && open[D1] && open[D2];
    const bool drinkToppings = open[FoodMango] && open[FoodIce];
    switch (food) {
    case FoodPineapple:
        Offer(menu, KindRice, {0});
        ++menu.kindsOpened;
        break;
    case FoodRadish:
        Offer(menu, KindRice, {1});
        break;
    case FoodPepper:
        Offer(menu, KindRice, {2});
        break;
    case FoodCrab:
        Offer(menu, KindGruel, {4});
        ++menu.kindsOpened;
        break;
    case FoodSquid:
        if (level > 0) {
            Offer(menu, KindRice, {3});
            Offer(menu, KindGruel, {7});
        }
        Offer(menu, KindGruel, {5});
        break;
    case FoodScallop:
        Offer(menu, KindGruel, {6});
        break;
    case FoodBasket:
        // Goes in before 8 and 9, so at level 2 the order is 10, 8, 9.
        if (level > 1)
            Offer(menu, KindBamboo, {10});
        Offer(menu, KindBamboo, {8, 9});
        ++menu.kindsOpened;
        break;
    case FoodDrink:
        // With both toppings open, level 1 offers 11 and 14 and level 2 just 14; at other levels,
        // or with a topping shut, the drink itself brings 11. Dishes 12 and 13 come from the mango
        // and ice cases.
        if (drinkToppings && level == 1)
            Offer(menu, KindDrinks, {11, 14});
        else if (drinkToppings && level == 2)
            Offer(menu, KindDrinks, {14});
        else
            Offer(menu, KindDrinks, {11});
        ++menu.kindsOpened;
        break;
    case FoodMango:
        Offer(menu, KindDrinks, {12});
        break;
    case FoodIce:
        Offer(menu, KindDrinks, {13});
        break;
    case D0:
        // The three-piece plates go in ahead of 18. With all three desserts open the dessert list
        // is 16 long at level 2, against 9 at level 1.
        if (fullDessertMenu)
            Offer(menu, KindDessert, {24, 30, 33, 25, 26, 27, 28, 29, 31, 32});
        else
            Offer(menu, KindDessert, {15});
        Offer(menu, KindDessert, {18});
        ++menu.kindsOpened;
        break;
    case D1:
        if (!fullDessertMenu)
            Offer(menu, KindDessert, {16});
        Offer(menu, KindDessert, {19, 21});
        break;
    case D2:
        if (!fullDessertMenu)
            Offer(menu, KindDessert, {17});
        Offer(menu, KindDessert, {20, 23, 22});
        break;
    default:
        break; // the plain bases (rice, gruel) are no dish of their own
    }
}

} // namespace

DayMenu MenuOfDay(int restaurantLevel, const bool* foodsOpen) {
    DayMenu menu;
    if (!foodsOpen)
        return menu;
    // The loop reads flags up to id 14, so the array must hold 15. With just pineapple and crab
    // open the menu is rice 0 and gruel 4, and two kinds are opened.
    for (int food = FoodRice; food <= D2; ++food)
        if (foodsOpen[food])
            OfferFood(menu, food, restaurantLevel, foodsOpen);
    return menu;
}

} // namespace DishCatalogue
