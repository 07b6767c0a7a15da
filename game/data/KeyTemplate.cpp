/*
 * Both functions scan left to right and resume just past each match, so digits already written are
 * never searched for slots.
 */
#include "data/KeyTemplate.h"

int CountKeySlots(std::string_view text) {
    int count = 0;
    for (size_t at = text.find(kKeySlot); at != std::string_view::npos;
         at = text.find(kKeySlot, at + kKeySlot.size()))
        ++count;
    return count;
}

std::string FillKeySlots(std::string_view text, std::span<const int> ids) {
    std::string filled;
    filled.reserve(text.size() + 4 * ids.size());
    size_t from = 0;
    for (int id : ids) {
        size_t at = text.find(kKeySlot, from);
        // More ids than slots: the spare ids are dropped, and the tail is still copied below.
        if (at == std::string_view::npos)
            break;
        filled.append(text.substr(from, at - from));
        filled += std::to_string(id);
        from = at + kKeySlot.size();
    }
    filled.append(text.substr(from));
    return filled;
}
