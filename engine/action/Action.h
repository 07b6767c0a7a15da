// The base of everything a node can run over time: moves, fades, sequences, callbacks.
//
// An action is bound to one target at a time. The action manager calls startWithTarget once,
// then step(dt) every frame until isDone(), then stop(). Composite actions (Sequence, Repeat,
// eases) drive their parts through startWithTarget / update / stop themselves.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Frames of 1/60 s summed in floating point can land a hair below an exact boundary; an action
// whose elapsed time is within this of its end counts as finished, so "the first frame at which
// the elapsed time reaches d" really is that frame.
inline constexpr double kActionTimeTolerance = 1e-4;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to target and resets its progress.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Detaches from the target. Called once the action is done or when it is stopped early.
    virtual void stop() { target_ = nullptr; }
    // Advances the action by dt seconds of its own time.
    virtual void step(float dt) = 0;
    // Applies the state at progress t: 0 is the start, 1 the end. Eases may pass values outside.
    virtual void update(float t) { (void)t; }
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

// An action with a known, finite duration; the parts of sequences and spawns are of this kind.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    // Applies the state at `time` seconds after the start (may lie past the end). Composite
    // actions drive their parts through this so that long chains keep double precision.
    virtual void updateTime(double time);

protected:
    float duration_ = 0;
};

} // namespace engine
