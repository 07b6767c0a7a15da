/*
 * Keeps the registered listeners and the touches in progress, and brings each touch event to the
 * listeners in priority order. dispatchTouchEvent turns points into Touch objects kept by finger
 * id, gets the order from a cache that rankListeners refills, then serves one-by-one listeners
 * before all-at-once ones. A one-by-one listener claims a touch when it begins and hears its later
 * phases through that claim; swallowed touches are held back from the second group. Listeners are
 * checked again right before each call, because handlers may change them during delivery.
 */
#include "engine/runtime/EventDispatcher.h"

#include "engine/runtime/EventListener.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

using NodeNumbers = std::unordered_map<const Node*, int>;

// Numbers the tree's nodes in drawing order; only those already in `numbers` (the nodes that
// have listeners) keep their number.
void numberInDrawingOrder(Node* node, NodeNumbers& numbers, int& next) {
    // Relies on children being sorted by local z-order: the first loop stops at the first child
    // that is not negative. A node with children at -1 and 2 gets number 1, its children 0 and 2,
    // matching what is drawn below and above it.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], numbers, next);
    const int mine = next++;
    if (auto it = numbers.find(node); it != numbers.end())
        it->second = mine;
    for (; i < children.size(); ++i)
        numberInDrawingOrder(children[i], numbers, next);
}

// Numbers in the tree start at 0, so -1 cannot clash with one.
constexpr int kNotInTree = -1;

// Walks up the parents, and a node counts as belonging to itself.
bool isNodeOf(Node* node, Node* ancestor) {
    for (Node* n = node; n; n = n->getParent()) {
        if (n == ancestor)
            return true;
    }
    return false;
}

} // namespace

EventDispatcher::~EventDispatcher() {
    // A listener may outlive the dispatcher through other references, so its registration and node
    // are cleared rather than left behind.
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener has one registration at a time; adding it again does nothing until it is removed.
    if (!listener || !node || listener->registered_)
        return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    // A listener added to a paused node starts out paused, as if it had been there when the node
    // was paused.
    listener->paused_ = node->isPaused();
    node->markHasEventListeners();
    listeners_.emplace_back(listener);
    forgetOrder();
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->registered_ || priority == 0)
        return; // 0 is the scene graph's place
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
    forgetOrder();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_)
        return;
    // A dispatch in progress works on its own copy of the order, which may still hold this
    // listener. The cleared flag is what makes isDeliverable skip it there.
    listener->registered_ = false;
    listener->node_ = nullptr;
    forgetOrder();
    // Erasing may free the listener: the caller's pointer is not used after this.
    std::erase_if(listeners_, [listener](const RefPtr<EventListener>& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node)
        return;
    // Holds the matches until the erase is done. Otherwise freeing a listener could run
    // destructors of objects its handlers captured while listeners_ is half rearranged.
    std::vector<RefPtr<EventListener>> removed;
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) {
        Node* owner = l->node_;
        bool match = owner && (owner == node || (recursive && isNodeOf(owner, node)));
        if (match) {
            l->registered_ = false;
            l->node_ = nullptr;
            removed.push_back(l);
        }
        return match;
    });
    if (!removed.empty())
        forgetOrder();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& listener : listeners_) {
        listener->registered_ = false;
        listener->node_ = nullptr;
    }
    // The references move to a local so that listeners are freed at the end of the function, once
    // the dispatcher's own state is already empty.
    std::vector<RefPtr<EventListener>> removed = std::move(listeners_);
    listeners_.clear();
    forgetOrder();
    swallowed_.clear();
    // A finger still down is forgotten as well: its later moves and its end are ignored until it
    // begins again.
    touches_.clear();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_) {
        // Fixed-priority listeners have no node, so pausing and resuming by node leaves them
        // alone.
        if (l->node_ && (l->node_ == node || (recursive && isNodeOf(l->node_, node))))
            l->paused_ = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_) {
        if (l->node_ && (l->node_ == node || (recursive && isNodeOf(l->node_, node))))
            l->paused_ = false;
    }
}

bool EventDispatcher::isDeliverable(const EventListener& listener) const {
    if (!listener.registered_ || !listener.enabled_ || listener.paused_)
        return false;
    return !listener.node_ || listener.node_->isRunning();
}

