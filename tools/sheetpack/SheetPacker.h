// Places rectangles on one sprite sheet: shelves of pictures sorted by height, tried over a range
// of sheet widths, keeping the layout with the smallest area. Pictures are never rotated.
#pragma once

#include <string>
#include <vector>

namespace sheetpack {

inline constexpr int kMaxSheetSide = 2048;
// Transparent gap around every picture, so that filtering never bleeds a neighbour in.
inline constexpr int kPadding = 2;

struct PackItem {
    std::string name;
    int width = 0;
    int height = 0;
};

struct PackedRect {
    int x = 0; // top-left corner in the sheet, y down
    int y = 0;
    int width = 0;
    int height = 0;
};

struct SheetLayout {
    int width = 0;
    int height = 0;
    std::vector<PackedRect> rects; // one per item, in the items' order
};

// Returns false when the items do not fit on one sheet of kMaxSheetSide square.
bool packSheet(const std::vector<PackItem>& items, SheetLayout& layout);

} // namespace sheetpack
