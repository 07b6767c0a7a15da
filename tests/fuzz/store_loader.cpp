// The saved store's loader on arbitrary file contents: it must never crash, and whatever it
// reads (whole or salvaged) must write back as a whole, strictly well-formed store that reads
// back the same, entries of other kinds included.
#include "engine/platform/StoreFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    StoreParse first = parseStoreText(text);
    std::string written = formatStoreText(first.entries);
    if (!isStrictXmlText(written))
        std::abort();
    StoreParse second = parseStoreText(written);
    if (!second.intact || second.refused != 0)
        std::abort();
    if (second.entries.size() != first.entries.size())
        std::abort();
    for (const auto& [key, entry] : first.entries) {
        auto found = second.entries.find(key);
        if (found == second.entries.end() || found->second.kind != entry.kind)
            std::abort();
        if (entry.kind == StoreEntry::Kind::Int && found->second.intValue != entry.intValue)
            std::abort();
        if (entry.kind == StoreEntry::Kind::Bool && found->second.boolValue != entry.boolValue)
            std::abort();
        if (entry.kind == StoreEntry::Kind::Other && found->second.otherXml != entry.otherXml)
            std::abort();
    }
    return 0;
}
