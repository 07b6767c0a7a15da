// A TrueType font at one pixel size: shaping of text into positioned glyphs and the glyph
// pictures, plain or outlined, by the text backend's face (FontFace.h), packed into atlas
// textures that are filled as glyphs are first asked for and shared by all fonts. Fonts are read through
// FileUtils and kept for the run, one per (file, size); the sizes of one file share its bytes.
#pragma once

#include "engine/base/Math.h"
#include "engine/platform/Texture.h"
#include "engine/scene/FontFace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a glyph's picture is. `left` and `top` place the picture's top-left corner relative to
// the pen on the baseline (y up); an empty glyph (a space) has no atlas.
struct GlyphImage {
    const Texture* atlas = nullptr;
    Rect texCoords; // in 0..1, origin at the top-left texel
    float left = 0, top = 0;
    float width = 0, height = 0;
};

class Font {
public:
    // The font of the file at the pixel size; null (logged once) when it cannot be read.
    static Font* get(const std::string& file, int pixelSize);
    // Drops every font and atlas (tests; a lost drawing context keeps them: atlases re-upload).
    static void clearCache();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const;
    float ascender() const;  // above the baseline, pixels
    float descender() const; // below the baseline, pixels (negative)
    float lineHeight() const;

    // Shapes code points [begin, end) of the text, split into runs of one script each, with the
    // whole text as context. Glyphs come in visual order.
    std::vector<ShapedGlyph> shape(std::u32string_view text, size_t begin, size_t end) const;
    // The picture of a glyph; outline > 0 gives the glyph's outline of that width in pixels.
    const GlyphImage& glyphImage(uint32_t glyph, int outline);

    // Atlas pages made so far, by all fonts (tests).
    size_t atlasPageCount() const;

    struct Impl;

private:
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
