// Delivers touch events to listeners in priority order (see EventListener.h). One per
// director. Listeners tied to a node are skipped while the node is not in the running scene or
// is paused, and are dropped when it is cleaned up or destroyed.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventListener.h"
#include "engine/runtime/Touch.h"

#include <map>
#include <set>
#include <vector>

namespace engine {

class EventListener;
class Node;
class Touch;

// A finger's position in one touch event, in design units.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    size_t getListenerCount() const { return listeners_.size(); }

    // While disabled (a scene transition runs) events are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Delivers one event of several fingers to the listeners of the scene under root (and the
    // fixed-priority ones). Began creates the touches, ended and cancelled forget them; moves
    // of unknown fingers are ignored.
    void dispatchTouchEvent(TouchPhase phase, const std::vector<TouchPoint>& points, Node* root);
    // Fingers currently down.
    size_t getActiveTouchCount() const { return touches_.size(); }

private:
    std::vector<RefPtr<EventListener>> listenersInOrder(Node* root);
    std::vector<RefPtr<EventListener>> rankListeners(Node* root) const;
    void forgetOrder();
    std::vector<Touch*> touchesFor(TouchPhase phase, const std::vector<TouchPoint>& points);
    void forget(Touch* touch);
    void dispatchOneByOne(TouchPhase phase, const std::vector<RefPtr<EventListener>>& order,
                          std::vector<Touch*>& touches, Event& event);
    void dispatchAllAtOnce(TouchPhase phase, const std::vector<RefPtr<EventListener>>& order,
                           const std::vector<Touch*>& touches, Event& event);
    bool isDeliverable(const EventListener& listener) const;

    std::vector<RefPtr<EventListener>> listeners_; // in order of registration
    // The order of the last event, kept while the listeners, the root and every tree stay as
    // they were (Node::treeGeneration()), so that a drag does not renumber the scene each move.
    std::vector<RefPtr<EventListener>> order_;
    Node* orderRoot_ = nullptr;
    uint64_t orderTreeGeneration_ = 0;
    bool orderKnown_ = false;
    std::map<int, RefPtr<Touch>> touches_;
    // Touches the last claimer that heard them swallowed: they stay hidden from lower listeners
    // even once that claimer is paused or gone.
    std::set<const Touch*> swallowed_;
    bool enabled_ = true;
};

} // namespace engine
