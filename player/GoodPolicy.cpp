/*
 * Picks at most one move per look by trying its stages in a fixed order: serve, rescue, build,
 * clear, keep cooking; the first to find a move ends the look. Open dishes are sorted by patience,
 * those ready or cooking are struck off, and build() asks for the next step of each one left. The
 * plan is made anew from the view each time, so a changed floor is met at the next look. Only
 * stoveMemory_ is carried over: it is written when a gruel pot goes to the stove and cleared once
 * its slot is not cooking.
 */
#include "player/GoodPolicy.h"

#include "kitchen/DishCatalogue.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kNone = -1;
using Move = std::optional<PlayerMove>;

// A missing place gives no move, so callers may test a station's state or count without asking
// first whether it exists.
Move tapAt(const PlaceView& place, int taps = 1) {
    if (!place.exists)
        return std::nullopt;
    return PlayerMove{place.at, taps};
}

int kindOf(int dish) {
    return DishCatalogue::OrderKind(dish);
}

int countOf(int dish, int food) {
    const DishCatalogue::Dish* d = DishCatalogue::Find(dish);
    return d ? d->count(food) : 0;
}

// The next pile for the dish from the plate's dish, -1 when the plate cannot become it: the
// dish's toppings go on in the catalogue's order, and the plate's dish must be where it stands.
int nextPile(const KitchenView& k, int dish, int onPlate) {
    const DishCatalogue::Dish* d = DishCatalogue::Find(dish);
    if (!d || (d->kind != DishCatalogue::KindRice && d->kind != DishCatalogue::KindGruel))
        return kNone;
    for (int food : d->toppings()) {
        // A topping is passed over when the plate's dish cannot take it now, or when no pile holds
        // it; the first to pass both tests is the next tap.
        if (DishCatalogue::ToppedDish(d->kind, onPlate, food) == kNone)
            continue;
        for (int pile = 0; pile < 6; ++pile)
            if (k.piles[pile].food == food)
                return pile;
    }
    return kNone;
}

bool plateCanBecome(const KitchenView& k, int dish) {
    // Rice and gruel share one plate, so the dish must be of the kind the plate holds now. A plate
    // that already shows the dish counts too, as it needs no further pile.
    const bool rice = kindOf(dish) == 0;
    if (kindOf(dish) > 1 || rice != k.plateHoldsRice)
        return false;
    return k.assemblyPlate.dish == dish || nextPile(k, dish, k.assemblyPlate.dish) != kNone;
}

std::vector<int> dessertKinds(int dish) {
    int kinds[DishCatalogue::kMaxDessertPieces] = {};
    const int n = DishCatalogue::DessertPieces(dish, kinds);
    return {kinds, kinds + n};
}

// The pieces the dessert plate lacks for the dish, or nothing when a piece on it does not fit.
std::optional<std::vector<int>> dessertMissing(const KitchenView& k, int dish) {
    // Pieces are struck off one by one, so repeats count: with {0, 0, 1} wanted and {0} on the
    // plate, {0, 1} is left, while a 2 on the plate gives no value. An empty list means the dish
    // is complete.
    std::vector<int> missing = dessertKinds(dish);
    for (int piece : k.dessertPieces) {
        auto it = std::find(missing.begin(), missing.end(), piece);
        if (it == missing.end())
            return std::nullopt;
        missing.erase(it);
    }
    return missing;
}

bool drinksPlateFits(const KitchenView& k, int dish) {
    const bool mango = countOf(dish, DishCatalogue::FoodMango) > 0;
    const bool ice = countOf(dish, DishCatalogue::FoodIce) > 0;
    // Only a surplus rules a drink out; a topping still lacking does not, because progressDrinks
    // can add it.
    return (!k.mangoOnPlate || mango) && (!k.iceOnPlate || ice);
}

bool wants(const std::vector<int>& wanted, int dish) {
    // An empty plate shows -1 and must not match anything.
    return dish != kNone && std::find(wanted.begin(), wanted.end(), dish) != wanted.end();
}

template <typename Fits> bool anyWanted(const std::vector<int>& wanted, int kind, Fits fits) {
    return std::any_of(wanted.begin(), wanted.end(), [&](int d) { return kindOf(d) == kind && fits(d); });
}

