/*
 * Reads the process's memory use from Linux's own accounts, the current figure from /proc and the
 * peak from getrusage.
 */
#include "ProcessMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace ProcessMemory {

long residentKb() {
    // The second field of statm: resident pages.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
    std::fclose(statm);
    // Pages to kB: with 4096-byte pages the factor is 4, so 500 pages are 2000 kB.
    return read ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace ProcessMemory
