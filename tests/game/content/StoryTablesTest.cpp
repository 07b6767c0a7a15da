// The built story tables, read the way the story scene reads them: every chapter's CSV rows
// through the game's CSVFile, every announced line through the text table in four languages.
// Catches a chapter that would show a stray portrait or an empty chat box, a line count that
// disagrees with the texts, and texts that overflow the chat box or sit in the wrong language.
#include "FontFace.h"
#include "TextCatalogue.h"

#include "data/CSVFile.h"

#include "engine/platform/Dictionary.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kStoryCount = 8;
constexpr int kChapterCount = 10;
constexpr int kMaxLines = 10;
constexpr int kLanguageCount = 4;
constexpr int kCharacterCount = 9; // 0 the hero .. 8
constexpr int kExpressionCount = 4;
constexpr int kOldManStory = 6;
constexpr int kOldMan = 7; // the character shown with the fortune
constexpr int kFortuneCount = 6;
constexpr int kHero = 0;

// The chat box is 970 units wide with 34-point text and room for three lines; a text may take
// two of them, keeping the third as a margin for the widest glyphs of the shipped fonts.
constexpr int kBoxLines = 2;
constexpr int kLatinPerLine = 60;
constexpr int kCjkPerLine = 26;
constexpr int kThaiPerLine = 45;

// The label as the story scene types it: 34 points, broken anywhere once 970 units are full.
constexpr int kChatFontSize = 34;
constexpr int kChatWidth = 970;

// Gifts and charges stay on the scale of a working day's income (docs/balance.md).
constexpr int kMinAmount = 50;
constexpr int kMaxGift = 8000;
constexpr int kMaxCharge = 5000;

enum Ending { None = 0, Gift = 1, Charge = 2, Question = 3 };

struct ChapterLayout {
    int lines = 0;
    int ending = 0;
    int amount = 0;
    std::array<int, kMaxLines> speaker{}, side{}, expression{};
    std::string strayCell; // a per-line cell past the line count, if any
};

struct StoryTables {
    bool csvOpened = false;
    std::array<ChapterLayout, kChapterCount> chapters;
    engine::ValueMap texts;
};

int cellInt(const CSVFile& csv, int row, int col) {
    return std::atoi(csv.getData(row, col));
}

StoryTables loadStory(int story) {
    StoryTables t;
    CSVFile csv;
    t.csvOpened = csv.openFile(("DataCsv/PlotData/Plot_Name_Id_" + std::to_string(story) + ".csv").c_str());
    for (int p = 0; p < kChapterCount; ++p) {
        ChapterLayout& c = t.chapters[p];
        const int row = 5 * p + 1;
        c.lines = cellInt(csv, row, 1);
        c.ending = cellInt(csv, row, 2);
        c.amount = cellInt(csv, row, 3);
        for (int l = 0; l < kMaxLines; ++l) {
            c.speaker[l] = cellInt(csv, row + 1, 4 + l);
            c.side[l] = cellInt(csv, row + 2, 4 + l);
            c.expression[l] = cellInt(csv, row + 3, 4 + l);
        }
        for (int r = row + 1; r <= row + 3 && c.lines >= 0 && c.lines < kMaxLines; ++r)
            if (*csv.getData(r, 4 + c.lines) != '\0')
                c.strayCell = csv.getData(r, 4 + c.lines);
    }
    t.texts = engine::readDictionaryFromFile("GameFonts/Plot_ID_" + std::to_string(story) + ".xml");
    return t;
}

std::string lineKey(int story, int chapter, int line, int lang) {
    return "Plot_Story_" + std::to_string(story) + "_PlanId_" + std::to_string(chapter) + "_Text_" +
           std::to_string(line) + "_Lang_" + std::to_string(lang);
}

// The text under key, or "" when the key is missing or not a string.
std::string textOf(const engine::ValueMap& table, const std::string& key) {
    auto it = table.find(key);
    if (it == table.end() || it->second.getType() != engine::Value::Type::String)
        return {};
    return it->second.asString();
}

// Code points of UTF-8 text; empty when the text is malformed.
std::u32string decode(std::string_view s) {
    content::DecodedText d = content::decodeUtf8(s);
    return d.ok ? d.characters : std::u32string();
}

