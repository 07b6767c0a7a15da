// The process's memory as a long run watches it: the allocator's bytes in use (glibc's count,
// or the sanitizer allocator's under AddressSanitizer, which replaces malloc), the resident set
// now and at its peak.
#pragma once

#include <cstdint>

namespace MemoryProbe {

int64_t allocatedBytes();
int64_t residentKb();
int64_t peakResidentKb();

} // namespace MemoryProbe
