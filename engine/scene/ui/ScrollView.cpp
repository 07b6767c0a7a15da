/*
 * Moves one inner container behind a clipped view, either by finger or by its own motion. Touches
 * come from the view's own listener or from child widgets through the intercept methods, and both
 * ways share the same drag state. A drag moves the container at once and records a speed; the
 * release turns on gliding_, and update() then carries the motion on until it is slow and within
 * the ends. Container positions run from view size minus container size up to zero.
 */
#include "engine/scene/ui/ScrollView.h"

#include "engine/runtime/Touch.h"
#include "engine/scene/DrawList.h"

#include <cmath>

namespace engine::ui {

namespace {
// A finger held still this long before lifting gives no glide.
constexpr double kStillBeforeRelease = 0.1;
// Halving never brings the speed to zero, so a glide needs a cut-off. From 600 units per second it
// takes seven halvings, about 0.84 s, to fall below 5.
constexpr float kStopSpeed = 5; // design units per second
} // namespace

ScrollView* ScrollView::create() {
    return makeAutoreleased<ScrollView>();
}

bool ScrollView::init() {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0, 0));
    inner_ = Node::create();
    // The base version is called by name because this class's addChild would put the container
    // into itself.
    Node::addChild(inner_.get(), 0);
    setTouchEnabled(true);
    setSwallowTouches(true);
    scheduleUpdate();
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (!inner_)
        return;
    const Size current = inner_->getContentSize();
    const float oldHeight = current.height;
    inner_->setContentSize(Size(std::max(current.width, size.width), std::max(current.height, size.height)));
    // A container that had no height yet starts at the top; later resizes keep the position,
    // clamped to the new range.
    if (oldHeight == 0)
        jumpToTop();
    setInnerContainerPosition(inner_->getPosition());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    inner_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    jumpToTop();
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}
const Vec2& ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

Vec2 ScrollView::axes() const {
    switch (direction_) {
    case Direction::VERTICAL:
        return Vec2(0, 1);
    case Direction::HORIZONTAL:
        return Vec2(1, 0);
    case Direction::BOTH:
        return Vec2(1, 1);
    case Direction::NONE:
        break;
    }
    return Vec2(0, 0);
}

// Zero or below on both axes as long as the container is at least as large as the view, which both
// size setters here ensure. A 300 high view on a 1000 high container gives -700, the top of the
// list.
Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize(), inner = inner_->getContentSize();
    return Vec2(view.width - inner.width, view.height - inner.height);
}

Vec2 ScrollView::maxPosition() const {
    return Vec2(0, 0);
}

// Signed distance past the nearer end, zero within the range: with a range of -700 to 0, -720
// gives -20 and 15 gives 15.
Vec2 ScrollView::overshoot(Vec2 p) const {
    const Vec2 lo = minPosition(), hi = maxPosition();
    return Vec2(p.x < lo.x ? p.x - lo.x : (p.x > hi.x ? p.x - hi.x : 0),
                p.y < lo.y ? p.y - lo.y : (p.y > hi.y ? p.y - hi.y : 0));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    const Vec2 lo = minPosition(), hi = maxPosition();
    inner_->setPosition(Vec2(clampValue(position.x, lo.x, hi.x), clampValue(position.y, lo.y, hi.y)));
}

void ScrollView::jumpToTop() {
    gliding_ = false;
    setInnerContainerPosition(Vec2(inner_->getPositionX(), minPosition().y));
}

void ScrollView::jumpToBottom() {
    gliding_ = false;
    setInnerContainerPosition(Vec2(inner_->getPositionX(), maxPosition().y));
}

// With a lowest position of -700, 25 percent gives -700 + 700 * 0.25 = -525.
void ScrollView::jumpToPercentVertical(float percent) {
    gliding_ = false;
    const float t = clampValue(percent, 0.0f, 100.0f) / 100.0f;
    const float lo = minPosition().y;
    setInnerContainerPosition(Vec2(inner_->getPositionX(), lo + (maxPosition().y - lo) * t));
}

float ScrollView::getScrolledPercentVertical() const {
    const float lo = minPosition().y;
    // The content fits the view, so there is no range to divide by.
    if (lo >= 0)
        return 0;
    return clampValue((inner_->getPositionY() - lo) / -lo * 100.0f, 0.0f, 100.0f);
}

