// The base of the touchable UI nodes: an enabled flag, a touch flag, swallowing, and the touch
// callback that receives the sender and the phase. A widget claims a touch that starts inside
// its box while it is enabled, touch-enabled and visible (with all its ancestors), and the
// touch lies inside every enclosing scroll view.
//
// Inside a scroll view a drag that goes further than kDragThreshold is handed to the scroll
// view: the widget is cancelled and the list scrolls, as players expect.
#pragma once

#include "engine/runtime/EventListener.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {
class Touch;
}

namespace engine::ui {

enum class TextureResType { Local, Plist };

class ScrollView;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static constexpr float kDragThreshold = 10; // design units a finger moves before a list scrolls

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(std::function<void(Ref* sender)> callback) {
        clickCallback_ = std::move(callback);
    }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    bool isHighlighted() const { return highlighted_; }

    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }

    // Whether a world point lies on the widget (its box) and inside every enclosing scroll view.
    virtual bool hitTest(const Vec2& worldPoint) const;
    bool isVisibleInTree() const;
    // A press without a finger (a key that stands for the widget): reports began then ended, as
    // a tap on it would. Nothing, and false, while a tap could not press it (disabled, not
    // touch-enabled, or hidden with an ancestor).
    bool press();

    void onEnter() override;
    void onExit() override;

protected:
    Widget();
    ~Widget() override;
    virtual void onPressStateChanged() {}
    void setHighlighted(bool highlighted);
    // The widget's own listener calls these.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    void report(TouchEventType type);

private:
    ScrollView* enclosingScrollView() const;
    void ensureListener();

    TouchCallback touchCallback_;
    std::function<void(Ref*)> clickCallback_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    bool enabled_ = true;
    bool bright_ = true;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool highlighted_ = false;
    bool handedToScrollView_ = false;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
};

} // namespace engine::ui
