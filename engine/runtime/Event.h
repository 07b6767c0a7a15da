// The event handed to listeners along with the touches. A listener may stop the event so that
// no later listener sees it.
#pragma once

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Event {
public:
    explicit Event(TouchPhase phase) : phase_(phase) {}

    TouchPhase getPhase() const { return phase_; }
    // The node of the listener being called.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    TouchPhase phase_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

} // namespace engine
