/*
 * Plays GoodPolicy's moves on a distorted copy of the floor and hands them out as single taps,
 * each with a wait after it. During a throw a look only repeats the tap; otherwise the floor
 * passes through perceived(), which hides, swaps and reorders what it shows before good_ chooses.
 * Misreading, focus and forgotten pots end at frames counted on frame_, which next() advances by
 * the wait it returns. The caller therefore has to let just that many frames pass between looks.
 */
#include "player/AveragePolicy.h"

#include <algorithm>

namespace {

// A new customer is noticed 0.5 to 1.5 s after the order shows.
constexpr int kMinReactionFrames = 30;
constexpr int kMaxReactionFrames = 90;
// A misread order line is believed for 4 to 8 s at most, or until the wrong dish is made.
constexpr double kMisreadChance = 0.15;
constexpr int kMinMisreadFrames = 240;
constexpr int kMaxMisreadFrames = 480;
// At a look, the player may start working for another customer than the most hurried one.
constexpr double kWrongCustomerChance = 0.02;
constexpr int kMinWrongFocusFrames = 90;
constexpr int kMaxWrongFocusFrames = 180;
// A pot that has just finished may slip the player's mind; it is remembered when it burns, or
// after longer than any keep-warm time when nothing burns.
constexpr double kForgetPotChance = 0.2;
constexpr int kForgetPotFrames = 20 * 60;
constexpr double kFumbledThrowChance = 0.2;

constexpr int kSlots = 3;
constexpr float kFirstInLine = -1; // a patience below every real one: built for first

// Both ends can come up, and low must not exceed high, so code that draws an index first makes
// sure its list is not empty.
int between(int low, int high, std::mt19937& random) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool chance(double p, std::mt19937& random) {
    return std::bernoulli_distribution(p)(random);
}

const OrderView* orderIn(const std::vector<OrderView>& orders, int slot) {
    for (const OrderView& order : orders)
        if (order.slot == slot)
            return &order;
    return nullptr;
}

OrderView* orderIn(std::vector<OrderView>& orders, int slot) {
    for (OrderView& order : orders)
        if (order.slot == slot)
            return &order;
    return nullptr;
}

// The dish stands finished somewhere in the kitchen (or, for rice and gruel, on the plate).
bool dishMade(const KitchenView& k, int dish) {
    // A stove slot or shelf place counts only when Finished, while a plate counts as soon as its
    // dish matches.
    for (const PlaceView* p : {&k.stove[0], &k.stove[1], &k.stove[2], &k.shelf[0], &k.shelf[1], &k.shelf[2]})
        if (p->exists && p->state == CookState::Finished && p->dish == dish)
            return true;
    if (k.plateHolding && k.assemblyPlate.dish == dish)
        return true;
    for (const PlaceView* plate : {&k.bambooPlate, &k.drinksPlate, &k.dessertPlate})
        if (plate->exists && plate->dish == dish)
            return true;
    return false;
}

} // namespace

AveragePolicy::Look AveragePolicy::next(const FloorView& view, std::mt19937& random) {
    // While taps of a throw remain, the floor is not read, so changes among customers and pots are
    // taken in at the first look after it.
    const Look look =
        throwTapsLeft_ > 0 ? continueThrow(random) : startMove(good_.next(perceived(view, random)), random);
    frame_ += look.framesToNextLook;
    return look;
}

AveragePolicy::Look AveragePolicy::startMove(const std::optional<PlayerMove>& move, std::mt19937& random) {
    Look look;
    look.framesToNextLook = between(kMinFramesPerLook, kMaxFramesPerLook, random);
    if (!move)
        return look;
    look.tap = move->at;
    if (move->taps > 1) {
        throwAt_ = move->at;
        // This look already sends the first tap: a throw of 2 leaves 1 for continueThrow, which
        // then draws an ordinary wait of 8 to 12 frames. The gap is drawn once and holds for the
        // whole throw.
        throwTapsLeft_ = move->taps - 1;
        throwGap_ = chance(kFumbledThrowChance, random) ? kFramesPerFumbledTrashTap : kFramesPerTrashTap;
        look.framesToNextLook = throwGap_;
    }
    return look;
}

AveragePolicy::Look AveragePolicy::continueThrow(std::mt19937& random) {
    Look look;
    look.tap = throwAt_;
    --throwTapsLeft_;
    look.framesToNextLook =
        throwTapsLeft_ > 0 ? throwGap_ : between(kMinFramesPerLook, kMaxFramesPerLook, random);
    return look;
}

