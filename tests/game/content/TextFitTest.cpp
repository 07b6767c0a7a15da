// Button and title texts measured in the font and size they are drawn with, against the room
// their pictures leave: a green button face holds about 230 units of text at its centre, the
// video buttons keep the left part for the film icon.
#include "FontFace.h"
#include "TextCatalogue.h"

#include "engine/platform/Dictionary.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace content;

namespace {

constexpr int kButtonTextRoom = 230;     // 46-point text on a 264-wide button face
constexpr int kIconButtonTextRoom = 130; // text right of the film icon on a video button
constexpr int kTitleRoom = 320;          // 42-point title on a window's name plank
constexpr int kDayTitleRoom = 1100;      // 100-point day titles across the floor
constexpr int kScreenHintRoom = 1100;    // floating hints across the middle of the screen
constexpr int kLoadingStripRoom = 800;   // the hint strip of the loading screen

struct Place {
    const char* key;           // key format; the language fills the one slot
    int sizes[kLanguageCount]; // font size by language, as the screen picks it
    int room;                  // widest the text may be
    int sampleNumber;          // filled into number texts (-1: a plain text)
    const char* table = "SelvaGame";
};

const Place kPlaces[] = {
    {"Info_PlayGame_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"Next_Text_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"Break_Text_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"ExitGame_Lang_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"Pause_Repeat_Lang_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"Pause_Home_Lang_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"Pause_Next_Lang_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"NoTrue_Lang_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"Text_Ok_Lang_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"Text_NoOk_Lang_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"LevelMax_Text_Lang_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"Language_Text_%d", {46, 46, 46, 46}, kButtonTextRoom, -1},
    {"DoubleMoney_Lang_%d", {46, 46, 35, 40}, kIconButtonTextRoom, -1},
    {"Free_Lang_%d", {46, 46, 46, 46}, kIconButtonTextRoom, -1},
    {"Setting_Name_Lang_%d", {42, 42, 42, 42}, kTitleRoom, -1},
    {"Pause_Name_Lang_%d", {42, 42, 42, 42}, kTitleRoom, -1},
    {"Shop_Name_Lang_%d", {42, 42, 42, 42}, kTitleRoom, -1},
    {"Close_Name_Lang_%d", {42, 42, 42, 42}, kTitleRoom, -1},
    {"GameTime_Day_Lang_%d", {100, 100, 100, 100}, kDayTitleRoom, 165},
    {"GameEnd_Day_Lang_%d", {100, 100, 100, 100}, kDayTitleRoom, -1},
    {"Pay_WaitHint_Language_%d", {60, 60, 60, 60}, kScreenHintRoom, -1},
    {"Pay_Ads_UpperLimit_Language_%d", {40, 40, 40, 40}, kScreenHintRoom, -1},
    {"Ads_WaitFail_Info_Language_%d", {46, 46, 46, 46}, kScreenHintRoom, 10},
    {"HintText_Id_0_Language_%d", {20, 20, 20, 20}, kLoadingStripRoom, -1, "LoadingHintText"},
    {"HintText_Id_1_Language_%d", {20, 20, 20, 20}, kLoadingStripRoom, -1, "LoadingHintText"},
};

TEST(TextFit, ButtonAndTitleTextsFitTheirPlaces) {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    std::map<std::string, engine::ValueMap> tables;
    for (const char* name : {"SelvaGame", "LoadingHintText"}) {
        tables[name] = engine::readDictionaryFromFile(std::string("GameFonts/") + name + ".xml");
        ASSERT_FALSE(tables[name].empty()) << name;
    }
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const FontFace font(fontFileForLanguage(lang));
        ASSERT_TRUE(font.isOpen()) << fontFileForLanguage(lang);
        for (const Place& place : kPlaces) {
            char key[96];
            std::snprintf(key, sizeof key, place.key, lang);
            const engine::ValueMap& table = tables[place.table];
            auto it = table.find(key);
            if (it == table.end())
                continue; // the table checks report missing keys
            std::string text = it->second.asString();
            if (place.sampleNumber >= 0) {
                char filled[256];
                std::snprintf(filled, sizeof filled, text.c_str(), place.sampleNumber);
                text = filled;
            }
            const int width = font.advanceWidth(decodeUtf8(text).characters, place.sizes[lang]);
            EXPECT_LE(width, place.room) << key << " \"" << text << "\" at " << place.sizes[lang];
        }
    }
}

} // namespace
