#include "engine/platform/Image.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <climits>
#include <cstring>

// Third-party code: its own warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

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

// An image-data chunk may be empty, but the decoder copies an empty first one from a null
// buffer. Such chunks hold nothing, so the same PNG without them is the same picture.
std::optional<std::vector<uint8_t>> withoutEmptyPngDataChunks(const uint8_t* data, size_t size) {
    if (size < sizeof kPngSignature || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0)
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

constexpr uint8_t kJpegMarkerStart = 0xFF;
constexpr uint8_t kJpegStartOfImage = 0xD8;
constexpr uint8_t kJpegEndOfImage = 0xD9;
constexpr uint8_t kJpegHuffmanTables = 0xC4;
constexpr uint8_t kJpegStartOfScan = 0xDA;
constexpr size_t kJpegHuffmanCounts = 16;
constexpr size_t kJpegMaxHuffmanSymbols = 256;

// Markers that stand alone, without a length: TEM, the restarts and SOI; 0x00 is a stuffed byte.
bool isStandaloneJpegMarker(uint8_t marker) {
    return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= kJpegStartOfImage);
}

// After a scan's header comes its coded data, up to the next marker that is not a restart.
size_t endOfJpegScan(const uint8_t* data, size_t size, size_t at) {
    for (; at + 1 < size; ++at)
        if (data[at] == kJpegMarkerStart && data[at + 1] != 0x00 &&
            !(data[at + 1] >= 0xD0 && data[at + 1] <= 0xD7))
            return at;
    return size;
}

// The tables of one Huffman segment as the decoder reads them: table after table while the
// segment's length lasts, reading on past it (bytes past the end read as 0).
bool huffmanTablesFit(const uint8_t* data, size_t size, size_t at, size_t length) {
    for (long left = long(length) - 2; left > 0;) {
        size_t symbols = 0;
        for (size_t i = 1; i <= kJpegHuffmanCounts && at + i < size; ++i)
            symbols += data[at + i];
        if (symbols > kJpegMaxHuffmanSymbols)
            return false;
        at += 1 + kJpegHuffmanCounts + symbols;
        left -= long(1 + kJpegHuffmanCounts + symbols);
    }
    return true;
}

// The decoder builds each Huffman table without checking that it holds at most 256 symbols,
// and a longer one writes past its arrays. Walks the segments the way the decoder does
// (skipping stray bytes and fill bytes, then each scan's data) and checks every table.
bool jpegHuffmanTablesFit(const uint8_t* data, size_t size) {
    if (size < 2 || data[0] != kJpegMarkerStart || data[1] != kJpegStartOfImage)
        return true; // not a JPEG
    for (size_t at = 2; at + 1 < size;) {
        if (data[at] != kJpegMarkerStart) {
            ++at;
            continue;
        }
        while (at < size && data[at] == kJpegMarkerStart)
            ++at;
        if (at >= size || data[at] == kJpegEndOfImage)
            break;
        const uint8_t marker = data[at++];
        if (isStandaloneJpegMarker(marker))
            continue;
        if (size - at < 2)
            break;
        const size_t length = size_t(data[at]) << 8 | data[at + 1];
        if (marker == kJpegHuffmanTables && !huffmanTablesFit(data, size, at + 2, length))
            return false;
        at += std::max<size_t>(length, 2);
        if (marker == kJpegStartOfScan)
            at = endOfJpegScan(data, size, at);
    }
    return true;
}

// Reads the header only: a picture that would decode beyond the limit is refused unread.
bool fitsTheDecodeLimit(const uint8_t* data, int size) {
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels))
        return true; // not a picture we know: the decoder refuses it
    if (static_cast<size_t>(w) * static_cast<size_t>(h) <= Image::kMaxPixels)
        return true;
    logWarning("Picture refused: %d x %d pixels is beyond the limit of %zu", w, h, Image::kMaxPixels);
    return false;
}

} // namespace

std::optional<Image> Image::decode(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX))
        return std::nullopt;
    auto cleaned = withoutEmptyPngDataChunks(data, size);
    if (cleaned) {
        data = cleaned->data();
        size = cleaned->size();
    }
    if (!jpegHuffmanTablesFit(data, size)) {
        logWarning("Picture refused: a JPEG Huffman table holds more than %zu symbols",
                   kJpegMaxHuffmanSymbols);
        return std::nullopt;
    }
    if (!fitsTheDecodeLimit(data, static_cast<int>(size)))
        return std::nullopt;
    int w = 0, h = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!decoded)
        return std::nullopt;
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(decoded, decoded + static_cast<size_t>(w) * h * 4);
    stbi_image_free(decoded);
    return image;
}

std::optional<Image> Image::load(std::string_view name) {
    auto bytes = FileUtils::getInstance().getDataFromFile(name);
    if (!bytes)
        return std::nullopt;
    return decode(bytes->data(), bytes->size());
}

bool Image::savePng(const std::string& path) const {
    if (empty())
        return false;
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

std::vector<uint8_t> Image::encodePng() const {
    std::vector<uint8_t> out;
    if (empty())
        return out;
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &out, width, height, 4, pixels.data(), width * 4))
        out.clear();
    return out;
}

} // namespace engine
