/*
 * Follows text from raw UTF-8 bytes to placed glyphs: decoding, shaping by a Font, glyph pictures
 * in an atlas, then line breaking and alignment by layoutText. Expected widths are mostly taken
 * from the same shaping through advanceOf, so the layout checks do not depend on exact font
 * metrics. Fonts are loaded from absolute system paths, so these must be installed.
 * PlacedGlyph::letter indexes the UTF-32 text, and pen.y falls from one line to the next; the
 * helpers rebuild lines from these two values.
 */
#include "engine/scene/Font.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Utf8.h"
#include "engine/scene/TextLayout.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace engine;

namespace {
const std::string kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kChinese = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const std::string kThai = "/usr/share/fonts/truetype/tlwg/Garuda.ttf";

// Atlas pages are autoreleased like every texture; the pool is drained once at the end.
class DrainPool : public ::testing::Environment {
public:
    void TearDown() override { AutoreleasePool::instance().drain(); }
};
// Registered while globals are initialised, so it is in place before the tests run. GoogleTest
// takes ownership of the environment and deletes it; the pointer exists only to make the call
// happen.
[[maybe_unused]] auto* const drainPool = ::testing::AddGlobalTestEnvironment(new DrainPool);

// Shapes the text in one run, so kerning between its letters is part of the sum. Adding up letters
// measured one by one can give another width.
float advanceOf(Font& font, const std::u32string& text) {
    float sum = 0;
    for (const ShapedGlyph& g : font.shape(text, 0, text.size()))
        sum += g.advance;
    return sum;
}
} // namespace

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // One sequence of each length: one byte for a, two for 0xE9, three for 0x4F60, four for
    // 0x1F600. For example C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    EXPECT_EQ(utf8ToUtf32("a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80"),
              (std::u32string{U'a', 0xE9, 0x4F60, 0x1F600}));
    // The literal is split because a hex escape takes every hex digit after it: "\xFFb" would be
    // read as one escape, b being a digit.
    EXPECT_EQ(utf8ToUtf32("a\xFF"
                          "b"),
              (std::u32string{U'a', 0xFFFD, U'b'}));
    // Replacement goes byte by byte: the two bytes left of a three-byte sequence become two
    // U+FFFD, not one.
    EXPECT_EQ(utf8ToUtf32("\xE4\xBD"), (std::u32string{0xFFFD, 0xFFFD})) << "cut off at the end";
    // C0 AF would decode to 0x2F, which fits in a single byte, so the longer form is refused.
    EXPECT_EQ(utf8ToUtf32("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD})) << "overlong";
    EXPECT_EQ(utf32ToUtf8(utf8ToUtf32("x\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88")),
              "x\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88");
}

TEST(Font, MissingFontIsNullAndLogged) {
    // The capture has to exist before the lookup, or the message would be missed.
    LogCapture log;
    EXPECT_EQ(Font::get("GameFonts/NoSuchFont.ttf", 20), nullptr);
    EXPECT_TRUE(log.contains("GameFonts/NoSuchFont.ttf"));
    // The file is the one the other tests use, so here it is the size of zero that gives null.
    EXPECT_EQ(Font::get(kLatin, 0), nullptr);
}

TEST(Font, LatinShapingAppliesKerningAndMapsGlyphsToLetters) {
    Font* font = Font::get(kLatin, 32);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(Font::get(kLatin, 32), font) << "one font per file and size";
    std::vector<ShapedGlyph> glyphs = font->shape(U"Hello", 0, 5);
    ASSERT_EQ(glyphs.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i) {
        // Glyph 0 is the font's "missing character" glyph, so anything else means that the font
        // covers the letter.
        EXPECT_NE(glyphs[i].glyph, 0u);
        EXPECT_EQ(glyphs[i].letter, i);
    }
    // A and V lean into each other: shaped together they are kerned closer than the sum of the two
    // shaped alone.
    EXPECT_LT(advanceOf(*font, U"AV"), advanceOf(*font, U"A") + advanceOf(*font, U"V"));
    EXPECT_GT(font->ascender(), 0);
    EXPECT_LT(font->descender(), 0);
}

TEST(Font, ChineseIdeographsAreFullWidth) {
    Font* font = Font::get(kChinese, 40);
    ASSERT_NE(font, nullptr);
    std::vector<ShapedGlyph> glyphs = font->shape(U"你好", 0, 2);
    ASSERT_EQ(glyphs.size(), 2u);
    for (const ShapedGlyph& g : glyphs) {
        EXPECT_NE(g.glyph, 0u);
        // An ideograph fills a whole em, so its advance equals the font size.
        EXPECT_FLOAT_EQ(g.advance, 40);
    }
}

// Thai marks stack on their consonant without taking room; sara am splits into nikhahit and
// sara aa, the nikhahit going before the tone mark.
TEST(Font, ThaiMarksAreShapedOntoTheirConsonant) {
    Font* font = Font::get(kThai, 40);
    ASSERT_NE(font, nullptr);
    std::u32string thi = U"\u0E17\u0E35\u0E48"; // thi with sara ii and mai ek
    std::vector<ShapedGlyph> glyphs = font->shape(thi, 0, thi.size());
    ASSERT_EQ(glyphs.size(), 3u);
    for (const ShapedGlyph& g : glyphs)
        EXPECT_NE(g.glyph, 0u);
    EXPECT_GT(glyphs[0].advance, 0);
    // Both marks have zero advance, so three letters measure the same as the consonant alone.
    EXPECT_FLOAT_EQ(advanceOf(*font, thi), advanceOf(*font, U"\u0E17"));
    EXPECT_EQ(glyphs[2].letter, 2u) << "each mark keeps its own letter";

    std::u32string nam = U"\u0E19\u0E49\u0E33"; // water: no, mai tho, sara am
    std::vector<ShapedGlyph> water = font->shape(nam, 0, nam.size());
    // Three letters give four glyphs because sara am becomes two, so a glyph's index cannot stand
    // in for a letter's index; ShapedGlyph::letter has to be used.
    EXPECT_EQ(water.size(), 4u);
    EXPECT_GT(water.back().advance, 0) << "sara aa takes room after the consonant";
}

TEST(Font, GlyphPicturesGoToAnAtlasAndOutlinesAreWider) {
    Font* font = Font::get(kLatin, 30);
    std::vector<ShapedGlyph> glyphs = font->shape(U"H ", 0, 2);
    const GlyphImage plain = font->glyphImage(glyphs[0].glyph, 0);
    const GlyphImage outlined = font->glyphImage(glyphs[0].glyph, 3);
    ASSERT_NE(plain.atlas, nullptr);
    EXPECT_EQ(plain.atlas, outlined.atlas);
    EXPECT_GT(plain.width, 10);
    // An outline of 3 adds 3 pixels on both sides, so the picture is 6 wider and starts 3 further
    // left. The tolerances leave room for rounding to whole pixels.
    EXPECT_NEAR(outlined.width, plain.width + 6, 1.5);
    EXPECT_NEAR(outlined.left, plain.left - 3, 1);
    EXPECT_EQ(font->glyphImage(glyphs[1].glyph, 0).atlas, nullptr) << "a space has no picture";
    // Some coverage landed in the atlas where the glyph is.
    const Texture* atlas = plain.atlas;
    // Texture coordinates are fractions of the atlas, so multiplying by its size gives the glyph's
    // first pixel: 0.25 of a 512-wide atlas is column 128.
    int x0 = int(plain.texCoords.minX() * atlas->width()), y0 = int(plain.texCoords.minY() * atlas->height());
    int covered = 0;
    // Pixels are four bytes each, in rows of the atlas's width, not the glyph's; offset 3 is
    // alpha. Only pixels more than half covered count, which leaves out the faint rim.
    for (int y = 0; y < int(plain.height); ++y)
        for (int x = 0; x < int(plain.width); ++x)
            covered += atlas->pixels()[((y0 + y) * atlas->width() + x0 + x) * 4 + 3] > 128;
    EXPECT_GT(covered, 40);
}

TEST(TextLayout, BreaksAtSpacesOrBetweenLettersOfUnspacedScripts) {
    Font* latin = Font::get(kLatin, 20);
    float aaa = advanceOf(*latin, U"aaa");
    TextLayoutOptions options;
    // Wide enough for one word and a little, but not for two, so the only break is at the space.
    options.maxLineWidth = aaa + 5;
    TextLayout layout = layoutText(*latin, U"aaa bbb", options);
    ASSERT_EQ(layout.lineWidths.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lineWidths[0], aaa) << "the space at the break does not count";
    EXPECT_FLOAT_EQ(layout.contentSize.height, 2 * latin->lineHeight());

    Font* chinese = Font::get(kChinese, 20);
    // Each character is 20 wide: two take 40, a third would need 60 and does not fit in 50. Five
    // characters therefore fall into lines of 40, 40 and 20.
    options.maxLineWidth = 50;
    layout = layoutText(*chinese, U"你好世界啊", options);
    EXPECT_EQ(layout.lineWidths, (std::vector<float>{40, 40, 20}));

    Font* thai = Font::get(kThai, 20);
    std::u32string text =
        U"\u0E19\u0E49\u0E33\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48"; // three syllables, no spaces
    // The first three letters are the first syllable, so its width forces a break soon after it.
    // The extra pixel keeps rounding from pushing the syllable itself over the limit.
    options.maxLineWidth = advanceOf(*thai, text.substr(0, 3)) + 1;
    layout = layoutText(*thai, text, options);
    EXPECT_GE(layout.lineWidths.size(), 2u);
    // No line starts with a mark: every line's first glyph is a consonant of the text.
    float previousY = 1e9f;
    // The pen height drops at each new line, so a glyph more than a pixel lower than the last
    // line's start opens another. Starting from 1e9 makes the very first glyph count as a line
    // start too.
    for (const PlacedGlyph& g : layout.glyphs)
        if (g.pen.y < previousY - 1) {
            previousY = g.pen.y;
            char32_t c = text[g.letter];
            EXPECT_TRUE(c == 0x0E19 || c == 0x0E17) << std::hex << uint32_t(c);
        }
}

// The text of each line as laid out, spaces at its ends left out.
std::vector<std::u32string> linesOf(const TextLayout& layout, const std::u32string& text) {
    std::vector<std::u32string> lines;
    float y = 1e9f;
    size_t first = 0, last = 0;
    // Both first and last are included in the slice, hence the + 1. Cutting from the text rather
    // than collecting glyphs gives a letter once even when it was shaped into two glyphs.
    auto flush = [&] {
        std::u32string line = text.substr(first, last - first + 1);
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        while (!line.empty() && line.front() == U' ')
            line.erase(0, 1);
        lines.push_back(line);
    };
    for (const PlacedGlyph& g : layout.glyphs) {
        // A height of 1e9 means that no line is open yet, so there is nothing to flush before the
        // first glyph.
        if (g.pen.y < y - 1) {
            if (y < 1e9f)
                flush();
            y = g.pen.y;
            first = last = g.letter;
        }
        // Takes the lowest and highest letter rather than the first and last glyph, so the result
        // does not rely on glyphs coming in letter order.
        first = std::min<size_t>(first, g.letter);
        last = std::max<size_t>(last, g.letter);
    }
    // The last line has no following glyph to close it. An empty layout leaves y untouched and
    // gives no lines.
    if (y < 1e9f)
        flush();
    return lines;
}

// Thai breaks between its words (a dictionary knows them), never inside one; Chinese between any
// two characters; no line starts with closing punctuation in any script.
TEST(TextLayout, ThaiBreaksBetweenWordsAndNoLineStartsWithClosingPunctuation) {
    struct Case {
        const char* font;
        std::u32string text;
        std::u32string fits; // the width is this part's advance and a little
        std::vector<std::u32string> lines;
    };
    // The limit often falls inside a word or just before punctuation. With room for 你好 only,
    // "你好，世界" cannot put the comma at the start of line two, so 好 moves down with it: 你, 好，, 世界.
    // In "one (two) three!" the room ends before the closing bracket, so the whole "(two)" moves
    // down.
    const Case cases[] = {
        // "one two-three": the words two and three (สอง สาม) are written together.
        {"thai", U"หนึ่ง สองสาม", U"หนึ่ง สอง", {U"หนึ่ง สอง", U"สาม"}},
        {"thai", U"หนึ่ง สองสาม", U"หนึ่ง สองสา", {U"หนึ่ง สอง", U"สาม"}},
        {"thai", U"หนึ่ง สองสาม", U"หนึ่ง ส", {U"หนึ่ง", U"สอง", U"สาม"}},
        {"thai", U"น้ำที่นี่", U"น้ำที่", {U"น้ำที่", U"นี่"}},
        {"thai", U"ดีมากๆ ครับ", U"ดีมาก", {U"ดี", U"มากๆ", U"ครับ"}},
        {"chinese", U"你好世界啊", U"你好", {U"你好", U"世界", U"啊"}},
        {"chinese", U"你好，世界", U"你好", {U"你", U"好，", U"世界"}},
        {"chinese", U"你好,世界。", U"你好", {U"你", U"好,", U"世", U"界。"}},
        {"latin", U"one (two) three!", U"one (two", {U"one", U"(two)", U"three!"}},
    };
    for (const Case& c : cases) {
        const std::string name = c.font;
        Font* font = Font::get(name == "thai" ? kThai : name == "chinese" ? kChinese : kLatin, 20);
        ASSERT_NE(font, nullptr);
        TextLayoutOptions options;
        options.maxLineWidth = advanceOf(*font, c.fits) + 1;
        const std::vector<std::u32string> lines = linesOf(layoutText(*font, c.text, options), c.text);
        SCOPED_TRACE(utf32ToUtf8(c.text) + " in the width of " + utf32ToUtf8(c.fits));
        // Joins the lines as UTF-8 in brackets, so that a failure shows where the breaks fell.
        std::string got;
        for (const std::u32string& line : lines)
            got.append("[").append(utf32ToUtf8(line)).append("]");
        EXPECT_EQ(lines, c.lines) << got;
    }
}

TEST(TextLayout, NewlinesLineHeightKerningAndAlignment) {
    Font* font = Font::get(kLatin, 20);
    TextLayoutOptions options;
    options.lineHeight = 30;
    options.extraKerning = 2;
    options.alignment = TextHAlignment::Right;
    TextLayout layout = layoutText(*font, U"ab\nabcd", options);
    ASSERT_EQ(layout.lineWidths.size(), 2u);
    EXPECT_FLOAT_EQ(layout.contentSize.height, 60);
    // The extra 2 is added after every letter, the last one included: four letters make 8, not 6.
    EXPECT_FLOAT_EQ(layout.lineWidths[1], advanceOf(*font, U"abcd") + 4 * 2);
    EXPECT_FLOAT_EQ(layout.contentSize.width, layout.lineWidths[1]);
    // Right alignment: the short line starts where it ends flush with the long one.
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, layout.lineWidths[1] - layout.lineWidths[0]);
    // The newline has no glyph of its own, so glyph 2 is the first of the second line, one line
    // height of 30 lower. Its letter is still 3, after a, b and the newline.
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.y - layout.glyphs[2].pen.y, 30);
    EXPECT_EQ(layout.glyphs[2].letter, 3u) << "letters count the newline";

    options.alignment = TextHAlignment::Center;
    options.dimensions = Size(200, 100);
    layout = layoutText(*font, U"ab", options);
    EXPECT_EQ(layout.contentSize, Size(200, 100));
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, (200 - layout.lineWidths[0]) / 2);
}
