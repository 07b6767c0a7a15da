// The shape of the menu card ("PublicRes/MenuInfo.png"): an open menu folder of two pages, the
// title's plank at the head of the left page. The art tool draws the frame from these numbers and
// the card fills the pages with today's dishes, so both read them from here. Card coordinates:
// origin at the picture's lower left corner, y up. Plain constants only, so tools can include it.
#pragma once

namespace MenuCardLayout {

struct Box {
    float x, y, width, height; // lower left corner and size
    constexpr float top() const { return y + height; }
    constexpr float centreX() const { return x + width / 2; }
    constexpr float centreY() const { return y + height / 2; }
};

inline constexpr float kCardWidth = 1184;
inline constexpr float kCardHeight = 520;
// The transparent border around the folder (its drop shadow lies there).
inline constexpr float kCardMargin = 8;
// Where the title label stands, and the plank the art draws under it.
inline constexpr float kTitleX = 296;
inline constexpr float kTitleY = 465;
inline constexpr Box kTitlePlank{kTitleX - 165, kTitleY - 33, 330, 66};
// The fold between the pages.
inline constexpr float kSpineX = kCardWidth / 2;
// The areas of the pages that hold dishes: the left one below the plank.
inline constexpr int kPageCount = 2;
inline constexpr Box kPages[kPageCount] = {{40, 34, 536, 392}, {608, 34, 536, 452}};

} // namespace MenuCardLayout
