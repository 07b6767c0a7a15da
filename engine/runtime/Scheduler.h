// Timed callbacks per target, stepped once per frame by the director.
//
// Each callback has a key unique per target, an interval (0 = every frame), a repeat count
// (the extra runs after the first), and an optional initial delay. Update callbacks run every
// frame before the keyed ones. Everything is safe to do from inside a callback: unschedule
// itself or others, schedule new callbacks (they first run next frame), destroy the target.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Schedules callback under (target, key); an existing one with that key is replaced.
    void schedule(Callback callback, const void* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void scheduleUpdate(Callback callback, const void* target, bool paused);
    void unschedule(const std::string& key, const void* target);
    void unscheduleUpdate(const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    // Paused callbacks keep their progress and continue from there on resume.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    // Runs one frame: update callbacks, then the keyed callbacks that are due.
    void update(float dt);

    size_t getScheduledCount() const;

private:
    struct Timer {
        const void* target = nullptr;
        std::string key;
        Callback callback;
        double interval = 0;
        double delay = 0;
        double elapsed = 0; // since the last run (or since scheduling)
        unsigned repeat = 0;
        unsigned runs = 0;
        bool waitingForDelay = false;
        bool isUpdate = false;
        bool paused = false;
        bool cancelled = false;
    };

    Timer* find(const void* target, const std::string& key, bool isUpdate) const;
    void add(std::unique_ptr<Timer> timer);
    void cancel(Timer* timer);
    void tick(Timer& timer, float dt);
    void run(Timer& timer, float dt);
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_; // in scheduling order
    std::unordered_map<const void*, std::vector<Timer*>> byTarget_;
    bool updating_ = false;
    bool hasCancelled_ = false;
};

} // namespace engine
