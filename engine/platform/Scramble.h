// The scrambling of shipped pictures: a file whose name ends in ".qdn" holds an ordinary image
// file with every byte XORed with one key. The packaging tool and the loader share this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr uint8_t kScrambleKey = 0x5A;
inline constexpr std::string_view kScrambledExtension = ".qdn";

// The load rule: the name has at least four characters and its last four are exactly ".qdn".
constexpr bool hasScrambledName(std::string_view name) {
    return name.size() >= kScrambledExtension.size() &&
           name.substr(name.size() - kScrambledExtension.size()) == kScrambledExtension;
}

// The rule used when textures are reloaded after a lost drawing context: ".qdn" anywhere.
constexpr bool isScrambledReloadPath(std::string_view path) {
    return path.find(kScrambledExtension) != std::string_view::npos;
}

// XOR is its own inverse: the same pass scrambles and unscrambles.
void scrambleBytes(uint8_t* data, size_t size);

} // namespace engine
