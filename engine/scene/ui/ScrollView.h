// A scrolling list: a view of a fixed size showing part of a larger inner container, clipped
// to the view. A finger drags the container along the scroll direction; released, it glides on
// (inertia) and slows down; dragged past an end it follows at half speed and springs back
// (bounce), or stops at the end when bouncing is off. No scroll bar is drawn.
//
// Children added to the scroll view go into the inner container, whose lower-left corner is its
// position: at the top of the list the container's top edge meets the view's top edge.
#pragma once

#include "engine/scene/ui/Widget.h"

namespace engine::ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static constexpr float kInertiaHalfLife = 0.12f; // seconds for the glide's speed to halve
    static constexpr float kBounceHalfLife = 0.06f;  // seconds for an overshoot to halve
    static constexpr float kOverscrollDrag = 0.5f;   // how far the container follows past an end

    static ScrollView* create();

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setContentSize(const Size& size) override;
    // Never smaller than the view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return inner_.get(); }
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    bool isScrolling() const { return dragging_ || gliding_; }

    void jumpToTop();
    void jumpToBottom();
    // 0 = top, 100 = bottom.
    void jumpToPercentVertical(float percent);
    float getScrolledPercentVertical() const;

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool containsWorldPoint(const Vec2& worldPoint) const;
    // Touches that child widgets claimed and pass on.
    bool isScrollingTouch(const Vec2& start, const Vec2& now) const;
    void interceptTouchBegan(Touch* touch);
    void interceptTouchMoved(Touch* touch);
    void interceptTouchEnded(Touch* touch);

    void visit(DrawList& list, const AffineTransform& parentToWorld, bool parentTransformChanged) override;
    void update(float dt) override;
    void describe(NodeDescription& description) const override { description.className = "ScrollView"; }

    bool init();

protected:
    ScrollView() = default;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    template <typename T, typename... Args> friend T* engine::makeAutoreleased(Args&&...);

private:
    Vec2 axes() const; // 1 on each axis that scrolls
    // The lowest and highest container positions (its lower-left corner).
    Vec2 minPosition() const;
    Vec2 maxPosition() const;
    Vec2 overshoot(Vec2 position) const;
    void dragBy(Vec2 delta);

    RefPtr<Node> inner_;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertia_ = true;
    bool scrollBar_ = true;
    bool dragging_ = false;
    bool gliding_ = false;
    Vec2 velocity_; // design units per second
    Vec2 lastTouch_;
    double lastMoveTime_ = 0;
    double clock_ = 0; // seconds of update() time, for the drag's speed
};

} // namespace engine::ui
