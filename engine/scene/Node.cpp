/*
 * Builds the tree of nodes and carries state through it: adding or removing a child updates the
 * ordered child list, passes ownership by retain and release, and runs the enter and exit hooks
 * when the parent is running. Geometry setters only mark transforms stale; the matrices are
 * rebuilt when read or when visit() walks the tree to draw. Displayed colour and opacity work the
 * other way and are pushed down to children at the moment of change. Actions, callbacks and
 * listeners live in the director's managers, which are told to pause or resume as a node's running
 * and paused flags change.
 */
#include "engine/scene/Node.h"
#include "engine/scene/LiveNodes.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/EngineCheck.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Touch.h"

#include <algorithm>

namespace engine {

namespace {
// Global arrival counter: siblings with equal z keep the order in which they were added.
uint64_t nextArrival = 0;
// Bumped by every change of a tree's shape or order.
uint64_t treeChanges = 0;
// Nodes constructed and not yet destroyed (LiveNodes.h); nodes live on the main thread only.
int64_t liveNodes = 0;

Director* director() {
    return Director::getInstance();
}

} // namespace

// The arrival number given here is provisional: adding the node to a parent, or changing its
// z-order there, draws a new one from the same counter.
Node::Node() {
    orderOfArrival_ = ++nextArrival;
    if constexpr (kLiveNodesCounted)
        ++liveNodes;
}

int64_t liveNodeCount() {
    return liveNodes;
}

Node* Node::create() {
    return makeAutoreleased<Node>();
}

Node::~Node() {
    if constexpr (kLiveNodesCounted)
        --liveNodes;
    if (!children_.empty())
        ++treeChanges; // its children lose their parent without a removal
    // Entries may be null where a child was taken out, hence the check. A child that someone else
    // still retains outlives this node, so its parent pointer is cleared before the reference is
    // given up.
    for (Node* child : children_.entries()) {
        if (!child)
            continue;
        child->parent_ = nullptr;
        child->release();
    }
    // A node released without cleanup must not leave callbacks pointing at it.
    if (hasScheduled_)
        director()->getScheduler()->unscheduleAllForTarget(this);
    // The flags are set the first time something is scheduled or a listener is tied to the node,
    // so a node that never used these managers costs no lookup here.
    if (hasEventListeners_)
        director()->getEventDispatcher()->removeEventListenersForTarget(this);
}

uint64_t Node::treeGeneration() {
    return treeChanges;
}

// ---- hierarchy -------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

// The check runs here as well as in the two-argument form, so that a refused child keeps its old
// tag. The tag is set before the child is added, which lets its enter hooks already see it. The
// named form below works the same way.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!mayAdopt(child))
        return;
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!mayAdopt(child))
        return;
    child->name_ = name;
    addChild(child, localZOrder);
}

// Refuses null, a call off the main thread, a child that already has a parent, and a child that is
// this node or one of its ancestors. The walk starts at this node itself, so adding a node to
// itself fails on the first step. A cycle would make every upward walk over parent_ endless.
bool Node::mayAdopt(const Node* child) const {
    if (!child || !ENGINE_CHECK_MAIN_THREAD("addChild"))
        return false;
    if (!ENGINE_CHECK(child->parent_ == nullptr, "addChild: the node already has a parent"))
        return false;
    for (const Node* n = this; n; n = n->parent_) {
        if (!ENGINE_CHECK(n != child, "addChild: a node cannot be its own ancestor"))
            return false;
    }
    return true;
}

void Node::addChild(Node* child, int localZOrder) {
    if (!mayAdopt(child))
        return;
    // This reference is the parent's ownership; detachChild() or the parent's destructor gives it
    // back.
    child->retain();
    child->parent_ = this;
    child->orderOfArrival_ = ++nextArrival;
    child->localZOrder_ = localZOrder;
    ++treeChanges;
    // The key is built from z-order and arrival number, so both have to be set before this line.
    children_.add(child, child->orderKey());
    child->markTransformDirty();
    // A parent that does not cascade counts as fully opaque and white, which leaves the child's
    // displayed values equal to its own.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // Entering comes last, so the hooks find the child already placed in the list with its parent,
    // order and displayed values in place.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Without a parent there is no list to reorder, and addChild() will assign a fresh arrival number
// anyway. With one, the old key must be taken before the fields change, because the list is given
// both the old and the new key. Setting the z-order a node already has still moves it behind its
// equals.
void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZOrder_ = z;
        return;
    }
    ++treeChanges;
    const ChildOrderKey old = orderKey();
    localZOrder_ = z;
    orderOfArrival_ = ++nextArrival; // a new z-order counts as a new arrival among its equals
    parent_->children_.reorder(this, old, orderKey());
}

