// Checks against misuse of the engine: a node given a second parent or made its own
// descendant, a main-thread-only call from another thread.
//
// With SELVARINE_ENGINE_ASSERTS (development and sanitizer builds) a failed check logs the
// misuse and aborts at once, where the fault is. Without it (release) the misuse is logged and
// the call refuses to act, so the game goes on unchanged:
//
//     if (!ENGINE_CHECK(child->getParent() == nullptr, "addChild: the node already has a parent"))
//         return;
#pragma once

#include "engine/base/MainThread.h"

namespace engine {

#ifdef SELVARINE_ENGINE_ASSERTS
inline constexpr bool kEngineAssertsEnabled = true;
#else
inline constexpr bool kEngineAssertsEnabled = false;
#endif

// Logs "engine misuse: <what>" with the place; aborts when the asserts are on (and no
// ScopedMisuseRefusal lives).
void reportEngineMisuse(const char* what, const char* file, int line);

// While one lives, misuse is logged and refused as in a release build, even with the asserts
// on: tests of the refusal use it.
class ScopedMisuseRefusal {
public:
    ScopedMisuseRefusal();
    ~ScopedMisuseRefusal();
    ScopedMisuseRefusal(const ScopedMisuseRefusal&) = delete;
    ScopedMisuseRefusal& operator=(const ScopedMisuseRefusal&) = delete;
};

} // namespace engine

// True when the condition holds; otherwise reports the misuse (see above) and is false.
#define ENGINE_CHECK(condition, what)                                                                        \
    ((condition) ? true : (::engine::reportEngineMisuse((what), __FILE__, __LINE__), false))

// The same check for a main-thread-only entry point.
#define ENGINE_CHECK_MAIN_THREAD(what) ENGINE_CHECK(::engine::isMainThread(), what ": main thread only")