FloorView AveragePolicy::perceived(const FloorView& view, std::mt19937& random) {
    // These steps come before the copy is altered: noticing sets the frames that the filter below
    // compares, and a misreading that has just ended must not be applied once more.
    noticeCustomers(view, random);
    forgetPots(view, random);
    endMisreadOnceMade(view);
    FloorView seen = view;
    seen.orders.clear();
    for (const OrderView& order : view.orders)
        if (frame_ >= noticedFrom_[order.slot])
            seen.orders.push_back(order);
    if (OrderView* order = misread_.slot >= 0 ? orderIn(seen.orders, misread_.slot) : nullptr) {
        // Only the first line with the real dish is swapped. Once that dish is no longer open,
        // nothing is found and the order shows as it is.
        auto line = std::find(order->dishes.begin(), order->dishes.end(), misread_.realDish);
        if (line != order->dishes.end())
            *line = misread_.wrongDish;
    }
    driftFocus(seen.orders, random);
    // GoodPolicy sorts by patience, so lowering it in the copy is enough to bring this customer's
    // dishes to the front.
    if (OrderView* order = focus_.slot >= 0 ? orderIn(seen.orders, focus_.slot) : nullptr)
        order->patience = kFirstInLine;
    // Seeing Cooking, GoodPolicy keeps its memory of the slot and counts the remembered dish as on
    // its way, so it does not serve the pot. Burnt is passed on unchanged, which is how the pot
    // comes back to mind.
    for (int slot = 0; slot < kSlots; ++slot)
        if (frame_ < forgottenUntil_[slot] && seen.kitchen.stove[slot].state == CookState::Finished)
            seen.kitchen.stove[slot].state = CookState::Cooking; // believed still cooking
    return seen;
}

void AveragePolicy::noticeCustomers(const FloorView& view, std::mt19937& random) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const OrderView* order = orderIn(view.orders, slot);
        if (order && !present_[slot]) {
            noticedFrom_[slot] = frame_ + between(kMinReactionFrames, kMaxReactionFrames, random);
            // The misreading is drawn before this order's dishes join seenDishes_, so it can take
            // only dishes from earlier orders, and the very first order is never misread.
            misreadNewOrder(*order, random);
            for (int dish : order->dishes)
                if (std::find(seenDishes_.begin(), seenDishes_.end(), dish) == seenDishes_.end())
                    seenDishes_.push_back(dish);
        }
        present_[slot] = order != nullptr;
        // Without these resets the misreading or focus would pass to the next customer in the
        // slot.
        if (!order && misread_.slot == slot)
            misread_ = Misread();
        if (!order && focus_.slot == slot)
            focus_ = Focus();
    }
}

void AveragePolicy::misreadNewOrder(const OrderView& order, std::mt19937& random) {
    if (misread_.slot >= 0 || order.dishes.empty() || !chance(kMisreadChance, random))
        return;
    const int real = order.dishes[between(0, int(order.dishes.size()) - 1, random)];
    std::vector<int> others;
    for (int dish : seenDishes_)
        if (dish != real)
            others.push_back(dish);
    if (others.empty())
        return;
    // The time runs from arrival, not from noticing: after the longest reaction of 90 frames, the
    // shortest misreading of 240 has 150 left.
    misread_ = {order.slot, real, others[between(0, int(others.size()) - 1, random)],
                frame_ + between(kMinMisreadFrames, kMaxMisreadFrames, random)};
}

// Going to serve the wrong dish, or after a while, the player reads the bubble again.
void AveragePolicy::endMisreadOnceMade(const FloorView& view) {
    if (misread_.slot >= 0 && (frame_ >= misread_.until || dishMade(view.kitchen, misread_.wrongDish)))
        misread_ = Misread();
}

void AveragePolicy::forgetPots(const FloorView& view, std::mt19937& random) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const CookState state =
            view.kitchen.stove[slot].exists ? view.kitchen.stove[slot].state : CookState::Idle;
        // The chance is drawn once for each pot, at the look where it turns Finished, and not
        // again while it stands there.
        if (state == CookState::Finished && lastStoveState_[slot] != CookState::Finished &&
            chance(kForgetPotChance, random))
            forgottenUntil_[slot] = frame_ + kForgetPotFrames;
        if (state != CookState::Finished)
            forgottenUntil_[slot] = 0;
        lastStoveState_[slot] = state;
    }
}

void AveragePolicy::driftFocus(const std::vector<OrderView>& orders, std::mt19937& random) {
    if (focus_.slot >= 0 && frame_ >= focus_.until)
        focus_ = Focus();
    if (focus_.slot >= 0 || orders.size() < 2 || !chance(kWrongCustomerChance, random))
        return;
    const auto hurried =
        std::min_element(orders.begin(), orders.end(),
                         [](const OrderView& a, const OrderView& b) { return a.patience < b.patience; });
    std::vector<int> others;
    // Comparing addresses rather than patience leaves out just one customer, so with two or more
    // orders the list cannot be empty, even on a tie.
    for (const OrderView& order : orders)
        if (&order != &*hurried)
            others.push_back(order.slot);
    focus_ = {others[between(0, int(others.size()) - 1, random)],
              frame_ + between(kMinWrongFocusFrames, kMaxWrongFocusFrames, random)};
}
