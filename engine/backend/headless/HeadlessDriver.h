// Drives the director without a window: frames of exactly 1/60 s, as fast as the machine
// goes, drawing only the frames asked for. Used by the test harness, the bots and `selvarine --headless`.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace engine {

class View;

class HeadlessDriver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    // Gives the director a view of the frame size, unless it has one already, and turns off
    // drawing every frame: nobody sees a headless frame unless it is captured, so only the
    // frames asked for (Director::requestDraw) are visited and drawn. For the same reason the
    // shared texture cache decodes a picture it has decoded once before only when it is drawn.
    explicit HeadlessDriver(Size frameSize);

    // One frame of kFrameSeconds, when the frame loop runs (a stopped loop lets no time pass).
    // Returns false once the director has ended.
    bool stepFrame();
    // Up to `frames` frames; stops early when the director ends. Returns the frames stepped.
    int runFrames(int frames);

    // Frames stepped so far (including those skipped while the loop was stopped).
    uint64_t getFramesStepped() const { return framesStepped_; }
    View* getView() const;

private:
    uint64_t framesStepped_ = 0;
};

} // namespace engine