bool isCjk(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}
bool isThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}
// Thai vowel and tone marks that sit above or below a consonant and take no width.
bool isThaiMark(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

// Characters written one way in Simplified and another in Traditional Chinese.
constexpr std::u32string_view kSimplifiedOnly =
    U"们这说为会个钱饭馆门么吗还没让给买卖东见长话头开关问里饼红节灯队";
constexpr std::u32string_view kTraditionalOnly =
    U"們這說為會個錢飯館門麼嗎還沒讓給買賣東見長話頭開關問裡餅紅節燈隊";

class StoryTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
        for (int s = 0; s < kStoryCount; ++s)
            stories_[s] = loadStory(s);
    }
    static std::array<StoryTables, kStoryCount> stories_;
};
std::array<StoryTables, kStoryCount> StoryTablesTest::stories_;

TEST_F(StoryTablesTest, ChaptersKeepTheSceneBounds) {
    for (int s = 0; s < kStoryCount; ++s) {
        ASSERT_TRUE(stories_[s].csvOpened) << "story " << s;
        for (int p = 0; p < kChapterCount; ++p) {
            const ChapterLayout& c = stories_[s].chapters[p];
            SCOPED_TRACE("story " + std::to_string(s) + " chapter " + std::to_string(p));
            ASSERT_GE(c.lines, 1);
            ASSERT_LE(c.lines, kMaxLines);
            EXPECT_EQ(c.strayCell, "") << "a cell past the line count";
            switch (c.ending) {
            case Gift:
                EXPECT_GE(c.amount, kMinAmount);
                EXPECT_LE(c.amount, kMaxGift);
                break;
            case Charge:
                EXPECT_LE(c.amount, -kMinAmount);
                EXPECT_GE(c.amount, -kMaxCharge);
                break;
            case None:
            case Question:
                EXPECT_EQ(c.amount, 0);
                break;
            default:
                ADD_FAILURE() << "ending kind " << c.ending;
            }
            for (int l = 0; l < c.lines; ++l) {
                EXPECT_GE(c.speaker[l], 0) << "line " << l;
                EXPECT_LT(c.speaker[l], kCharacterCount) << "line " << l;
                EXPECT_GE(c.expression[l], 0) << "line " << l;
                EXPECT_LT(c.expression[l], kExpressionCount) << "line " << l;
            }
        }
    }
}

// The hero speaks from the left plate, visitors from the right. The scene sets up both portraits
// from lines 0 and 1: a chapter opening with a visitor fills the left one from line 1, so line 1
// must be the hero's; a chapter opening with the hero fills the right one from line 1, so line 1
// must be a visitor's.
TEST_F(StoryTablesTest, PortraitsStayOnTheirSides) {
    for (int s = 0; s < kStoryCount; ++s)
        for (int p = 0; p < kChapterCount; ++p) {
            const ChapterLayout& c = stories_[s].chapters[p];
            SCOPED_TRACE("story " + std::to_string(s) + " chapter " + std::to_string(p));
            for (int l = 0; l < c.lines; ++l)
                EXPECT_EQ(c.side[l], c.speaker[l] == kHero ? 0 : 1) << "line " << l;
            // A one-line chapter leaves line 1 empty, which the scene reads as the hero.
            EXPECT_NE(c.speaker[0] == kHero, c.speaker[1] == kHero) << "lines 0 and 1";
        }
}

// Chapter 9 of every story comes back again and again once the main order is played through,
// and story 4 repeats chapter 8 until the lantern festival: none of them may ask for a review.
TEST_F(StoryTablesTest, RepeatingChaptersNeverAskForAReview) {
    for (int s = 0; s < kStoryCount; ++s)
        EXPECT_NE(stories_[s].chapters[9].ending, Question) << "story " << s;
    EXPECT_NE(stories_[4].chapters[8].ending, Question);
}

TEST_F(StoryTablesTest, EveryAnnouncedLineHasItsTextInEveryLanguage) {
    for (int s = 0; s < kStoryCount; ++s) {
        const engine::ValueMap& texts = stories_[s].texts;
        ASSERT_FALSE(texts.empty()) << "Plot_ID_" << s;
        size_t lineKeys = 0;
        for (int p = 0; p < kChapterCount; ++p)
            for (int l = 0; l < stories_[s].chapters[p].lines; ++l)
                for (int lang = 0; lang < kLanguageCount; ++lang) {
                    EXPECT_NE(textOf(texts, lineKey(s, p, l, lang)), "") << lineKey(s, p, l, lang);
                    ++lineKeys;
                }
        // Lines the CSV does not announce would never show: the table and the layout drifted.
        size_t tableLineKeys = 0;
        for (const auto& [key, value] : texts)
            if (key.find("_PlanId_") != std::string::npos)
                ++tableLineKeys;
        EXPECT_EQ(tableLineKeys, lineKeys) << "Plot_ID_" << s;
    }
}

