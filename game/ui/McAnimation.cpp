/*
 * Animates windows, buttons, food and goods by scale, opacity and position. Some functions return
 * an action for the caller to run; others start theirs on the node at once and do nothing for a
 * null node. Opening and closing a window share the same walks over the panel's subtree, which
 * pick nodes by tag and pass them to fadeOne, so that these nodes fade in step with the panel.
 * Some animations stop the node's running actions first and others run beside them, which matters
 * when two are used on one node.
 */
#include "ui/McAnimation.h"

#include "engine/scene/ParticleSystem.h"
#include "ui/McAudio.h"

using namespace engine;

namespace {

constexpr float kOpenStartScale = 0.6f;
constexpr float kFadeInTime = 0.3f;
constexpr float kFadeOutDelay = 0.16666667f;
constexpr float kFadeOutTime = 0.2f;
constexpr float kSixth = 0.16666667f;
constexpr int kParticleZOrder = 10;

// Visits a child before its own children and leaves out the node itself. The visitors used here
// change opacity and actions, not the tree, so the child lists stay as they are during the walk.
void forEachDescendant(Node* node, const std::function<void(Node*)>& visit) {
    for (Node* child : node->getChildren()) {
        visit(child);
        forEachDescendant(child, visit);
    }
}

} // namespace

// Returns the action without running it; base is the button's resting scale, so base 1 and depth
// 0.1 shrink it to 0.9.
ActionInterval* McAnimation::getBtnDownSeq(float base, float depth) {
    return EaseInOut::create(ScaleTo::create(0.2f, base - depth), 1.0f);
}

ActionInterval* McAnimation::getBtnCancelSeq(float base) {
    return EaseInOut::create(ScaleTo::create(0.2f, base), 1.0f);
}

// Overshoots by 0.1 before it settles: base 1 goes to 1.1 in 0.15 s and back to 1 in 0.2 s.
ActionInterval* McAnimation::getBtnUpSeq(float base) {
    return EaseOut::create(Sequence::create(ScaleTo::create(0.15f, base + 0.1f), ScaleTo::create(0.2f, base)),
                           1.0f);
}

// The scales are absolute, so this suits buttons whose resting scale is 1. Each state stops the
// running actions first, or the press and the release would both drive the scale; an unknown state
// leaves the button alone.
void McAnimation::BtnClearState(ui::Widget* button, int state) {
    if (!button)
        return;
    switch (state) {
    case BtnClear_Down:
        button->stopAllActions();
        button->runAction(EaseInOut::create(ScaleTo::create(0.2f, 0.85f), 1.0f));
        break;
    // The button stays disabled after the spring; nothing here enables it again, so a button that
    // is reused must be enabled by its owner.
    case BtnClear_Up:
        // Disabled first, so a second tap during the spring cannot close the window twice.
        button->setEnabled(false);
        button->stopAllActions();
        button->runAction(EaseOut::create(
            Sequence::create(ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.2f, 1.0f)), 1.0f));
        break;
    case BtnClear_Cancel:
        button->stopAllActions();
        button->runAction(EaseInOut::create(ScaleTo::create(0.2f, 1.0f), 1.0f));
        break;
    default:
        break;
    }
}

void McAnimation::CreateOpenWin(Node* panel, Node* button, bool sound, float delay, float scale) {
    CreateOpenShowLayerMain(panel, sound);
    CreateOpenWinBtnTimeShow(button, delay, scale);
}

// The sound comes before the null test, so it plays even without a panel. The panel fades in over
// 0.3 s while its scale springs from 0.6 to 1 over 0.6 s.
void McAnimation::CreateOpenShowLayerMain(Node* panel, bool sound) {
    if (sound)
        McAudio::playEffect(McAudio::kButtonSound);
    if (!panel)
        return;
    panel->setVisible(true);
    panel->setScale(kOpenStartScale);
    // The panel's own fade is started separately below, because this walk covers tagged
    // descendants and not the panel itself.
    GetAllChildredFadeIn(panel, true);
    GetFindStidioNode(panel, true);
    panel->setOpacity(0);
    panel->runAction(Spawn::create(FadeIn::create(kFadeInTime),
                                   EaseElasticOut::create(ScaleTo::create(0.6f, 1.0f, 1.0f), 0.9f)));
}