// Common path of all removals. The exit hooks run only if this parent is running, and the child is
// still in the list with its parent set while they and cleanup() run. The parent's reference is
// released last, since that may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
    // A hook that removes the child again (its own onExit, say) leaves that to this removal.
    if (child->detaching_)
        return;
    child->detaching_ = true;
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    child->detaching_ = false;
    // The exit hooks may have rearranged the children; the list finds the child by its key.
    ++treeChanges;
    children_.remove(child, child->orderKey());
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this || !ENGINE_CHECK_MAIN_THREAD("removeChild"))
        return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

// The last in order that an outer removal is not already taking away, or null.
Node* Node::lastChildNotDetaching() const {
    // getChildren() applies pending removals first, so the list searched here has no null holes
    // and the predicate can read each entry directly.
    const auto& children = getChildren();
    auto last =
        std::find_if(children.rbegin(), children.rend(), [](const Node* c) { return !c->detaching_; });
    return last == children.rend() ? nullptr : *last;
}

// The last child is looked up anew on each round because exit hooks may change the list. Children
// already being detached have to be skipped: detachChild() returns at once for them, so picking
// one would repeat forever.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    if (!ENGINE_CHECK_MAIN_THREAD("removeAllChildren"))
        return;
    // The last first, until none is left but those an outer removal is already taking away.
    while (Node* last = lastChildNotDetaching())
        detachChild(last, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

// Returns the first match in child order among direct children, not deeper descendants. Untagged
// nodes carry kInvalidTag, so searching for -1 finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

// Each entry holds a reference, so the life cycle loops can go on when a hook removes or releases
// a sibling. Entries may therefore have left this parent by the time they are reached, which is
// why the enter and exit loops check parent_ again.
std::vector<RefPtr<Node>> Node::childrenSnapshot() const {
    const auto& children = getChildren();
    return {children.begin(), children.end()};
}

// ---- geometry --------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

// The anchor is stored as a fraction of the size, so a new size moves the anchor in points and
// with it the transform.
void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

// The size is copied from the director at this moment; a later change of the design area needs
// another call.
void Node::coverDesignArea() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(director()->getWinSize());
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, scaleY_);
}
void Node::setScaleY(float scaleY) {
    setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

// Rebuilds the cached matrix only if a setter marked it stale. For example, a 100 by 50 node with
// anchor (0.5, 0.5) at position (200, 100), turned 90 degrees, has its anchor at (50, 25) in
// points; tx becomes 200 - 25 = 175 and ty 100 + 50 = 150, and the anchor still lands on (200,
// 100).
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_)
        return nodeToParent_;
    Vec2 anchor = getAnchorPointInPoints();
    // When the position means the lower-left corner, adding the anchor here cancels the
    // subtraction below for an unscaled, unrotated node, so its corner lands exactly on the
    // position.
    Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    float cosR = 1, sinR = 0;
    if (rotation_ != 0) {
        float radians = degreesToRadians(rotation_);
        cosR = std::cos(radians);
        sinR = std::sin(radians);
    }
    // Clockwise rotation in a y-up space: the x axis turns towards -y.
    AffineTransform t{cosR * scaleX_, -sinR * scaleX_, sinR * scaleY_, cosR * scaleY_, origin.x, origin.y};
    // Scale and rotate about the anchor: translate by -anchor first.
    t.tx -= t.a * anchor.x + t.c * anchor.y;
    t.ty -= t.b * anchor.x + t.d * anchor.y;
    nodeToParent_ = t;
    transformDirty_ = false;
    return nodeToParent_;
}

// Multiplies up the parent chain on each call instead of using the matrix cached by visit(), so it
// reflects moves made since the last drawn frame. The parent stands on the left because the node's
// own transform applies first.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::getWorldCenter() const {
    return convertToWorldSpace({contentSize_.width / 2, contentSize_.height / 2});
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// For a 100 by 50 node with a centred anchor, the node-space point (60, 25) becomes (10, 0) here.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// ---- colour ----------------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

// Integer arithmetic that rounds down: opacity 128 under a parent displayed at 128 gives 128 * 128
// / 255 = 64. The recursion stops at a node that does not cascade, since its children do not
// depend on its value.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (!cascadeOpacity_)
        return;
    for (Node* child : getChildren())
        child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = {static_cast<uint8_t>(color_.r * parentColor.r / 255),
                       static_cast<uint8_t>(color_.g * parentColor.g / 255),
                       static_cast<uint8_t>(color_.b * parentColor.b / 255)};
    if (!cascadeColor_)
        return;
    for (Node* child : getChildren())
        child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    // Switching cascading off hands the children 255, which restores their own opacity at once
    // rather than at the next setOpacity().
    uint8_t mine = enabled ? displayedOpacity_ : 255;
    for (Node* child : getChildren())
        child->updateDisplayedOpacity(mine);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    Color3B mine = enabled ? displayedColor_ : Color3B::WHITE;
    for (Node* child : getChildren())
        child->updateDisplayedColor(mine);
}

