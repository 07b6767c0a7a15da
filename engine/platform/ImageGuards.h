// Checks made on a picture file's bytes before the decoder sees them, for the faults of the
// decoder that a damaged or hostile file would otherwise reach. Decoding calls
// checkPictureBeforeDecoding first and decodes only what it admits, within the allocation
// bound it gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PictureAdmission {
    bool admitted = false;
    std::string refusal; // why not, for the log: "not a PNG file", ...
    uint32_t width = 0, height = 0;
    // The largest single allocation that decoding this file may make: what its header's
    // size needs (16-bit samples of four channels at most, the compressed rows twice over
    // for the decoder's growing buffer) or twice the file's own bytes, whichever is more.
    size_t allocationLimit = 0;
};

// The game ships only PNG pictures, so every other format is refused by its signature. The
// header (IHDR) must come first and whole, its size within Image::kMaxSide per side and
// Image::kMaxPixels in all. Every chunk up to the end marker must lie within the file, since
// the decoder sizes its buffer by a chunk's stated length before it reads the chunk (its CRC
// may be cut off: the decoder does not need it).
PictureAdmission checkPictureBeforeDecoding(const uint8_t* data, size_t size);

// An image-data chunk of a PNG may be empty, but the decoder copies an empty first one from
// a null buffer. Such chunks hold nothing: this gives the same PNG without them, or nullopt
// when the bytes are no PNG or have none.
std::optional<std::vector<uint8_t>> withoutEmptyPngDataChunks(const uint8_t* data, size_t size);

} // namespace engine
