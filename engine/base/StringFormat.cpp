/*
 * Formats into a stack buffer first, and a second time into the string itself when the text is
 * longer.
 */
#include "engine/base/StringFormat.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The first pass uses up args, so the second needs its own copy.
    va_copy(again, args);
    char buffer[256];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text;
    if (n >= 0 && static_cast<size_t>(n) < sizeof buffer) {
        text.assign(buffer, static_cast<size_t>(n));
    } else if (n > 0) {
        // One byte more for vsnprintf's terminator: 300 characters need 301, cut back to 300
        // below.
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<size_t>(n));
    }
    va_end(again);
    return text;
}

} // namespace engine
