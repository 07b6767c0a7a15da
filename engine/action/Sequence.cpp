/*
 * Plays parts in order along one time line. starts_ runs parallel to parts_, and current_ with
 * currentStarted_ marks the part in progress; both are reset at start.
 */
#include "engine/action/Sequence.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& parts) {
    return makeAutoreleased<Sequence>(parts);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& parts) {
    double total = 0;
    for (FiniteTimeAction* part : parts) {
        if (!part)
            continue;
        parts_.emplace_back(part);
        // Durations of 1, 0.5 and 2 give starts of 0, 1 and 1.5, and a total of 3.5.
        starts_.push_back(total);
        total += part->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// Only the part in progress needs stopping; earlier ones were stopped as they finished and later
// ones never started.
void Sequence::stop() {
    if (current_ < parts_.size() && currentStarted_)
        parts_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    updateTime(timeAtProgress(t));
}

void Sequence::updateTime(double time) {
    // Forward only: parts already finished stay finished.
    while (target_ && current_ < parts_.size()) {
        FiniteTimeAction* part = parts_[current_].get();
        double start = starts_[current_];
        if (!currentStarted_) {
            part->startWithTarget(target_);
            currentStarted_ = true;
        }
        double end = start + part->getDuration();
        if (time < end - kActionTimeTolerance) {
            part->updateTime(time - start);
            return;
        }
        // Brings the part to its end state even when the frame jumped past it; the loop then hands
        // the remaining time to the next part.
        part->updateTime(part->getDuration());
        // A part may have stopped the whole sequence (by removing its node, say).
        if (!target_)
            return;
        part->stop();
        ++current_;
        currentStarted_ = false;
    }
}

} // namespace engine
