#include "engine/platform/Scramble.h"

#include <cstring>

namespace engine {

void scrambleBytes(uint8_t* data, size_t size) {
    // Eight bytes at a time; the compiler vectorises this loop further.
    constexpr uint64_t wideKey = 0x0101010101010101ull * kScrambleKey;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        word ^= wideKey;
        std::memcpy(data + i, &word, 8);
    }
    for (; i < size; ++i)
        data[i] ^= kScrambleKey;
}

} // namespace engine
