// Where a timeline is in its frames: a range start..end played from a current frame, once or
// looping, at a speed. Plain state, advanced by a number of frames; Timeline drives it with
// dt × 60 × speed and applies the frame it lands on.
//
// Playing from a current frame before start is allowed: the playhead first runs up to end,
// then (looping) continues from start, so an intro can lead into a loop. Looping, the frames
// after end wrap to start, so a loop lasts end − start frames.
#pragma once

namespace engine {

class TimelinePlayhead {
public:
    // end is raised to start when smaller; current is kept within 0..end.
    void play(int start, int end, int current, bool loop);
    void stop() { playing_ = false; }

    // Moves on by frames (>= 0) and returns how many times the end frame was reached: at most
    // once when not looping (the playhead then stops on end), any number when looping.
    int advance(float frames);

    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    float position() const { return position_; }
    int currentFrame() const;
    int startFrame() const { return start_; }
    int endFrame() const { return end_; }

private:
    int start_ = 0;
    int end_ = 0;
    float position_ = 0;
    bool loop_ = false;
    bool playing_ = false;
};

} // namespace engine
