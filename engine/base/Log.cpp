/*
 * Formats printf-style messages and passes each finished line to one process-wide sink. The three
 * log functions run through vlog() into logLine(), which holds the same mutex as setLogSink(), so
 * a sink is not replaced in the middle of a call. LogCapture swaps in its own sink through
 * setLogSink().
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

// A function-local static is built on first use, so logging during another file's static
// initialisation still finds it constructed.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

void writeToStderr(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void vlog(LogLevel level, const char* format, va_list args) {
    char buffer[1024];
    va_list copy;
    // The first vsnprintf uses up the list it is given, so it gets a copy and args stays fresh for
    // the second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n < 0)
        return;
    // n leaves out the terminator: 1023 characters still fit the buffer, while 1024 take the heap
    // path below.
    if (static_cast<size_t>(n) < sizeof buffer) {
        logLine(level, std::string_view(buffer, static_cast<size_t>(n)));
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, args);
    big.resize(static_cast<size_t>(n));
    logLine(level, big);
}

} // namespace

// A sink must not log or call setLogSink() itself, since the mutex is not recursive.
void logLine(LogLevel level, std::string_view line) {
    // The loader thread may log too; the sink is called under the lock.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink())
        currentSink()(level, line);
    else
        writeToStderr(level, line);
}

#define ENGINE_LOG_BODY(level)                                                                               \
    va_list args;                                                                                            \
    va_start(args, format);                                                                                  \
    vlog(level, format, args);                                                                               \
    va_end(args)

void log(const char* format, ...) {
    ENGINE_LOG_BODY(LogLevel::Info);
}
void logWarning(const char* format, ...) {
    ENGINE_LOG_BODY(LogLevel::Warning);
}
void logError(const char* format, ...) {
    ENGINE_LOG_BODY(LogLevel::Error);
}

#undef ENGINE_LOG_BODY

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

// The sink holds this, so captures that overlap must be destroyed in reverse order of creation.
LogCapture::LogCapture() {
    previous_ = setLogSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    setLogSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

// Counts matching lines, not occurrences: a line holding the text twice adds one.
size_t LogCapture::count(std::string_view text) const {
    size_t n = 0;
    for (const std::string& line : lines_)
        if (line.find(text) != std::string::npos)
            ++n;
    return n;
}

} // namespace engine
