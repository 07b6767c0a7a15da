/*
 * Checks the way from a key format and ids to a finished text: the key is built, looked up in an
 * XML table under GameFonts, and its placeholders are filled with numbers only if they suit them.
 * It also covers thousands separators and the choices that depend on the language. The fixture
 * tests read tables from a temporary folder, while the plain tests need no files, though one
 * changes the global language and has to put it back.
 */
#include "ui/TextTables.h"
#include "data/GameRecords.h"
#include "data/PublicDataBase.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"
#include "ui/Language.h"
#include "ui/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

class TextTablesTest : public FreshProcessTest {
protected:
    void SetUp() override {
        // The temporary folder becomes the only search path, so lookups see the tables written
        // here and not the game's own.
        engine::FileUtils::getInstance().setSearchPaths({resources_.path().string()});
        resources_.write("GameFonts/SelvaGame.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>Npc_Name_7_Lang_3</key><string>ลุงเฒ่า</string>
  <key>Decorate_Info_Lang_2</key><string>Day length +%d s</string>
  <key>Kitchen_Time_Info_Lang_2</key><string>Cooks in %.1f s</string>
  <key>Hostile_Lang_2</key><string>%s%n%d</string>
  <key>Two_Lang_2</key><string>%d of %d</string>
</dict></plist>)");
    }
    testing_support::TempDir resources_;
    // Captures the log for the whole test, so a refused or missing text can be checked after the
    // call.
    engine::LogCapture log_;
};

