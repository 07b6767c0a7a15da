/*
 * Every dim is made by makeDim and held in DimLayer, and the other methods only run opacity
 * actions on it. Because the reference is kept, a dim faded to 0 can be shown again without
 * building a new one.
 */
#include "ui/ShadowLayer.h"

#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int kDimZOrder = -10;
constexpr float kDimFadeInTime = 0.4f;
constexpr float kDimFadeOutTime = 0.41666666f;
constexpr float kSceneFadeTime = 0.5f;
} // namespace

ShadowLayer* ShadowLayer::create() {
    return makeAutoreleased<ShadowLayer>();
}

bool ShadowLayer::init() {
    return Layer::init();
}

void ShadowLayer::makeDim(Node* parent, int z, uint8_t opacity) {
    VisibleSize = Director::getInstance()->getVisibleSize();
    // A visible width of 1280 is below the floor's 1560, so the dim becomes 1560 x 720; at 1600
    // the visible size is used.
    Size size = VisibleSize.width < kFloorWidth ? Size(kFloorWidth, kFloorHeight) : VisibleSize;
    DimLayer = LayerColor::create(Color4B(0, 0, 0, 255), size.width, size.height);
    DimLayer->setOpacity(opacity);
    if (parent)
        parent->addChild(DimLayer.get(), z);
}

void ShadowLayer::CreateShadowLayer(Node* parent, bool fade) {
    makeDim(parent, kDimZOrder, fade ? 0 : kDimOpacity);
    if (fade)
        DimLayer->runAction(FadeTo::create(kDimFadeInTime, kDimOpacity));
}

void ShadowLayer::DeleteShadowLayer() {
    if (DimLayer)
        DimLayer->runAction(FadeTo::create(kDimFadeOutTime, 0));
}

void ShadowLayer::SetShowShadowLayer(bool show) {
    if (DimLayer)
        DimLayer->runAction(FadeTo::create(kDimFadeOutTime, show ? kDimOpacity : 0));
}

void ShadowLayer::ShadowFadeInScene(Node* parent, int z) {
    makeDim(parent, z, 255);
    DimLayer->runAction(FadeOut::create(kSceneFadeTime));
}

void ShadowLayer::ShadowFadeOutScene(Node* parent, int z, float t) {
    float delay = t;
    if (DimLayer) {
        // An earlier fade still running would compete with the new one for the opacity, so it is
        // stopped first. On this path parent and z are not used.
        DimLayer->stopAllActions();
        DimLayer->setOpacity(0);
    } else {
        makeDim(parent, z, 0);
        // The fade's own 0.5 s is taken off the wait: t = 2 waits 1.5 s and is black at 2 s. For t
        // below 0.5 the wait is 0 and black comes at 0.5 s.
        delay = std::max(0.0f, t - kSceneFadeTime);
    }
    DimLayer->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(kSceneFadeTime)));
}