// ---- life cycle ------------------------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    applyTimeStopped();
    for (auto& child : childrenSnapshot()) {
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (auto& child : childrenSnapshot()) {
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (auto& child : childrenSnapshot()) {
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
    }
}

// Clearing the flag first means that a child added by an exit hook from here on is not entered.
void Node::onExit() {
    running_ = false;
    applyTimeStopped();
    for (auto& child : childrenSnapshot()) {
        if (child->parent_ == this && child->running_)
            child->onExit();
    }
}

void Node::cleanup() {
    // Dropping actions, callbacks and listeners may release the last outside reference to this
    // node, so it is held until the subtree is done.
    RefPtr<Node> keep(this);
    stopAllActions();
    unscheduleAllCallbacks();
    if (hasEventListeners_)
        director()->getEventDispatcher()->removeEventListenersForTarget(this);
    for (auto& child : childrenSnapshot())
        child->cleanup();
}

// ---- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action || !ENGINE_CHECK_MAIN_THREAD("runAction"))
        return action;
    // The paused state is passed along because applyTimeStopped() reports only changes: an action
    // added to a node that is already stopped would otherwise get no pause call.
    director()->getActionManager()->addAction(action, this, isTimeStopped());
    return action;
}

void Node::stopAllActions() {
    director()->getActionManager()->removeAllActionsFromTarget(this);
}

// An action that runs on another node is left alone.
void Node::stopAction(Action* action) {
    if (action && action->getTarget() == this)
        director()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    director()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    director()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return director()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return director()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- scheduling ------------------------------------------------------------------------------

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    if (!callback || !ENGINE_CHECK_MAIN_THREAD("schedule"))
        return;
    // Set before the callback is registered, since unscheduling, pausing and the destructor skip
    // the scheduler without it.
    hasScheduled_ = true;
    // Hold the node while its callback runs, so a callback that removes its own node may still
    // touch it until it returns.
    auto guarded = [this, cb = std::move(callback)](float dt) {
        RefPtr<Node> keep(this);
        cb(dt);
    };
    director()->getScheduler()->schedule(std::move(guarded), this, key, interval, repeat, delay,
                                         isTimeStopped());
}

// Interval 0 and repeat 0 give a single run after the delay.
void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    director()->getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (hasScheduled_)
        director()->getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return director()->getScheduler()->isScheduled(key, this);
}

void Node::scheduleUpdate() {
    hasScheduled_ = true;
    director()->getScheduler()->scheduleUpdate(
        [this](float dt) {
            RefPtr<Node> keep(this);
            update(dt);
        },
        this, isTimeStopped());
}

void Node::unscheduleUpdate() {
    director()->getScheduler()->unscheduleUpdate(this);
}

// ---- pausing ---------------------------------------------------------------------------------

void Node::pause() {
    paused_ = true;
    applyTimeStopped();
}

void Node::resume() {
    paused_ = false;
    applyTimeStopped();
}

// Tells the managers only when the combined state flips. Pausing a node outside the running scene
// sends nothing, as it already counts as stopped, and when it later enters it stays stopped until
// resume(). The applied flag starts as true, matching a new node that has not entered yet.
void Node::applyTimeStopped() {
    bool stopped = isTimeStopped();
    if (stopped == timeStoppedApplied_)
        return;
    timeStoppedApplied_ = stopped;
    Director* d = director();
    if (stopped) {
        d->getActionManager()->pauseTarget(this);
        if (hasScheduled_)
            d->getScheduler()->pauseTarget(this);
        if (hasEventListeners_)
            d->getEventDispatcher()->pauseEventListenersForTarget(this);
    } else {
        d->getActionManager()->resumeTarget(this);
        if (hasScheduled_)
            d->getScheduler()->resumeTarget(this);
        if (hasEventListeners_)
            d->getEventDispatcher()->resumeEventListenersForTarget(this);
    }
}

// ---- drawing ---------------------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parentToWorld, bool parentTransformChanged) {
    if (!visible_)
        return;
    // Kept apart from the local stale flag, because reading the node-to-parent matrix between
    // frames clears that one while the world matrix still has to be recomputed. The result is
    // passed down, so children follow a moved parent even if they did not move themselves.
    bool changed = parentTransformChanged || worldDirty_;
    if (changed) {
        worldTransform_ = parentToWorld * getNodeToParentTransform();
        worldDirty_ = false;
    }
    // By index and re-reading the size: a node that misbehaves and changes its siblings while
    // drawing leaves holes or a longer list, never a dangling read.
    const auto& children = getChildren();
    size_t i = 0;
    // Children are sorted by z-order, so this loop stops at the first one with z of 0 or more. The
    // index is kept, and the second loop goes on from that child after the node has drawn itself:
    // with z-orders -1, 0 and 2, the first is drawn behind the node and the other two in front.
    for (; i < children.size(); ++i) {
        Node* child = children[i];
        if (child && child->localZOrder_ >= 0)
            break;
        if (child)
            child->visit(list, worldTransform_, changed);
    }
    draw(list, worldTransform_);
    for (; i < children.size(); ++i) {
        if (Node* child = children[i])
            child->visit(list, worldTransform_, changed);
    }
}

} // namespace engine
