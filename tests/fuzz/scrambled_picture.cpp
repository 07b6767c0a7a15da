// A shipped picture file on arbitrary bytes: unscrambled as the loader does for ".qdn" files,
// then decoded. It must never crash, and a picture it accepts must be whole and within the
// decode limit.
#include "engine/platform/Image.h"
#include "engine/platform/Scramble.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    scrambleBytes(bytes.data(), bytes.size());
    auto image = Image::decode(bytes.data(), bytes.size());
    if (!image)
        return 0;
    if (image->empty())
        std::abort();
    const size_t pixels = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
    if (pixels > Image::kMaxPixels || image->pixels.size() != pixels * 4)
        std::abort();
    return 0;
}
