// Where everything of the house kitchen stands: station pictures, touch rectangles, bar
// holders, refill signs, covers, and the places inside vessels and plates. Positions are in
// the table's coordinates (GameSceneCommon::TableNode) unless a comment says otherwise; the
// background and decorations are in the background picture's coordinates. These numbers live
// here only; the stations, the touch routing, tools and tests read them from here.
#pragma once

#include "engine/base/Math.h"

#include <array>

namespace KitchenLayout {

using engine::Size;
using engine::Vec2;

// Homes of the movable things.
inline constexpr Vec2 RiceBowlHome{832, 265};
inline constexpr Vec2 GruelPotHome{832, 280};
inline constexpr std::array<float, 3> StovePotScale{0.92f, 0.85f, 0.8f};
inline constexpr std::array<Vec2, 3> StoveSlotPos{{{1137, 112}, {1107, 238}, {1082, 345}}};
inline constexpr Vec2 BambooPlateHome{1191, 333};
inline constexpr Vec2 DrinksPlateHome{549, 175};
inline constexpr Vec2 DessertPlateHome{583, 366};
inline constexpr std::array<Vec2, 3> ShelfDishPos{{{704, 387}, {824, 394}, {944, 387}}};
inline constexpr std::array<Vec2, 6> PileHome{
    {{665, 87}, {669, 190}, {680, 296}, {1011, 82}, {994, 187}, {985, 292}}};
inline constexpr Vec2 CupRackHome{400, 76};
// Cups in the rack picture, by cups per batch (row N - 1).
inline constexpr std::array<std::array<Vec2, 3>, 3> CupPos{{
    {{{51, 51}}},
    {{{32, 68}, {65, 34}}},
    {{{60, 78}, {20, 46}, {72, 32}}},
}};
inline constexpr Vec2 IceNumPos{81, 49}; // in the ice box picture
inline constexpr Vec2 MangoBoardHome{529, 72};
inline constexpr std::array<Vec2, 3> DessertVesselHome{{{566, 280}, {451, 280}, {473, 369}}};

// A station: its picture, its touch rectangle and the rectangle's scale.
struct StationPlace {
    Vec2 picture;
    Vec2 touch;
    Size touchScale;
};

// Refill signs: rice, gruel, bamboo, drinks, mango, ice, dessert.
inline constexpr int kRefillSignCount = 7;
inline constexpr std::array<Vec2, kRefillSignCount> RefillSignPos{
    {{782, 137}, {895, 137}, {1283, 160}, {263, 156}, {530, 136}, {306, 257}, {355, 380}}};
inline constexpr Vec2 RefillLogoPos{36, 49};
inline constexpr float RefillLogoScale = 0.9f;

// Fixtures.
inline constexpr Vec2 AssemblyPlatePos{831, 254};
inline constexpr Vec2 AssemblyPlateTouch{830, 258};
inline constexpr Size AssemblyPlateTouchScale{1.6f, 1.23f};
inline constexpr Vec2 StoveTopPos{1124, 178};

// Rice cooker and its cooking animation.
inline constexpr StationPlace RiceCookerPlace{{782, 92}, {782, 96}, {1, 1}};
inline constexpr Vec2 RiceBarPos{737, 60};
inline constexpr Vec2 RiceNodePos{783, 105};
inline constexpr Vec2 BowlLayerPos{57.5f, 50.5f}; // the layers inside a rice bowl

// Dish shelf places (one per restaurant level).
inline constexpr std::array<Vec2, 3> ShelfTouchPos{{{704, 391}, {824, 398}, {944, 391}}};
inline constexpr Size ShelfTouchScale{1.1f, 0.92f};

// Topping piles: pineapple, radish, green pepper, crab, squid, scallop.
inline constexpr std::array<Vec2, 6> PileTouchPos{
    {{658, 84}, {669, 190}, {680, 294}, {1012, 85}, {994, 191}, {979, 295}}};
inline constexpr std::array<Size, 6> PileTouchScale{
    {{1.25f, 1}, {1.1f, 1}, {1, 1}, {1.1f, 1.1f}, {1.1f, 1}, {1, 1}}};
inline constexpr std::array<int, 6> PileZAdd{3, 2, 0, 3, 2, 0};

// Gruel pot, its heaped parts and its cooking animation.
inline constexpr StationPlace GruelPotPlace{{895, 98}, {891, 96}, {1, 1}};
inline constexpr Vec2 GruelPartPos{57, 53.5f}; // in the pot picture
inline constexpr Vec2 GruelBarPos{935, 60};
inline constexpr Vec2 PotNodePos{893, 100};
inline constexpr float PotNodeScale = 0.95f;
inline constexpr Vec2 PotLayerPos{63.5f, 65.5f}; // the layers inside a serving pot

// Stove slots.
inline constexpr std::array<Vec2, 3> StoveBarPos{{{1194, 74}, {1160, 203}, {1130, 313}}};
inline constexpr std::array<Vec2, 3> StoveTouchPos{{{1137, 101}, {1105, 226}, {1080, 338}}};
inline constexpr std::array<Vec2, 3> StoveLidPos{{{1138, 125}, {1108, 250}, {1083, 356}}};
inline constexpr float StoveLidScaleAdd = 0.01f;
inline constexpr std::array<Vec2, 3> StoveCoverPos{{{1137, 104}, {1106, 230}, {1082, 334}}};
inline constexpr float SmokeLift = 10; // smoke rises from above the pot

// Counter places the restaurant lacks are covered (restaurant levels 0 and 1).
inline constexpr Vec2 TableCoverMiddle{825, 390};
inline constexpr Vec2 TableCoverRight{945, 390};

// Bamboo oven, steamer and plate.
inline constexpr StationPlace BambooOvenPlace{{1283, 94}, {1283, 98}, {1.35f, 1.35f}};
inline constexpr float BambooOvenScale = 0.95f;
inline constexpr Vec2 BambooFirePos{75, 82}; // in the oven picture
inline constexpr Vec2 BambooFoodPos{75, 81}; // in the oven picture
inline constexpr Vec2 BambooBarPos{1335, 48};
inline constexpr StationPlace BambooSteamerPlace{{1235, 230}, {1236, 228}, {1.3f, 1.1f}};
inline constexpr Vec2 BasketLidPos{23, 9}; // in a basket
inline constexpr Vec2 BasketLidAnchor{0.5f, 0.15f};
// Baskets in the steamer picture, by baskets per batch (row N - 1).
inline constexpr int kMaxBaskets = 5;
inline constexpr std::array<std::array<Vec2, kMaxBaskets>, kMaxBaskets> BasketPos{{
    {{{46, 54}}},
    {{{23, 69}, {71, 35}}},
    {{{57, 79}, {18, 46}, {76, 29}}},
    {{{65, 74}, {13, 74}, {28, 33}, {81, 33}}},
    {{{66, 81}, {2, 79}, {42, 56}, {20, 29}, {85, 29}}},
}};
inline constexpr Vec2 BambooPlateTouch{1191, 339};
inline constexpr Size BambooPlateTouchScale{1.15f, 1};
// Baskets on the plate, by baskets on it (row n - 1).
inline constexpr std::array<std::array<Vec2, 3>, 3> BambooPlateLayout{{
    {{{58, 47}}},
    {{{43, 58}, {72, 40}}},
    {{{43, 58}, {72, 40}, {62, 61}}},
}};
inline constexpr Vec2 BambooOpenPos{36, 41}; // the lid opening on a served basket

// Drinks machine, cup rack and drinks plate.
inline constexpr StationPlace DrinksMachinePlace{{271, 86}, {269, 79}, {1.3f, 1.2f}};
inline constexpr Vec2 DrinksBarPos{318, 43};
inline constexpr Vec2 CupRackTouch{402, 77};
inline constexpr Size CupRackTouchScale{1.2f, 1.1f};
inline constexpr float CupScale = 0.8f;
inline constexpr Vec2 DrinksPlateTouch{549, 189};
inline constexpr Size DrinksPlateTouchScale{1.2f, 1.05f};
inline constexpr Vec2 DrinksPlateLeafPos{34, 34};
inline constexpr Vec2 DrinksLayerPos{47, 67}; // every layer of the cup on the plate

// Mango board.
inline constexpr Vec2 MangoBoardTouch{528, 76};
inline constexpr Size MangoBoardTouchScale{1.25f, 1.1f};
inline constexpr Vec2 MangoBarPos{572, 46};
// A mango piece: frame id, position in the board picture, mirrored.
struct MangoPiece {
    int id;
    Vec2 pos;
    bool mirrored;
};
// By mango tier, then pieces per batch (row N - 1).
inline constexpr std::array<std::array<std::array<MangoPiece, 3>, 3>, 3> MangoPieces{{
    {{{{{1, {66, 59}, false}}},
      {{{0, {80, 74}, false}, {1, {51, 47}, false}}},
      {{{0, {73, 83}, false}, {1, {44, 56}, false}, {1, {84, 42}, true}}}}},
    {{{{{1, {66, 59}, false}}},
      {{{1, {64, 72}, true}, {2, {71, 40}, false}}},
      {{{0, {51, 78}, false}, {1, {84, 59}, true}, {2, {49, 39}, false}}}}},
    {{{{{3, {67, 58}, false}}},
      {{{1, {61, 73}, false}, {3, {72, 43}, false}}},
      {{{1, {68, 75}, false}, {2, {45, 46}, false}, {3, {81, 44}, false}}}}},
}};

// Ice machine and ice box.
inline constexpr StationPlace IceMachinePlace{{303, 186}, {304, 192}, {1.25f, 1.05f}};
inline constexpr int IceMachineZAdd = -2;
inline constexpr Vec2 IceBarPos{342, 155};
inline constexpr StationPlace IceBoxPlace{{430, 180}, {429, 188}, {1.2f, 1}};
inline constexpr int IceBoxZAdd = -3;

// Dessert kit, vessels and plate.
inline constexpr StationPlace DessertKitPlace{{355, 333}, {348, 337}, {1.3f, 1.7f}};
inline constexpr Vec2 DessertKitKind0Pos{65, 38}; // in the kit picture
inline constexpr Vec2 DessertKitKind1Pos{81, 83};
inline constexpr Vec2 DessertKitKind2Pos{94, 124};
inline constexpr Vec2 DessertBarPos{370, 266};
inline constexpr std::array<Vec2, 3> DessertVesselTouch{{{565, 284}, {452, 284}, {472, 373}}};
inline constexpr std::array<Size, 3> DessertVesselTouchScale{{{1.1f, 0.85f}, {1.1f, 0.85f}, {1.05f, 0.9f}}};
inline constexpr std::array<int, 3> DessertVesselZAdd{-1, -1, -2};
inline constexpr float DessertVessel2Scale = 0.95f;
// Pieces in a vessel picture, by pieces per batch (row N - 1).
inline constexpr std::array<std::array<Vec2, 3>, 3> DessertPiecePos{{
    {{{53, 48}}},
    {{{39, 57}, {66, 41}}},
    {{{42, 64}, {71, 47}, {35, 38}}},
}};
inline constexpr Vec2 DessertPlateTouch{583, 372};
inline constexpr Size DessertPlateTouchScale{1.05f, 0.85f};
// Pieces on the dessert plate, by pieces on it (row n - 1).
inline constexpr std::array<std::array<Vec2, 3>, 3> DessertPlateLayout{{
    {{{51, 47}}},
    {{{38, 57}, {65, 37}}},
    {{{66, 60}, {31, 50}, {59, 33}}},
}};

} // namespace KitchenLayout