bool freeStoveSlot(const KitchenView& k) {
    return std::any_of(std::begin(k.stove), std::end(k.stove),
                       [](const PlaceView& s) { return s.exists && s.state == CookState::Idle; });
}

} // namespace

std::optional<PlayerMove> GoodPolicy::next(const FloorView& view) {
    // Clearing here keeps a dish remembered from an earlier pot from being counted for a later one
    // in the same slot.
    for (int slot = 0; slot < 3; ++slot)
        if (view.kitchen.stove[slot].state != CookState::Cooking)
            stoveMemory_[slot] = kNone;
    std::vector<std::pair<float, int>> lines;
    for (const OrderView& order : view.orders)
        for (int dish : order.dishes)
            lines.emplace_back(order.patience, dish);
    // The sort is stable, so dishes of one order keep their sequence: patience 12 with {3, 5} and
    // patience 4 with {8} give {8, 3, 5}.
    std::stable_sort(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<int> wanted;
    for (const auto& line : lines)
        wanted.push_back(line.second);
    if (Move m = serve(view))
        return m;
    if (Move m = rescue(view))
        return m;
    if (Move m = build(view, needs(view, wanted)))
        return m;
    // This gets all open dishes, not just those still to make, so food for a line that is already
    // covered is not thrown away as unwanted.
    if (Move m = clearUnwanted(view, wanted))
        return m;
    return keepCooking(view.kitchen);
}

std::vector<int> GoodPolicy::needs(const FloorView& view, const std::vector<int>& wanted) {
    std::vector<int> ready;
    for (const PlaceView& place : view.kitchen.shelf)
        if (place.exists && place.state == CookState::Finished)
            ready.push_back(place.dish);
    // A cooking slot counts as the dish remembered for it, so no second pot is built. With nothing
    // remembered it adds -1, which matches no line. A burnt pot is not counted, so its dish is
    // made again.
    for (int slot = 0; slot < 3; ++slot) {
        const PlaceView& s = view.kitchen.stove[slot];
        if (s.state == CookState::Finished)
            ready.push_back(s.dish);
        else if (s.state == CookState::Cooking)
            ready.push_back(stoveMemory_[slot]);
    }
    std::vector<int> left;
    for (int dish : wanted) {
        // Each ready dish covers one line, the most hurried first: {5, 5, 8} with one 5 ready
        // leaves {5, 8}.
        auto it = std::find(ready.begin(), ready.end(), dish);
        if (it != ready.end())
            ready.erase(it);
        else
            left.push_back(dish);
    }
    return left;
}

std::optional<PlayerMove> GoodPolicy::serve(const FloorView& view) const {
    std::vector<int> accepted;
    for (const OrderView& order : view.orders)
        if (order.accepting)
            accepted.insert(accepted.end(), order.dishes.begin(), order.dishes.end());
    const KitchenView& k = view.kitchen;
    for (const PlaceView& s : k.stove)
        if (s.exists && s.state == CookState::Finished && wants(accepted, s.dish))
            return tapAt(s);
    for (const PlaceView& p : k.shelf)
        if (p.exists && p.state == CookState::Finished && wants(accepted, p.dish))
            return tapAt(p);
    for (const PlaceView* plate : {&k.bambooPlate, &k.drinksPlate, &k.dessertPlate})
        if (plate->exists && wants(accepted, plate->dish))
            return tapAt(*plate);
    // Only rice is served from the assembly plate; a finished gruel dish leaves it for the stove,
    // through progressGruel.
    if (k.plateHolding && k.plateHoldsRice && wants(accepted, k.assemblyPlate.dish))
        return tapAt(k.assemblyPlate);
    return std::nullopt;
}

// What burns or waits in a hot oven goes first.
std::optional<PlayerMove> GoodPolicy::rescue(const FloorView& view) const {
    const KitchenView& k = view.kitchen;
    for (const PlaceView& s : k.stove)
        if (s.exists && s.state == CookState::Burnt)
            return tapAt(s, view.trashTaps);
    if (k.bambooOven.exists && k.bambooOven.state == CookState::Burnt)
        return tapAt(k.bambooOven, view.trashTaps);
    if (k.bambooOven.exists && k.bambooOven.state == CookState::Finished)
        return tapAt(k.bambooOven); // into the steamer before it burns
    return std::nullopt;
}

std::optional<PlayerMove> GoodPolicy::build(const FloorView& view, const std::vector<int>& needs) {
    // A dish that can only wait gives no move, so the next most hurried one gets the look.
    for (int dish : needs)
        if (Move m = progress(view.kitchen, dish))
            return m;
    return std::nullopt;
}

std::optional<PlayerMove> GoodPolicy::progress(const KitchenView& k, int dish) {
    switch (kindOf(dish)) {
    case 0:
        return progressRice(k, dish);
    case 1:
        return progressGruel(k, dish);
    case 2:
        return progressBamboo(k, dish);
    case 3:
        return progressDrinks(k, dish);
    default:
        return progressDessert(k, dish);
    }
}

std::optional<PlayerMove> GoodPolicy::progressRice(const KitchenView& k, int dish) const {
    if (!k.plateHolding)
        return k.riceCooker.state == CookState::Cooking ? std::nullopt : tapAt(k.riceCooker);
    // Gruel occupies the plate, so rice has to wait until the pot goes to the stove or is thrown
    // away.
    if (!k.plateHoldsRice)
        return std::nullopt;
    const int pile = nextPile(k, dish, k.assemblyPlate.dish);
    return pile == kNone || k.assemblyPlate.dish == dish ? std::nullopt : tapAt(k.piles[pile]);
}

std::optional<PlayerMove> GoodPolicy::progressGruel(const KitchenView& k, int dish) {
    if (!k.plateHolding)
        return k.gruelPot.state == CookState::Cooking ? std::nullopt : tapAt(k.gruelPot);
    if (k.plateHoldsRice)
        return std::nullopt;
    if (k.assemblyPlate.dish == dish) {
        // The dish is noted together with the tap, so that needs() can count it once the slot
        // reads Cooking. With no free slot the pot stays on the plate.
        for (int slot = 0; slot < 3; ++slot) {
            if (k.stove[slot].exists && k.stove[slot].state == CookState::Idle) {
                stoveMemory_[slot] = dish; // the first free slot takes the pot
                return tapAt(k.assemblyPlate);
            }
        }
        return std::nullopt;
    }
    const int pile = nextPile(k, dish, k.assemblyPlate.dish);
    return pile == kNone ? std::nullopt : tapAt(k.piles[pile]);
}

std::optional<PlayerMove> GoodPolicy::progressBamboo(const KitchenView& k, int dish) const {
    const int baskets = countOf(dish, DishCatalogue::FoodBasket);
    if (k.bambooPlate.count >= baskets)
        return std::nullopt;
    // Stock goes before cooking: with 3 baskets wanted and 1 on the plate, a steamer that holds
    // any is tapped, and the oven only when the steamer is empty.
    if (k.steamer.count > 0)
        return tapAt(k.steamer);
    return k.bambooOven.state == CookState::Idle || k.bambooOven.state == CookState::Finished
               ? tapAt(k.bambooOven)
               : std::nullopt;
}

std::optional<PlayerMove> GoodPolicy::progressDrinks(const KitchenView& k, int dish) const {
    if (!drinksPlateFits(k, dish))
        return std::nullopt;
    if (!k.cupOnPlate) {
        if (k.cupRack.count > 0)
            return tapAt(k.cupRack);
        return k.drinksMachine.state == CookState::Idle ? tapAt(k.drinksMachine) : std::nullopt;
    }
    // When mango is neither in stock nor ready to be started, control falls through to the ice, so
    // one wait does not hold up the other.
    if (countOf(dish, DishCatalogue::FoodMango) > 0 && !k.mangoOnPlate) {
        if (k.mangoBoard.count > 0 || k.mangoBoard.state == CookState::Idle)
            return tapAt(k.mangoBoard);
    }
    if (countOf(dish, DishCatalogue::FoodIce) > 0 && !k.iceOnPlate) {
        if (k.iceBox.count > 0)
            return tapAt(k.iceBox);
        if (k.iceMachine.state == CookState::Idle)
            return tapAt(k.iceMachine);
    }
    return std::nullopt;
}

std::optional<PlayerMove> GoodPolicy::progressDessert(const KitchenView& k, int dish) const {
    const auto missing = dessertMissing(k, dish);
    if (!missing || missing->empty())
        return std::nullopt;
    // A piece's kind is also the index of its vessel. Whichever missing piece is in stock goes on
    // first, and the kit is started only when none is.
    for (int kind : *missing)
        if (k.vessels[kind].exists && k.vessels[kind].count > 0)
            return tapAt(k.vessels[kind]);
    return k.dessertKit.state == CookState::Idle ? tapAt(k.dessertKit) : std::nullopt;
}

// Throws away what no customer at the counter can be given; a rice dish parks on the shelf.
std::optional<PlayerMove> GoodPolicy::clearUnwanted(const FloorView& view,
                                                    const std::vector<int>& wanted) const {
    const KitchenView& k = view.kitchen;
    const int taps = view.trashTaps;
    // Two baskets stay while someone wants three, since more can be added, but are thrown away
    // when the largest order left wants one.
    if (k.bambooPlate.count > 0 && !anyWanted(wanted, 2, [&](int d) {
            return countOf(d, DishCatalogue::FoodBasket) >= k.bambooPlate.count;
        }))
        return tapAt(k.bambooPlate, taps);
    if (k.cupOnPlate && !anyWanted(wanted, 3, [&](int d) { return drinksPlateFits(k, d); }))
        return tapAt(k.drinksPlate, taps);
    if (!k.dessertPieces.empty() &&
        !anyWanted(wanted, 4, [&](int d) { return dessertMissing(k, d).has_value(); }))
        return tapAt(k.dessertPlate, taps);
    if (k.plateHolding &&
        !std::any_of(wanted.begin(), wanted.end(), [&](int d) { return plateCanBecome(k, d); })) {
        const bool shelfFree = std::any_of(std::begin(k.shelf), std::end(k.shelf), [](const PlaceView& p) {
            return p.exists && p.state != CookState::Finished;
        });
        if (k.plateHoldsRice && k.assemblyPlate.dish != kNone && shelfFree)
            return tapAt(k.assemblyPlate); // parks on the shelf
        // Rice that cannot park is thrown away, and so is a gruel pot that is no dish yet. One
        // that is a dish stays on the plate while a stove slot is free.
        if (k.plateHoldsRice || k.assemblyPlate.dish == kNone || !freeStoveSlot(k))
            return tapAt(k.assemblyPlate, taps);
    }
    // Unwanted finished pots may stand as long as a slot is free; only a stove with no room gives
    // one up, one per look.
    if (!freeStoveSlot(k))
        for (const PlaceView& s : k.stove)
            if (s.exists && s.state == CookState::Finished && !wants(wanted, s.dish))
                return tapAt(s, taps);
    return std::nullopt;
}

std::optional<PlayerMove> GoodPolicy::keepCooking(const KitchenView& k) const {
    if (k.riceCooker.exists && k.riceCooker.state == CookState::Idle)
        return tapAt(k.riceCooker);
    if (k.gruelPot.exists && k.gruelPot.state == CookState::Idle)
        return tapAt(k.gruelPot);
    // From here on an idle appliance is started only when its stock has run out, so nothing is
    // cooked on top of what still waits.
    if (k.bambooOven.exists && k.bambooOven.state == CookState::Idle && k.steamer.count == 0)
        return tapAt(k.bambooOven);
    if (k.drinksMachine.exists && k.drinksMachine.state == CookState::Idle && k.cupRack.count == 0)
        return tapAt(k.drinksMachine);
    if (k.mangoBoard.exists && k.mangoBoard.state == CookState::Idle && k.mangoBoard.count == 0)
        return tapAt(k.mangoBoard);
    if (k.iceMachine.exists && k.iceMachine.state == CookState::Idle && k.iceBox.count == 0)
        return tapAt(k.iceMachine);
    // The kit serves several vessels, so a single empty one is enough to start it.
    const bool vesselEmpty = std::any_of(std::begin(k.vessels), std::end(k.vessels),
                                         [](const PlaceView& v) { return v.exists && v.count == 0; });
    if (k.dessertKit.exists && k.dessertKit.state == CookState::Idle && vesselEmpty)
        return tapAt(k.dessertKit);
    return std::nullopt;
}
