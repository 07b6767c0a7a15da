#include "engine/platform/LargeBuffers.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Under AddressSanitizer its own allocator serves malloc, and glibc's settings and counters say
// nothing about it.
#if defined(__SANITIZE_ADDRESS__)
#define SELVARINE_GLIBC_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SELVARINE_GLIBC_MALLOC 0
#endif
#endif
#if !defined(SELVARINE_GLIBC_MALLOC) && defined(__GLIBC__)
#define SELVARINE_GLIBC_MALLOC 1
#elif !defined(SELVARINE_GLIBC_MALLOC)
#define SELVARINE_GLIBC_MALLOC 0
#endif

namespace {

// A buffer of a picture's size gets a mapping of its own, whatever was freed before it.
TEST(LargeBuffers, APicturesBufferGetsAMappingOfItsOwn) {
#if SELVARINE_GLIBC_MALLOC
    engine::keepLargeBuffersInTheirOwnMappings();
    // glibc would otherwise raise its threshold past a freed buffer of this size.
    void* before = std::malloc(size_t{8} << 20);
    std::free(before);
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* picture = std::malloc(size_t{4} << 20);
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + (size_t{4} << 20));
    std::free(picture);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "given back when freed";
#else
    GTEST_SKIP() << "glibc's own malloc only (not under AddressSanitizer)";
#endif
}

} // namespace
