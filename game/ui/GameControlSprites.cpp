/*
 * Builds sprites and progress timers from picture names and runs a few visual effects on existing
 * nodes. The four sprite creators and the timer creator get their picture through
 * FileOrFrameSprite; the sprites then go through placeScaled, which calls placeSprite, and a null
 * sprite comes back to the caller as null. The effects are a recursive tint, a scale bounce and a
 * delayed particle whose two waits both run as actions of the runner node. No state is kept
 * between calls.
 */
#include "ui/GameControlSprites.h"

#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/BuilderColours.h"
#include "ui/McAudio.h"
#include "ui/PictureFallback.h"

using namespace engine;

namespace {

// The anchor a new sprite is taken to have already, so placeSprite skips setAnchorPoint when this
// one is asked for.
const Vec2 kCentreAnchor{0.5f, 0.5f};

// The celebration of a cleared item.
constexpr const char* kClearGoodsParticle = "Plist/buy_succse.plist";
constexpr float kClearGoodsDelay = 0.5f;
// Counted from the moment the particle is added, so with the 0.5 s delay the removal comes 5.5 s
// after the call.
constexpr float kClearGoodsLifetime = 5;
constexpr int kClearGoodsZOrder = 20;

Sprite* placeSprite(Sprite* sprite, Node* parent, int z, const Vec2& position, const Vec2& anchor) {
    if (!sprite)
        return nullptr;
    if (parent)
        parent->addChild(sprite, z);
    if (anchor != kCentreAnchor)
        sprite->setAnchorPoint(anchor);
    // The position is in the parent's coordinates and says where the anchor goes: with anchor (0,
    // 0) it is the sprite's lower-left corner that lands there.
    sprite->setPosition(position);
    return sprite;
}

// The sides of scale are factors, not lengths: (2, 1) doubles the width and keeps the height.
Sprite* placeScaled(Sprite* sprite, Node* parent, int z, const Vec2& position, const Size& scale,
                    const Vec2& anchor) {
    if (!placeSprite(sprite, parent, z, position, anchor))
        return nullptr;
    sprite->setScaleX(scale.width);
    sprite->setScaleY(scale.height);
    return sprite;
}

// Overwrites the colour of the node and of its whole subtree without saving the old ones, so a
// later white tint does not bring back a colour that was set elsewhere.
void tintTree(Node* node, const Color3B& colour) {
    node->setColor(colour);
    for (Node* child : node->getChildren())
        tintTree(child, colour);
}

} // namespace

Sprite* GameControl::FileOrFrameSprite(const std::string& picture, bool fromFile) {
    PictureSource source = FindPictureOrFallback(picture, fromFile);
    // The flag in the lookup's result picks the loader, not the fromFile argument, so the name and
    // the loader still match when the fallback comes from the other kind of source.
    return source.fromFile ? Sprite::create(source.name) : Sprite::createWithSpriteFrameName(source.name);
}

Sprite* GameControl::CreateSprite(const std::string& file, Node* parent, int z, const Vec2& position,
                                  float scale, const Vec2& anchor) {
    return placeScaled(FileOrFrameSprite(file, true), parent, z, position, Size(scale, scale), anchor);
}

Sprite* GameControl::CreateSprite(const std::string& file, Node* parent, int z, const Vec2& position,
                                  const Size& scale, const Vec2& anchor) {
    return placeScaled(FileOrFrameSprite(file, true), parent, z, position, scale, anchor);
}

Sprite* GameControl::CreateSpriteWith(const std::string& spriteFrame, Node* parent, int z,
                                      const Vec2& position, float scale, const Vec2& anchor) {
    return placeScaled(FileOrFrameSprite(spriteFrame, false), parent, z, position, Size(scale, scale),
                       anchor);
}

Sprite* GameControl::CreateSpriteWith(const std::string& spriteFrame, Node* parent, int z,
                                      const Vec2& position, const Size& scale, const Vec2& anchor) {
    return placeScaled(FileOrFrameSprite(spriteFrame, false), parent, z, position, scale, anchor);
}

void GameControl::SetGoodsColourGray(Node* node, bool grey) {
    if (node)
        tintTree(node, grey ? BuilderColours::kPressedGrey : BuilderColours::kReleasedWhite);
}

ProgressTimer* GameControl::CreateProgressTimer(const std::string& picture, int timerType,
                                                const Vec2& position, bool fromFile) {
    ProgressTimer* timer = ProgressTimer::create(FileOrFrameSprite(picture, fromFile));
    if (!timer)
        return nullptr;
    if (timerType == kProgressTimerBar) {
        timer->setType(ProgressTimer::Type::Bar);
        // Midpoint (0, 0) pins the bar to its left edge and change rate (1, 0) lets only the width
        // vary, so at 40 percent a picture 200 wide shows its left 80 units at full height.
        timer->setMidpoint(Vec2(0, 0));
        timer->setBarChangeRate(Vec2(1, 0));
    } else {
        timer->setType(ProgressTimer::Type::Radial);
        timer->setReverseDirection(true);
    }
    timer->setPosition(position);
    return timer;
}

// The steps are absolute scales, so the caller passes the node's resting scale: for 1 the node
// goes to 1.03, 0.6, 1.03 and back to 1 in 0.525 s. Actions already running on the node are not
// stopped.
void GameControl::GameRunProBarChangeState(float scale, Node* node) {
    if (!node)
        return;
    node->runAction(EaseOut::create(
        Sequence::create(ScaleTo::create(0.075f, scale + 0.03f), ScaleTo::create(0.1f, scale - 0.4f),
                         ScaleTo::create(0.2f, scale + 0.03f), ScaleTo::create(0.15f, scale)),
        1.0f));
}

// Both waits belong to runner, so it must keep its actions for the full 5.5 s if the particle is
// to appear and be taken away again.
void GameControl::CreateClearGoodsParticle(Node* runner, Node* target, bool withSound, const Size& offset) {
    if (!runner || !target)
        return;
    // The target may leave the scene within the delay; it is kept until the particle is added.
    RefPtr<Node> keptTarget(target);
    runner->runAction(Sequence::create(
        DelayTime::create(kClearGoodsDelay), CallFuncN::create([keptTarget, withSound, offset](Node* owner) {
            // Played before the particle is loaded, so the sound is heard even when the particle
            // cannot be created.
            if (withSound)
                McAudio::playEffect(McAudio::kUpLevel);
            ParticleSystem* particle = ParticleSystem::create(kClearGoodsParticle);
            if (!particle)
                return;
            particle->setPositionType(ParticleSystem::PositionType::Relative);
            const Size size = keptTarget->getContentSize();
            // In the target's own coordinates, measured when the delay ends: a target of 100 x 80
            // with offset (0, 10) gets the particle at (50, 50).
            particle->setPosition(size.width / 2 + offset.width, size.height / 2 + offset.height);
            keptTarget->addChild(particle, kClearGoodsZOrder);
            // Keeps the particle alive until the second wait ends, so the check of its parent is
            // valid even if the target has dropped it by then.
            RefPtr<Node> keptParticle(particle);
            owner->runAction(
                Sequence::create(DelayTime::create(kClearGoodsLifetime), CallFunc::create([keptParticle] {
                                     if (keptParticle->getParent())
                                         keptParticle->removeFromParent();
                                 })));
        })));
}
