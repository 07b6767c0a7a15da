// Runs another action faster or slower; the rate may change while it runs.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);
    bool init(Action* action, float speed);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return inner_->isDone(); }

    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    Action* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<Action> inner_;
    float speed_ = 1;
};

} // namespace engine
