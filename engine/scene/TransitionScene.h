// A scene that hands over from the running scene to a new one over a duration. While it runs,
// both scenes are running (their timers and actions go on) and touches are not dispatched.
// When it is done, the director makes the incoming scene the running scene at the next frame
// and the outgoing one is torn down.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    bool init(float duration, Scene* incoming);

    Scene* getInScene() const { return incoming_.get(); }
    Scene* getOutScene() const { return outgoing_.get(); }
    float getDuration() const { return duration_; }

    // The director hands over the scene that was running when the transition started.
    void setOutgoingScene(Scene* outgoing) { outgoing_ = outgoing; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(DrawList& list, const AffineTransform& parentToWorld, bool parentTransformChanged) override;
    void describe(NodeDescription& description) const override { description.className = "TransitionScene"; }

protected:
    // Shows the incoming scene instead of the outgoing one.
    void swapScenes();
    // Asks the director to make the incoming scene the running one.
    void finish();

private:
    void tearDownOutgoing();

    RefPtr<Scene> incoming_;
    RefPtr<Scene> outgoing_;
    float duration_ = 0;
    bool showIncoming_ = false;
    bool handedOver_ = false;
};

} // namespace engine
