#include "engine/platform/ImageGuards.h"

#include "engine/platform/Image.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kPngChunkHeader = 8; // length and type; the CRC follows the data
constexpr size_t kPngChunkCrc = 4;

uint32_t readBigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool isEmptyPngDataChunk(const uint8_t* chunk) {
    return readBigEndian32(chunk) == 0 && std::memcmp(chunk + 4, "IDAT", 4) == 0;
}

constexpr size_t kPngHeaderLength = 13;
constexpr size_t kMostBytesPerPixel = 8; // four channels of 16-bit samples
// The decoder's own working state (its Huffman tables) in one allocation, whatever the picture.
constexpr size_t kLeastAllocationLimit = size_t{64} * 1024;

bool isPng(const uint8_t* data, size_t size) {
    return size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0;
}

PictureAdmission refused(std::string why) {
    PictureAdmission admission;
    admission.refusal = std::move(why);
    return admission;
}

// The chunks from the header on, as the decoder walks them up to the end marker: false when
// one claims more bytes than are left.
bool chunksLieWithinTheFile(const uint8_t* data, size_t size) {
    for (size_t at = sizeof kPngSignature; size - at >= kPngChunkHeader;) {
        const size_t length = readBigEndian32(data + at);
        if (length > size - at - kPngChunkHeader)
            return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0)
            return true;
        at = std::min(size, at + kPngChunkHeader + length + kPngChunkCrc);
    }
    return true; // what is left is too short to be a chunk: the decoder refuses it
}

} // namespace

PictureAdmission checkPictureBeforeDecoding(const uint8_t* data, size_t size) {
    if (!data || !isPng(data, size))
        return refused("not a PNG file");
    const uint8_t* chunk = data + sizeof kPngSignature;
    if (size - sizeof kPngSignature < kPngChunkHeader + kPngHeaderLength ||
        readBigEndian32(chunk) != kPngHeaderLength || std::memcmp(chunk + 4, "IHDR", 4) != 0)
        return refused("the PNG header does not come first");
    const uint32_t width = readBigEndian32(chunk + kPngChunkHeader);
    const uint32_t height = readBigEndian32(chunk + kPngChunkHeader + 4);
    const std::string size_text = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width == 0 || height == 0)
        return refused("its header says " + size_text);
    const size_t pixels = size_t(width) * height;
    if (width > Image::kMaxSide || height > Image::kMaxSide || pixels > Image::kMaxPixels)
        return refused(size_text + " is beyond the limit of " + std::to_string(Image::kMaxSide) +
                       " per side, " + std::to_string(Image::kMaxPixels) + " in all");
    if (!chunksLieWithinTheFile(data, size))
        return refused("a chunk runs past the end of the file");
    PictureAdmission admission;
    admission.admitted = true;
    admission.width = width;
    admission.height = height;
    const size_t rows = pixels * kMostBytesPerPixel + height; // each row has its filter byte
    admission.allocationLimit = std::max({2 * rows, 2 * size, kLeastAllocationLimit});
    return admission;
}

std::optional<std::vector<uint8_t>> withoutEmptyPngDataChunks(const uint8_t* data, size_t size) {
    if (!isPng(data, size))
        return std::nullopt;
    std::optional<std::vector<uint8_t>> kept;
    size_t at = sizeof kPngSignature;
    // The decoder reads a chunk whose CRC is cut off, so such a chunk counts too.
    while (size - at >= kPngChunkHeader) {
        const size_t length = readBigEndian32(data + at);
        if (length > size - at - kPngChunkHeader)
            break; // cut short inside the data: the decoder refuses it
        const size_t next = std::min(size, at + kPngChunkHeader + length + kPngChunkCrc);
        if (isEmptyPngDataChunk(data + at)) {
            if (!kept)
                kept.emplace(data, data + at);
        } else if (kept) {
            kept->insert(kept->end(), data + at, data + next);
        }
        at = next;
    }
    if (kept)
        kept->insert(kept->end(), data + at, data + size);
    return kept;
}

} // namespace engine
