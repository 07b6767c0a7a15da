// Runs its parts one after the other; each part starts when the previous one has finished
// (instant parts run the moment the sequence reaches them).
#pragma once

#include "engine/action/ActionInterval.h"

#include <vector>

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null parts are skipped.
    template <typename... Parts> static Sequence* create(FiniteTimeAction* first, Parts... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& parts);
    bool init(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateTime(double time) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> parts_;
    std::vector<double> starts_; // start of each part within the sequence
    size_t current_ = 0;
    bool currentStarted_ = false;
};

} // namespace engine
