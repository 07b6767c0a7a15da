// How the C library places large buffers. Decoded pictures and their uploads are large, many
// made on the loader thread and freed on the main thread; glibc raises its mmap threshold past
// every such buffer freed, so that the next ones land in heaps that do not shrink (about 27 MB
// more at the first day). A fixed threshold keeps each in its own mapping, given back when
// freed. Pictures' pixels and SDL's large buffers now come from the LargeBlockPool, which maps
// blocks of this size the same way but keeps some for reuse; this setting still places every
// other large buffer (files read whole, the fonts' and the text's work, draw lists). Call once,
// first thing in main(), in every program that plays the game as a player's process does (the
// executable, the window benchmarks).
#pragma once

namespace engine {

// Allocations from this size up get a mapping of their own.
inline constexpr int kOwnMappingBytes = 128 * 1024;

void keepLargeBuffersInTheirOwnMappings();

} // namespace engine
