#include "engine/platform/LargeBuffers.h"

#include <cstdlib> // defines __GLIBC__ with the C library's own headers

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepLargeBuffersInTheirOwnMappings() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

} // namespace engine
