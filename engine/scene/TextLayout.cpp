#include "engine/scene/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Scripts written without spaces between words: a line may break between any two letters.
bool isUnspacedLetter(char32_t c) {
    return (c >= 0x0E00 && c <= 0x0E7F) || // Thai
           (c >= 0x2E80 && c <= 0x9FFF) || // CJK radicals, kana, ideographs, CJK punctuation
           (c >= 0xAC00 && c <= 0xD7AF) || // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) || // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF); // CJK extensions
}

// Letters that attach to the one before: combining marks and Thai following vowels.
bool attachesToPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || c == 0x0E30 ||
           c == 0x0E32 || c == 0x0E45 || (c >= 0x0E47 && c <= 0x0E4E) || c == 0x200D ||
           // Closing punctuation stays on the line it closes.
           c == 0x3001 || c == 0x3002 || c == 0xFF0C || c == 0xFF01 || c == 0xFF1F || c == 0xFF09 ||
           c == 0x300D;
}

// Thai leading vowels are written before the consonant they belong to.
bool bindsToNext(char32_t c) {
    return (c >= 0x0E40 && c <= 0x0E44) || c == 0xFF08 || c == 0x300C;
}

// Letters shaped together at most, so that the shaper's buffers stay small whatever the
// paragraph's length (one long paragraph was several times slower per letter).
constexpr size_t kShapingPiece = 2048;

// Where a piece of text starting at `begin` may end, at or before `limit` when it can: just
// before a line-break opportunity, so that letters that shape together stay together.
size_t pieceEnd(std::u32string_view text, size_t begin, size_t limit, size_t end) {
    if (limit >= end)
        return end;
    for (size_t i = limit; i > begin; --i)
        if (canBreakBefore(text, i))
            return i;
    for (size_t i = limit + 1; i < end; ++i)
        if (canBreakBefore(text, i))
            return i;
    return end;
}

// Glyphs of text[begin, end) in visual order, shaped piece by piece (left-to-right text).
std::vector<ShapedGlyph> shapeInPieces(Font& font, std::u32string_view text, size_t begin, size_t end) {
    std::vector<ShapedGlyph> glyphs;
    while (begin < end) {
        const size_t pieceStop = pieceEnd(text, begin, begin + kShapingPiece, end);
        std::vector<ShapedGlyph> piece = font.shape(text, begin, pieceStop);
        glyphs.insert(glyphs.end(), piece.begin(), piece.end());
        begin = pieceStop;
    }
    return glyphs;
}

struct Line {
    size_t begin = 0, end = 0; // glyph range in the paragraph's shaped glyphs
    float width = 0;
};

// Greedy breaking: as much as fits, back to the last break opportunity when a glyph overflows.
std::vector<Line> breakParagraph(std::u32string_view text, const std::vector<ShapedGlyph>& glyphs,
                                 const std::vector<float>& advances, float maxWidth) {
    std::vector<Line> lines;
    Line line;
    float x = 0;
    size_t lastBreak = 0; // glyph index where the current line could end; 0 = none yet
    for (size_t g = 0; g < glyphs.size(); ++g) {
        bool newLetter = g == 0 || glyphs[g].letter != glyphs[g - 1].letter;
        if (g > line.begin && newLetter && canBreakBefore(text, glyphs[g].letter))
            lastBreak = g;
        bool overflows = maxWidth > 0 && x + advances[g] > maxWidth && g > line.begin &&
                         !isSpace(text[glyphs[g].letter]) && newLetter;
        if (overflows) {
            size_t breakAt = lastBreak > line.begin ? lastBreak : g;
            line.end = breakAt;
            lines.push_back(line);
            line = Line{breakAt, breakAt, 0};
            x = 0;
            for (size_t k = breakAt; k < g; ++k)
                x += advances[k];
            lastBreak = 0;
        }
        x += advances[g];
    }
    line.end = glyphs.size();
    lines.push_back(line);
    // Widths without the spaces that end a line.
    for (Line& l : lines) {
        size_t end = l.end;
        while (end > l.begin && isSpace(text[glyphs[end - 1].letter]))
            --end;
        l.width = 0;
        for (size_t k = l.begin; k < end; ++k)
            l.width += advances[k];
    }
    return lines;
}
} // namespace

