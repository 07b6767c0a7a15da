// `selvarine --headless`: runs the game without a window in frames of exactly 1/60 s, feeds
// the scripted touches, and writes the requested outputs at the end.
#pragma once

#include "CommandLine.h"

#include <functional>
#include <ostream>
#include <string>

namespace engine {
class Renderer;
}

struct HeadlessHooks {
    // Starts the game: creates the application object and runs its first scene. False when
    // the game cannot start (it has logged why).
    std::function<bool(const DriverOptions&)> launch;
    // Draws the frames when set (a software renderer); needed for screenshots.
    engine::Renderer* renderer = nullptr;
    // Writes the last frame as PNG; returns an error message, empty on success.
    std::function<std::string(const std::string& path)> screenshot;
    // Runs before each frame's input (a scripted player); false ends the run before that frame.
    std::function<bool()> beforeFrame;
};

// Returns the process exit code: 0 on success, 1 when an output cannot be written, 2 for
// bad input (script, options) or a game that cannot start. Messages go to `errors`.
int runHeadless(const DriverOptions& options, const HeadlessHooks& hooks, std::ostream& errors);
