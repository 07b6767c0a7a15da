// The device's language, as the game needs it to pick its first language. On the desktop it
// comes from the locale variables (LC_ALL, then LC_MESSAGES, then LANG); tests set it directly.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LanguageType {
    English,
    Chinese,
    Thai,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Arabic,
    Vietnamese,
    Indonesian,
    Other,
};

class Device {
public:
    static LanguageType getLanguage();
    // The two- or three-letter code, lower case ("en", "zh", "th").
    static std::string getLanguageCode();

    // Fixes the language code (tests, the host); an empty code goes back to the system's.
    static void setLanguageCode(std::string code);

    // "zh_CN.UTF-8" -> "zh"; "C", "POSIX" and empty -> "en".
    static std::string languageCodeFromLocale(std::string_view locale);
    static LanguageType languageFromCode(std::string_view code);
};

} // namespace engine
