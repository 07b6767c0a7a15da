// A decoded picture: RGBA8 pixels, rows from the top. Decoding goes through stb_image, for PNG
// files only (the only format the game ships); other formats are refused unread.
#pragma once

#include "engine/platform/LargeBlockPool.h"

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The pixels of pictures of some size come from the shared LargeBlockPool: decoded into pages a
// picture before them used, and given back for the next when the renderer holds its copy. Under
// AddressSanitizer they stay on the heap, where overruns are caught.
//
// Growing such a vector (resize, the size constructor) leaves the new pixels unset: they are
// about to be written whole (a decode, a read of the frame), and the standard library would set
// a vector of a custom allocator byte by byte, which costs more than decoding. Fill them
// explicitly where they must start clear.
template <typename T> struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <typename U> PixelAllocator(const PixelAllocator<U>&) {}
    template <typename U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
    template <typename U, typename... Args> void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (!pooledSize(bytes))
            return static_cast<T*>(::operator new(bytes));
        if (void* block = LargeBlockPool::shared().allocate(bytes))
            return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    void deallocate(T* block, size_t n) {
        if (pooledSize(n * sizeof(T)))
            LargeBlockPool::shared().release(block);
        else
            ::operator delete(block);
    }
    template <typename U> bool operator==(const PixelAllocator<U>&) const { return true; }
};
using PixelBytes = std::vector<uint8_t, PixelAllocator<uint8_t>>;

struct Image {
    // The largest picture decoded: 4096 pixels per side, 64 MiB as RGBA (the largest the game
    // ships is under 1700 per side). The header is read first, so a small file that claims
    // more is refused before anything is allocated.
    static constexpr uint32_t kMaxSide = 4096;
    static constexpr size_t kMaxPixels = size_t{kMaxSide} * kMaxSide;

    int width = 0;
    int height = 0;
    PixelBytes pixels; // width * height * 4 bytes, R G B A
    // Every pixel has full alpha: found by decode (on whichever thread decodes), false for
    // pictures made in memory unless their maker knows better.
    bool opaque = false;

    bool empty() const { return width <= 0 || height <= 0; }
    // Whether `count` RGBA pixels from `rgba` all have full alpha.
    static bool isOpaqueRegion(const uint8_t* rgba, size_t count);

    // nullopt when the bytes are not a PNG we can decode, or one beyond the limits (logged).
    static std::optional<Image> decode(const uint8_t* data, size_t size);
    struct Dimensions {
        int width = 0;
        int height = 0;
    };
    // The size the file's header gives, read without decoding: nullopt when decode would refuse
    // the file before decoding (logged as decode logs it).
    static std::optional<Dimensions> readDimensions(const uint8_t* data, size_t size);
    // Reads the file through FileUtils (so ".qdn" pictures are unscrambled) and decodes it.
    static std::optional<Image> load(std::string_view name);
    // The picture drawn over another size, each pixel taken from the nearest one.
    Image stretched(int toWidth, int toHeight) const;

    // Writes a PNG file at an exact path; false on failure.
    bool savePng(const std::string& path) const;
    // The PNG file's bytes; empty on failure.
    std::vector<uint8_t> encodePng() const;
};

} // namespace engine
