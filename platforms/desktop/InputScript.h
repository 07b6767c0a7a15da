// Scripted touches for the test driver. One event per line:
//
//     FRAME down|move|up|cancel ID X Y
//
// FRAME counts the frames of the run from 1; the event is delivered in that frame's input
// step. ID names the finger; X and Y are design units (y up). Lines for the same frame and
// phase form one event of several fingers. Blank lines and lines starting with '#' are skipped.
//
// The app going to the background and back, as a phone does it:
//
//     FRAME background
//     FRAME foreground SECONDS
//
// SECONDS (0 or more) is the time spent away besides the frames in between: the run's clock
// jumps that far when the app comes back. In a frame, these come before that frame's touches.
#pragma once

#include "engine/runtime/EventDispatcher.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ScriptedTouchEvent {
    int frame = 1;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    std::vector<engine::TouchPoint> points;
};

struct ScriptedLifecycleEvent {
    int frame = 1;
    bool background = true;  // false: back to the foreground
    int64_t awaySeconds = 0; // with foreground: the clock's jump
};

struct InputScript {
    std::vector<ScriptedTouchEvent> events;        // by frame, then in file order
    std::vector<ScriptedLifecycleEvent> lifecycle; // by frame, then in file order
    std::string error;                      // "line N: ..." when the text is not a script

    bool ok() const { return error.empty(); }
};

InputScript parseInputScript(std::string_view text);
