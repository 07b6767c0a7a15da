/*
 * Routes SDL's allocations through the shared large-block pool: sizes the pool takes go there, the
 * rest to SDL's own saved functions. Resizing and freeing go by which side owns the block, not by
 * its size.
 */
#include "engine/backend/sdl/SdlMemory.h"

#include "engine/platform/LargeBlockPool.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

// SDL's own functions, for what the pool does not take.
SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;

void* SDLCALL pooledMalloc(size_t bytes) {
    return pooledSize(bytes) ? LargeBlockPool::shared().allocate(bytes) : sdlMalloc(bytes);
}

void* SDLCALL pooledCalloc(size_t count, size_t size) {
    // A wrapped product would yield a block smaller than asked for; testing size first avoids
    // dividing by zero.
    if (size != 0 && count > SIZE_MAX / size)
        return nullptr;
    const size_t bytes = count * size;
    if (!pooledSize(bytes))
        return sdlCalloc(count, size);
    void* block = LargeBlockPool::shared().allocate(bytes);
    if (block)
        std::memset(block, 0, bytes); // kept pages hold their last user's bytes
    return block;
}

void* SDLCALL pooledRealloc(void* block, size_t bytes) {
    LargeBlockPool& pool = LargeBlockPool::shared();
    if (!block)
        return pooledMalloc(bytes);
    // A block from SDL's heap stays there even when it grows to a pooled size.
    return pool.owns(block) ? pool.reallocate(block, bytes) : sdlRealloc(block, bytes);
}

void SDLCALL pooledFree(void* block) {
    if (block && !LargeBlockPool::shared().release(block))
        sdlFree(block);
}

} // namespace

void useLargeBlockPoolForSdl() {
    // A second pass would save the hooks as SDL's own functions, and they would then call
    // themselves endlessly.
    if (sdlMalloc || !kLargeBlocksPooled)
        return;
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    SDL_SetMemoryFunctions(pooledMalloc, pooledCalloc, pooledRealloc, pooledFree);
}

} // namespace engine
