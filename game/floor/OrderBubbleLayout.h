// Where a customer's order shows: the order's point over each counter place and how its bubble
// is drawn from there. Floor coordinates (y up) unless a comment says otherwise. The day reads
// these numbers and the art tool's kitchen preview draws a bubble from them, so they live here
// only. Plain constants, so tools can include it.
//
// The bubble sits between the day's top band (clock, story logo, menu button, status bar,
// pause button: nothing of it lower than y 627) and the dish shelf (its plates and the dishes on
// them reach y 418). A three-dish order needs its three lines a dish picture apart, so the bubble
// is drawn a little smaller than its picture and lowered onto the counter, its tail still at
// the customer's mouth.
#pragma once

namespace OrderBubbleLayout {

struct Point {
    float x, y;
};

inline constexpr int kPlaceCount = 3;
// The order's point over each place (0 left, 1 middle, 2 right): the loss text rises from here
// and the order's coins land under it on the counter.
inline constexpr Point kOrderPoints[kPlaceCount] = {{410, 550}, {727, 550}, {1044, 550}};
// The bubble picture's centre from the order's point, and its scale (lines and bar included).
inline constexpr Point kBubbleOffset{7, -29};
inline constexpr float kBubbleScale = 0.88f;

// Inside the bubble picture (its lower left corner the origin, unscaled): the patience bar, and
// the order lines by the number of open lines (row n - 1, first n entries).
inline constexpr Point kBarPosition{129, 116};
inline constexpr int kLineCount = 3;
inline constexpr Point kLinePositions[kLineCount][kLineCount] = {
    {{62, 116}}, {{62, 154}, {62, 78}}, {{62, 180}, {62, 116}, {62, 52}}};

} // namespace OrderBubbleLayout
