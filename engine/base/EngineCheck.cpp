#include "engine/base/EngineCheck.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
std::atomic<int> refusalScopes{0};
} // namespace

void reportEngineMisuse(const char* what, const char* file, int line) {
    logError("engine misuse: %s (%s:%d)", what, file, line);
    if (!kEngineAssertsEnabled || refusalScopes.load() > 0)
        return;
    // Straight to stderr as well: a test may have taken the log sink.
    std::fprintf(stderr, "engine misuse: %s (%s:%d)\n", what, file, line);
    std::abort();
}

ScopedMisuseRefusal::ScopedMisuseRefusal() {
    ++refusalScopes;
}

ScopedMisuseRefusal::~ScopedMisuseRefusal() {
    --refusalScopes;
}

} // namespace engine
