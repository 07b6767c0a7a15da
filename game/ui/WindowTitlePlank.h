// The name plank across the top edge of a titled window's picture (settings, shop, results).
// The art tool draws it from these numbers and the window's title is set on it, so both read
// them from here. Plain constants only, so tools can include it.
#pragma once

namespace WindowTitlePlank {

// Rows from the picture's top edge down to the plank, and the plank's height.
inline constexpr float kTopMargin = 6;
inline constexpr float kHeight = 64;
// The plank's dark rim; the title's letters stay inside it.
inline constexpr float kRim = 4;
// The plank's width as a share of the picture's.
inline constexpr float kWidthShare = 0.5f;

} // namespace WindowTitlePlank
