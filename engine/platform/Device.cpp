/*
 * Finds the language code and maps it to a LanguageType. A code fixed through setLanguageCode
 * wins; while there is none, the environment is read again on each call. A locale name is cut at
 * its first non-letter and lowered before the lookup.
 */
#include "engine/platform/Device.h"

#include "engine/base/GlobalReset.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

std::string& fixedCode() {
    static std::string code;
    return code;
}

std::string systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset, so the next one decides.
        if (value && value[0] != '\0')
            return value;
    }
    return {};
}

} // namespace

std::string Device::languageCodeFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        // The cast is needed because isalpha is undefined for negative values, which a char of a
        // non-ASCII byte may have.
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" stops at the dot and arrives here as "c".
    if (code.empty() || code == "c" || code == "posix")
        return "en";
    return code;
}

LanguageType Device::languageFromCode(std::string_view code) {
    struct Entry {
        std::string_view code;
        LanguageType language;
    };
    static constexpr Entry kLanguages[] = {
        {"en", LanguageType::English},    {"zh", LanguageType::Chinese},    {"th", LanguageType::Thai},
        {"ja", LanguageType::Japanese},   {"ko", LanguageType::Korean},     {"fr", LanguageType::French},
        {"de", LanguageType::German},     {"es", LanguageType::Spanish},    {"it", LanguageType::Italian},
        {"pt", LanguageType::Portuguese}, {"ru", LanguageType::Russian},    {"ar", LanguageType::Arabic},
        {"vi", LanguageType::Vietnamese}, {"id", LanguageType::Indonesian},
    };
    // The match is exact: a fixed code of "EN" or "zh_CN" gives Other, since setLanguageCode
    // stores it unchanged.
    for (const Entry& entry : kLanguages)
        if (entry.code == code)
            return entry.language;
    return LanguageType::Other;
}

std::string Device::getLanguageCode() {
    if (!fixedCode().empty())
        return fixedCode();
    return languageCodeFromLocale(systemLocale());
}

LanguageType Device::getLanguage() {
    return languageFromCode(getLanguageCode());
}

void Device::setLanguageCode(std::string code) {
    fixedCode() = std::move(code);
}

namespace {
const GlobalReset kReset{ResetStage::Device, "device language", [] { Device::setLanguageCode(""); }};
} // namespace

} // namespace engine
