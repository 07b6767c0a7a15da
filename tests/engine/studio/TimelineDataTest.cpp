/*
 * Checks the timeline arithmetic with no nodes or scene involved. evaluateTrack turns a key list
 * and a fractional frame into a value, and TimelinePlayhead moves a frame through a range while
 * advance returns how often the end was reached. The two halves share no state: track tests build
 * their keys on the spot, and playhead tests call play before advance because play sets the range.
 */
#include "engine/studio/TimelineData.h"
#include "engine/studio/TimelinePlayhead.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The interpolation stored in a key shapes the segment that starts at it, so `first` governs
// frames 0 to 30 only and 30 to 60 stays linear.
Track positionTrack(Interpolation first) {
    return Track{TrackProperty::Position,
                 {{0, Vec2(0, 0), first}, {30, Vec2(30, 60), Interpolation::Linear}, {60, Vec2(90, 0)}}};
}

Vec2 positionAt(const Track& track, float frame) {
    return std::get<Vec2>(evaluateTrack(track, frame));
}

} // namespace

TEST(TimelineData, LinearTrackHitsKeysAndBlendsBetween) {
    Track track = positionTrack(Interpolation::Linear);
    EXPECT_EQ(positionAt(track, 0), Vec2(0, 0));
    EXPECT_EQ(positionAt(track, 15), Vec2(15, 30));
    EXPECT_EQ(positionAt(track, 30), Vec2(30, 60));
    EXPECT_EQ(positionAt(track, 45), Vec2(60, 30));
    EXPECT_EQ(positionAt(track, 60), Vec2(90, 0));
    // Outside the keys a track holds its end values.
    EXPECT_EQ(positionAt(track, -5), Vec2(0, 0));
    EXPECT_EQ(positionAt(track, 500), Vec2(90, 0));
}

TEST(TimelineData, SteppedAndEasedSegments) {
    Track stepped = positionTrack(Interpolation::Step);
    EXPECT_EQ(positionAt(stepped, 29.9f), Vec2(0, 0));
    EXPECT_EQ(positionAt(stepped, 30), Vec2(30, 60));
    Track easeIn = positionTrack(Interpolation::EaseIn);
    // Halfway through the segment the fraction is 0.5; easing in squares it to 0.25, and 0.25 of
    // 30 is 7.5. Easing out mirrors this: 0.75 of 30 is 22.5.
    EXPECT_FLOAT_EQ(positionAt(easeIn, 15).x, 7.5f);
    Track easeOut = positionTrack(Interpolation::EaseOut);
    EXPECT_FLOAT_EQ(positionAt(easeOut, 15).x, 22.5f);
    EXPECT_FLOAT_EQ(interpolationFraction(Interpolation::EaseInOut, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(interpolationFraction(Interpolation::EaseInOut, 0.25f), 0.125f);
}

TEST(TimelineData, ColoursBlendPerChannelWhileFlagsAndPicturesSwitch) {
    Track color{TrackProperty::Color, {{0, Color3B(0, 100, 255)}, {10, Color3B(100, 0, 255)}}};
    EXPECT_EQ(std::get<Color3B>(evaluateTrack(color, 5)), Color3B(50, 50, 255));
    Track visible{TrackProperty::Visible, {{0, true}, {10, false}}};
    EXPECT_TRUE(std::get<bool>(evaluateTrack(visible, 9.5f)));
    EXPECT_FALSE(std::get<bool>(evaluateTrack(visible, 10)));
    Track picture{TrackProperty::Picture,
                  {{0, PictureRef{PictureRef::Source::File, "a.png"}},
                   {4, PictureRef{PictureRef::Source::Frame, "b"}}}};
    EXPECT_EQ(std::get<PictureRef>(evaluateTrack(picture, 3.9f)).name, "a.png");
    EXPECT_EQ(std::get<PictureRef>(evaluateTrack(picture, 4)).name, "b");
}

TEST(TimelinePlayhead, OnceStopsOnTheEndFrameAndReportsItOnce) {
    TimelinePlayhead head;
    head.play(10, 40, 10, false);
    EXPECT_EQ(head.advance(29), 0);
    EXPECT_EQ(head.currentFrame(), 39);
    // From 39 a step of 5 would pass 40, so the head is held at 40 and the end counts once.
    EXPECT_EQ(head.advance(5), 1);
    EXPECT_EQ(head.currentFrame(), 40);
    EXPECT_FALSE(head.isPlaying());
    EXPECT_EQ(head.advance(5), 0);
    EXPECT_EQ(head.currentFrame(), 40);
}

TEST(TimelinePlayhead, LoopRunsUpFromBeforeTheRangeThenWrapsToStart) {
    TimelinePlayhead head;
    head.play(35, 65, 0, true); // the rice cooker: lid closing, then the cooking loop
    EXPECT_EQ(head.advance(64), 0);
    EXPECT_EQ(head.currentFrame(), 64);
    EXPECT_EQ(head.advance(2), 1);
    EXPECT_EQ(head.currentFrame(), 36);
    // 36 + 90 = 126 passes 65, 95 and 125, which is three ends of a 30-frame range; 126 - 90
    // leaves 36.
    EXPECT_EQ(head.advance(90), 3);
    EXPECT_EQ(head.currentFrame(), 36);
    EXPECT_TRUE(head.isPlaying());
}

TEST(TimelinePlayhead, SixtiethStepsEndOnTheExactFrame) {
    TimelinePlayhead head;
    head.play(0, 140, 0, false);
    const float step = (1.0f / 60.0f) * 60.0f;
    int steps = 0;
    while (head.isPlaying()) {
        head.advance(step);
        ++steps;
    }
    // Stopping one step late would give 141, one step early 139.
    EXPECT_EQ(steps, 140);
}

TEST(TimelinePlayhead, DegenerateRangesAreSafe) {
    TimelinePlayhead head;
    head.play(0, 0, 0, false); // show one frame only
    EXPECT_EQ(head.advance(1), 1);
    EXPECT_EQ(head.currentFrame(), 0);
    head.play(5, 5, 5, true);
    // A loop of zero length has no lap to divide the step by, so even a step of 1000 reports a
    // single end.
    EXPECT_EQ(head.advance(1000), 1);
    EXPECT_EQ(head.currentFrame(), 5);
    head.play(20, 10, 99, false); // end raised to start, current kept within the range
    EXPECT_EQ(head.endFrame(), 20);
    EXPECT_EQ(head.currentFrame(), 20);
    // A negative step reports no end.
    EXPECT_EQ(head.advance(-3), 0);
}
