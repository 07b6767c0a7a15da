/*
 * Keeps the clock of actions that last, and turns elapsed seconds into progress. Each step adds dt
 * and goes through updateTime, which by default hands the result of partProgress to update.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    updateTime(elapsed_);
}

void FiniteTimeAction::updateTime(double time) {
    update(partProgress(time, 0, duration_));
}

bool ActionInterval::isDone() const {
    return elapsed_ >= duration_ - kActionTimeTolerance;
}

float ActionInterval::progress() const {
    return partProgress(elapsed_, 0, duration_);
}

// An overshooting progress gives a time past the end: 1.1 of a 2 s action is 2.2 s.
double ActionInterval::timeAtProgress(float t) const {
    // From the end on in double, so that a finished progress reaches the whole duration.
    return t >= 1.0f ? getDuration() * static_cast<double>(t) : t * getDuration();
}

float partProgress(double time, double start, double duration) {
    double local = time - start;
    // Tested first so that a zero duration returns 1 and never reaches the division. For 0.5 s, a
    // time of 0.25 gives 0.5 and 0.49995 already gives 1.
    if (local >= duration - kActionTimeTolerance)
        return 1.0f;
    if (local <= 0)
        return 0.0f;
    return static_cast<float>(local / duration);
}

} // namespace engine
