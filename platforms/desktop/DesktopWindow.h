// The playable desktop game: a resizable SDL window whose size feeds the view (and so the
// design-resolution rules), drawn with SDL's renderer at 60 frames per second.
//
// Input: the left mouse button is touch 0; touch-screen fingers are further touches, several
// at once. Escape is the back key, F11 toggles full screen. Minimising the window or leaving it
// calls the application's background hook, coming back its foreground hook. Closing the window
// ends the game cleanly.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct WindowRunOptions {
    engine::Size frameSize{1280, 720}; // the window's first size in pixels
    std::optional<int> frames;         // quit after this many frames
    std::string screenshotFile;        // PNG of the last frame, at exit
    std::string dumpTreeFile;          // the scene graph as JSON, at exit
    bool frameStats = false;           // log the frame times every 10 s
    std::optional<unsigned> seed;      // --seed: the random generator's seed after start-up
    // --record FILE: the player's touches, back key and leaving and returning, by frame, as an
    // input script (InputRecorder.h). A recorded run is exact: each frame is one step of 1/60 s
    // (the loop keeps 60 frames a second, so play stays smooth), the clock follows the frames
    // from startTime, and pictures complete one a frame, as in a headless run.
    std::string recordFile;
    int64_t startTime = 0;
    // Runs before each frame's events (frame 1 first); false ends the run before that frame.
    std::function<bool()> beforeFrame;
};

// Opens the window, runs `launch` (which makes the application object and starts it) and then
// the frame loop until the window closes or the director ends. Returns the exit code. It starts
// and shuts SDL's video and events only; the caller ends the audio and then calls SDL_Quit.
int runWindowed(const WindowRunOptions& options, const std::function<bool()>& launch);
