// printf-style formatting into a std::string of any length: picture names and keys from
// templates with "%d" slots, numbers in texts.
//
//   std::string frame = engine::formatString("Dish_%d_%d.png", kind, tier);
#pragma once

#include <string>

namespace engine {

std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
