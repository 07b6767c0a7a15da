// GoodPolicy: the moves of a player who knows the kitchen: serve whatever a customer waits for,
// throw away what burnt or what nobody can want, build the most hurried customer's dishes
// first and keep every appliance cooking. It sees only a FloorView and answers with the place
// to tap (and how many times, for a throw); it remembers, as a person would, which dish it put
// on which stove slot.
#pragma once

#include "player/FloorView.h"

#include <optional>
#include <vector>

struct PlayerMove {
    engine::Vec2 at;
    int taps = 1;
};

class GoodPolicy {
public:
    std::optional<PlayerMove> next(const FloorView& view);

private:
    std::optional<PlayerMove> serve(const FloorView& view) const;
    std::optional<PlayerMove> rescue(const FloorView& view) const;
    std::optional<PlayerMove> build(const FloorView& view, const std::vector<int>& needs);
    std::optional<PlayerMove> clearUnwanted(const FloorView& view, const std::vector<int>& wanted) const;
    std::optional<PlayerMove> keepCooking(const KitchenView& k) const;
    std::optional<PlayerMove> progress(const KitchenView& k, int dish);
    std::optional<PlayerMove> progressRice(const KitchenView& k, int dish) const;
    std::optional<PlayerMove> progressGruel(const KitchenView& k, int dish);
    std::optional<PlayerMove> progressBamboo(const KitchenView& k, int dish) const;
    std::optional<PlayerMove> progressDrinks(const KitchenView& k, int dish) const;
    std::optional<PlayerMove> progressDessert(const KitchenView& k, int dish) const;
    // Dishes still to make: the open order lines, most hurried first, less what is ready or cooking.
    std::vector<int> needs(const FloorView& view, const std::vector<int>& wanted);

    int stoveMemory_[3] = {-1, -1, -1}; // the dish cooking on each slot
};
