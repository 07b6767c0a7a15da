// Checks made on a picture file's bytes before the decoder sees them, for the faults of the
// decoder that a damaged or hostile file would otherwise reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The most symbols a JPEG Huffman table can hold.
inline constexpr size_t kMaxJpegHuffmanSymbols = 256;

// An image-data chunk of a PNG may be empty, but the decoder copies an empty first one from
// a null buffer. Such chunks hold nothing: this gives the same PNG without them, or nullopt
// when the bytes are no PNG or have none.
std::optional<std::vector<uint8_t>> withoutEmptyPngDataChunks(const uint8_t* data, size_t size);

// The decoder builds each JPEG Huffman table without checking that it holds at most
// kMaxJpegHuffmanSymbols symbols, and a longer one writes past its arrays. False when the
// bytes are a JPEG with such a table; true for any other bytes.
bool jpegHuffmanTablesFit(const uint8_t* data, size_t size);

} // namespace engine
