/*
 * Turns raw touches into highlight changes and press reports. A listener created on demand
 * forwards each touch phase to a virtual handler, which updates the highlight and ends in
 * report(), where the user callbacks run. The nearest enclosing scroll view hears of a claimed
 * touch from its start and may take it over midway; from then on the widget only relays the touch.
 * Registration follows the touch flag and is renewed on entering a scene.
 */
#include "engine/scene/ui/Widget.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/ui/ScrollView.h"

namespace engine::ui {

Widget::Widget() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

// The listener's callbacks hold a bare `this`, so it must leave the dispatcher before the widget's
// memory goes.
Widget::~Widget() {
    if (listener_ && listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        setHighlighted(false);
    // Called even if the highlight did not change, because the enabled state also decides the
    // look; disabling a highlighted widget therefore runs the hook twice.
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

// Creates the listener without registering it; callers do that. The lambdas call virtual handlers,
// so a subclass's overrides receive the touches.
void Widget::ensureListener() {
    if (listener_)
        return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallowTouches_);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_)
        return;
    touchEnabled_ = enabled;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (enabled) {
        ensureListener();
        if (!listener_->isRegistered())
            dispatcher->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    } else if (listener_ && listener_->isRegistered()) {
        dispatcher->removeEventListener(listener_.get());
        listener_ = nullptr; // a fresh one next time: a removed listener is not registered again
    }
}

void Widget::onEnter() {
    Node::onEnter();
    // Cleanup drops listeners; a widget put back into a scene listens again.
    if (touchEnabled_ && (!listener_ || !listener_->isRegistered())) {
        listener_ = nullptr;
        ensureListener();
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                              this);
    }
}

void Widget::onExit() {
    setHighlighted(false);
    Node::onExit();
}

// The flag is kept as well as passed on, since ensureListener() applies it to every listener
// created later.
void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (listener_)
        listener_->setSwallowTouches(swallow);
}

bool Widget::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

bool Widget::press() {
    if (!enabled_ || !touchEnabled_ || !isVisibleInTree())
        return false;
    // Spans both reports: the guard inside report() ends with each call, so without this one the
    // second could run on a destroyed widget.
    RefPtr<Widget> keepAlive(this); // the began callback may already remove the widget
    report(TouchEventType::BEGAN);
    report(TouchEventType::ENDED);
    return true;
}

// The search starts at the parent, so a scroll view asking for its own encloser never finds
// itself.
ScrollView* Widget::enclosingScrollView() const {
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* scroll = dynamic_cast<ScrollView*>(node))
            return scroll;
    return nullptr;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    // In node space the box runs from (0, 0) to the content size, whatever the anchor point: a 100
    // by 40 widget is tested against x 0 to 100 and y 0 to 40.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(local))
        return false;
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* scroll = dynamic_cast<ScrollView*>(node); scroll && !scroll->containsWorldPoint(worldPoint))
            return false;
    return true;
}

void Widget::report(TouchEventType type) {
    RefPtr<Widget> keepAlive(this); // a callback may remove the widget
    if (touchCallback_)
        touchCallback_(this, type);
    if (type == TouchEventType::ENDED && clickCallback_)
        clickCallback_(this);
}

bool Widget::onTouchBegan(Touch* touch) {
    // Stored before the checks, so even a refused touch changes getTouchBeganPosition().
    touchBegan_ = touch->getLocation();
    if (!enabled_ || !touchEnabled_ || !isVisibleInTree() || !hitTest(touchBegan_))
        return false;
    handedToScrollView_ = false;
    if (ScrollView* scroll = enclosingScrollView())
        scroll->interceptTouchBegan(touch);
    setHighlighted(true);
    report(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    touchMoved_ = touch->getLocation();
    if (handedToScrollView_) {
        if (ScrollView* scroll = enclosingScrollView())
            scroll->interceptTouchMoved(touch);
        return;
    }
    // Measured from where the touch started, not from the previous move, so a slow drag made of
    // small steps still adds up.
    if (ScrollView* scroll = enclosingScrollView();
        scroll && scroll->isScrollingTouch(touch->getStartLocation(), touchMoved_)) {
        handedToScrollView_ = true;
        setHighlighted(false);
        report(TouchEventType::CANCELED);
        scroll->interceptTouchMoved(touch);
        return;
    }
    setHighlighted(hitTest(touchMoved_));
    report(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    touchEnded_ = touch->getLocation();
    // The widget already reported CANCELED at the handover, so only the scroll view learns of the
    // end.
    if (handedToScrollView_) {
        handedToScrollView_ = false;
        if (ScrollView* scroll = enclosingScrollView())
            scroll->interceptTouchEnded(touch);
        return;
    }
    // The scroll view was told of the start, so it needs the end even when no drag took place.
    if (ScrollView* scroll = enclosingScrollView())
        scroll->interceptTouchEnded(touch);
    const bool inside = hitTest(touchEnded_);
    setHighlighted(false);
    report(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch) {
    touchEnded_ = touch->getLocation();
    if (ScrollView* scroll = enclosingScrollView())
        scroll->interceptTouchEnded(touch);
    // After a handover CANCELED has already gone out; returning here keeps it from being reported
    // twice.
    if (handedToScrollView_) {
        handedToScrollView_ = false;
        return;
    }
    setHighlighted(false);
    report(TouchEventType::CANCELED);
}

} // namespace engine::ui
