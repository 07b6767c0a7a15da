#include "engine/scene/TextLayout.h"

#include "engine/scene/WordBreaks.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool isThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

// Scripts written without spaces between words whose lines may break between any two letters
// (Thai also goes without spaces, but breaks only between its words: see WordBreaks.h).
bool isUnspacedLetter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || // CJK radicals, kana, ideographs, CJK punctuation
           (c >= 0xAC00 && c <= 0xD7AF) || // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) || // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF); // CJK extensions
}

// Letters that attach to the one before: combining marks and Thai following vowels.
bool attachesToPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || c == 0x0E30 ||
           c == 0x0E32 || c == 0x0E45 || (c >= 0x0E47 && c <= 0x0E4E) || c == 0x200D;
}

// Punctuation that closes what comes before it, in any language: it never starts a line.
// ASCII, quotes and ellipsis, Thai paiyannoi and mai yamok, CJK and full-width closers.
constexpr char32_t kClosing[] = {
    U',',   U'.',   U'!',   U'?',   U':',   U';',   U')',   U']',   U'}',   U'%',   0x2019, 0x201D, 0x2026,
    0x00BB, 0x0E2F, 0x0E46, 0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019,
    0x301B, 0x30FB, 0x30FC, 0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D};
// Punctuation that opens what comes after it: it never ends a line.
constexpr char32_t kOpening[] = {U'(',   U'[',   U'{',   0x2018, 0x201C, 0x00AB, 0x3008, 0x300A, 0x300C,
                                 0x300E, 0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0xFF08, 0xFF3B, 0xFF5B};

bool isClosingPunctuation(char32_t c) {
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// Letters that belong with the one after: opening punctuation and Thai leading vowels (written
// before their consonant).
bool bindsToNext(char32_t c) {
    return (c >= 0x0E40 && c <= 0x0E44) ||
           std::find(std::begin(kOpening), std::end(kOpening), c) != std::end(kOpening);
}

// Where a line may break before text[i], apart from the words inside a run of Thai.
bool breakBetween(char32_t before, char32_t here) {
    if (isSpace(here) || attachesToPrevious(here) || isClosingPunctuation(here) || bindsToNext(before))
        return false;
    if (isSpace(before))
        return true;
    return isUnspacedLetter(before) || isUnspacedLetter(here);
}

// Letters shaped together at most, so that the shaper's buffers stay small whatever the
// paragraph's length (one long paragraph was several times slower per letter).
constexpr size_t kShapingPiece = 2048;

// Where a piece of text starting at `begin` may end, at or before `limit` when it can: just
// before a line-break opportunity, so that letters that shape together stay together.
size_t pieceEnd(const LineBreaks& breaks, size_t begin, size_t limit, size_t end) {
    if (limit >= end)
        return end;
    for (size_t i = limit; i > begin; --i)
        if (breaks.before(i))
            return i;
    for (size_t i = limit + 1; i < end; ++i)
        if (breaks.before(i))
            return i;
    return end;
}

// Glyphs of text[begin, end) in visual order, shaped piece by piece (left-to-right text).
std::vector<ShapedGlyph> shapeInPieces(Font& font, std::u32string_view text, const LineBreaks& breaks,
                                       size_t begin, size_t end) {
    std::vector<ShapedGlyph> glyphs;
    while (begin < end) {
        const size_t pieceStop = pieceEnd(breaks, begin, begin + kShapingPiece, end);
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
std::vector<Line> breakParagraph(std::u32string_view text, const LineBreaks& breaks,
                                 const std::vector<ShapedGlyph>& glyphs, const std::vector<float>& advances,
                                 float maxWidth) {
    std::vector<Line> lines;
    Line line;
    float x = 0;
    size_t lastBreak = 0; // glyph index where the current line could end; 0 = none yet
    for (size_t g = 0; g < glyphs.size(); ++g) {
        bool newLetter = g == 0 || glyphs[g].letter != glyphs[g - 1].letter;
        if (g > line.begin && newLetter && breaks.before(glyphs[g].letter))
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

LineBreaks::LineBreaks(std::u32string_view text, size_t begin, size_t end)
    : begin_(begin), breakBefore_(end > begin ? end - begin : 0, false) {
    for (size_t i = begin + 1; i < end; ++i)
        breakBefore_[i - begin] = breakBetween(text[i - 1], text[i]);
    // Inside a run of Thai only between its words.
    for (size_t run = begin; run < end;) {
        if (!isThai(text[run])) {
            ++run;
            continue;
        }
        size_t runEnd = run;
        while (runEnd < end && isThai(text[runEnd]))
            ++runEnd;
        for (size_t i = run + 1; i < runEnd; ++i)
            breakBefore_[i - begin] = false;
        for (size_t boundary : thaiWordBoundaries(text.substr(run, runEnd - run)))
            if (boundary > 0 && boundary < runEnd - run) {
                const size_t i = run + boundary;
                breakBefore_[i - begin] = !attachesToPrevious(text[i]) && !isClosingPunctuation(text[i]) &&
                                          !bindsToNext(text[i - 1]);
            }
        run = runEnd;
    }
}

bool LineBreaks::before(size_t i) const {
    return i > begin_ && i - begin_ < breakBefore_.size() && breakBefore_[i - begin_];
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
        const LineBreaks breaks(text, paragraphStart, paragraphEnd);
        std::vector<ShapedGlyph> glyphs = shapeInPieces(font, text, breaks, paragraphStart, paragraphEnd);
        std::vector<float> advances(glyphs.size());
        for (size_t g = 0; g < glyphs.size(); ++g) {
            bool lastOfLetter = g + 1 == glyphs.size() || glyphs[g + 1].letter != glyphs[g].letter;
            advances[g] = glyphs[g].advance + (lastOfLetter ? options.extraKerning : 0);
        }
        paragraphs.push_back(Paragraph{std::move(glyphs), std::move(advances)});
        const Paragraph& paragraph = paragraphs.back();
        for (const Line& line : breakParagraph(text, breaks, paragraph.glyphs, paragraph.advances, maxWidth))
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
