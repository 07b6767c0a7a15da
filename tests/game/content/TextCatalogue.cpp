/*
 * Expands short lists of printf key patterns into one TextUse per concrete key, and maps a
 * language number to a font name and a font file. The pattern lists feed buildUses, which fills
 * the id and language slots; textUses runs it once and hands out the same vector from then on.
 * Font lookup goes from language to name to path, so languages that share a name also share a
 * file. A new key belongs in the list whose slots and fill kind match it.
 */
#include "TextCatalogue.h"

#include <cstdio>
#include <filesystem>

namespace content {
namespace {

// Keys whose only slot is the language.
const char* const kPlainKeys[] = {
    "Setting_Trash_Info_Lang_%d",
    "Ads_VideoFail_Info_Language_%d",
    "Break_Text_%d",
    "Clear_Text_Lang_%d",
    "ClearTool_Info_Lang_%d",
    "Close_Name_Lang_%d",
    "Close_Xse_Lang_%d",
    "Close_Ewsy_Lang_%d",
    "Close_Lfsc_Lang_%d",
    "Close_Gkss_Lang_%d",
    "Close_Zlr_Lang_%d",
    "DoubleMoney_Lang_%d",
    "ExitGame_Lang_%d",
    "Free_Lang_%d",
    "GameEnd_Day_Lang_%d",
    "GameTime_Text_Lang_%d",
    "Game_FoodMenu_Name_La_%d",
    "Info_PlayGame_%d",
    "LevelMax_Text_Lang_%d",
    "Need_More_Decorate_Lang_%d",
    "Need_More_Money_Lang_%d",
    "Next_Text_%d",
    "NoTrue_Lang_%d",
    "Pause_Home_Lang_%d",
    "Pause_Name_Lang_%d",
    "Pause_Next_Lang_%d",
    "Pause_Repeat_Lang_%d",
    "Pay_Ads_UpperLimit_Language_%d",
    "Pay_WaitHint_Language_%d",
    "Setting_Name_Lang_%d",
    "Shop_Name_Lang_%d",
    "Teach_Chat_Trash_Lang_%d",
    "Text_NoOk_Lang_%d",
    "Text_Ok_Lang_%d",
    "UpLevel_Foods_Info_Lang_%d",
    "UpLevel_Kitchens_Info_Lang_%d",
    "UpLevel_Text_Lang_%d",
};

// Keys with one id slot before the language: character, decoration, tool and tab ids.
struct IdKey {
    // The id slot comes first and the language second, matching the argument order in buildUses;
    // swapped slots would still format, but name other keys.
    const char* format;
    // Ids run from 0 to ids - 1, so 9 gives Npc_Name_0 up to Npc_Name_8 for each language.
    int ids;
};
const IdKey kIdKeys[] = {
    {"Npc_Name_%d_Lang_%d", 9},
    {"UpLevel_Decorate_Info_Id_%d_Lang_%d", 8},
    {"UpLevel_Tool_Info_Id_%d_Lang_%d", 2},
    {"Up_Option_Name_Id_%d_Lang_%d", 4},
};

// Number texts: the value found is itself a format the caller fills.
struct NumberKey {
    // Only the language goes in here; the number belongs to the text stored under the key.
    const char* format;
    Filled filled;
};
const NumberKey kNumberKeys[] = {
    {"Ads_WaitFail_Info_Language_%d", Filled::OneInt}, {"ClearGoods_Info_Lang_%d", Filled::OneInt},
    {"Decorate_Info_Lang_%d", Filled::OneInt},         {"Foods_Info_Lang_%d", Filled::OneInt},
    {"GameTime_Day_Lang_%d", Filled::OneInt},          {"Info_Rest_AddMoney_Lang_%d", Filled::OneInt},
    {"Info_Rest_Level_Lang_%d", Filled::OneInt},       {"Info_Rest_People_Lang_%d", Filled::OneInt},
    {"Info_Rest_Time_Lang_%d", Filled::OneInt},        {"Kitchen_Sum_Info_Lang_%d", Filled::OneInt},
    {"Kitchen_Time_Info_Lang_%d", Filled::OneFloat},   {"MaxHint_Text_Lang_%d", Filled::OneInt},
};

constexpr int kComboTexts = 3;
constexpr int kLoadingHints = 2;

// The pattern must hold exactly one %d. A result over 127 characters would be cut silently, giving
// a key that is not the intended one.
std::string format(const char* pattern, int a) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a);
    return buffer;
}

std::string format(const char* pattern, int a, int b) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

std::vector<TextUse> buildUses() {
    std::vector<TextUse> uses;
    const std::string main = "SelvaGame";
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        for (const char* key : kPlainKeys)
            uses.push_back({main, format(key, lang), {lang}, Filled::Nothing});
        // With id 8 and language 3 the first entry yields Npc_Name_8_Lang_3.
        for (const IdKey& key : kIdKeys)
            for (int id = 0; id < key.ids; ++id)
                uses.push_back({main, format(key.format, id, lang), {lang}, Filled::Nothing});
        for (const NumberKey& key : kNumberKeys)
            uses.push_back({main, format(key.format, lang), {lang}, key.filled});
        // A language's own name is drawn in that language's font on the settings screen.
        uses.push_back({main, format("Language_Text_%d", lang), {lang}, Filled::Nothing});
        for (int hint = 0; hint < kLoadingHints; ++hint)
            uses.push_back({"LoadingHintText",
                            format("HintText_Id_%d_Language_%d", hint, lang),
                            {lang},
                            Filled::Nothing});
    }
    // The combo texts have no language slot: every language's font draws the same text.
    for (int combo = 0; combo < kComboTexts; ++combo)
        uses.push_back({main, format("Game_Food_Combo_%d", combo), {0, 1, 2, 3}, Filled::Nothing});
    return uses;
}

} // namespace

// The function-local static is built on the first call and lives until the program ends, so
// callers may keep the reference.
const std::vector<TextUse>& textUses() {
    static const std::vector<TextUse> uses = buildUses();
    return uses;
}

// Languages 1 and 2 share a font; a number outside 0 to 3 falls back to that same name instead of
// indexing past the array.
std::string fontNameForLanguage(int language) {
    static const char* const names[kLanguageCount] = {"fonts_cn", "Fonts_Sea", "Fonts_Sea", "Fonts_tha"};
    return (language >= 0 && language < kLanguageCount) ? names[language] : "Fonts_Sea";
}

// Prefers the built .ttf, then the first system candidate that exists. If none does, it still
// returns the first candidate, so the tests' isOpen assertion fails with a path to print.
std::string fontFileForLanguage(int language) {
    const std::string name = fontNameForLanguage(language);
    const std::filesystem::path built =
        std::filesystem::path(SELVARINE_TEST_RESOURCES) / "GameFonts" / (name + ".ttf");
    if (std::filesystem::exists(built))
        return built.string();
    // The system fonts the build copies (the first one installed).
    const std::vector<const char*> candidates =
        name == "Fonts_tha"
            ? std::vector<const char*>{"/usr/share/fonts/truetype/tlwg/Garuda.ttf",
                                       "/usr/share/fonts/truetype/tlwg/Loma.ttf"}
            : std::vector<const char*>{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                       "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
    for (const char* candidate : candidates)
        if (std::filesystem::exists(candidate))
            return candidate;
    return candidates.front();
}

} // namespace content
