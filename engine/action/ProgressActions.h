// Filling and emptying progress bars (anything that shows a percentage 0..100).
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// What a progress action drives; the progress timer node implements it.
class ProgressTarget {
public:
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;

protected:
    ~ProgressTarget() = default;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTarget* bar_ = nullptr; // the target, when it is a progress target
    float from_ = 0, to_ = 100;
};

// From the bar's current value; a full bar starts again from empty, so running the same fill
// twice animates twice.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;
};

} // namespace engine
