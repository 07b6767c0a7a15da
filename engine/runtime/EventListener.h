// Touch listeners. A listener is tied either to a node (scene-graph priority: the top-most
// node in drawing order is asked first) or to a fixed priority (lower first; negative ones
// before every node, positive ones after).
//
// One-by-one: onTouchBegan returns true to claim the touch; the claimer alone then gets its
// moved, ended and cancelled calls. A claimer that swallows hides the touch from every lower
// listener. All-at-once: gets the event's touches that no swallowing claimer took, together.
#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Node;
class Touch;

class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    Node* getAssociatedNode() const { return node_; }
    bool isRegistered() const { return registered_; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;
    Node* node_ = nullptr; // not owned: the dispatcher drops the listener when the node goes
    int fixedPriority_ = 0;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // May change at any time; read at each dispatch.
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

private:
    friend class EventDispatcher;
    bool swallowTouches_ = false;
    std::vector<Touch*> claimedTouches_;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    bool init() { return true; }

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
};

} // namespace engine
