#include "engine/studio/TimelinePlayhead.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TimelinePlayhead::play(int start, int end, int current, bool loop) {
    start_ = std::max(0, start);
    end_ = std::max(start_, end);
    position_ = static_cast<float>(std::clamp(current, 0, end_));
    loop_ = loop;
    playing_ = true;
}

int TimelinePlayhead::advance(float frames) {
    if (!playing_ || !(frames >= 0))
        return 0;
    position_ += frames;
    // Steps of 1/60 s rarely sum to whole frames exactly; without this a range would end a frame late.
    const float nearest = std::round(position_);
    if (std::fabs(position_ - nearest) < 1e-3f)
        position_ = nearest;
    const float end = static_cast<float>(end_);
    if (position_ < end)
        return 0;
    if (!loop_) {
        position_ = end;
        playing_ = false;
        return 1;
    }
    const float length = static_cast<float>(end_ - start_);
    if (length <= 0) { // a one-frame loop stays on its frame
        position_ = end;
        return 1;
    }
    const float over = position_ - end;
    const int wraps = 1 + static_cast<int>(std::floor(over / length));
    position_ = static_cast<float>(start_) + std::fmod(over, length);
    return wraps;
}

int TimelinePlayhead::currentFrame() const {
    return static_cast<int>(std::floor(position_));
}

} // namespace engine
