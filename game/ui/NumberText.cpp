/*
 * Copies a text piece by piece and prints one number for each conversion it meets. The public
 * overloads differ only in the conversion letters they allow, which must match the number type
 * because printf cannot check it. With 3, "Day %d" becomes "Day 3".
 */
#include "ui/NumberText.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr size_t kMaxFieldDigits = 2; // width and precision: enough for any text, never a huge field

// One conversion, parsed from just after its '%'. Returns the printf spec to use, or nothing
// when the conversion is not one the numbers can fill.
std::optional<std::string> parseConversion(std::string_view text, size_t& at, std::string_view allowed) {
    std::string spec = "%";
    // A leading zero is taken as a flag, so in "%05d" only the 5 counts towards the width.
    while (at < text.size() && std::string_view("-+ #0").find(text[at]) != std::string_view::npos)
        spec += text[at++];
    // No digits at all is accepted, since width and precision are optional; a third digit refuses
    // the text.
    auto digits = [&] {
        size_t n = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            if (++n > kMaxFieldDigits)
                return false;
            spec += text[at++];
        }
        return true;
    };
    if (!digits())
        return std::nullopt;
    if (at < text.size() && text[at] == '.') {
        spec += text[at++];
        if (!digits())
            return std::nullopt;
    }
    // Length modifiers end up here too: in "%ld" the l is not an allowed letter. A text ending in
    // a lone % is refused by the size test.
    if (at >= text.size() || allowed.find(text[at]) == std::string_view::npos)
        return std::nullopt;
    spec += text[at++];
    return spec;
}

template <typename Number>
std::optional<std::string> fill(std::string_view text, std::span<const Number> values,
                                std::string_view allowed) {
    std::string out;
    size_t next = 0;
    for (size_t at = 0; at < text.size();) {
        char c = text[at++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (at < text.size() && text[at] == '%') {
            out += '%';
            ++at;
            continue;
        }
        auto spec = parseConversion(text, at, allowed);
        // Running out of numbers refuses the text, but numbers left over are simply ignored.
        if (!spec || next >= values.size())
            return std::nullopt;
        char buffer[64];
        int n = std::snprintf(buffer, sizeof buffer, spec->c_str(), values[next++]);
        if (n < 0)
            return std::nullopt;
        // snprintf returns the length the full output would have had, which for a huge double
        // exceeds the buffer. The limit keeps the append to the 63 characters really written.
        out.append(buffer, std::min(static_cast<size_t>(n), sizeof buffer - 1));
    }
    return out;
}

} // namespace

std::optional<std::string> FillNumberText(std::string_view text, std::span<const int> values) {
    return fill(text, values, "di");
}

std::optional<std::string> FillNumberText(std::string_view text, std::span<const double> values) {
    return fill(text, values, "fFeEgG");
}