// Hidden now; after the delay it appears small and springs to its scale.
void McAnimation::springInAfter(Node* node, float delay, float scale, float duration, float period) {
    if (!node)
        return;
    node->setVisible(false);
    node->runAction(
        Sequence::create(DelayTime::create(delay), CallFuncN::create([](Node* n) {
                             n->setVisible(true);
                             n->setScale(kOpenStartScale);
                         }),
                         EaseElasticOut::create(ScaleTo::create(duration, scale, scale), period)));
}

void McAnimation::CreateOpenWinBtnTimeShow(Node* node, float delay, float scale) {
    springInAfter(node, delay, scale, 0.6f, 0.9f);
}

void McAnimation::CreateBtnShowSeq(Node* node, float delay, float scale) {
    springInAfter(node, delay, scale, 0.8f, 0.6f);
}

void McAnimation::CreateExitWin(Node* panel, Node* layer, bool sound) {
    if (sound)
        McAudio::playEffect(McAudio::kButtonSound);
    if (!panel)
        return;
    GetAllChildredFadeIn(panel, false);
    GetFindStidioNode(panel, false);
    // Holds the layer until the closing action is released, so the callback can use it even if it
    // has left the scene meanwhile. A null layer is allowed: the panel then closes and nothing is
    // removed.
    RefPtr<Node> owner(layer);
    // The fade ends after about 0.367 s (0.167 + 0.2) and the scaling after about 0.417 s (0.15 +
    // 0.267). The removal hangs on the longer branch, so the panel is fully transparent before the
    // layer goes.
    panel->runAction(
        Spawn::create(Sequence::create(DelayTime::create(kFadeOutDelay), FadeOut::create(kFadeOutTime)),
                      Sequence::create(ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.26666668f, 0.7f),
                                       CallFunc::create([owner] {
                                           if (owner && owner->getParent())
                                               owner->removeFromParent();
                                       }))));
}

// For scale 1 the bar starts at 0.55, grows to 1.03 and settles at 1. The start is relative to
// scale, so a scale of 0.45 or less would begin at zero or mirrored.
void McAnimation::CreateProBarRunShowNew(Node* node, float scale) {
    if (!node)
        return;
    node->setScale(scale - 0.45f);
    node->runAction(
        EaseOut::create(Sequence::create(EaseOut::create(ScaleTo::create(0.2f, scale + 0.03f), 1.8f),
                                         ScaleTo::create(0.02f, scale)),
                        0.9f));
}

void McAnimation::PutInVesselAct(Node* node, const Vec2& position, float scale) {
    if (!node)
        return;
    node->setPosition(position);
    // Stopped before the scale is set, so an unfinished bounce cannot carry on from an older
    // scale; for scale 0.5 the node swells to 0.55 and returns.
    node->stopAllActions();
    node->setScale(scale);
    node->runAction(Sequence::create(ScaleTo::create(0.104f, scale * 1.1f), ScaleTo::create(0.13f, scale)));
}

// The returned delay lets the caller's own sequence wait for the bounce, and it is returned for a
// null node too, so that sequence keeps its timing.
ActionInterval* McAnimation::PuInFoodHintBounce(Node* node, const Vec2& position) {
    if (node) {
        node->stopAllActions();
        node->setPosition(position);
        // The moves cancel out (30 - 30 + 5 - 5 = 0), so the node ends at position. The six steps
        // add up to 0.45 s, the length of the returned delay; change both together.
        node->runAction(
            Sequence::create(MoveBy::create(0.083333336f, {0, 0}), MoveBy::create(0.1f, {0, 30}),
                             MoveBy::create(0.11666667f, {0, -30}), MoveBy::create(0.033333335f, {0, 5}),
                             MoveBy::create(0.033333335f, {0, -5}), DelayTime::create(0.083333336f)));
    }
    return DelayTime::create(0.45f);
}

// Here scale is the resting scale, which the press lowers by 0.1; ActFoodBtnCancel must be given
// the same value to undo it.
void McAnimation::ActFoodBtnDown(Node* node, float scale) {
    if (!node)
        return;
    node->stopAllActions();
    node->runAction(EaseInOut::create(ScaleTo::create(0.15f, scale - 0.1f), 1.0f));
}

