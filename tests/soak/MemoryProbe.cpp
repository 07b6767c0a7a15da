/*
 * Measures the process's memory as bytes held by the allocator, memory resident now, and the
 * resident peak.
 */
#include "MemoryProbe.h"

#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#endif

#ifdef SOAK_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace MemoryProbe {

int64_t allocatedBytes() {
#ifdef SOAK_ASAN
    // The sanitizer replaces malloc, so its own counter is asked.
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // Adds blocks mapped separately, which uordblks leaves out.
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

int64_t residentKb() {
    std::ifstream statm("/proc/self/statm");
    int64_t sizePages = 0, residentPages = 0;
    if (!(statm >> sizePages >> residentPages))
        return 0;
    // Pages of 4096 bytes count 4 each: 250 pages are 1000 KB.
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

int64_t peakResidentKb() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux already gives this in kilobytes.
    return usage.ru_maxrss;
}

} // namespace MemoryProbe
