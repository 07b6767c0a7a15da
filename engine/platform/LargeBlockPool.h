// Large blocks of memory (pictures' pixels, drawing surfaces) that are used again instead of
// mapped afresh. Every block is a mapping of whole pages of its own (as the C library places
// buffers this large, see LargeBuffers.h); a freed one is kept, its pages still resident, up to a
// budget, and handed to the next request: split when it is larger, grown in place or moved by
// the kernel (its pages kept) when it is smaller. So the pictures of the next screen are written
// into pages the last screen touched, with no page faults, and the memory of a screen that goes
// is not given back only to be asked for again a moment later. What lies beyond the budget is
// given back at once. Thread-safe: pictures are decoded on the loader and freed on the main
// thread.
#pragma once

#include "engine/platform/LargeBuffers.h"

#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

// Whether the program's large buffers go through the pool: not under AddressSanitizer, whose
// heap catches overruns that whole pages of a mapping would hide.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kLargeBlocksPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kLargeBlocksPooled = false;
#else
inline constexpr bool kLargeBlocksPooled = true;
#endif
#else
inline constexpr bool kLargeBlocksPooled = true;
#endif

// Whether a buffer of this size belongs in the pool.
inline bool pooledSize(size_t bytes) {
    return kLargeBlocksPooled && bytes >= size_t(kOwnMappingBytes);
}

class LargeBlockPool {
public:
    // What the shared pool keeps of freed blocks: about the pictures of one screen change.
    static constexpr size_t kDefaultKeptBytes = size_t{16} << 20;

    static LargeBlockPool& shared();
    explicit LargeBlockPool(size_t keptBytes = kDefaultKeptBytes) : keptBudget_(keptBytes) {}
    ~LargeBlockPool();
    LargeBlockPool(const LargeBlockPool&) = delete;
    LargeBlockPool& operator=(const LargeBlockPool&) = delete;

    // A block of at least `bytes` (page aligned); null when the system has no memory. Its
    // contents are unspecified (the last user's, or zero when fresh).
    void* allocate(size_t bytes);
    // The block made `bytes` long, its contents kept up to the shorter length (as realloc);
    // null for a block of another pool (nothing changed) or when there is no memory.
    void* reallocate(void* block, size_t bytes);
    // Gives the block back: kept within the budget, else unmapped. False for a block of another
    // pool (nothing done).
    bool release(void* block);
    bool owns(const void* block) const;

    void setKeptBudget(size_t bytes);
    size_t keptBytes() const;
    // Counts for figures and tests: blocks handed out of kept pages, and freshly mapped.
    struct Counts {
        size_t reused = 0;
        size_t mapped = 0;
    };
    Counts counts() const;

private:
    struct Kept {
        char* start;
        size_t bytes;
    };
    // Takes kept pages for a block of `bytes` (whole pages); null when none are kept.
    char* takeKept(size_t bytes);
    void keepOrUnmap(char* start, size_t bytes);
    void trimToBudget();

    mutable std::mutex mutex_;
    std::unordered_map<const void*, size_t> live_; // block -> its mapped bytes
    std::vector<Kept> kept_;                       // oldest first
    size_t keptTotal_ = 0;
    size_t keptBudget_;
    Counts counts_;
};

} // namespace engine
