#include "engine/platform/ImageGuards.h"

#include <algorithm>
#include <cstring>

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

constexpr uint8_t kJpegMarkerStart = 0xFF;
constexpr uint8_t kJpegStartOfImage = 0xD8;
constexpr uint8_t kJpegEndOfImage = 0xD9;
constexpr uint8_t kJpegHuffmanTables = 0xC4;
constexpr uint8_t kJpegStartOfScan = 0xDA;
constexpr size_t kJpegHuffmanCounts = 16;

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
        if (symbols > kMaxJpegHuffmanSymbols)
            return false;
        at += 1 + kJpegHuffmanCounts + symbols;
        left -= long(1 + kJpegHuffmanCounts + symbols);
    }
    return true;
}

} // namespace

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

bool jpegHuffmanTablesFit(const uint8_t* data, size_t size) {
    // The decoder takes fill bytes before the start marker too.
    size_t start = 0;
    while (start < size && data[start] == kJpegMarkerStart)
        ++start;
    if (start == 0 || start >= size || data[start] != kJpegStartOfImage)
        return true; // not a JPEG
    for (size_t at = start + 1; at + 1 < size;) {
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

} // namespace engine