void EventDispatcher::forgetOrder() {
    orderKnown_ = false;
    // The cached order holds references too; emptying it keeps a removed listener from staying
    // alive here.
    order_.clear();
}

// A copy: handlers may add or remove listeners while the event is delivered.
std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder(Node* root) {
    const uint64_t generation = Node::treeGeneration();
    // Changes to the listener list clear orderKnown_ through forgetOrder. A different root or tree
    // generation is noticed here instead, so an unchanged scene is not walked again for each
    // touch.
    if (!orderKnown_ || orderRoot_ != root || orderTreeGeneration_ != generation) {
        order_ = rankListeners(root);
        orderRoot_ = root;
        orderTreeGeneration_ = generation;
        orderKnown_ = true;
    }
    return order_;
}

std::vector<RefPtr<EventListener>> EventDispatcher::rankListeners(Node* root) const {
    NodeNumbers order;
    for (const auto& l : listeners_) {
        // Several listeners on one node share one entry, since emplace leaves an existing one as
        // it is.
        if (l->node_)
            order.emplace(l->node_, kNotInTree);
    }
    int next = 0;
    // Without a root, the nodes keep kNotInTree and their listeners are left out; fixed-priority
    // ones are still ranked.
    if (root && !order.empty())
        numberInDrawingOrder(root, order, next);

    struct Ranked {
        RefPtr<EventListener> listener;
        int band; // 0: negative fixed, 1: scene graph, 2: positive fixed
        int key;  // ascending within the band
        size_t registration;
    };
    std::vector<Ranked> ranked;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        const auto& l = listeners_[i];
        if (l->node_) {
            auto it = order.find(l->node_);
            if (it->second == kNotInTree)
                continue; // not in the running scene
            // Negating the number puts what is drawn last first. Nodes numbered 0, 1 and 2 get
            // keys 0, -1 and -2 and are asked in the order 2, 1, 0, after a fixed priority of -5
            // and before one of 3.
            ranked.push_back({l, 1, -it->second, i});
        } else {
            ranked.push_back({l, l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_, i});
        }
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.band != b.band)
            return a.band < b.band;
        if (a.key != b.key)
            return a.key < b.key;
        // std::sort does not keep equal elements in order, so the registration index settles ties:
        // the listener added first is called first.
        return a.registration < b.registration;
    });
    std::vector<RefPtr<EventListener>> result;
    result.reserve(ranked.size());
    for (auto& r : ranked)
        result.push_back(std::move(r.listener));
    return result;
}

std::vector<Touch*> EventDispatcher::touchesFor(TouchPhase phase, const std::vector<TouchPoint>& points) {
    std::vector<Touch*> touches;
    for (const TouchPoint& point : points) {
        auto it = touches_.find(point.id);
        if (phase == TouchPhase::Began) {
            // A finger that never reported its end starts over.
            if (it != touches_.end())
                forget(it->second.get());
            auto* touch = new Touch(point.id, point.location);
            touches_[point.id] = RefPtr<Touch>(touch);
            touch->release(); // the map holds the one reference
            // A move, end or cancel for an unknown finger falls through both branches and is
            // dropped.
            touches.push_back(touch);
        } else if (it != touches_.end()) {
            it->second->moveTo(point.location);
            touches.push_back(it->second.get());
        }
    }
    return touches;
}

void EventDispatcher::forget(Touch* touch) {
    // Claims and the swallowed mark hold plain pointers and go before the map's reference. A
    // pointer left behind could later match a new touch allocated at the same address.
    for (auto& l : listeners_) {
        if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(l.get()))
            std::erase(one->claimedTouches_, touch);
    }
    swallowed_.erase(touch);
    touches_.erase(touch->getId());
}

void EventDispatcher::dispatchTouchEvent(TouchPhase phase, const std::vector<TouchPoint>& points,
                                         Node* root) {
    std::vector<Touch*> touches = touchesFor(phase, points);
    if (touches.empty())
        return;
    // Keep the touches alive through the callbacks even if a listener ends them.
    std::vector<RefPtr<Touch>> alive(touches.begin(), touches.end());
    // While disabled, touches are still tracked and moved, so their positions stay current. One
    // that ends meanwhile loses its claims without any listener hearing of the end.
    if (enabled_) {
        auto order = listenersInOrder(root);
        Event event(phase);
        // A separate list, because dispatchOneByOne cuts it down to the unswallowed touches while
        // the full list is needed for forgetting below.
        std::vector<Touch*> unswallowed = touches;
        dispatchOneByOne(phase, order, unswallowed, event);
        Event allEvent(phase);
        dispatchAllAtOnce(phase, order, unswallowed, allEvent);
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (Touch* touch : touches)
            forget(touch);
    }
}

