/*
 * Answers the time and the day of the year through one replaceable source shared by the whole
 * process. Clock's static calls forward to that source, which reads the operating system, a time
 * set by hand or a count of frames. The system clock is in place from the first use, and the reset
 * registered at the end puts it back.
 */
#include "engine/platform/Clock.h"

#include "engine/base/GlobalReset.h"

#include <ctime>
#include <sys/time.h>

namespace engine {

namespace {

std::unique_ptr<ClockSource>& installed() {
    static std::unique_ptr<ClockSource> source = std::make_unique<SystemClock>();
    return source;
}

int utcDayOfYear(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (!gmtime_r(&t, &utc))
        return 0;
    return utc.tm_yday;
}

} // namespace

std::optional<WallClockTime> SystemClock::read() const {
    timeval now{};
    if (gettimeofday(&now, nullptr) != 0)
        return std::nullopt;
    return WallClockTime{static_cast<int64_t>(now.tv_sec), static_cast<int32_t>(now.tv_usec)};
}

int SystemClock::localDayOfYear(int64_t seconds) const {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return 0;
    return local.tm_yday;
}

std::optional<WallClockTime> ManualClock::read() const {
    if (!readable_)
        return std::nullopt;
    return time_;
}

int ManualClock::localDayOfYear(int64_t seconds) const {
    // With an offset of 25200, second 61200 becomes 86400: already 2 January, day 1.
    return utcDayOfYear(seconds + utcOffset_);
}

std::optional<WallClockTime> FrameClock::read() const {
    // Taken from the total count, so rounding down never adds up: 90 frames at 60 a second give
    // 1500000, one second and 500000 microseconds.
    const uint64_t micros = frames_ * 1'000'000u / static_cast<uint64_t>(framesPerSecond_);
    return WallClockTime{startSeconds_ + jumpedSeconds_ + static_cast<int64_t>(micros / 1'000'000u),
                         static_cast<int32_t>(micros % 1'000'000u)};
}

int FrameClock::localDayOfYear(int64_t seconds) const {
    return utcDayOfYear(seconds);
}

WallClockTime Clock::now() {
    return tryNow().value_or(WallClockTime{});
}

std::optional<WallClockTime> Clock::tryNow() {
    return source().read();
}

int Clock::localDayOfYear() {
    return source().localDayOfYear(now().seconds);
}

ClockSource* Clock::setSource(std::unique_ptr<ClockSource> source) {
    // Destroys the previous source, so references and pointers to it must not be used afterwards.
    installed() = source ? std::move(source) : std::make_unique<SystemClock>();
    return installed().get();
}

ClockSource& Clock::source() {
    return *installed();
}

namespace {
const GlobalReset kReset{ResetStage::Device, "wall clock", [] { Clock::setSource(nullptr); }};
} // namespace

} // namespace engine
