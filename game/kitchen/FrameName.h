// The name of a picture from a template with one or two "%d" slots (tiers, levels, counts).
#pragma once

#include "engine/base/StringFormat.h"

#include <string>

inline std::string FrameName(const char* format, int a) {
    return engine::formatString(format, a);
}

inline std::string FrameName(const char* format, int a, int b) {
    return engine::formatString(format, a, b);
}
