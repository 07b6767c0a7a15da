#include "engine/platform/Image.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ImageGuards.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// The decoder's allocations go through these, bounded by what the picture being decoded on
// this thread may need (checkPictureBeforeDecoding); one beyond it fails as out of memory. The
// large ones come from the pool of pictures' blocks.
struct AllocationBound {
    size_t limit = 0;
    size_t refusedSize = 0; // the first allocation refused, 0 if none
};
thread_local AllocationBound* decodeBound = nullptr;

// The picture's own pixels, lent to the decoder as the block it asks for to hold its RGBA
// output (the one allocation of exactly that size), so that it decodes straight into them
// instead of into a buffer of its own copied afterwards. Another buffer of the decoder may
// happen to be of that size too: freed, the block only comes back to be lent again; grown, it is
// copied out and comes back. Whether the output did land there is seen from the result.
struct OutputBlock {
    uint8_t* start = nullptr;
    size_t bytes = 0;
    bool lent = false;
};
thread_local OutputBlock* decodeOutput = nullptr;

bool isOutputBlock(const void* block) {
    return decodeOutput && block == decodeOutput->start;
}

bool allocationAllowed(size_t size) {
    if (!decodeBound || size <= decodeBound->limit)
        return true;
    if (decodeBound->refusedSize == 0)
        decodeBound->refusedSize = size;
    return false;
}

void* boundedMalloc(size_t size) {
    if (!allocationAllowed(size))
        return nullptr;
    if (decodeOutput && !decodeOutput->lent && size == decodeOutput->bytes) {
        decodeOutput->lent = true;
        return decodeOutput->start;
    }
    return pooledSize(size) ? LargeBlockPool::shared().allocate(size) : std::malloc(size);
}

void* boundedRealloc(void* old, size_t oldSize, size_t size) {
    if (!allocationAllowed(size))
        return nullptr;
    if (old && isOutputBlock(old)) {
        void* block = boundedMalloc(size);
        if (block) {
            std::memcpy(block, old, std::min(oldSize, size));
            decodeOutput->lent = false;
        }
        return block;
    }
    LargeBlockPool& pool = LargeBlockPool::shared();
    if (old && pool.owns(old))
        return pool.reallocate(old, size);
    if (!pooledSize(size))
        return std::realloc(old, size);
    void* block = pool.allocate(size);
    if (block && old) {
        std::memcpy(block, old, std::min(oldSize, size));
        std::free(old);
    }
    return block;
}

void boundedFree(void* block) {
    if (isOutputBlock(block)) {
        decodeOutput->lent = false;
        return;
    }
    if (!LargeBlockPool::shared().release(block))
        std::free(block);
}

} // namespace
} // namespace engine

// Third-party code: its own warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS engine::Image::kMaxSide
#define STBI_MALLOC(size) engine::boundedMalloc(size)
#define STBI_REALLOC_SIZED(old, oldSize, size) engine::boundedRealloc(old, oldSize, size)
#define STBI_FREE(block) engine::boundedFree(block)
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

// The one gate before a picture's bytes are read further; logs why a picture is refused.
std::optional<PictureAdmission> admitPicture(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX))
        return std::nullopt;
    PictureAdmission admission = checkPictureBeforeDecoding(data, size);
    if (!admission.admitted) {
        logWarning("Picture refused: %s", admission.refusal.c_str());
        return std::nullopt;
    }
    return admission;
}

} // namespace

std::optional<Image> Image::decode(const uint8_t* data, size_t size) {
    const std::optional<PictureAdmission> admitted = admitPicture(data, size);
    if (!admitted)
        return std::nullopt;
    const PictureAdmission& admission = *admitted;
    auto cleaned = withoutEmptyPngDataChunks(data, size);
    if (cleaned) {
        data = cleaned->data();
        size = cleaned->size();
    }
    Image image;
    image.width = int(admission.width);
    image.height = int(admission.height);
    image.pixels.resize(size_t(admission.width) * admission.height * 4);
    AllocationBound bound{admission.allocationLimit};
    OutputBlock output{image.pixels.data(), image.pixels.size()};
    decodeBound = &bound;
    decodeOutput = &output;
    int w = 0, h = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    decodeBound = nullptr;
    decodeOutput = nullptr;
    if (bound.refusedSize != 0)
        logWarning("Picture refused: decoding asked for %zu bytes, beyond what its header needs (%zu)",
                   bound.refusedSize, bound.limit);
    if (!decoded)
        return std::nullopt;
    if (decoded != image.pixels.data()) {
        // Not decoded in place (a decoder that sized its output otherwise): copied as before.
        if (size_t(w) * size_t(h) * 4 != image.pixels.size()) {
            boundedFree(decoded);
            return std::nullopt;
        }
        std::memcpy(image.pixels.data(), decoded, image.pixels.size());
        boundedFree(decoded);
    }
    image.opaque = isOpaqueRegion(image.pixels.data(), size_t(w) * h);
    return image;
}

std::optional<Image::Dimensions> Image::readDimensions(const uint8_t* data, size_t size) {
    const std::optional<PictureAdmission> admission = admitPicture(data, size);
    if (!admission)
        return std::nullopt;
    return Dimensions{int(admission->width), int(admission->height)};
}

bool Image::isOpaqueRegion(const uint8_t* rgba, size_t count) {
    // Alpha is the fourth byte of each pixel: pixel 2 has it at index 11. A count of 0 gives true.
    for (size_t i = 0; i < count; ++i)
        if (rgba[i * 4 + 3] != 255)
            return false;
    return true;
}

std::optional<Image> Image::load(std::string_view name) {
    auto bytes = FileUtils::getInstance().getDataFromFile(name);
    if (!bytes)
        return std::nullopt;
    return decode(bytes->data(), bytes->size());
}

Image Image::stretched(int toWidth, int toHeight) const {
    Image out;
    if (empty() || toWidth <= 0 || toHeight <= 0)
        return out;
    out.width = toWidth;
    out.height = toHeight;
    out.opaque = opaque;
    out.pixels.resize(size_t(toWidth) * toHeight * 4);
    for (int y = 0; y < toHeight; ++y) {
        const size_t fromRow = size_t(int64_t(y) * height / toHeight) * width;
        for (int x = 0; x < toWidth; ++x) {
            const size_t from = (fromRow + size_t(int64_t(x) * width / toWidth)) * 4;
            std::copy_n(&pixels[from], 4, &out.pixels[(size_t(y) * toWidth + x) * 4]);
        }
    }
    return out;
}

bool Image::savePng(const std::string& path) const {
    if (empty())
        return false;
    // The last argument is the bytes per row: 400 for a picture 100 pixels wide.
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

std::vector<uint8_t> Image::encodePng() const {
    std::vector<uint8_t> out;
    if (empty())
        return out;
    // The writer's callback adds to the end of the vector passed as context, so the output is
    // right however many pieces it arrives in.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // A failed write may leave some bytes behind; clearing them keeps empty as the sign of
    // failure.
    if (!stbi_write_png_to_func(append, &out, width, height, 4, pixels.data(), width * 4))
        out.clear();
    return out;
}

} // namespace engine
