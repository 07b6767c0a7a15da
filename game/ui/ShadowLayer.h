// ShadowLayer: a layer that can dim what lies behind a window with a black colour layer, and
// black a whole scene in or out. The dim is as large as the visible screen, and at least as wide
// as the day's 1560-wide floor, so a dim made inside the floor covers its hidden margins too.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

class ShadowLayer : public engine::Layer {
public:
    static constexpr uint8_t kDimOpacity = 180;
    static constexpr float kFloorWidth = 1560;
    static constexpr float kFloorHeight = 720;

    static ShadowLayer* create();
    bool init();

    // A dim under parent at z -10: faded in to 180 over 0.4 s, or at 180 at once.
    void CreateShadowLayer(engine::Node* parent, bool fade);
    // Fades the dim out (it stays, transparent); nothing without a dim.
    void DeleteShadowLayer();
    // Fades the dim to 180 or to 0; nothing without a dim.
    void SetShowShadowLayer(bool show);
    // A fully black dim under parent at z that fades out over 0.5 s: the scene comes out of black.
    void ShadowFadeInScene(engine::Node* parent, int z);
    // Blacks the screen so that it is black t seconds from now (an existing dim: black 0.5 s after t).
    void ShadowFadeOutScene(engine::Node* parent, int z, float t);

    engine::LayerColor* GetDimLayer() const { return DimLayer.get(); }

protected:
    engine::Size VisibleSize;
    engine::RefPtr<engine::LayerColor> DimLayer;

private:
    void makeDim(engine::Node* parent, int z, uint8_t opacity);
};
