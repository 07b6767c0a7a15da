// Actions that happen at once: on their first step, or when a sequence reaches them.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Math.h"

#include <functional>

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    // Instant actions act on update(t) with t at the end; earlier progress does nothing.
    void update(float t) override;

protected:
    virtual void execute() = 0;

private:
    bool done_ = false;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }

protected:
    void execute() override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }

protected:
    void execute() override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);

protected:
    void execute() override;

private:
    Vec2 position_;
};

// Removes the target from its parent (with cleanup by default: its other actions stop too).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);

protected:
    void execute() override;

private:
    bool cleanup_ = true;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    bool init(std::function<void()> callback);

protected:
    void execute() override;

private:
    std::function<void()> callback_;
};

// Calls back with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    bool init(std::function<void(Node*)> callback);

protected:
    void execute() override;

private:
    std::function<void(Node*)> callback_;
};

} // namespace engine
