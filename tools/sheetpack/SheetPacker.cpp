/*
 * Searches for the smallest sheet by packing the same sorted pictures at a series of widths.
 * Sorting is done on indices, so the rectangles come back in the items' own order.
 */
#include "tools/sheetpack/SheetPacker.h"

#include <algorithm>
#include <numeric>

namespace sheetpack {
namespace {

// Shelf packing at a fixed width; returns the height used, or -1 when a picture is too wide.
int shelfPack(const std::vector<PackItem>& items, const std::vector<size_t>& order, int width,
              std::vector<PackedRect>& rects) {
    int x = kPadding, y = kPadding, shelfHeight = 0;
    for (size_t index : order) {
        const PackItem& item = items[index];
        // Padding is needed on both sides: at width 64 a picture 60 wide just fits, while one of
        // 61 rules the width out.
        if (item.width + 2 * kPadding > width)
            return -1;
        // At width 64, two pictures 30 wide do not share a shelf: the second would start at 34 and
        // need 34 + 30 + 2 = 66.
        if (x + item.width + kPadding > width) {
            y += shelfHeight + kPadding;
            x = kPadding;
            shelfHeight = 0;
        }
        rects[index] = {x, y, item.width, item.height};
        x += item.width + kPadding;
        shelfHeight = std::max(shelfHeight, item.height);
    }
    return y + shelfHeight + kPadding;
}

} // namespace

bool packSheet(const std::vector<PackItem>& items, SheetLayout& layout) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps pictures of similar height on one shelf, which wastes less space below
    // the shorter ones.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].height != items[b].height)
            return items[a].height > items[b].height;
        return items[a].width > items[b].width;
    });
    bool found = false;
    long bestArea = 0;
    std::vector<PackedRect> rects(items.size());
    for (int width = 64; width <= kMaxSheetSide; width += 16) {
        int height = shelfPack(items, order, width, rects);
        if (height < 0 || height > kMaxSheetSide)
            continue;
        long area = long(width) * height;
        // Only a strictly smaller area replaces the best, so the narrowest sheet wins a tie. The
        // layout is left untouched when no width fits.
        if (!found || area < bestArea) {
            found = true;
            bestArea = area;
            layout.width = width;
            layout.height = height;
            layout.rects = rects;
        }
    }
    return found;
}

} // namespace sheetpack
