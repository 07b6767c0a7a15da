// Word boundaries of Thai, which is written without spaces between words: a line may break
// only between two words, and finding them takes a dictionary. The text backend answers
// (libthai's breaker); text layout asks it for every run of Thai letters.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// The positions inside the run (0 < p < run.size()) where one word ends and the next begins.
std::vector<size_t> thaiWordBoundaries(std::u32string_view run);

} // namespace engine
