// Reading and writing XML property-list dictionaries: text tables, sprite frame lists and
// particle files. The form is
//   <plist version="1.0"><dict><key>name</key><string>...</string> ... </dict></plist>
// with the value elements <string>, <integer>, <real>, <true/>, <false/>, <dict> and <array>,
// nested freely. A bare <dict> root is accepted as well. Reading never throws: a file that
// cannot be read or parsed gives an empty dictionary and a warning in the log.
#pragma once

#include "engine/platform/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The root dictionary of the text, or nullopt when the text is not a property-list dictionary.
std::optional<ValueMap> parseDictionary(std::string_view xml);

// The root dictionary; empty when the text or file is unreadable (logged).
ValueMap readDictionaryFromString(std::string_view xml);
// The file is found through FileUtils' search paths.
ValueMap readDictionaryFromFile(std::string_view name);
// The value of one key of the file's root dictionary, the same as
// readDictionaryFromFile(name) holds under it, read without building the whole dictionary;
// nullopt when the key is not there or the file is unreadable (logged as by the whole read).
std::optional<Value> readDictionaryEntryFromFile(std::string_view name, std::string_view key);
// How readDictionaryEntryFromFile reads a text table: in one pass over a dictionary of strings in
// the plainest form, building nothing. nullopt when the text is not in that form (the entry
// read then parses the whole document); otherwise the key's value, or nullopt without it.
std::optional<std::optional<std::string>> findPlainStringEntry(std::string_view xml, std::string_view key);

// The dictionary as a property-list document (UTF-8, tab-indented, keys in order).
std::string writeDictionary(const ValueMap& dictionary);
// Writes the document to an exact path; false when the file cannot be written.
bool writeDictionaryToFile(const ValueMap& dictionary, const std::string& path);

} // namespace engine
