// UTF-8 to code points and back. Malformed bytes become U+FFFD, one per bad byte, so a broken
// text still shows where it is broken and never stops a label.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string utf8ToUtf32(std::string_view text);
std::string utf32ToUtf8(std::u32string_view text);

} // namespace engine
