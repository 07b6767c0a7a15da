/*
 * Scales the time handed to an inner action and takes its completion from it.
 */
#include "engine/action/Speed.h"

namespace engine {

Speed* Speed::create(Action* action, float speed) {
    return makeAutoreleased<Speed>(action, speed);
}

bool Speed::init(Action* action, float speed) {
    if (!action)
        return false;
    inner_ = action;
    speed_ = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    if (inner_->getTarget())
        inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // At speed 0.5 a frame of 0.1 s advances the inner action by 0.05 s; a new speed applies from
    // the next step.
    inner_->step(dt * speed_);
}

} // namespace engine
