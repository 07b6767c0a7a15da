// The engine's main thread: the one that runs the frames and owns the scene graph, the
// director's services and the texture cache. The first thread to claim it keeps it (the
// director claims it when it is made; the texture cache before it starts its loader).
#pragma once

namespace engine {

void claimMainThread();
// True on the main thread, and before any thread has claimed it.
bool isMainThread();

} // namespace engine
