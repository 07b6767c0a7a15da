// A shipped picture file on arbitrary bytes: unscrambled as the loader does for ".qdn" files,
// then decoded. It must never crash, and a picture it accepts must be a PNG, whole and within
// the decode limits.
#include "engine/platform/Image.h"
#include "engine/platform/Scramble.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    scrambleBytes(bytes.data(), bytes.size());
    auto image = Image::decode(bytes.data(), bytes.size());
    if (!image)
        return 0;
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (image->empty() || bytes.size() < 8 || std::memcmp(bytes.data(), kPngSignature, 8) != 0)
        std::abort();
    const size_t pixels = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
    if (pixels > Image::kMaxPixels || image->pixels.size() != pixels * 4)
        std::abort();
    if (static_cast<uint32_t>(image->width) > Image::kMaxSide ||
        static_cast<uint32_t>(image->height) > Image::kMaxSide)
        std::abort();
    return 0;
}
