// The screen as the game sees it: a frame in pixels and a design resolution in design units.
//
// Policies (by their engine numbers): 0 exact fit (stretch each axis), 1 no border (fill,
// cropping the longer side), 2 show all (one scale, the whole design area visible, bars where
// the aspects differ), 3 fixed height (scale = frame height / design height; the design width
// becomes the frame width over that scale, rounded up), 4 fixed width (the same across).
// Until a design resolution is set, design units are pixels.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Event.h"

#include <cstdint>
#include <string>

namespace engine {

enum class ResolutionPolicy { ExactFit = 0, NoBorder = 1, ShowAll = 2, FixedHeight = 3, FixedWidth = 4 };

class View : public Ref {
public:
    static constexpr Size kDefaultFrameSize{1280, 720};

    static View* create(const std::string& name, Size frameSize = kDefaultFrameSize);
    bool init(const std::string& name, Size frameSize);

    const std::string& getName() const { return name_; }

    // A new frame size keeps the design resolution and policy and recomputes the rest.
    virtual void setFrameSize(float width, float height);
    // A frame that changes under a running game (a resized window). The scenes were laid out
    // against the visible size, so that area stays: shown whole and centred, with bars where
    // the aspects differ. The fixed-width and fixed-height policies would otherwise stretch the
    // design area to the new frame and leave the layout short or cut off.
    void resizeFrameKeepingDesignArea(float width, float height);
    Size getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    bool hasDesignResolution() const { return hasDesignResolution_; }

    // The part of the design area on screen, and its lower-left corner in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per design unit.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels from the lower-left corner.
    Rect getViewportRect() const { return viewport_; }

    // A frame pixel (y down, from the top-left) as design units (y up).
    Vec2 convertFramePixelsToDesign(Vec2 pixel) const;

    // Fingers reported by the platform in frame pixels; queued for the director's next input step.
    void handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]);

    // A window view answers whether the user asked to close it; the headless one never does.
    virtual bool windowShouldClose() const { return false; }

private:
    void updateScale();
    void queueTouches(TouchPhase phase, int count, const intptr_t ids[], const float xs[], const float ys[]);

    std::string name_;
    Size frameSize_;
    Size requestedDesignSize_; // as set; the fixed policies change one side of designSize_
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    bool hasDesignResolution_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_;
};

} // namespace engine
