// What the game looks up in its text tables: every concrete key, the table it lives in, the
// languages whose fonts draw it and what the caller formats into it. The content checks walk
// this catalogue over the built tables.
#pragma once

#include <string>
#include <vector>

namespace content {

constexpr int kLanguageCount = 4;

// What a caller fills into the text it finds.
enum class Filled { Nothing, OneInt, OneFloat };

struct TextUse {
    std::string table;              // "SelvaGame" or "LoadingHintText"
    std::string key;                // the key as the game formats it
    std::vector<int> fontLanguages; // the languages whose font draws the text
    Filled filled = Filled::Nothing;
};

// Every lookup the screens make, one entry per concrete key.
const std::vector<TextUse>& textUses();

// The font name the game draws a language with, and the file the tests read it from: the built
// Resources file when there is one, otherwise the system font the build will ship.
std::string fontNameForLanguage(int language);
std::string fontFileForLanguage(int language);

} // namespace content
