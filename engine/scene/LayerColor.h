// A layer that fills its rectangle with one colour (its displayed colour and opacity).
#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // As large as the design area.
    LayerColor() = default;
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init(const Color4B& color, float width, float height);
    bool init(const Color4B& color);

    void changeWidth(float width) { setContentSize({width, getContentSize().height}); }
    void changeHeight(float height) { setContentSize({getContentSize().width, height}); }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& description) const override { description.className = "LayerColor"; }

private:
    BlendFunc blend_ = BlendFunc::ALPHA;
};

} // namespace engine
