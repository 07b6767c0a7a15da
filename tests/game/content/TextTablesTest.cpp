// The built text tables against what the screens look up: every key present and non-empty in
// all four languages, number texts that take exactly what their callers pass, and every
// character drawable by the font of its language.
#include "FontFace.h"
#include "TextCatalogue.h"

#include "engine/platform/Dictionary.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace content;

namespace {

// One printf conversion found in a text ("%%" is a literal and not counted).
struct Conversion {
    char kind = 0; // the conversion letter
    bool lengthModifier = false;
    bool starWidth = false; // '*' width or precision would take an extra argument
};

// Every conversion of a printf format, with a flag for a '%' that ends the text.
struct ParsedFormat {
    std::vector<Conversion> conversions;
    bool dangling = false;
};

ParsedFormat parseFormat(const std::string& text) {
    ParsedFormat parsed;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        size_t j = i + 1;
        if (j < text.size() && text[j] == '%') {
            i = j;
            continue;
        }
        Conversion conversion;
        auto skip = [&](const char* set) {
            while (j < text.size() && std::string_view(set).find(text[j]) != std::string_view::npos) {
                if (text[j] == '*')
                    conversion.starWidth = true;
                ++j;
            }
        };
        skip("-+ #0");
        skip("0123456789*");
        if (j < text.size() && text[j] == '.') {
            ++j;
            skip("0123456789*");
        }
        const size_t beforeLength = j;
        skip("hlLqjzt");
        conversion.lengthModifier = j != beforeLength;
        if (j >= text.size()) {
            parsed.dangling = true;
            return parsed;
        }
        conversion.kind = text[j];
        parsed.conversions.push_back(conversion);
        i = j;
    }
    return parsed;
}

bool takesOneInt(const ParsedFormat& parsed) {
    if (parsed.dangling || parsed.conversions.size() != 1)
        return false;
    const Conversion& c = parsed.conversions[0];
    return !c.lengthModifier && !c.starWidth && (c.kind == 'd' || c.kind == 'i');
}

bool takesOneDouble(const ParsedFormat& parsed) {
    if (parsed.dangling || parsed.conversions.size() != 1)
        return false;
    const Conversion& c = parsed.conversions[0];
    return !c.lengthModifier && !c.starWidth &&
           std::string_view("fFeEgG").find(c.kind) != std::string_view::npos;
}

// The text as the player sees it: number texts filled with a typical value of their caller.
// A format that does not take that value is left as it is (the format check reports it).
std::string shownText(const TextUse& use, const std::string& value) {
    char buffer[512];
    const ParsedFormat parsed = parseFormat(value);
    if (use.filled == Filled::OneInt && takesOneInt(parsed)) {
        std::snprintf(buffer, sizeof buffer, value.c_str(), 1234);
        return buffer;
    }
    if (use.filled == Filled::OneFloat && takesOneDouble(parsed)) {
        std::snprintf(buffer, sizeof buffer, value.c_str(), 4.25);
        return buffer;
    }
    return value;
}

class TextTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
        for (const char* table : {"SelvaGame", "LoadingHintText"})
            tables_[table] = engine::readDictionaryFromFile(std::string("GameFonts/") + table + ".xml");
        for (int lang = 0; lang < kLanguageCount; ++lang)
            fonts_[lang] = std::make_unique<FontFace>(fontFileForLanguage(lang));
    }
    static void TearDownTestSuite() {
        tables_.clear();
        for (auto& font : fonts_)
            font.reset();
    }

    // The stored text, or nullptr when the key is missing.
    static const engine::Value* find(const TextUse& use) {
        const engine::ValueMap& table = tables_[use.table];
        auto it = table.find(use.key);
        return it == table.end() ? nullptr : &it->second;
    }

    static std::map<std::string, engine::ValueMap> tables_;
    static std::unique_ptr<FontFace> fonts_[kLanguageCount];
};

std::map<std::string, engine::ValueMap> TextTables::tables_;
std::unique_ptr<FontFace> TextTables::fonts_[kLanguageCount];

TEST_F(TextTables, EveryLookedUpKeyHasAStringInItsTable) {
    for (const TextUse& use : textUses()) {
        const engine::Value* value = find(use);
        ASSERT_NE(value, nullptr) << use.table << ": " << use.key;
        EXPECT_EQ(value->getType(), engine::Value::Type::String) << use.key;
        EXPECT_FALSE(value->asString().empty()) << use.key;
    }
}

TEST_F(TextTables, NumberTextsTakeExactlyWhatTheirCallersPass) {
    for (const TextUse& use : textUses()) {
        const engine::Value* value = find(use);
        if (value == nullptr)
            continue; // reported by the presence check
        const ParsedFormat parsed = parseFormat(value->asString());
        switch (use.filled) {
        case Filled::OneInt:
            EXPECT_TRUE(takesOneInt(parsed)) << use.key << " = " << value->asString();
            break;
        case Filled::OneFloat:
            EXPECT_TRUE(takesOneDouble(parsed)) << use.key << " = " << value->asString();
            break;
        case Filled::Nothing:
            // Shown as it is: a conversion here would print literally.
            EXPECT_TRUE(parsed.conversions.empty() && !parsed.dangling)
                << use.key << " = " << value->asString();
            break;
        }
    }
}

TEST_F(TextTables, FilledNumberTextsShowTheNumber) {
    for (const TextUse& use : textUses()) {
        const engine::Value* value = find(use);
        if (value == nullptr || use.filled == Filled::Nothing)
            continue;
        const std::string shown = shownText(use, value->asString());
        const char* expected = use.filled == Filled::OneInt ? "1234" : "4.";
        EXPECT_NE(shown.find(expected), std::string::npos) << use.key << " -> " << shown;
    }
}

TEST_F(TextTables, EveryCharacterHasAGlyphInTheFontOfItsLanguage) {
    for (int lang = 0; lang < kLanguageCount; ++lang)
        ASSERT_TRUE(fonts_[lang]->isOpen()) << fontFileForLanguage(lang);
    for (const TextUse& use : textUses()) {
        const engine::Value* value = find(use);
        if (value == nullptr)
            continue;
        const DecodedText decoded = decodeUtf8(shownText(use, value->asString()));
        ASSERT_TRUE(decoded.ok) << use.key << " is not valid UTF-8";
        for (int lang : use.fontLanguages)
            for (char32_t c : decoded.characters)
                EXPECT_TRUE(fonts_[lang]->hasGlyph(c))
                    << use.key << ": U+" << std::hex << static_cast<unsigned>(c) << " missing in "
                    << fontNameForLanguage(lang) << " (" << fontFileForLanguage(lang) << ")";
    }
}

} // namespace
