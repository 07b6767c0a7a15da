// The drawing backend as the director sees it: one draw list per frame.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class DrawList;

class Renderer {
public:
    virtual ~Renderer() = default;

    // The frame's target in pixels, and the design area it shows: world point p lands on
    // pixel (offset + p * scale), with y flipped by the backend.
    virtual void setViewport(Size framePixels, Vec2 offsetPixels, float scaleX, float scaleY) = 0;
    virtual void render(const DrawList& list, Color4B clearColor) = 0;
    // The drawing context was lost and is back: textures must be uploaded again.
    virtual void contextRestored() {}
};

} // namespace engine
