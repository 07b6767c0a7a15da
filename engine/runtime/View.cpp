/*
 * Maps between frame pixels and design units. Setting the frame or the design resolution leads to
 * updateScale(), which derives the design size, the scales and the viewport together; the
 * visible-area getters and the touch conversion only read those results. Touches come in as frame
 * pixels, are converted with the scale of that moment and go to the director's queue with their
 * phase.
 */
#include "engine/runtime/View.h"

#include "engine/runtime/Director.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

View* View::create(const std::string& name, Size frameSize) {
    return makeAutoreleased<View>(name, frameSize);
}

bool View::init(const std::string& name, Size frameSize) {
    name_ = name;
    setFrameSize(frameSize.width, frameSize.height);
    return frameSize.width > 0 && frameSize.height > 0;
}

void View::setFrameSize(float width, float height) {
    frameSize_ = {width, height};
    updateScale();
}

void View::resizeFrameKeepingDesignArea(float width, float height) {
    if (hasDesignResolution_ &&
        (policy_ == ResolutionPolicy::FixedHeight || policy_ == ResolutionPolicy::FixedWidth)) {
        // Freezes the computed size before setFrameSize() can derive a new one. The policy stays
        // ShowAll for later resizes too, until setDesignResolutionSize() sets another.
        requestedDesignSize_ = designSize_;
        policy_ = ResolutionPolicy::ShowAll;
    }
    setFrameSize(width, height);
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0)
        return;
    requestedDesignSize_ = {width, height};
    policy_ = policy;
    hasDesignResolution_ = true;
    updateScale();
}

void View::updateScale() {
    if (!hasDesignResolution_) {
        designSize_ = frameSize_;
        scaleX_ = scaleY_ = 1;
        viewport_ = {0, 0, frameSize_.width, frameSize_.height};
        return;
    }
    // An empty frame would give zero scales, which other methods divide by, so the last design
    // size, scales and viewport stay.
    if (frameSize_.width <= 0 || frameSize_.height <= 0)
        return;
    designSize_ = requestedDesignSize_;
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    switch (policy_) {
    case ResolutionPolicy::ExactFit:
        break;
    case ResolutionPolicy::NoBorder:
        // Design 960x640 in a 1280x720 frame has ratios 1.333 and 1.125; the larger one fills the
        // width and makes the area about 853 pixels high, cropped to 720.
        sx = sy = std::max(sx, sy);
        break;
    case ResolutionPolicy::ShowAll:
        // The same sizes take 1.125 here: the area becomes 1080 pixels wide, with bars of 100 on
        // the left and right.
        sx = sy = std::min(sx, sy);
        break;
    case ResolutionPolicy::FixedHeight:
        sx = sy;
        // Exact in double: the quotient of whole numbers is an integer exactly when it should be.
        designSize_.width =
            static_cast<float>(std::ceil(double(frameSize_.width) * designSize_.height / frameSize_.height));
        break;
    case ResolutionPolicy::FixedWidth:
        sy = sx;
        designSize_.height =
            static_cast<float>(std::ceil(double(frameSize_.height) * designSize_.width / frameSize_.width));
        break;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    float w = designSize_.width * sx, h = designSize_.height * sy;
    // Centred, so the origin is negative on an axis where the scaled area exceeds the frame, as
    // under NoBorder.
    viewport_ = {(frameSize_.width - w) * 0.5f, (frameSize_.height - h) * 0.5f, w, h};
}

Size View::getVisibleSize() const {
    if (hasDesignResolution_ && policy_ == ResolutionPolicy::NoBorder) {
        return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
    }
    return designSize_;
}

Vec2 View::getVisibleOrigin() const {
    if (hasDesignResolution_ && policy_ == ResolutionPolicy::NoBorder) {
        Size visible = getVisibleSize();
        // Half of the cropped part lies on each side: 960x640 in 1280x720 shows 960x540, so the
        // origin is (0, 50).
        return {(designSize_.width - visible.width) * 0.5f, (designSize_.height - visible.height) * 0.5f};
    }
    return {};
}

Vec2 View::convertFramePixelsToDesign(Vec2 pixel) const {
    // Flips y before the viewport offset is taken off, as both then count from the bottom. A pixel
    // on a bar gives a point outside the design area.
    float fromBottom = frameSize_.height - pixel.y;
    return {(pixel.x - viewport_.origin.x) / scaleX_, (fromBottom - viewport_.origin.y) / scaleY_};
}

void View::queueTouches(TouchPhase phase, int count, const intptr_t ids[], const float xs[],
                        const float ys[]) {
    std::vector<TouchPoint> points;
    for (int i = 0; i < count; ++i) {
        points.push_back({static_cast<int>(ids[i]), convertFramePixelsToDesign({xs[i], ys[i]})});
    }
    Director::getInstance()->queueTouchEvent(phase, std::move(points));
}

void View::handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    queueTouches(TouchPhase::Began, count, ids, xs, ys);
}
void View::handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    queueTouches(TouchPhase::Moved, count, ids, xs, ys);
}
void View::handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    queueTouches(TouchPhase::Ended, count, ids, xs, ys);
}
void View::handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    queueTouches(TouchPhase::Cancelled, count, ids, xs, ys);
}

} // namespace engine
