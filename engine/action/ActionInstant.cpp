/*
 * Runs actions that take no time: each does its work once per start and then counts as done. A
 * step from the action manager and an update from a composite action both end in
 * ActionInstant::update, which checks done_ and calls the execute of the concrete type. Starting
 * the action again clears done_, so one object can be run repeatedly.
 */
#include "engine/action/ActionInstant.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    // The elapsed time does not matter: passing the end progress makes the action fire on its
    // first step, even with a dt of 0.
    update(1.0f);
}

void ActionInstant::update(float t) {
    if (done_ || t < 1.0f || !target_)
        return;
    // Set before execute, so that work which leads back into update cannot run the action twice.
    done_ = true;
    // The target may be released by what we do (RemoveSelf); keep it for the call.
    RefPtr<Node> keep(target_);
    execute();
}

Show* Show::create() {
    return makeAutoreleased<Show>();
}
void Show::execute() {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return makeAutoreleased<Hide>();
}
void Hide::execute() {
    target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return makeAutoreleased<ToggleVisibility>();
}
void ToggleVisibility::execute() {
    target_->setVisible(!target_->isVisible());
}

Place* Place::create(const Vec2& position) {
    return makeAutoreleased<Place>(position);
}
bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}
void Place::execute() {
    target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return makeAutoreleased<RemoveSelf>(cleanup);
}
bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}
void RemoveSelf::execute() {
    target_->removeFromParentAndCleanup(cleanup_);
}

CallFunc* CallFunc::create(std::function<void()> callback) {
    return makeAutoreleased<CallFunc>(std::move(callback));
}
bool CallFunc::init(std::function<void()> callback) {
    callback_ = std::move(callback);
    return true;
}
void CallFunc::execute() {
    // Whoever runs this action holds it for the call, so callback_ outlives a callback that
    // stops it.
    if (callback_)
        callback_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return makeAutoreleased<CallFuncN>(std::move(callback));
}
bool CallFuncN::init(std::function<void(Node*)> callback) {
    callback_ = std::move(callback);
    return true;
}
// An empty callback does nothing, yet the action still finishes. The target is not null here,
// because update returns early without one.
void CallFuncN::execute() {
    if (callback_)
        callback_(target_);
}

} // namespace engine