void McAnimation::ActFoodBtnCancel(Node* node, float scale) {
    if (!node)
        return;
    node->stopAllActions();
    node->runAction(EaseInOut::create(ScaleTo::create(0.15f, scale), 1.0f));
}

// Grows from nothing with a wobble in which width and height differ: for s = 1 the pairs are (0.7,
// 1.2), (1.2, 1), (0.9, 1.1) and (1, 1), in about 0.48 s.
void McAnimation::ActNeedFoodShow(Node* node, float s) {
    if (!node)
        return;
    node->setScale(0);
    node->runAction(Sequence::create(
        ScaleTo::create(0.11666667f, s - 0.3f, s + 0.2f), ScaleTo::create(0.11666667f, s + 0.2f, s),
        ScaleTo::create(0.13333334f, s - 0.1f, s + 0.1f), ScaleTo::create(0.11666667f, s, s)));
}

// Wobbles in, holds for about 0.08 s and shrinks back to nothing, about 0.78 s in all. The node
// stays attached and visible at scale 0, so the caller has to remove or reuse it.
void McAnimation::ActNeedFoodTrueShow(Node* node, float s) {
    if (!node)
        return;
    constexpr float step = 0.13333334f;
    node->setScale(0);
    node->runAction(Sequence::create(ScaleTo::create(step, s - 0.3f, s + 0.3f),
                                     ScaleTo::create(step, s + 0.3f, s),
                                     ScaleTo::create(step, s - 0.1f, s + 0.3f), ScaleTo::create(step, s, s),
                                     DelayTime::create(0.083333336f), ScaleTo::create(kSixth, 0.0f, 0.0f)));
}

// Runs until the node's actions are stopped. With base 1 and amplitude 0.05 the scale swings
// between 1.05 and 0.95, one full cycle taking 2 s; the first second starts from whatever scale
// the node has.
void McAnimation::ActNodeBreatheAct(Node* node, float base, float amplitude) {
    if (!node)
        return;
    node->setVisible(true);
    node->stopAllActions();
    node->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1.0f, base + amplitude), ScaleTo::create(1.0f, base - amplitude))));
}

void McAnimation::DaySignRunAct(Node* node) {
    if (!node)
        return;
    node->setScale(1.5f);
    node->setOpacity(0);
    // The fade and the first shrink, from 1.5 to 0.9, both take 0.25 s, so the sign is fully
    // opaque for the rebound to 1.05 and the settling at 1.
    node->runAction(
        Spawn::create(Sequence::create(ScaleTo::create(0.25f, 0.9f), ScaleTo::create(kSixth, 1.05f),
                                       ScaleTo::create(kSixth, 1.0f)),
                      FadeIn::create(0.25f)));
}

// Pulses the opacity between 155 and 255 in a cycle of 1.4 s until the node's actions are stopped;
// the node keeps whatever opacity it had at that moment.
void McAnimation::ActNodeLightAct(Node* node) {
    if (!node)
        return;
    node->setVisible(true);
    node->stopAllActions();
    node->runAction(
        RepeatForever::create(Sequence::create(FadeTo::create(0.7f, 155), FadeTo::create(0.7f, 255))));
}

// The fade and the scaling are two separate actions running side by side. For s = 1 the scale goes
// 0.8, 1.05, 0.95, 1 in half a second, and the fade is over after the first step.
void McAnimation::GoodsActRunShow(Node* node, float s) {
    if (!node)
        return;
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(FadeIn::create(kSixth));
    node->setScale(s - 0.2f);
    node->runAction(Sequence::create(ScaleTo::create(kSixth, s + 0.05f), ScaleTo::create(kSixth, s - 0.05f),
                                     ScaleTo::create(kSixth, s)));
}

// Settles at scale 1 whatever scale the node had before, so a star that rests at another size
// needs its scale set afterwards.
void McAnimation::StarShowActShow(Node* node) {
    if (!node)
        return;
    node->setOpacity(0);
    node->runAction(FadeIn::create(kSixth));
    node->setScale(0.3f);
    node->runAction(Sequence::create(ScaleTo::create(kSixth, 1.1f), ScaleTo::create(kSixth, 0.95f),
                                     ScaleTo::create(kSixth, 1.05f), ScaleTo::create(kSixth, 1.0f)));
}

