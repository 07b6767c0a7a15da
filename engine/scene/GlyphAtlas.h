// Packs glyph pictures into atlas textures, shelf by shelf, one pixel apart so that linear
// filtering never bleeds a neighbour in. A page that is full is kept and a new one started.
#pragma once

#include "engine/platform/Texture.h"

#include <cstdint>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Slot {
        Texture* page = nullptr;
        int x = 0, y = 0; // top-left texel
    };

    // Copies a w x h RGBA picture into the atlas.
    Slot place(int w, int h, const uint8_t* rgba);
    size_t pageCount() const { return pages_.size(); }

private:
    void newPage(int minimumSize);

    std::vector<RefPtr<Texture>> pages_;
    int cursorX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

} // namespace engine
