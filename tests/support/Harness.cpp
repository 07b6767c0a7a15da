/*
 * Drives the engine's director by hand: frames pass only when a caller steps them, and touches go
 * in between frames. The log capture and the frame driver live as long as one start of the
 * harness, and the director is a global that is reset around them. Stepping goes through the
 * driver, while scenes, touches and lookups go straight to the director, so only one harness can
 * sensibly exist at a time.
 */
#include "support/Harness.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cmath>

using namespace engine;

namespace {
// Walks parents before children, in child order. With firstOnly the size of out doubles as the
// stop signal, so out must come in empty; a null node adds nothing.
void collect(Node* node, const std::function<bool(Node*)>& match, std::vector<Node*>& out, bool firstOnly) {
    if (!node || (firstOnly && !out.empty()))
        return;
    if (match(node)) {
        out.push_back(node);
        if (firstOnly)
            return;
    }
    for (Node* child : node->getChildren())
        collect(child, match, out, firstOnly);
}
} // namespace

HeadlessHarness::HeadlessHarness(Size frameSize) : frameSize_(frameSize) {
    start();
}

HeadlessHarness::~HeadlessHarness() {
    Director::getInstance()->reset();
}

void HeadlessHarness::start() {
    Director::getInstance()->reset();
    // The capture exists before the driver, so it also hears what is logged while the driver is
    // built.
    log_ = std::make_unique<LogCapture>();
    driver_ = std::make_unique<HeadlessDriver>(frameSize_);
}

void HeadlessHarness::reset() {
    // Both are destroyed before start() because assigning a new object there would build it while
    // the old one was still alive.
    driver_.reset();
    log_.reset();
    start();
}

View* HeadlessHarness::view() const {
    return Director::getInstance()->getView();
}

void HeadlessHarness::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    view()->setDesignResolutionSize(width, height, policy);
}

void HeadlessHarness::runScene(Scene* scene) {
    Director* director = Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    step(1);
}

Scene* HeadlessHarness::runningScene() const {
    return Director::getInstance()->getRunningScene();
}

void HeadlessHarness::step(int frames) {
    driver_->runFrames(frames);
}

void HeadlessHarness::advance(float seconds) {
    // A hair of slack so 0.5 s is 30 frames, not 31 because of 1/60 in floating point.
    int frames = static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3));
    // A part of a frame rounds up: 0.51 s is 30.6 frames and steps 31, while 0 s steps none.
    step(frames);
}

uint64_t HeadlessHarness::frames() const {
    return driver_->getFramesStepped();
}

void HeadlessHarness::touches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    Director* director = Director::getInstance();
    director->queueTouchEvent(phase, points);
    director->deliverQueuedInput();
    // Touches are handled outside a frame, so objects their handlers autoreleased are let go here
    // instead of lingering until a later drain.
    AutoreleasePool::instance().drain();
}

void HeadlessHarness::touchDown(int id, Vec2 location) {
    touches(TouchPhase::Began, {{id, location}});
}
void HeadlessHarness::touchMove(int id, Vec2 location) {
    touches(TouchPhase::Moved, {{id, location}});
}
void HeadlessHarness::touchUp(int id, Vec2 location) {
    touches(TouchPhase::Ended, {{id, location}});
}
void HeadlessHarness::touchCancel(int id, Vec2 location) {
    touches(TouchPhase::Cancelled, {{id, location}});
}

void HeadlessHarness::tap(int id, Vec2 location) {
    touchDown(id, location);
    touchUp(id, location);
}

void HeadlessHarness::tapNode(const Node* node, int id) {
    tap(id, node->getWorldCenter());
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no time, and one that comes true on the final frame still counts. With 0.5 s that is
// up to 30 frames and 31 tests.
bool HeadlessHarness::advanceUntil(const std::function<bool()>& done, float maxSeconds) {
    int frames = static_cast<int>(std::ceil(maxSeconds / kFrameSeconds - 1e-3));
    for (int i = 0; i < frames; ++i) {
        if (done())
            return true;
        step(1);
    }
    return done();
}

// With no root and no running scene the search starts from null and gives nullptr.
Node* HeadlessHarness::findByTag(int tag, Node* root) const {
    std::vector<Node*> found;
    collect(
        root ? root : runningScene(), [tag](Node* n) { return n->getTag() == tag; }, found, true);
    return found.empty() ? nullptr : found.front();
}

Node* HeadlessHarness::findByName(const std::string& name, Node* root) const {
    std::vector<Node*> found;
    collect(
        root ? root : runningScene(), [&name](Node* n) { return n->getName() == name; }, found, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> HeadlessHarness::findAllByTag(int tag, Node* root) const {
    std::vector<Node*> found;
    collect(
        root ? root : runningScene(), [tag](Node* n) { return n->getTag() == tag; }, found, false);
    return found;
}
