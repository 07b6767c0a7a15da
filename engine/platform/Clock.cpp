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
    std::time_t t = static_cast<std::time_t>(seconds + utcOffset_);
    std::tm shifted{};
    if (!gmtime_r(&t, &shifted))
        return 0;
    return shifted.tm_yday;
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
