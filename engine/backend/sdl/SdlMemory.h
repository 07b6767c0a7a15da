// SDL's large allocations (the pixels of its textures and of the temporary surfaces its software
// renderer scales through) taken from the shared LargeBlockPool, so that a picture uploaded now
// is written into pages a picture of the last screen touched instead of faulting in fresh ones
// on the main thread. Smaller ones stay with SDL's own functions. Call before SDL is started
// (first thing in main); blocks SDL allocated before are still freed by SDL's own free.
#pragma once

namespace engine {

void useLargeBlockPoolForSdl();

} // namespace engine
