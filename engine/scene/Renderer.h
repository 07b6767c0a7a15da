// The drawing backend as the director sees it: one draw list per frame.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class DrawList;
class Texture;

class Renderer {
public:
    virtual ~Renderer() = default;

    // The frame's target in pixels, and the design area it shows: world point p lands on
    // pixel (offset + p * scale), with y flipped by the backend.
    virtual void setViewport(Size framePixels, Vec2 offsetPixels, float scaleX, float scaleY) = 0;
    virtual void render(const DrawList& list, Color4B clearColor) = 0;
    // The drawing context was lost and is back: textures must be uploaded again.
    virtual void contextRestored() {}
    // A picture whose pixels are at hand and that a scene is about to draw: a backend that
    // uploads pictures may do so now, in a frame with time to spare, rather than in the frame
    // that first shows it. True when it did work (false: nothing to do, or it does not upload).
    virtual bool uploadAhead(const Texture& /*texture*/) { return false; }
};

} // namespace engine
