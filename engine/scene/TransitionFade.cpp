/*
 * Runs the fade as one action sequence on a coloured veil that is added as a child when the
 * transition enters. The sequence's callbacks drive the base class: swapScenes in the middle,
 * finish at the end.
 */
#include "engine/scene/TransitionFade.h"

#include "engine/action/ActionInstant.h"
#include "engine/action/IntervalActions.h"
#include "engine/action/Sequence.h"
#include "engine/scene/LayerColor.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return makeAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    color_ = color;
    return TransitionScene::init(duration, scene);
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    auto* veil = LayerColor::create(Color4B(color_, 0));
    addChild(veil);
    float half = getDuration() / 2;
    // With a duration of 1, the swap comes at 0.5, when the veil is opaque and hides the change,
    // and finish comes at 1, when it is clear again.
    veil->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { swapScenes(); }),
                                     FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

} // namespace engine
