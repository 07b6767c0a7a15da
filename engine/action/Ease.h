// Eases reshape the progress of another action: they run it over the same duration, handing
// it f(t) instead of t. Back and elastic curves leave 0..1 on the way.
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    bool initWithAction(ActionInterval* action);
    virtual float ease(float t) const = 0;

private:
    RefPtr<ActionInterval> inner_;
};

// The power curves: t^rate, t^(1/rate), and both halves joined.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
    float rate_ = 2;
};

class EaseOut : public EaseIn {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

class EaseInOut : public EaseIn {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

// Overshoots and settles like a spring; period in progress units.
class EaseElasticOut : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
    bool init(ActionInterval* action, float period);

protected:
    float ease(float t) const override;

private:
    float period_ = kDefaultPeriod;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

protected:
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

protected:
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

protected:
    float ease(float t) const override;
};

// Pulls back a little before going (in), overshoots a little before settling (out).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

protected:
    float ease(float t) const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

protected:
    float ease(float t) const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

protected:
    float ease(float t) const override;
};

} // namespace engine
