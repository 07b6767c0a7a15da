/*
 * Checks that SDL's large allocations are served from the shared LargeBlockPool while small ones
 * stay out of it, and that what SDL frees is kept there for a later request. The fixture installs
 * the pool before each test, and skips the test where pooling is switched off. One test calls
 * SDL's memory functions directly, the other reaches them through the textures of a software
 * renderer. Both read the same shared pool, so they compare its figures before and after a step,
 * not with fixed totals.
 */
#include "engine/backend/sdl/SdlMemory.h"
#include "engine/platform/LargeBlockPool.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using engine::LargeBlockPool;

namespace {

constexpr size_t kLarge = size_t{1} << 20;

class SdlMemory : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!engine::kLargeBlocksPooled)
            GTEST_SKIP() << "large blocks stay on the heap under AddressSanitizer";
        engine::useLargeBlockPoolForSdl();
    }
};

TEST_F(SdlMemory, SdlsLargeAllocationsComeFromThePoolAndGoBackToIt) {
    LargeBlockPool& pool = LargeBlockPool::shared();
    void* small = SDL_malloc(100);
    EXPECT_FALSE(pool.owns(small));
    SDL_free(small);

    auto* block = static_cast<unsigned char*>(SDL_malloc(kLarge));
    ASSERT_TRUE(pool.owns(block));
    std::memset(block, 0xEE, kLarge);
    block = static_cast<unsigned char*>(SDL_realloc(block, 2 * kLarge));
    ASSERT_TRUE(pool.owns(block));
    EXPECT_EQ(block[kLarge - 1], 0xEE) << "realloc keeps the contents";
    const size_t keptBefore = pool.keptBytes();
    SDL_free(block);
    EXPECT_GT(pool.keptBytes(), keptBefore);

    // calloc over kept pages still gives zeros.
    auto* zeroed = static_cast<unsigned char*>(SDL_calloc(2, kLarge));
    // The block just freed held 0xEE in its first half, so kept pages handed out uncleared could
    // show at byte 0.
    ASSERT_TRUE(pool.owns(zeroed));
    EXPECT_EQ(zeroed[0], 0);
    EXPECT_EQ(zeroed[kLarge], 0);
    EXPECT_EQ(zeroed[2 * kLarge - 1], 0);
    SDL_free(zeroed);
}

// A texture made after another one went takes the pages the other's pixels had.
TEST_F(SdlMemory, ATextureTakesThePagesOfOneThatWent) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    LargeBlockPool& pool = LargeBlockPool::shared();
    SDL_Texture* first =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 512, 512);
    ASSERT_NE(first, nullptr);
    SDL_DestroyTexture(first);
    const size_t reusedBefore = pool.counts().reused;
    // 500 x 500 x 4 is 1,000,000 bytes against the first texture's 1,048,576, so reuse must not
    // depend on equal sizes.
    SDL_Texture* second =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 500, 500);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(pool.counts().reused, reusedBefore);
    SDL_DestroyTexture(second);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

} // namespace
