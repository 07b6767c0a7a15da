// Filling the "%d" slots of a key template (saved keys, text keys) with ids. The slots are
// filled here, never by printf: a template is text, so nothing in it can act as a conversion on
// the ids or on memory. Slots beyond the given ids stay as they are.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view kKeySlot = "%d";

// Occurrences of "%d" in a template.
int CountKeySlots(std::string_view text);

std::string FillKeySlots(std::string_view text, std::span<const int> ids);
inline std::string FillKeySlots(std::string_view text, std::initializer_list<int> ids) {
    return FillKeySlots(text, std::span<const int>(ids.begin(), ids.size()));
}
