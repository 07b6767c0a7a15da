/*
 * Bends the progress of an inner interval action along a curve. The ease runs its own clock with
 * the inner action's duration and drives that action through startWithTarget, update and stop,
 * without stepping it. Each frame's progress passes through ActionEase::update, which calls the
 * ease function of the concrete type between the two ends.
 */
#include "engine/action/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace engine {

namespace {
// How far the back curves overshoot; the usual value, about 10%.
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve scales it so each half overshoots as much as the one-sided curves.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
} // namespace

// A null action makes init fail, so the other methods can use inner_ unchecked.
bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action)
        return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // An inner action that was not started, or has already been stopped, has no target and is not
    // stopped again.
    if (inner_->getTarget())
        inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The ends stay exact so the eased action lands where it would have without the ease.
    inner_->update(t <= 0.0f || t >= 1.0f ? t : ease(t));
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return makeAutoreleased<EaseIn>(action, rate);
}

bool EaseIn::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}

// With rate 2, half the time gives a quarter of the way.
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    if (!ease->init(action, rate)) {
        // A failed init is deleted directly, since the object has not yet been handed to the
        // autorelease pool.
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

// The inverse of the EaseIn curve: with rate 2, a quarter of the time gives half the way.
float EaseOut::ease(float t) const {
    return std::pow(t, 1.0f / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseInOut();
    if (!ease->init(action, rate)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

// Each half is a power curve scaled to half size, and they meet at 0.5. With rate 2, 0.25 gives
// 0.125 and 0.75 gives 0.875.
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1)
        return 0.5f * std::pow(t, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate_);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return makeAutoreleased<EaseElasticOut>(action, period);
}

bool EaseElasticOut::init(ActionInterval* action, float period) {
    // The curve divides by the period, so zero and negative values are replaced.
    period_ = period > 0 ? period : kDefaultPeriod;
    return initWithAction(action);
}

float EaseElasticOut::ease(float t) const {
    // The quarter-period shift starts the sine at -1, so the curve begins at 0. With period 0.3,
    // progress 0.15 gives about 1.35, an overshoot that shrinks as the power of two decays.
    float shift = period_ / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / period_) + 1;
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    return makeAutoreleased<EaseSineIn>(action);
}
float EaseSineIn::ease(float t) const {
    return 1 - std::cos(t * kPi / 2);
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return makeAutoreleased<EaseSineOut>(action);
}
float EaseSineOut::ease(float t) const {
    return std::sin(t * kPi / 2);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return makeAutoreleased<EaseSineInOut>(action);
}
float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(kPi * t) - 1);
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return makeAutoreleased<EaseBackIn>(action);
}
float EaseBackIn::ease(float t) const {
    const float s = kBackOvershoot;
    // Negative until t passes s / (s + 1), about 0.63, so the action first moves backwards: 0.5
    // gives about -0.09.
    return t * t * ((s + 1) * t - s);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return makeAutoreleased<EaseBackOut>(action);
}
float EaseBackOut::ease(float t) const {
    const float s = kBackOvershoot;
    // Measuring from the end mirrors EaseBackIn: 0.5 gives about 1.09, past the goal before
    // settling at 1.
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return makeAutoreleased<EaseBackInOut>(action);
}
float EaseBackInOut::ease(float t) const {
    const float s = kBackInOutOvershoot;
    // Each half runs its own back curve at half size: 0.25 gives about -0.1 and 0.75 about 1.1.
    t *= 2;
    if (t < 1)
        return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

} // namespace engine
