#include "engine/platform/LargeBuffers.h"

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
