/*
 * Carries an outgoing and an incoming scene through a change, drawing the first until
 * showIncoming_ is set and the second from then on. A subclass calls swapScenes and later finish,
 * which shuts the outgoing scene down and gives the incoming one to the director. handedOver_
 * makes finish work once and tells onExit whether the incoming scene is still this class's to shut
 * down.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/runtime/Director.h"

namespace engine {

bool TransitionScene::init(float duration, Scene* incoming) {
    if (!incoming || !Scene::init())
        return false;
    duration_ = duration < 0 ? 0 : duration;
    incoming_ = incoming;
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (outgoing_)
        outgoing_->onExitTransitionDidStart();
    if (!incoming_->isRunning())
        incoming_->onEnter();
}

void TransitionScene::swapScenes() {
    showIncoming_ = true;
}

void TransitionScene::finish() {
    if (handedOver_)
        return;
    // Set before the director is called, so that an onExit caused by that call leaves the incoming
    // scene running.
    handedOver_ = true;
    showIncoming_ = true;
    tearDownOutgoing();
    Director::getInstance()->finishTransition(incoming_.get());
}

void TransitionScene::tearDownOutgoing() {
    // Taking the reference out first makes a second call, such as onExit after finish, return
    // early, while the local one keeps the scene alive through cleanup.
    RefPtr<Scene> outgoing = std::move(outgoing_);
    if (!outgoing)
        return;
    if (outgoing->isRunning())
        outgoing->onExit();
    outgoing->cleanup();
}

void TransitionScene::onExit() {
    Scene::onExit();
    tearDownOutgoing();
    // Interrupted before it finished: the incoming scene goes too.
    if (!handedOver_ && incoming_ && incoming_->isRunning()) {
        incoming_->onExit();
        incoming_->cleanup();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    incoming_.reset();
}

void TransitionScene::visit(DrawList& list, const AffineTransform& parentToWorld,
                            bool parentTransformChanged) {
    Scene* shown = showIncoming_ ? incoming_.get() : outgoing_.get();
    // Visited before this node's own children, so that a child such as a veil is drawn over the
    // scene.
    if (shown)
        shown->visit(list, parentToWorld, parentTransformChanged);
    Scene::visit(list, parentToWorld, parentTransformChanged);
}

} // namespace engine
