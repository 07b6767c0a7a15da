// Fades the running scene out to a colour (black by default) in the first half of the
// duration, then the new scene in from it in the second half.
#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    TransitionFade() = default;
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool init(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;
    void describe(NodeDescription& description) const override { description.className = "TransitionFade"; }

private:
    Color3B color_;
};

} // namespace engine
