// Scripted touches for the test driver. One event per line:
//
//     FRAME down|move|up|cancel ID X Y
//
// FRAME counts the frames of the run from 1; the event is delivered in that frame's input
// step. ID names the finger; X and Y are design units (y up). Lines for the same frame and
// phase form one event of several fingers. Blank lines and lines starting with '#' are skipped.
//
// The app going to the background and back, as a phone does it, and the back key:
//
//     FRAME background
//     FRAME foreground SECONDS
//     FRAME back
//
// SECONDS (0 or more) is the time spent away besides the frames in between: the run's clock
// jumps that far when the app comes back. In a frame, these come before that frame's touches,
// as a window delivers them (the touches wait for the frame's input step).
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

struct ScriptedAppEvent {
    enum class Kind { Background, Foreground, Back };
    int frame = 1;
    Kind kind = Kind::Back;
    int64_t awaySeconds = 0; // with Foreground: the clock's jump
};

struct InputScript {
    std::vector<ScriptedTouchEvent> events;  // by frame, then in file order
    std::vector<ScriptedAppEvent> appEvents; // by frame, then in file order
    std::string error;                      // "line N: ..." when the text is not a script

    bool ok() const { return error.empty(); }
};

InputScript parseInputScript(std::string_view text);

// The word a script line uses for a touch phase ("down", "move", "up", "cancel").
const char* inputScriptPhaseWord(engine::TouchPhase phase);
