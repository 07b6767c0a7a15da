// Runs its parts at the same time; it lasts as long as the longest.
#pragma once

#include "engine/action/ActionInterval.h"

#include <vector>

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null parts are skipped.
    template <typename... Parts> static Spawn* create(FiniteTimeAction* first, Parts... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts);
    bool init(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateTime(double time) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> parts_;
    std::vector<bool> finished_;
};

} // namespace engine