TEST_F(TextTablesTest, KeysFollowTheIdShapes) {
    // Ids must be given from the first on without gaps: none, one, two or three. LanguageKey then
    // puts the language, here 3, in the last placeholder, while PlainKey leaves that %d standing.
    // A gap, such as -1, 4 or 1, -1, 2, gives "null" from both.
    struct Case {
        const char* format;
        int id1, id2, id3;
        const char* withLanguage;
        const char* plain;
    } cases[] = {
        {"Pause_Name_Lang_%d", -1, -1, -1, "Pause_Name_Lang_3", "Pause_Name_Lang_%d"},
        {"Npc_Name_%d_Lang_%d", 7, -1, -1, "Npc_Name_7_Lang_3", "Npc_Name_7_Lang_%d"},
        {"Plot_Story_%d_PlanId_%d_Text_%d_Lang_%d", 2, 5, 1, "Plot_Story_2_PlanId_5_Text_1_Lang_3",
         "Plot_Story_2_PlanId_5_Text_1_Lang_%d"},
        {"A_%d_B_%d_Lang_%d", 1, 2, -1, "A_1_B_2_Lang_3", "A_1_B_2_Lang_%d"},
        {"Npc_Name_%d_Lang_%d", -1, 4, -1, "null", "null"},
        {"Npc_Name_%d_Lang_%d", 1, -1, 2, "null", "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextTables::LanguageKey(c.format, c.id1, c.id2, c.id3, 3), c.withLanguage) << c.format;
        EXPECT_EQ(TextTables::PlainKey(c.format, c.id1, c.id2, c.id3), c.plain) << c.format;
    }
}

TEST_F(TextTablesTest, LookupReadsTheTableAfreshAndMissingKeysAreEmpty) {
    EXPECT_EQ(TextTables::Lookup("SelvaGame", "Npc_Name_7_Lang_3"), "ลุงเฒ่า");
    EXPECT_EQ(TextTables::Lookup("SelvaGame", "Npc_Name_8_Lang_3"), "");
    EXPECT_TRUE(log_.contains("Npc_Name_8_Lang_3"));
    EXPECT_EQ(TextTables::Lookup("NoSuchTable", "Any"), "");

    // Rewriting the file between two lookups shows that no parsed table is kept: the same key must
    // now give the new text.
    resources_.write(
        "GameFonts/SelvaGame.xml",
        "<plist version=\"1.0\"><dict><key>Npc_Name_7_Lang_3</key><string>new</string></dict></plist>");
    EXPECT_EQ(TextTables::Lookup("SelvaGame", "Npc_Name_7_Lang_3"), "new");
}

TEST_F(TextTablesTest, NumberTextsFillOnlyWhatTheirCallersGive) {
    EXPECT_EQ(TextTables::LookupNumbers("SelvaGame", "Decorate_Info_Lang_2", 100, -1), "Day length +100 s");
    // Both numbers are used here; the same text with -1 as the second is refused at the end of
    // this test, since one number cannot fill two placeholders.
    EXPECT_EQ(TextTables::LookupNumbers("SelvaGame", "Two_Lang_2", 3, 5), "3 of 5");
    EXPECT_EQ(TextTables::LookupNumbers("SelvaGame", "Kitchen_Time_Info_Lang_2", 2.5, -1.0),
              "Cooks in 2.5 s");

    // A hostile table value is shown as it stands and logged, never handed to printf.
    EXPECT_EQ(TextTables::LookupNumbers("SelvaGame", "Hostile_Lang_2", 1, -1), "%s%n%d");
    EXPECT_TRUE(log_.contains("Hostile_Lang_2"));
    // Two placeholders but one number.
    EXPECT_EQ(TextTables::LookupNumbers("SelvaGame", "Two_Lang_2", 3, -1), "%d of %d");
}

TEST(NumberText, ConversionsAreCheckedAgainstTheNumbers) {
    const int one[] = {42};
    const double real[] = {1.25};
    struct Case {
        const char* text;
        // Chooses which array is offered: the single int 42 or the single double 1.25.
        bool ints;
        // A width such as %5d is honoured, padding 42 to five characters, but %999d is refused.
        // Text without a conversion passes although a number is offered, so 100%% becomes 100%.
        // The type must match exactly: %ld and %f are refused for an int and %d for a double. 1.25
        // is exact in binary, so %.1f meets a tie and rounds to the even digit, 1.2.
        const char* expected; // null: refused
    } cases[] = {
        {"%d coins", true, "42 coins"}, {"%5d|%%", true, "   42|%"},   {"%-4i.", true, "42  ."},
        {"100%%", true, "100%"},        {"%s", true, nullptr},         {"%n", true, nullptr},
        {"%ld", true, nullptr},         {"%f", true, nullptr},         {"%d %d", true, nullptr},
        {"%999d", true, nullptr},       {"%.1f s", false, "1.2 s"},    {"%g", false, "1.25"},
        {"%d", false, nullptr},         {"trailing %", true, nullptr},
    };
    for (const Case& c : cases) {
        auto filled = c.ints ? FillNumberText(c.text, one) : FillNumberText(c.text, real);
        if (c.expected) {
            ASSERT_TRUE(filled.has_value()) << c.text;
            EXPECT_EQ(*filled, c.expected);
        } else {
            EXPECT_FALSE(filled.has_value()) << c.text;
        }
    }
}

TEST(Language, ThousandsFormat) {
    // Separators start at 1,000 and go up to the largest int. Negative numbers come back without
    // any, so -123456 stays as it is.
    struct Case {
        int n;
        const char* text;
    } cases[] = {
        {999, "999"}, {1000, "1,000"},      {1000000, "1,000,000"}, {2147483647, "2,147,483,647"}, {0, "0"},
        {-5, "-5"},   {-123456, "-123456"}, {1000001, "1,000,001"}, {999999, "999,999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameControl::GetThousandParseNum(c.n), c.text) << c.n;
}

TEST(Language, ChoicesByLanguageAndFonts) {
    // This test has no fresh-process fixture, and the loop leaves the global language at 3, so the
    // records are reset both before and after.
    ResetGameRecords();
    // Languages 0 and 1 share the first value, 2 takes the second and 3 the third. Both arrays
    // hold four entries, so a higher kLanguageCount needs more of them here.
    const int expectedScale[] = {40, 40, 28, 26};
    const int expectedAdaptive[] = {44, 44, 40, 40};
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        PublicDataBase.LanguageId = lang;
        EXPECT_EQ(GameControl::SetScaleLanguage(40, 28, 26), expectedScale[lang]);
        EXPECT_EQ(LanguageAdaptiveClass::GetLangTextFontsScale(44, 40, 46, 40), expectedAdaptive[lang]);
    }
    EXPECT_EQ(GameControl::GetLangFontsName(0), "fonts_cn");
    EXPECT_EQ(GameControl::GetLangFontsName(1), "Fonts_Sea");
    EXPECT_EQ(GameControl::GetLangFontsName(3), "Fonts_tha");
    // Ids on either side of 0 to 3 fall back to the common font.
    EXPECT_EQ(GameControl::GetLangFontsName(-1), "Fonts_Sea");
    EXPECT_EQ(GameControl::GetLangFontsName(4), "Fonts_Sea");
    EXPECT_EQ(FontPathForName("Fonts_Sea"), "GameFonts/Fonts_Sea.ttf");
    ResetGameRecords();
}

TEST(Language, FirstLanguageFromTheDevice) {
    EXPECT_EQ(LanguageIdFromDevice(engine::LanguageType::Thai, "th"), 3);
    // Chinese starts as language 1, not 0. Japanese, which has no language of its own here, gets
    // 2, the same as English.
    EXPECT_EQ(LanguageIdFromDevice(engine::LanguageType::Chinese, "zh"), 1);
    EXPECT_EQ(LanguageIdFromDevice(engine::LanguageType::Japanese, "ja"), 2);
    EXPECT_EQ(LanguageIdFromDevice(engine::LanguageType::English, "en"), 2);
}

} // namespace
