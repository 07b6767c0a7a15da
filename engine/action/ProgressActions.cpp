/*
 * Drives a percentage on targets that implement ProgressTarget. On other nodes the cast at start
 * yields null, and the action runs out its duration without effect.
 */
#include "engine/action/ProgressActions.h"

#include "engine/scene/Node.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return makeAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    from_ = fromPercentage;
    to_ = toPercentage;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    bar_ = dynamic_cast<ProgressTarget*>(target);
}

void ProgressFromTo::update(float t) {
    if (!bar_ || !target_)
        return;
    // Sets the exact goal at t = 1, so a bar filled to 100 really reads 100.
    bar_->setPercentage(t == 1.0f ? to_ : from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* action = new ProgressTo();
    action->init(duration, 0, percentage);
    action->autorelease();
    return action;
}

// Replaces the 0 given to init with the bar's value: from 40 to 100, half way shows 70.
void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (!bar_)
        return;
    from_ = bar_->getPercentage();
    if (from_ >= 100)
        from_ = 0;
}

} // namespace engine
