// The text tables ("GameFonts/<table>.xml", key -> text) and the rules that build their keys.
// A key is a template whose last "%d" is the language id, after up to three ids; ids that are
// not used are -1. Every lookup reads the table file afresh and keeps nothing: a language
// change or a new table file shows on the next lookup. A lookup reads the one text it wants
// from the parsed file, without building the whole table.
#pragma once

#include <string>
#include <string_view>

namespace TextTables {

inline constexpr int kNoId = -1;
inline constexpr std::string_view kMainTable = "SelvaGame";
inline constexpr std::string_view kLoadingHintTable = "LoadingHintText";
// The key looked up for ids given in a shape the rules do not cover.
inline constexpr std::string_view kNullKey = "null";

// "GameFonts/<table>.xml".
std::string TablePath(std::string_view table);

// The ids first, then the language: (lang), (id1, lang), (id1, id2, lang), (id1, id2, id3,
// lang); any other shape (an unused id before a used one) gives "null".
std::string LanguageKey(std::string_view keyFormat, int id1, int id2, int id3, int languageId);
// The same without the language: the template itself, (id1), (id1, id2), (id1, id2, id3), or "null".
std::string PlainKey(std::string_view keyFormat, int id1, int id2, int id3);

// The text of a key; empty (and logged) when the table or the key is missing.
std::string Lookup(std::string_view table, std::string_view key);

// A number text of the table: the text under the key filled with one number, or two when the
// second is not -1. A text that does not fit its numbers is logged with its key and shown as it
// stands, unfilled.
std::string LookupNumbers(std::string_view table, std::string_view key, int value1, int value2);
std::string LookupNumbers(std::string_view table, std::string_view key, double value1, double value2);

} // namespace TextTables
