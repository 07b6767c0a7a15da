// What a text backend gives the engine's fonts: a face read from a font file's bytes at one
// pixel size, which shapes text into glyphs and draws a glyph's coverage. The fonts (Font.h)
// keep the faces, the file bytes and the glyph atlas; the face knows only its font library.
//
// The engine declares `openFontFace`; the text backend defines it (engine/backend/text: FreeType
// and HarfBuzz) using nothing of the engine but the plain types below, so the core links it and
// only the backend sees the font libraries.
#pragma once

#include "engine/base/Math.h"
#include "engine/platform/MappedFile.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// One glyph of shaped text. Positions are in pixels, y up; `letter` is the index of the code
// point (in the text given to shape) that the glyph belongs to.
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t letter = 0;
    float advance = 0;
    Vec2 offset;
};

// A glyph's coverage, one byte a pixel, rows top to bottom. `left` and `top` place its top-left
// corner relative to the pen on the baseline (y up). Empty for a glyph with no picture (a space).
struct GlyphCoverage {
    int width = 0, height = 0;
    float left = 0, top = 0;
    std::vector<uint8_t> alpha;
};

class FontFace {
public:
    virtual ~FontFace() = default;

    virtual float ascender() const = 0;  // above the baseline, pixels
    virtual float descender() const = 0; // below the baseline, pixels (negative)
    virtual float lineHeight() const = 0;
    // Shapes code points [begin, end) of the text, split into runs of one script each, with the
    // whole text as context. Glyphs come in visual order.
    virtual std::vector<ShapedGlyph> shape(std::u32string_view text, size_t begin, size_t end) const = 0;
    // The glyph's coverage; outline > 0 gives its outline of that width in pixels.
    virtual GlyphCoverage render(uint32_t glyph, int outline) = 0;
};

using FontBytes = std::shared_ptr<const MappedFile>;

// The face of the font file's bytes at the pixel size (the face keeps the bytes for its life);
// null when the bytes are no font the backend reads.
std::unique_ptr<FontFace> openFontFace(FontBytes bytes, int pixelSize);

} // namespace engine
