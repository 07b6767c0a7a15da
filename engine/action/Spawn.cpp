/*
 * Runs all parts on one shared clock, with finished_ holding a flag for each part so that shorter
 * ones end once and are then left alone.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& parts) {
    return makeAutoreleased<Spawn>(parts);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& parts) {
    float longest = 0;
    for (FiniteTimeAction* part : parts) {
        if (!part)
            continue;
        parts_.emplace_back(part);
        longest = std::max(longest, part->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(parts_.size(), false);
    for (auto& part : parts_)
        part->startWithTarget(target);
}

// The size check covers a stop before the first start, when finished_ is still empty. Setting
// every flag afterwards keeps a second stop from reaching the parts again.
void Spawn::stop() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (i < finished_.size() && !finished_[i])
            parts_[i]->stop();
    }
    finished_.assign(parts_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    updateTime(timeAtProgress(t));
}

// With parts of 1 s and 3 s, a time of 1.5 ends the first at its full second and passes 1.5 to the
// other. If a part stops the spawn, the rest are not updated.
void Spawn::updateTime(double time) {
    for (size_t i = 0; i < parts_.size() && target_; ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction* part = parts_[i].get();
        if (time < part->getDuration() - kActionTimeTolerance) {
            part->updateTime(time);
            continue;
        }
        part->updateTime(part->getDuration());
        if (!target_)
            return;
        part->stop();
        finished_[i] = true;
    }
}

} // namespace engine
