// The three game fonts open in FreeType as ordinary fonts and have glyphs for the texts each
// language shows.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFonts = std::string(SELVARINE_TEST_RESOURCES) + "/GameFonts/";

// Code points of a UTF-8 text.
std::u32string codePoints(const std::string& utf8) {
    std::u32string out;
    // The index moves on by a whole character at the foot of the loop. The text must be
    // well-formed UTF-8, since the lead byte alone decides how many bytes are read after it.
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many continuation bytes follow, and the shifted mask keeps only
        // its payload bits: 0x1F, 0x0F or 0x07 for one, two or three. For "简", bytes E7 AE 80,
        // extra is 2 and cp starts as 7; adding 0x2E gives 0x1EE, and adding 0 gives U+7B80.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

const std::string kLatin =
    "Money 1,234,567 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 >> %:!?.+-";
const std::string kSimplified = "简体中文餐厅顾客菜单升级金币设置语言继续";
const std::string kTraditional = "繁體中文餐廳顧客菜單升級金幣設置語言繼續";
const std::string kThai = "ภาษาไทยร้านอาหารลูกค้าเงินตั้งค่าอัปเกรด";

// A font file and the texts it has to be able to show.
struct FontCase {
    const char* file;
    std::vector<std::string> texts;
};

class GameFonts : public ::testing::TestWithParam<FontCase> {
protected:
    void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&library), 0); }
    // Closing the library also frees its faces, so a face left open by a failed ASSERT is released
    // here.
    void TearDown() override { FT_Done_FreeType(library); }
    FT_Library library = nullptr;
};

TEST_P(GameFonts, OpensAndCoversItsLanguages) {
    const FontCase& font = GetParam();
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, (kFonts + font.file).c_str(), 0, &face), 0) << font.file;
    EXPECT_TRUE(FT_IS_SCALABLE(face));
    // A scalable face needs a size before a glyph can be rendered; width 0 means the same as the
    // height, 32 pixels.
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 32), 0);
    for (const std::string& text : font.texts) {
        for (char32_t cp : codePoints(text)) {
            // A space draws nothing, so it is left out of the check.
            if (cp == U' ')
                continue;
            FT_UInt glyph = FT_Get_Char_Index(face, cp);
            EXPECT_NE(glyph, 0u) << font.file << " has no glyph for U+" << std::hex
                                 << static_cast<uint32_t>(cp);
            // Index 0 is the font's missing-glyph shape. It could load and render without error,
            // so rendering is tried only for a real glyph.
            if (glyph) {
                EXPECT_EQ(FT_Load_Glyph(face, glyph, FT_LOAD_RENDER), 0);
            }
        }
    }
    FT_Done_Face(face);
}

INSTANTIATE_TEST_SUITE_P(Languages, GameFonts,
                         ::testing::Values(FontCase{"fonts_cn.ttf", {kSimplified, kTraditional, kLatin}},
                                           FontCase{"Fonts_Sea.ttf", {kLatin, kTraditional, kSimplified}},
                                           FontCase{"Fonts_tha.ttf", {kThai, kLatin}}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             // Test names may not hold a dot, so "fonts_cn.ttf" becomes
                             // "fonts_cn".
                             return name.substr(0, name.find('.'));
                         });

} // namespace
