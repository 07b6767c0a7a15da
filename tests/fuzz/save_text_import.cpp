// The save text import on arbitrary bytes (the host hands over a C string, so the text ends at
// the first zero byte): it must never crash or read past the text, keys never hold a quote,
// there are never more entries than elements, and the entries written back in the store's own
// form read back the same.
#include "host/SaveTextScanner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {
std::string canonical(const std::vector<SaveTextScanner::Entry>& entries) {
    std::string text;
    for (const SaveTextScanner::Entry& e : entries) {
        if (e.isBool)
            text += "<boolean name=\"" + e.key + "\" value=\"" + (e.boolValue ? "true" : "false") + "\" />\n";
        else
            text += "<int name=\"" + e.key + "\" value=\"" + std::to_string(e.intValue) + "\" />\n";
    }
    return text;
}

bool same(const SaveTextScanner::Entry& a, const SaveTextScanner::Entry& b) {
    return a.key == b.key && a.isBool == b.isBool && a.intValue == b.intValue && a.boolValue == b.boolValue;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    std::string_view text(bytes, strnlen(bytes, size));
    const std::vector<SaveTextScanner::Entry> entries = SaveTextScanner::scan(text);
    const size_t elements = static_cast<size_t>(std::count(text.begin(), text.end(), '<'));
    if (entries.size() > elements)
        std::abort();
    for (const SaveTextScanner::Entry& e : entries)
        if (e.key.find('"') != std::string::npos || text.find(e.key) == std::string_view::npos)
            std::abort();
    const std::vector<SaveTextScanner::Entry> again = SaveTextScanner::scan(canonical(entries));
    if (!std::equal(entries.begin(), entries.end(), again.begin(), again.end(), same))
        std::abort();
    return 0;
}