// The name plates come from the main table: every character who speaks, and the old man who
// appears after a paid fortune, needs a name in every language.
TEST_F(StoryTablesTest, EverySpeakerHasANameInTheMainTable) {
    const engine::ValueMap names = engine::readDictionaryFromFile("GameFonts/SelvaGame.xml");
    ASSERT_FALSE(names.empty());
    std::array<bool, kCharacterCount> speaks{};
    speaks[kOldMan] = true;
    for (const StoryTables& story : stories_)
        for (const ChapterLayout& c : story.chapters)
            for (int l = 0; l < c.lines && l < kMaxLines; ++l)
                if (c.speaker[l] >= 0 && c.speaker[l] < kCharacterCount)
                    speaks[c.speaker[l]] = true;
    for (int id = 0; id < kCharacterCount; ++id)
        for (int lang = 0; lang < kLanguageCount && speaks[id]; ++lang) {
            std::string key = "Npc_Name_" + std::to_string(id) + "_Lang_" + std::to_string(lang);
            EXPECT_NE(textOf(names, key), "") << key;
        }
}

TEST_F(StoryTablesTest, OldManHasSixFortunesInEveryLanguage) {
    for (int r = 0; r < kFortuneCount; ++r)
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            std::string key = "Plot_Story_Rand_" + std::to_string(r) + "_Lang_" + std::to_string(lang);
            EXPECT_NE(textOf(stories_[kOldManStory].texts, key), "") << key;
        }
}

// Every dialogue text and fortune: valid UTF-8, in its language's script, short enough for
// the chat box measured per script (Thai marks above and below a letter take no width).
TEST_F(StoryTablesTest, TextsFitTheChatBoxInTheirOwnScript) {
    const int room[kLanguageCount] = {kCjkPerLine * kBoxLines, kCjkPerLine * kBoxLines,
                                      kLatinPerLine * kBoxLines, kThaiPerLine * kBoxLines};
    for (int s = 0; s < kStoryCount; ++s)
        for (const auto& [key, value] : stories_[s].texts) {
            const int lang = key.back() - '0';
            if (lang < 0 || lang >= kLanguageCount) {
                ADD_FAILURE() << key << ": not a language of the game";
                continue;
            }
            const std::u32string text = decode(value.asString());
            ASSERT_FALSE(text.empty()) << key;
            int width = 0, cjk = 0, thai = 0;
            bool wrongChinese = false;
            for (char32_t c : text) {
                width += (lang == 3 && isThaiMark(c)) ? 0 : 1;
                cjk += isCjk(c);
                thai += isThai(c);
                const std::u32string_view foreign = lang == 0 ? kTraditionalOnly : kSimplifiedOnly;
                wrongChinese |= lang <= 1 && foreign.find(c) != std::u32string_view::npos;
            }
            EXPECT_LE(width, room[lang]) << key;
            EXPECT_EQ(thai > 0, lang == 3) << key;
            EXPECT_EQ(cjk > 0, lang <= 1) << key;
            EXPECT_FALSE(wrongChinese) << key << ": a character of the other Chinese script";
        }
}

// The same texts in the font each language is drawn with: every character has a glyph, and the
// measured text takes the same two lines at most.
TEST_F(StoryTablesTest, TextsFitTheChatBoxInTheirFont) {
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const content::FontFace font(content::fontFileForLanguage(lang));
        ASSERT_TRUE(font.isOpen()) << content::fontFileForLanguage(lang);
        const std::string suffix = "_Lang_" + std::to_string(lang);
        for (int s = 0; s < kStoryCount; ++s)
            for (const auto& [key, value] : stories_[s].texts) {
                if (!key.ends_with(suffix))
                    continue;
                const std::u32string text = decode(value.asString());
                for (char32_t c : text)
                    EXPECT_TRUE(font.hasGlyph(c)) << key << ": no glyph for U+" << std::hex << uint32_t(c);
                const int width = font.advanceWidth(text, kChatFontSize);
                const int lines = (width + kChatWidth - 1) / kChatWidth;
                EXPECT_LE(lines, kBoxLines) << key << " is " << width << " units wide";
            }
    }
}

} // namespace
