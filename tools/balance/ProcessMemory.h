// The simulator's own memory, as the system counts it.
#pragma once

namespace ProcessMemory {

// Resident memory now, in kB (0 when the system does not tell).
long residentKb();
// The highest resident memory so far, in kB.
long peakResidentKb();

} // namespace ProcessMemory
