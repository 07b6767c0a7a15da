/*
 * Hands out whole-page mappings and tracks them from hand-out to return. A block sits in live_
 * while a caller holds it, and in kept_ after its release until it is reused or unmapped. allocate
 * searches kept_ before it asks the system for a new mapping; release feeds kept_ and trims it to
 * the budget. One mutex guards both, and the private helpers rely on the public methods having
 * locked it.
 */
#include "engine/platform/LargeBlockPool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace engine {

namespace {

size_t pageBytes() {
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return page;
}

// Rounds up to whole pages. Zero counts as one byte, since mmap refuses an empty length. With
// 4096-byte pages, 0 gives 4096, and 5000 gives (5000 + 4095) / 4096 = 2 pages, or 8192.
size_t wholePages(size_t bytes) {
    const size_t page = pageBytes();
    return (std::max<size_t>(bytes, 1) + page - 1) / page * page;
}

char* mapFresh(size_t bytes) {
    void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return start == MAP_FAILED ? nullptr : static_cast<char*>(start);
}

} // namespace

LargeBlockPool& LargeBlockPool::shared() {
    // Never destroyed: SDL and static objects may give blocks back at exit.
    static auto* pool = new LargeBlockPool();
    return *pool;
}

LargeBlockPool::~LargeBlockPool() {
    for (const Kept& kept : kept_)
        munmap(kept.start, kept.bytes);
}

char* LargeBlockPool::takeKept(size_t bytes) {
    auto best = kept_.end();
    // Finds the smallest kept piece that fits. With 64, 256 and 128 KB kept, a request for 100 KB
    // takes the 128 KB piece and leaves 28 KB in its place.
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if (it->bytes >= bytes && (best == kept_.end() || it->bytes <= best->bytes)) // the newest of equals
            best = it;
    if (best != kept_.end()) {
        char* start = best->start;
        keptTotal_ -= bytes;
        if (best->bytes == bytes)
            kept_.erase(best);
        else
            *best = {start + bytes, best->bytes - bytes}; // the rest stays kept
        return start;
    }
    if (kept_.empty())
        return nullptr;
    // None large enough: the largest grows, its pages kept (the kernel moves them if it must).
    auto largest = std::max_element(kept_.begin(), kept_.end(),
                                    [](const Kept& a, const Kept& b) { return a.bytes < b.bytes; });
    void* grown = mremap(largest->start, largest->bytes, bytes, MREMAP_MAYMOVE);
    // A failed mremap leaves the old mapping as it was, so the piece stays in kept_ and allocate
    // falls back to a fresh mapping.
    if (grown == MAP_FAILED)
        return nullptr;
    keptTotal_ -= largest->bytes;
    kept_.erase(largest);
    return static_cast<char*>(grown);
}

void* LargeBlockPool::allocate(size_t bytes) {
    const size_t size = wholePages(bytes);
    std::lock_guard lock(mutex_);
    char* start = takeKept(size);
    if (start) {
        ++counts_.reused;
    } else {
        start = mapFresh(size);
        if (!start)
            return nullptr;
        ++counts_.mapped;
    }
    live_[start] = size;
    return start;
}

void* LargeBlockPool::reallocate(void* block, size_t bytes) {
    const size_t size = wholePages(bytes);
    std::lock_guard lock(mutex_);
    auto it = live_.find(block);
    if (it == live_.end())
        return nullptr;
    if (it->second == size)
        return block;
    void* moved = mremap(block, it->second, size, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED)
        return nullptr;
    live_.erase(it);
    live_[moved] = size;
    return moved;
}

bool LargeBlockPool::release(void* block) {
    if (!block)
        return false;
    std::lock_guard lock(mutex_);
    auto it = live_.find(block);
    if (it == live_.end())
        return false;
    const size_t size = it->second;
    live_.erase(it);
    keepOrUnmap(static_cast<char*>(block), size);
    return true;
}

void LargeBlockPool::keepOrUnmap(char* start, size_t bytes) {
    // A block larger than the whole budget would push out every older piece and then itself, so it
    // is unmapped before it reaches the list.
    if (bytes > keptBudget_) {
        munmap(start, bytes);
        return;
    }
    kept_.push_back({start, bytes});
    keptTotal_ += bytes;
    trimToBudget();
}

void LargeBlockPool::trimToBudget() {
    // The oldest go first: the newest are the likeliest to be asked for again soon.
    size_t drop = 0;
    // With a 16 MB budget and pieces of 6, 6 and 8 MB, the total of 20 loses the first piece and
    // stops at 14.
    while (keptTotal_ > keptBudget_ && drop < kept_.size()) {
        munmap(kept_[drop].start, kept_[drop].bytes);
        keptTotal_ -= kept_[drop].bytes;
        ++drop;
    }
    kept_.erase(kept_.begin(), kept_.begin() + std::ptrdiff_t(drop));
}

bool LargeBlockPool::owns(const void* block) const {
    std::lock_guard lock(mutex_);
    return live_.count(block) != 0;
}

void LargeBlockPool::setKeptBudget(size_t bytes) {
    std::lock_guard lock(mutex_);
    keptBudget_ = bytes;
    trimToBudget();
}

size_t LargeBlockPool::keptBytes() const {
    std::lock_guard lock(mutex_);
    return keptTotal_;
}

LargeBlockPool::Counts LargeBlockPool::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

} // namespace engine
