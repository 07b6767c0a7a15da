/*
 * Maps the device and the current language to ids, fonts and numbers, and formats large integers;
 * the language choices read PublicDataBase.LanguageId on each call.
 */
#include "ui/Language.h"

#include "data/PublicDataBase.h"

#include <cstdio>

// The Chinese test comes first and ignores the code, so the result is never
// kLangSimplifiedChinese, whatever the device reports.
int LanguageIdFromDevice(engine::LanguageType language, std::string_view code) {
    if (language == engine::LanguageType::Chinese)
        return kLangTraditionalChinese;
    if (code == "th")
        return kLangThai;
    return kLangEnglish;
}

int LanguageIdFromDevice() {
    return LanguageIdFromDevice(engine::Device::getLanguage(), engine::Device::getLanguageCode());
}

std::string FontPathForName(std::string_view fontName) {
    std::string path = "GameFonts/";
    path.append(fontName).append(".ttf");
    return path;
}

std::string GameControl::GetLangFontsName(int languageId) {
    // Compared as unsigned, so negative ids fall back too.
    if (static_cast<unsigned>(languageId) >= kLanguageFontNames.size())
        return std::string(kFallbackFontName);
    return std::string(kLanguageFontNames[static_cast<size_t>(languageId)]);
}

// Both Chinese languages, and any id outside the enum, get value.
int GameControl::SetScaleLanguage(int value, int englishValue, int thaiValue) {
    if (PublicDataBase.LanguageId == kLangThai)
        return thaiValue;
    if (PublicDataBase.LanguageId == kLangEnglish)
        return englishValue;
    return value;
}

std::string GameControl::GetThousandParseNum(int n) {
    // The longest result, "2,147,483,647", needs 14 characters with its terminator.
    char text[32];
    // The groups after the first are padded to three digits, or 1005 would read "1,5": 1005 / 1000
    // is 1 and 1005 % 1000 is 5, printed as "1,005". Negative numbers fail all three tests and
    // reach the plain format, so no group is taken from a negative remainder.
    if (n >= 1000000000)
        std::snprintf(text, sizeof text, "%d,%03d,%03d,%03d", n / 1000000000, n % 1000000000 / 1000000,
                      n % 1000000 / 1000, n % 1000);
    else if (n >= 1000000)
        std::snprintf(text, sizeof text, "%d,%03d,%03d", n / 1000000, n % 1000000 / 1000, n % 1000);
    else if (n >= 1000)
        std::snprintf(text, sizeof text, "%d,%03d", n / 1000, n % 1000);
    else
        std::snprintf(text, sizeof text, "%d", n);
    return text;
}

int LanguageAdaptiveClass::GetLangTextFontsScale(int a, int b, int, int d) {
    if (PublicDataBase.LanguageId == kLangThai)
        return d;
    if (PublicDataBase.LanguageId == kLangEnglish)
        return b;
    return a;
}
