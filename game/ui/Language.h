// The four languages: their fonts, the first language picked from the device, the small
// choices of a number by language, and the thousands format of large numbers.
#pragma once

#include "engine/platform/Device.h"

#include <array>
#include <string>
#include <string_view>

enum GameLanguage {
    kLangSimplifiedChinese = 0,
    kLangTraditionalChinese = 1,
    kLangEnglish = 2,
    kLangThai = 3
};
inline constexpr int kLanguageCount = 4;

// Font names by language id, shared by every label builder.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageFontNames = {"fonts_cn", "Fonts_Sea",
                                                                                    "Fonts_Sea", "Fonts_tha"};
inline constexpr std::string_view kFallbackFontName = "Fonts_Sea";

// The language a first start picks: 1 on a Chinese device, 3 when the code is "th", else 2.
int LanguageIdFromDevice(engine::LanguageType language, std::string_view code);
int LanguageIdFromDevice();

// "GameFonts/<name>.ttf".
std::string FontPathForName(std::string_view fontName);

namespace GameControl {
// The font name of a language id; "Fonts_Sea" for any id outside 0..3.
std::string GetLangFontsName(int languageId);
// The third value in language 3, the second in language 2, else the first.
int SetScaleLanguage(int value, int englishValue, int thaiValue);
// n with thousands separators: 2147483647 -> "2,147,483,647"; below 1000 (negatives too) plain.
std::string GetThousandParseNum(int n);
} // namespace GameControl

class LanguageAdaptiveClass {
public:
    // d in language 3, b in language 2, else a; c is never chosen.
    static int GetLangTextFontsScale(int a, int b, int c, int d);
};
