// A finite action that spreads its effect over its duration: the progress handed to update()
// is the elapsed time divided by the duration, 1 on the frame the duration is reached.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    // Seconds since start; kept in double so long repeats do not drift.
    double getElapsed() const { return elapsed_; }
    // Moves the clock by dt without applying anything; repeats use it to carry an overshoot.
    void advanceElapsed(double dt) { elapsed_ += dt; }
    // The progress for the current elapsed time: 0..1, exactly 1 once the end is reached.
    float progress() const;
    // The time within this action that a progress stands for. Actions made of others (which
    // work in time, through updateTime) turn the progress handed to update() back with it.
    double timeAtProgress(float t) const;

protected:
    bool initWithDuration(float duration);

private:
    double elapsed_ = 0;
};

// The progress of a part that starts at `start` seconds within a parent's `time` and lasts
// `duration`: exactly 1 from its end (within the tolerance) on, 0 before its start.
float partProgress(double time, double start, double duration);

} // namespace engine
