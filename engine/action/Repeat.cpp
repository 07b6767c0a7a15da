/*
 * Runs an inner action in rounds, starting and stopping it anew for each. Repeat works from its
 * own total time and derives the round from completed_, while RepeatForever lets the inner action
 * keep the time and checks after each step whether it is done. Either may lose its target during
 * an inner update, so target_ is tested again before going on.
 */
#include "engine/action/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return makeAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action)
        return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_)
        inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    updateTime(timeAtProgress(t));
}

// One call may finish several rounds. With rounds of 0.5 s, three times, a first call at 1.2 s
// completes two rounds and gives the third 0.2 s. Each finished round is first updated to its full
// length so that it reaches its end state. Rounds of zero length all run within one call.
void Repeat::updateTime(double time) {
    const double round = inner_->getDuration();
    while (target_ && completed_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        double start = round * completed_;
        if (time < start + round - kActionTimeTolerance) {
            inner_->updateTime(time - start);
            return;
        }
        inner_->updateTime(round);
        if (!target_)
            return;
        inner_->stop();
        innerStarted_ = false;
        ++completed_;
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return makeAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action)
        return false;
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget())
        inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A round of zero length runs once per frame rather than for ever within one.
    if (inner_->getDuration() <= 0) {
        if (target_ && inner_->isDone())
            inner_->startWithTarget(target_);
        return;
    }
    while (target_ && inner_->isDone()) {
        // A long frame may span several rounds: 2.3 s elapsed in a 1 s round carries over 1.3,
        // which finishes the next round as well, then 0.3. The overshoot must be read before the
        // restart.
        double overshoot = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // Into the next round by the overshoot (which may be a hair below zero, within the
        // completion tolerance): the rounds keep their period exactly.
        inner_->advanceElapsed(overshoot);
        inner_->updateTime(inner_->getElapsed());
    }
}

} // namespace engine
