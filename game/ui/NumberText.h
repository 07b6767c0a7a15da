// Filling a number text: a value of a text table that is itself a format for one or two
// numbers ("Day %d", "%.1f s"). The text comes from a file, so it is never handed to printf as
// it is: each conversion is checked against the caller's numbers first (integers take d or i,
// floats f, e or g; flags, a width and a precision of up to two digits are fine), and a text
// with any other conversion ("%s", "%n", a length modifier) or with more conversions than
// numbers is refused.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The filled text, or nullopt when the text does not fit the numbers.
std::optional<std::string> FillNumberText(std::string_view text, std::span<const int> values);
std::optional<std::string> FillNumberText(std::string_view text, std::span<const double> values);
