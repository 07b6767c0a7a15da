// The name of a picture from a template with one or two "%d" slots (tiers, levels, counts).
#pragma once

#include <cstdio>
#include <string>

inline std::string FrameName(const char* format, int a) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

inline std::string FrameName(const char* format, int a, int b) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}
