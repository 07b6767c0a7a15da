// The scene graph node: a position in its parent's space, an anchor, a size, scale, rotation,
// visibility, colour and opacity, ordered children, and hooks into the director's action
// manager, scheduler and touch dispatcher.
//
// Ownership: a parent retains its children. Removing a child with cleanup stops its actions,
// unschedules its callbacks and drops its touch listeners (for the whole subtree), so nothing
// pending ever runs on a node that is gone.
//
// Time only moves for a node that is running (inside the running scene) and not paused:
// actions, scheduled callbacks and touch listeners of other nodes stand still.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/ChildList.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Action;
class DrawList;
class Touch;

// What a scene-graph dump shows of a node beyond its geometry; subclasses add their fields.
struct NodeDescription {
    std::string className = "Node";
    std::optional<std::string> text;    // a label's text
    std::optional<std::string> picture; // a sprite's picture or frame name
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

    Node();
    static Node* create();
    ~Node() override;

    // Hierarchy. Children are ordered by local z-order, then by order of arrival; a new
    // z-order counts as a new arrival. A node has one parent and is never its own ancestor:
    // adding a node that has a parent, or to itself or a descendant, is refused (see
    // EngineCheck.h) and changes nothing.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In order. Reordering and removals are applied lazily, when the children are next read,
    // so a frame that moves or removes many of them pays one pass and one sort, not one per
    // change. The list stays valid until the next change; a child removed during a walk over
    // it leaves a null in its place until the next read.
    const std::vector<Node*>& getChildren() const { return children_.ordered(); }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // When set, the position places the lower-left corner rather than the anchor (layers,
    // scenes); scaling and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setScale(float scale);
    // Every scale setter ends here, so a subclass that reacts to scaling overrides this one.
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The uniform scale; meaningful when both axes agree (returns the x scale).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Colour and opacity. The displayed values include the parent's only where the parent
    // cascades (off by default).
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Recomputes the displayed values from the parent's; subclasses that cache colours hook here.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // Transforms and conversions. World space is the running scene's space (design units).
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with node coordinates measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The centre of the content in world space: where a finger taps the node on screen.
    Vec2 getWorldCenter() const;
    // A touch's location in this node's space (from its anchor point for the AR form).
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle transformed into the parent's space (axis-aligned).
    Rect getBoundingBox() const;

    // Life cycle: called by the parent as the node enters or leaves the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, unschedules callbacks and drops touch listeners, for the whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions, through the director's action manager.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Scheduled callbacks, keyed per node. `repeat` counts the extra runs after the first (so 0
    // runs once); the first run comes after `delay`, when given, otherwise after `interval`.
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = REPEAT_FOREVER, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame, before the keyed callbacks.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Pauses this node's actions, scheduled callbacks and touch listeners (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Drawing: visits the subtree in drawing order (children with negative z first, then the
    // node itself, then the rest). Invisible nodes skip their subtree.
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld, bool parentTransformChanged);
    void visit(DrawList& list) { visit(list, AffineTransform::identity(), true); }
    // Emits this node's own triangles; nodeToWorld is the transform used for this frame.
    virtual void draw(DrawList& list, const AffineTransform& nodeToWorld) {
        (void)list;
        (void)nodeToWorld;
    }

    // For scene-graph dumps and tests.
    virtual void describe(NodeDescription& description) const { description.className = "Node"; }

    // Part of the touch dispatcher's bookkeeping: set when a listener is tied to this node.
    void markHasEventListeners() { hasEventListeners_ = true; }
    // Changes whenever any node gains or loses a child or a child's z-order changes, so that
    // what depends on the shape and order of a tree (the touch order) can be kept until then.
    static uint64_t treeGeneration();

    bool init() { return true; }

protected:
    // As large as the design area, placed by its lower-left corner, scaled and rotated about
    // its centre: what scenes and layers start as.
    void coverDesignArea();
    // Where the transform caches become stale; subclasses that move vertices may hook in.
    void markTransformDirty() {
        transformDirty_ = true;
        worldDirty_ = true;
    }
    // The last world transform computed by visit().
    const AffineTransform& lastWorldTransform() const { return worldTransform_; }

private:
    friend class ChildList;
    ChildOrderKey orderKey() const { return {localZOrder_, orderOfArrival_}; }
    bool mayAdopt(const Node* child) const;
    void detachChild(Node* child, bool cleanup);
    Node* lastChildNotDetaching() const;
    bool isTimeStopped() const { return paused_ || !running_; }
    void applyTimeStopped();
    std::vector<RefPtr<Node>> childrenSnapshot() const;

    Node* parent_ = nullptr;
    // Retained. Mutable: reading the children puts deferred reorders and removals in place.
    mutable ChildList children_;
    ChildListSlot childListSlot_; // the parent's list's bookkeeping of this node
    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    void* userData_ = nullptr;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;

    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    mutable AffineTransform nodeToParent_;
    mutable bool transformDirty_ = true;
    AffineTransform worldTransform_;
    bool worldDirty_ = true;

    bool running_ = false;
    bool paused_ = false;
    bool timeStoppedApplied_ = true; // what the managers were last told
    bool hasScheduled_ = false;
    bool hasEventListeners_ = false;
    bool detaching_ = false; // between its parent's removal call and its actual removal
};

} // namespace engine