void EventDispatcher::dispatchOneByOne(TouchPhase phase, const std::vector<RefPtr<EventListener>>& order,
                                       std::vector<Touch*>& touches, Event& event) {
    std::vector<Touch*> remaining;
    for (Touch* touch : touches) {
        bool swallowed = false;
        bool heard = false;
        for (const auto& l : order) {
            auto* listener = dynamic_cast<EventListenerTouchOneByOne*>(l.get());
            if (!listener || !isDeliverable(*listener))
                continue;
            // The handler may remove the node from the scene; this reference keeps it alive until
            // the call is over.
            RefPtr<Node> keepNode(listener->node_);
            // The event object is shared by all touches of this pass, so it is made fresh here. A
            // stop made for one finger would otherwise cut short the next finger's round.
            event = Event(phase);
            event.setCurrentTarget(listener->node_);
            if (phase == TouchPhase::Began) {
                auto began = listener->onTouchBegan; // the handler may replace itself while it runs
                if (!began || !began(touch, &event)) {
                    if (event.isStopped())
                        break;
                    continue;
                }
                // The handler may have removed its own listener. A claim added then would stay
                // behind, since forget looks only through registered listeners.
                if (listener->registered_)
                    listener->claimedTouches_.push_back(touch);
                heard = true;
            } else {
                // Later phases reach just the listeners that accepted the touch when it began.
                auto& claimed = listener->claimedTouches_;
                auto it = std::find(claimed.begin(), claimed.end(), touch);
                if (it == claimed.end())
                    continue;
                // The claim is dropped before the handler runs, so the listener no longer holds it
                // whatever the handler does. The iterator is not used after this.
                if (phase != TouchPhase::Moved)
                    claimed.erase(it);
                auto handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                               : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                            : listener->onTouchCancelled;
                if (handler)
                    handler(touch, &event);
                heard = true;
            }
            if (listener->swallowTouches_) {
                swallowed = true;
                break;
            }
            if (event.isStopped())
                break;
        }
        // With no claimer left, the last result stands. If a swallowing listener is removed in
        // mid-touch, all-at-once listeners still do not get moves of a touch whose beginning was
        // kept from them.
        if (!heard && phase != TouchPhase::Began)
            swallowed = swallowed_.contains(touch); // its claimer no longer listens
        if (swallowed)
            swallowed_.insert(touch);
        else
            swallowed_.erase(touch);
        if (!swallowed)
            remaining.push_back(touch);
    }
    touches = std::move(remaining);
}

void EventDispatcher::dispatchAllAtOnce(TouchPhase phase, const std::vector<RefPtr<EventListener>>& order,
                                        const std::vector<Touch*>& touches, Event& event) {
    // When the first pass swallowed every touch, these listeners are not called at all.
    if (touches.empty())
        return;
    for (const auto& l : order) {
        auto* listener = dynamic_cast<EventListenerTouchAllAtOnce*>(l.get());
        if (!listener || !isDeliverable(*listener))
            continue;
        const auto& handler = phase == TouchPhase::Began   ? listener->onTouchesBegan
                              : phase == TouchPhase::Moved ? listener->onTouchesMoved
                              : phase == TouchPhase::Ended ? listener->onTouchesEnded
                                                           : listener->onTouchesCancelled;
        if (!handler)
            continue;
        RefPtr<Node> keepNode(listener->node_);
        // One event serves the whole round without being renewed: a stop ends the loop, so it
        // cannot carry over to another listener.
        event.setCurrentTarget(listener->node_);
        // Copy: the handler may be replaced or the listener freed while it runs.
        auto call = handler;
        // There are no claims here: each listener gets the same full list of unswallowed touches.
        call(touches, &event);
        if (event.isStopped())
            break;
    }
}

} // namespace engine
