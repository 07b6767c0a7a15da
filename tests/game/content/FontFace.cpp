/*
 * Answers glyph and line width questions about one font through FreeType, and turns UTF-8 into the
 * code points those questions take. A failed open leaves the face null, and the queries then
 * return false or 0. Measuring sets the pixel size on the shared face, so even the const call
 * changes FreeType's state.
 */
#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace content {

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FontFace::FontFace(const std::string& path) : handles_(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&handles_->library) != 0) {
        handles_->library = nullptr;
        return;
    }
    if (FT_New_Face(handles_->library, path.c_str(), 0, &handles_->face) != 0)
        handles_->face = nullptr;
}

FontFace::~FontFace() {
    // The face goes first: closing the library also frees its faces, and the handle would then
    // dangle.
    if (handles_->face)
        FT_Done_Face(handles_->face);
    if (handles_->library)
        FT_Done_FreeType(handles_->library);
}

bool FontFace::isOpen() const {
    return handles_->face != nullptr;
}

bool FontFace::hasGlyph(char32_t character) const {
    return isOpen() && FT_Get_Char_Index(handles_->face, character) != 0;
}

int FontFace::advanceWidth(std::u32string_view text, int pixelSize) const {
    if (!isOpen() || FT_Set_Pixel_Sizes(handles_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
        return 0;
    long width = 0;
    for (char32_t character : text) {
        const FT_UInt glyph = FT_Get_Char_Index(handles_->face, character);
        if (FT_Load_Glyph(handles_->face, glyph, FT_LOAD_DEFAULT) == 0)
            width += handles_->face->glyph->advance.x;
    }
    // Advances are in 1/64 pixel, so the sum is cut to whole pixels once, at the end: 1000 becomes
    // 15.
    return static_cast<int>(width >> 6);
}

DecodedText decodeUtf8(std::string_view text) {
    DecodedText result;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0 || i + extra >= text.size()) {
            result.ok = false;
            return result;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes. E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                result.ok = false;
                return result;
            }
            code = (code << 6) | (next & 0x3F);
        }
        result.characters.push_back(code);
        i += extra + 1;
    }
    return result;
}

} // namespace content
