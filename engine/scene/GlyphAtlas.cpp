/*
 * Fills shelves from left to right and stacks them downwards, uploading each picture as it is
 * placed. The cursor fields describe the last page alone, so room left on earlier pages is not
 * used again. Those pages stay referenced, which keeps the page pointers in returned slots good
 * for the atlas's life.
 */
#include "engine/scene/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr int kPadding = 1;
}

void GlyphAtlas::newPage(int minimumSize) {
    Image image;
    image.width = image.height = std::max(kPageSize, minimumSize);
    // White with no coverage: labels colour glyphs through the vertex colour.
    image.pixels.resize(size_t(image.width) * image.height * 4);
    std::memset(image.pixels.data(), 0, image.pixels.size());
    for (size_t i = 0; i < image.pixels.size(); i += 4)
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 255;
    pages_.emplace_back(Texture::create(std::move(image)));
    cursorX_ = shelfY_ = kPadding;
    shelfHeight_ = 0;
}

GlyphAtlas::Slot GlyphAtlas::place(int w, int h, const uint8_t* rgba) {
    const int needW = w + kPadding, needH = h + kPadding;
    if (pages_.empty())
        newPage(std::max(needW, needH) + kPadding);
    int size = pages_.back()->width();
    if (cursorX_ + needW > size) { // next shelf
        shelfY_ += shelfHeight_;
        cursorX_ = kPadding;
        shelfHeight_ = 0;
    }
    // A page made here is big enough for the picture: 1100 wide needs 1101 with its gap, the page
    // becomes 1102, and 1 + 1101 just fits.
    if (shelfY_ + needH > size || cursorX_ + needW > size) {
        newPage(std::max(needW, needH) + kPadding);
        size = pages_.back()->width();
    }
    Slot slot{pages_.back().get(), cursorX_, shelfY_};
    slot.page->updateRegion(slot.x, slot.y, w, h, rgba);
    cursorX_ += needW;
    shelfHeight_ = std::max(shelfHeight_, needH);
    return slot;
}

} // namespace engine
