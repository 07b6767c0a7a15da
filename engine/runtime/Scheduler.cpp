/*
 * Owns the timers in one list in scheduling order and indexes the live ones by target for lookup,
 * pausing and cancelling. A frame walks the list twice, update callbacks first and keyed ones
 * second. Cancelling takes a timer out of the index at once but only marks it in the list;
 * compact() destroys it, straight away outside a frame or at the frame's end. So list positions
 * and the running callback stay valid whatever a callback schedules or cancels.
 */
#include "engine/runtime/Scheduler.h"

#include "engine/action/Action.h"

#include <algorithm>
#include <iterator>

namespace engine {

// Finds live timers only, since every way of cancelling removes them from byTarget_. An update
// timer matches on the target alone; its key is ignored.
Scheduler::Timer* Scheduler::find(const void* target, const std::string& key, bool isUpdate) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end())
        return nullptr;
    for (Timer* timer : it->second) {
        if (timer->isUpdate == isUpdate && (isUpdate || timer->key == key))
            return timer;
    }
    return nullptr;
}

void Scheduler::add(std::unique_ptr<Timer> timer) {
    byTarget_[timer->target].push_back(timer.get());
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, const void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    // Replacing makes a fresh timer: the old one may be the callback running right now.
    if (Timer* existing = find(target, key, false))
        cancel(existing);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    // With a delay the first run comes after the delay, otherwise after one interval: delay 2 and
    // interval 5 run at 2, 7 and 12.
    timer->waitingForDelay = delay > 0;
    timer->paused = paused;
    add(std::move(timer));
}

void Scheduler::scheduleUpdate(Callback callback, const void* target, bool paused) {
    if (Timer* existing = find(target, {}, true))
        cancel(existing);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->callback = std::move(callback);
    timer->repeat = kRepeatForever;
    timer->isUpdate = true;
    timer->paused = paused;
    add(std::move(timer));
}

void Scheduler::cancel(Timer* timer) {
    if (timer->cancelled)
        return;
    timer->cancelled = true;
    hasCancelled_ = true;
    auto it = byTarget_.find(timer->target);
    if (it != byTarget_.end()) {
        std::erase(it->second, timer);
        if (it->second.empty())
            byTarget_.erase(it);
    }
    if (!updating_)
        compact();
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = find(target, key, false))
        cancel(timer);
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (Timer* timer = find(target, {}, true))
        cancel(timer);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end())
        return;
    std::vector<Timer*> timers = std::move(it->second);
    byTarget_.erase(it);
    for (Timer* timer : timers) {
        timer->cancelled = true;
        hasCancelled_ = true;
    }
    if (!updating_)
        compact();
}

void Scheduler::unscheduleAll() {
    byTarget_.clear();
    for (auto& timer : timers_)
        timer->cancelled = true;
    hasCancelled_ = !timers_.empty();
    if (!updating_)
        compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return find(target, key, false) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end())
        return;
    // Reaches only the timers the target has now; one scheduled later starts as its own paused
    // argument says.
    for (Timer* timer : it->second)
        timer->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end())
        return;
    for (Timer* timer : it->second)
        timer->paused = false;
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Timers added during this frame wait for the next one.
    const size_t count = timers_.size();
    // add() may reallocate timers_, but each Timer stays put on the heap, and nothing is erased
    // while updating_ is set, so the index and the reference hold.
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.isUpdate && !timer.cancelled && !timer.paused)
            timer.callback(dt);
    }
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (!timer.isUpdate && !timer.cancelled && !timer.paused)
            tick(timer, dt);
    }
    updating_ = false;
    compact();
}

void Scheduler::tick(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (!timer.waitingForDelay && timer.interval <= 0) {
        float since = static_cast<float>(timer.elapsed);
        timer.elapsed = 0;
        run(timer, since);
        return;
    }
    // Catch up when a long frame spans several intervals; the remainder carries over, so a
    // repeating callback keeps its period without drift.
    while (!timer.cancelled && !timer.paused) {
        double due = timer.waitingForDelay ? timer.delay : timer.interval;
        // Interval 0.5 and a frame of 1.25 run twice and leave 0.25. The tolerance can let a run
        // come slightly early; elapsed then ends just below zero and lengthens the next wait by as
        // much.
        if (timer.elapsed < due - kActionTimeTolerance)
            break;
        float since = static_cast<float>(timer.elapsed);
        timer.elapsed -= due;
        timer.waitingForDelay = false;
        run(timer, since);
        // A delayed timer without an interval ends here after its first run: due would now be 0
        // and the loop could spin forever. Later frames take the branch at the top.
        if (timer.interval <= 0) {
            timer.elapsed = 0;
            break;
        }
    }
}

void Scheduler::run(Timer& timer, float dt) {
    ++timer.runs;
    // repeat counts the runs after the first, so repeat 2 makes the third run the last.
    bool last = timer.repeat != kRepeatForever && timer.runs > timer.repeat;
    // Cancelled before the call, so the callback can schedule the same key again without losing
    // the new timer afterwards.
    if (last)
        cancel(&timer);
    // The callback object stays alive until compaction, even if it unschedules itself.
    timer.callback(dt);
}

void Scheduler::compact() {
    if (!hasCancelled_)
        return;
    hasCancelled_ = false;
    // Destroying callbacks can release nodes whose destructors unschedule again: move the dead
    // timers out first so the list is consistent while they die.
    std::vector<std::unique_ptr<Timer>> dead;
    // Stable, because update() runs the timers in scheduling order.
    auto keep =
        std::stable_partition(timers_.begin(), timers_.end(), [](const auto& t) { return !t->cancelled; });
    std::move(keep, timers_.end(), std::back_inserter(dead));
    timers_.erase(keep, timers_.end());
    bool wasUpdating = updating_;
    // Makes a cancel() from a dying callback only mark its timer instead of compacting again
    // inside clear(); the check below then makes another pass for it.
    updating_ = true;
    dead.clear();
    updating_ = wasUpdating;
    if (hasCancelled_ && !updating_)
        compact();
}

size_t Scheduler::getScheduledCount() const {
    size_t count = 0;
    for (const auto& timer : timers_)
        count += timer->cancelled ? 0 : 1;
    return count;
}

} // namespace engine