void ScrollView::addChild(Node* child) {
    inner_->addChild(child);
}
void ScrollView::addChild(Node* child, int z) {
    inner_->addChild(child, z);
}
void ScrollView::addChild(Node* child, int z, int tag) {
    inner_->addChild(child, z, tag);
}
void ScrollView::addChild(Node* child, int z, const std::string& name) {
    inner_->addChild(child, z, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == inner_.get())
        inner_->removeChild(child, cleanup);
    else
        Node::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

bool ScrollView::containsWorldPoint(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

// Only movement along a scrolling axis counts: in a vertical list, 30 sideways and 4 up measure 4,
// which stays under the threshold.
bool ScrollView::isScrollingTouch(const Vec2& start, const Vec2& now) const {
    const Vec2 moved = now - start, a = axes();
    return std::hypot(moved.x * a.x, moved.y * a.y) > kDragThreshold;
}

void ScrollView::interceptTouchBegan(Touch* touch) {
    dragging_ = true;
    gliding_ = false;
    velocity_ = Vec2();
    lastTouch_ = touch->getLocation();
    lastMoveTime_ = clock_;
}

void ScrollView::dragBy(Vec2 delta) {
    const Vec2 a = axes();
    delta = Vec2(delta.x * a.x, delta.y * a.y);
    Vec2 next = inner_->getPosition() + delta;
    if (bounce_) {
        // Past an end the container follows the finger only part of the way.
        Vec2 before = overshoot(inner_->getPosition()), after = overshoot(next);
        // Only the part that goes further out is damped, so a pull back towards the list follows
        // the finger fully. From 0, a move of 20 ends at 10; another 20 ends at 20.
        if (after.x != 0 && std::abs(after.x) > std::abs(before.x))
            next.x -= (after.x - before.x) * (1 - kOverscrollDrag);
        if (after.y != 0 && std::abs(after.y) > std::abs(before.y))
            next.y -= (after.y - before.y) * (1 - kOverscrollDrag);
        inner_->setPosition(next);
    } else {
        setInnerContainerPosition(next);
    }
}

void ScrollView::interceptTouchMoved(Touch* touch) {
    // A move without a begin starts the drag here, with a delta of zero, so the list does not
    // jump.
    if (!dragging_)
        interceptTouchBegan(touch);
    const Vec2 now = touch->getLocation();
    const Vec2 delta = now - lastTouch_;
    const double elapsed = clock_ - lastMoveTime_;
    // 12 units over 0.02 s give 600 units per second. clock_ stands still between updates, which
    // is why elapsed can be zero.
    if (elapsed > 0)
        velocity_ = delta / float(elapsed);
    else
        velocity_ += delta * 60.0f; // several moves in one frame
    lastTouch_ = now;
    lastMoveTime_ = clock_;
    dragBy(delta);
}

void ScrollView::interceptTouchEnded(Touch* touch) {
    (void)touch;
    if (!dragging_)
        return;
    dragging_ = false;
    if (!inertia_ || clock_ - lastMoveTime_ > kStillBeforeRelease)
        velocity_ = Vec2();
    const Vec2 a = axes();
    velocity_ = Vec2(velocity_.x * a.x, velocity_.y * a.y);
    gliding_ = true; // also brings an overshoot back
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!isEnabled() || !isTouchEnabled() || !isVisibleInTree() || !hitTest(touch->getLocation()))
        return false;
    interceptTouchBegan(touch);
    report(TouchEventType::BEGAN);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    interceptTouchMoved(touch);
    report(TouchEventType::MOVED);
}

void ScrollView::onTouchEnded(Touch* touch) {
    interceptTouchEnded(touch);
    report(TouchEventType::ENDED);
}

void ScrollView::onTouchCancelled(Touch* touch) {
    interceptTouchEnded(touch);
    report(TouchEventType::CANCELED);
}

void ScrollView::update(float dt) {
    // Runs before the early return because the drag code measures its time with this clock.
    clock_ += dt;
    if (!gliding_ || dragging_ || dt <= 0)
        return;
    Vec2 p = inner_->getPosition() + velocity_ * dt;
    velocity_ *= std::pow(0.5f, dt / kInertiaHalfLife);
    Vec2 over = overshoot(p);
    if (bounce_) {
        // Out past an end: the glide stops there and the container springs back.
        const float keep = std::pow(0.5f, dt / kBounceHalfLife);
        // After 0.06 s keep is 0.5, so an overshoot of 20 shrinks to 10.
        if (over.x != 0) {
            p.x -= over.x * (1 - keep);
            velocity_.x = 0;
        }
        if (over.y != 0) {
            p.y -= over.y * (1 - keep);
            velocity_.y = 0;
        }
        over = overshoot(p);
        // The halving alone would never arrive, so the last half unit is snapped away.
        if (std::abs(over.x) < 0.5f && std::abs(over.y) < 0.5f)
            p -= over;
        inner_->setPosition(p);
    } else {
        if (over.x != 0)
            velocity_.x = 0;
        if (over.y != 0)
            velocity_.y = 0;
        setInnerContainerPosition(p);
    }
    over = overshoot(inner_->getPosition());
    if (velocity_.length() < kStopSpeed && over.x == 0 && over.y == 0)
        gliding_ = false;
}

void ScrollView::visit(DrawList& list, const AffineTransform& parentToWorld, bool parentTransformChanged) {
    // Leaving before pushClip keeps the clip pushes and pops in pairs.
    if (!isVisible())
        return;
    const Size size = getContentSize();
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    list.pushClip(toWorld.apply(Rect(0, 0, size.width, size.height)));
    Widget::visit(list, parentToWorld, parentTransformChanged);
    list.popClip();
}

} // namespace engine::ui
