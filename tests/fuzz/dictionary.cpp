// The property-list reader on arbitrary text: it must never crash, and what it reads must
// write out as a document that reads back to the same text again.
#include "engine/platform/Dictionary.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto map = engine::parseDictionary(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!map)
        return 0;
    std::string written = engine::writeDictionary(*map);
    auto again = engine::parseDictionary(written);
    if (!again || engine::writeDictionary(*again) != written)
        std::abort();
    return 0;
}
