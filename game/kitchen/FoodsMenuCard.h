// FoodsMenuCard: today's menu drawn on the menu card, without words. Every dish a customer can
// order today, grouped by the station that makes it (a badge with the station's picture heads
// each group), each as its dish picture over the parts it is made of, in the order the kitchen
// adds them, joined by small pluses. The dishes come from today's order lists and their parts
// from the dish catalogue, so the card follows the restaurant level and the foods bought.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <array>
#include <vector>

namespace FoodsMenuCard {

// One station's dishes on today's menu: an order kind and its dishes, ascending.
struct Station {
    int kind = 0;
    std::vector<int> dishes;
};
// Today's order lists by order kind, in kind order; kinds without dishes are left out.
std::vector<Station> TodaysStations();

// Where things go, in the units of a page before the pages' common scale; origins are lower
// left corners, y up from the page's foot.
struct TilePlace {
    int dish = -1;
    engine::Vec2 origin;
    engine::Size size;
};
struct StationPlace {
    int kind = 0;
    engine::Vec2 badge; // the badge's centre
    float ruleY = 0;    // the rule above the station; none for the page's first
    bool ruleAbove = false;
    std::vector<TilePlace> tiles;
};
struct PagePlan {
    std::vector<StationPlace> stations;
};
struct CardPlan {
    float scale = 1; // of both pages, so that a dish looks the same size on either
    std::array<PagePlan, 2> pages;
};
// The stations in order over the two pages (the left one first), as large as they fit.
CardPlan PlanCard(const std::vector<Station>& stations);

// The nodes the card is made of, by name (the tests read the tree by them).
inline constexpr const char* kPageName = "MenuPage"; // one per page
inline constexpr const char* kDishName = "MenuDish"; // tag: the dish id
inline constexpr const char* kDishPictureName = "MenuDishPicture";
inline constexpr const char* kPartName = "MenuDishPart"; // tag: the food id
inline constexpr const char* kJoinName = "MenuDishJoin";
inline constexpr const char* kBadgeName = "MenuStation"; // tag: the order kind
inline constexpr const char* kRuleName = "MenuRule";

// Puts today's menu on the card picture's pages.
void FillCard(engine::Node* card);

} // namespace FoodsMenuCard
