/*
 * A lookup has two steps: a key is built from a template and ids, then the text under that key is
 * read from the table's file. Both key builders rely on leadingIds to decide how many slots to
 * fill. LookupNumbers adds a third step, passing the text through FillNumberText.
 */
#include "ui/TextTables.h"

#include "data/KeyTemplate.h"
#include "engine/base/Log.h"
#include "engine/platform/Dictionary.h"
#include "ui/NumberText.h"

#include <array>
#include <optional>
#include <vector>

namespace TextTables {
namespace {

// How many leading ids are set, or -1 when an unset id comes before a set one.
int leadingIds(int id1, int id2, int id3) {
    const std::array<int, 3> ids = {id1, id2, id3};
    int given = 0;
    while (given < 3 && ids[given] != kNoId)
        ++given;
    // Ids (5, -1, 7) stop the count at 1, and then the 7 after the gap makes the shape invalid.
    for (int i = given; i < 3; ++i)
        if (ids[i] != kNoId)
            return -1;
    return given;
}

template <typename Number>
std::string lookupFilled(std::string_view table, std::string_view key, Number value1, Number value2,
                         Number none) {
    std::string text = Lookup(table, key);
    std::vector<Number> values = {value1};
    // The none value marks a missing second number, so a real second value of -1 cannot be shown.
    if (value2 != none)
        values.push_back(value2);
    // A missing text arrives here empty, which fills successfully to an empty string, so only
    // Lookup's warning is logged.
    if (auto filled = FillNumberText(text, values))
        return *filled;
    engine::logWarning("number text %.*s does not fit its numbers", static_cast<int>(key.size()), key.data());
    return text;
}

} // namespace

std::string TablePath(std::string_view table) {
    std::string path = "GameFonts/";
    path.append(table).append(".xml");
    return path;
}

std::string LanguageKey(std::string_view keyFormat, int id1, int id2, int id3, int languageId) {
    int given = leadingIds(id1, id2, id3);
    if (given < 0)
        return std::string(kNullKey);
    // The fourth slot leaves room for the language after three ids. With id1 = 5 and language 2,
    // given is 1, the language overwrites the unused second slot, and only 5 and 2 are passed on.
    std::array<int, 4> slots = {id1, id2, id3, 0};
    slots[given] = languageId;
    return FillKeySlots(keyFormat, std::span<const int>(slots.data(), given + 1));
}

std::string PlainKey(std::string_view keyFormat, int id1, int id2, int id3) {
    int given = leadingIds(id1, id2, id3);
    if (given < 0)
        return std::string(kNullKey);
    const std::array<int, 3> ids = {id1, id2, id3};
    return FillKeySlots(keyFormat, std::span<const int>(ids.data(), given));
}

std::string Lookup(std::string_view table, std::string_view key) {
    std::optional<engine::Value> found = engine::readDictionaryEntryFromFile(TablePath(table), key);
    if (!found) {
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        engine::logWarning("missing text %.*s in %.*s", static_cast<int>(key.size()), key.data(),
                           static_cast<int>(table.size()), table.data());
        return {};
    }
    return found->asString();
}

std::string LookupNumbers(std::string_view table, std::string_view key, int value1, int value2) {
    return lookupFilled<int>(table, key, value1, value2, -1);
}

std::string LookupNumbers(std::string_view table, std::string_view key, double value1, double value2) {
    return lookupFilled<double>(table, key, value1, value2, -1.0);
}

} // namespace TextTables
