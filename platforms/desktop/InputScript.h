// Scripted touches for the test driver. One event per line:
//
//     FRAME down|move|up|cancel ID X Y
//
// FRAME counts the frames of the run from 1; the event is delivered in that frame's input
// step. ID names the finger; X and Y are design units (y up). Lines for the same frame and
// phase form one event of several fingers. Blank lines and lines starting with '#' are skipped.
#pragma once

#include "engine/runtime/EventDispatcher.h"

#include <string>
#include <string_view>
#include <vector>

struct ScriptedTouchEvent {
    int frame = 1;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    std::vector<engine::TouchPoint> points;
};

struct InputScript {
    std::vector<ScriptedTouchEvent> events; // by frame, then in file order
    std::string error;                      // "line N: ..." when the text is not a script

    bool ok() const { return error.empty(); }
};

InputScript parseInputScript(std::string_view text);