// Relative moves that cancel out, so the node bobs 10 units above the place where it was put.
// Running actions are not stopped, so call it once for a node.
void McAnimation::ReplenishActShow(Node* node) {
    if (!node)
        return;
    node->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5833333f, {0, 10}), MoveBy::create(0.5833333f, {0, -10}))));
}

// The name goes without folder and extension: "star" loads "Plist/star.plist". The position is in
// parent's coordinates.
void McAnimation::ParticleUpGoods(const char* name, Node* parent, const Vec2& position) {
    if (!name || !parent)
        return;
    ParticleSystem* particle = ParticleSystem::create(std::string("Plist/") + name + ".plist");
    if (!particle)
        return;
    particle->setAutoRemoveOnFinish(true);
    // The particle removes itself when it finishes, so no pointer to it needs to be kept.
    parent->addChild(particle, kParticleZOrder);
    particle->setPosition(position);
}

// The opacity is set to the starting end first, so the fade does not depend on what the node
// showed before. The times are those the panel itself uses in the open and exit functions.
void McAnimation::fadeOne(Node* node, bool fadeIn) {
    if (fadeIn) {
        node->setOpacity(0);
        node->runAction(FadeIn::create(kFadeInTime));
    } else {
        node->setOpacity(255);
        node->runAction(Sequence::create(DelayTime::create(kFadeOutDelay), FadeOut::create(kFadeOutTime)));
    }
}

void McAnimation::GetAllChildredFadeIn(Node* node, bool fadeIn) {
    if (!node)
        return;
    forEachDescendant(node, [fadeIn](Node* child) {
        if (child->getTag() == kFadeWithWindowTag)
            fadeOne(child, fadeIn);
    });
}

// Looks for the tag on the node itself and then downwards, and stops at the first tagged node on
// each branch. That node is not faded itself; its descendants are, with or without a tag.
void McAnimation::GetFindStidioNode(Node* node, bool fadeIn) {
    if (!node)
        return;
    if (node->getTag() == kStudioFadeTag) {
        GetALLStidioFadeIn(node, fadeIn);
        return;
    }
    for (Node* child : node->getChildren())
        GetFindStidioNode(child, fadeIn);
}

void McAnimation::GetALLStidioFadeIn(Node* node, bool fadeIn) {
    if (!node)
        return;
    forEachDescendant(node, [fadeIn](Node* child) { fadeOne(child, fadeIn); });
}

// Ends all actions of the descendants, not just fades, because a fade still running would change
// the opacity again after it is set to 255. The node itself is left as it is.
void McAnimation::GetAllChildredOpacity(Node* node) {
    if (!node)
        return;
    forEachDescendant(node, [](Node* child) {
        child->stopAllActions();
        child->setOpacity(255);
    });
}

ActionInterval* McAnimation::getPopupWinSeq() {
    return Sequence::create(ScaleTo::create(0.125f, 1.1f), ScaleTo::create(0.125f, 0.9f),
                            ScaleTo::create(0.125f, 1.0f));
}

ActionInterval* McAnimation::getAppearSeq() {
    // The step of zero length puts the node at scale 0 when the action starts, so the caller need
    // not set it; the swings 1, 0.6, 0.9, 0.8, 1 then take 0.8 s.
    return Sequence::create(ScaleTo::create(0.0f, 0.0f), ScaleTo::create(0.2f, 1.0f),
                            ScaleTo::create(0.2f, 0.6f), ScaleTo::create(0.2f, 0.9f),
                            ScaleTo::create(0.12f, 0.8f), ScaleTo::create(0.08f, 1.0f));
}

// Runs through the swings of getAppearSeq in reverse order and ends at scale 0 after 0.84 s. The
// node is neither hidden nor removed, so the caller appends that step if it is wanted.
ActionInterval* McAnimation::getDisappearSeq() {
    return Sequence::create(ScaleTo::create(0.04f, 1.0f), ScaleTo::create(0.08f, 0.8f),
                            ScaleTo::create(0.12f, 0.9f), ScaleTo::create(0.2f, 0.6f),
                            ScaleTo::create(0.16f, 1.0f), ScaleTo::create(0.24f, 0.0f));
}