bool canBreakBefore(std::u32string_view text, size_t i) {
    if (i == 0 || i >= text.size())
        return false;
    char32_t before = text[i - 1], here = text[i];
    if (isSpace(here) || attachesToPrevious(here) || bindsToNext(before))
        return false;
    if (isSpace(before))
        return true;
    return isUnspacedLetter(before) || isUnspacedLetter(here);
}

TextLayout layoutText(Font& font, std::u32string_view text, const TextLayoutOptions& options) {
    TextLayout layout;
    const float maxWidth = options.dimensions.width > 0 ? options.dimensions.width : options.maxLineWidth;
    struct Paragraph {
        std::vector<ShapedGlyph> glyphs;
        std::vector<float> advances;
    };
    struct PlacedLine {
        const Paragraph* paragraph;
        Line line;
    };
    std::vector<Paragraph> paragraphs;
    paragraphs.reserve(std::count(text.begin(), text.end(), U'\n') + 1); // lines point into it
    std::vector<PlacedLine> lines;
    size_t paragraphStart = 0;
    while (paragraphStart <= text.size()) {
        size_t paragraphEnd = text.find(U'\n', paragraphStart);
        if (paragraphEnd == std::u32string_view::npos)
            paragraphEnd = text.size();
        std::vector<ShapedGlyph> glyphs = shapeInPieces(font, text, paragraphStart, paragraphEnd);
        std::vector<float> advances(glyphs.size());
        for (size_t g = 0; g < glyphs.size(); ++g) {
            bool lastOfLetter = g + 1 == glyphs.size() || glyphs[g + 1].letter != glyphs[g].letter;
            advances[g] = glyphs[g].advance + (lastOfLetter ? options.extraKerning : 0);
        }
        paragraphs.push_back(Paragraph{std::move(glyphs), std::move(advances)});
        const Paragraph& paragraph = paragraphs.back();
        for (const Line& line : breakParagraph(text, paragraph.glyphs, paragraph.advances, maxWidth))
            lines.push_back(PlacedLine{&paragraph, line});
        paragraphStart = paragraphEnd + 1;
    }

    const float lineHeight = options.lineHeight > 0 ? options.lineHeight : font.lineHeight();
    float widest = 0;
    for (const PlacedLine& l : lines)
        widest = std::max(widest, l.line.width);
    layout.contentSize.width = options.dimensions.width > 0 ? options.dimensions.width : widest;
    layout.contentSize.height =
        options.dimensions.height > 0 ? options.dimensions.height : lineHeight * float(lines.size());
    // The font's box sits in the middle of each line's slot; lines start at the top.
    const float fontBox = font.ascender() - font.descender();
    const float firstBaseline = layout.contentSize.height - (lineHeight - fontBox) * 0.5f - font.ascender();
    for (size_t i = 0; i < lines.size(); ++i) {
        const PlacedLine& l = lines[i];
        float x = 0;
        if (options.alignment == TextHAlignment::Center)
            x = (layout.contentSize.width - l.line.width) * 0.5f;
        if (options.alignment == TextHAlignment::Right)
            x = layout.contentSize.width - l.line.width;
        const float baseline = firstBaseline - lineHeight * float(i);
        for (size_t g = l.line.begin; g < l.line.end; ++g) {
            const ShapedGlyph& glyph = l.paragraph->glyphs[g];
            layout.glyphs.push_back(
                PlacedGlyph{glyph.glyph, glyph.letter, Vec2(x + glyph.offset.x, baseline + glyph.offset.y)});
            x += l.paragraph->advances[g];
        }
        layout.lineWidths.push_back(l.line.width);
    }
    return layout;
}

} // namespace engine
