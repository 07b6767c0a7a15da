// The wall clock and the local calendar. The game reads both through Clock, whose source tests
// replace with a ManualClock they set and advance by hand.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

struct WallClockTime {
    int64_t seconds = 0;      // since 1970-01-01 00:00 UTC
    int32_t microseconds = 0; // 0..999999
};

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // nullopt when the clock cannot be read.
    virtual std::optional<WallClockTime> read() const = 0;
    // The local calendar's day of the year of a moment: 0 = 1 January, up to 365.
    virtual int localDayOfYear(int64_t seconds) const = 0;
};

// The operating system's clock and time zone.
class SystemClock : public ClockSource {
public:
    std::optional<WallClockTime> read() const override;
    int localDayOfYear(int64_t seconds) const override;
};

// A clock that moves only when told; its calendar is UTC shifted by a fixed offset.
class ManualClock : public ClockSource {
public:
    explicit ManualClock(int64_t seconds = 0, int32_t microseconds = 0) : time_{seconds, microseconds} {}
    void set(int64_t seconds, int32_t microseconds = 0) { time_ = {seconds, microseconds}; }
    void advance(int64_t seconds) { time_.seconds += seconds; }
    void setUtcOffset(int64_t seconds) { utcOffset_ = seconds; }
    void setReadable(bool readable) { readable_ = readable; }

    std::optional<WallClockTime> read() const override;
    int localDayOfYear(int64_t seconds) const override;

private:
    WallClockTime time_;
    int64_t utcOffset_ = 0;
    bool readable_ = true;
};

// A clock that follows a run's frames rather than the machine: a fixed start plus the frames
// stepped at a fixed rate, plus any jumps (time spent away in the background). A headless run
// reads the same moments on a fast machine and a slow one, so the same command plays the same.
// Its calendar is UTC, so the run repeats in every time zone too.
class FrameClock : public ClockSource {
public:
    explicit FrameClock(int64_t startSeconds, int framesPerSecond = 60)
        : startSeconds_(startSeconds), framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : 60) {}
    void stepFrame() { ++frames_; }
    void jump(int64_t seconds) { jumpedSeconds_ += seconds; }
    uint64_t frames() const { return frames_; }

    std::optional<WallClockTime> read() const override;
    int localDayOfYear(int64_t seconds) const override;

private:
    int64_t startSeconds_;
    int framesPerSecond_;
    uint64_t frames_ = 0;
    int64_t jumpedSeconds_ = 0;
};

class Clock {
public:
    // The current time; the epoch itself when the clock cannot be read.
    static WallClockTime now();
    static std::optional<WallClockTime> tryNow();
    // Today's day of the year in the local calendar.
    static int localDayOfYear();

    // Installs a source (tests); nullptr puts the system clock back. Returns the new source.
    static ClockSource* setSource(std::unique_ptr<ClockSource> source);
    static ClockSource& source();
};

} // namespace engine
