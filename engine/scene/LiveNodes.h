// How many scene-graph nodes are alive right now: every Node (sprites, labels, layers, scenes,
// buttons...) counts from its construction to its destruction. Long runs compare it at the same
// kind of screen to find nodes that a scene change left behind.
//
// Counted in development and sanitizer builds (SELVARINE_ENGINE_ASSERTS); a release build
// counts nothing and pays nothing, and liveNodesCounted() tells which build this is.
#pragma once

#include <cstdint>

namespace engine {

#ifdef SELVARINE_ENGINE_ASSERTS
inline constexpr bool kLiveNodesCounted = true;
#else
inline constexpr bool kLiveNodesCounted = false;
#endif

// The nodes alive now (0 in a build that does not count). Main thread only, like the nodes.
int64_t liveNodeCount();

} // namespace engine
