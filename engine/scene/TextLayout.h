// Lays a text out in lines: shaping per paragraph, line breaking at spaces, between the letters
// of scripts that use no spaces (Chinese, Japanese), between the words of Thai (found by a
// dictionary, WordBreaks.h), never before closing punctuation nor after opening punctuation;
// line height, extra kerning and horizontal alignment. Plain data in, plain data out; Label
// draws the result.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Font.h"

#include <string_view>
#include <vector>

namespace engine {

enum class TextHAlignment { Left, Center, Right };

struct TextLayoutOptions {
    float maxLineWidth = 0; // 0: lines break only at '\n'
    float lineHeight = 0;   // 0: the font's own
    float extraKerning = 0; // added after every letter
    TextHAlignment alignment = TextHAlignment::Left;
    Size dimensions; // a fixed box (0 keeps that side fitted to the text)
};

struct PlacedGlyph {
    uint32_t glyph = 0;
    uint32_t letter = 0; // index of its code point in the text
    Vec2 pen;            // on the baseline, in the content box (origin bottom-left, y up)
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    Size contentSize;
};

TextLayout layoutText(Font& font, std::u32string_view text, const TextLayoutOptions& options);

// Where the lines of the paragraph text[begin, end) may break.
class LineBreaks {
public:
    LineBreaks(std::u32string_view text, size_t begin, size_t end);
    // Whether a line may break just before text[i] (false at the paragraph's ends).
    bool before(size_t i) const;

private:
    size_t begin_;
    std::vector<bool> breakBefore_;
};

} // namespace engine
