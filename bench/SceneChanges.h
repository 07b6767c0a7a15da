// The changes between two screens in a run's frames, for the benchmarks that report each one.
// A change runs from the last frame of the old screen (the one that builds the new scene) to
// `framesAfter` frames after the new screen shows; the fade frames between belong to it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

struct SceneChange {
    std::string from, to;
    size_t first = 0; // the frames [first, end) of the run
    size_t end = 0;
};

// `Frame` has a `screen` (std::string): the screen shown after the frame, "fade" during one.
template <typename Frame>
std::vector<SceneChange> findSceneChanges(const std::vector<Frame>& frames, size_t framesAfter) {
    std::vector<SceneChange> changes;
    size_t lastScreenFrame = 0;
    std::string lastScreen = frames.empty() ? "" : frames[0].screen;
    for (size_t i = 1; i < frames.size(); ++i) {
        const std::string& screen = frames[i].screen;
        if (screen == "fade")
            continue;
        if (screen != lastScreen) {
            changes.push_back(
                {lastScreen, screen, lastScreenFrame, std::min(frames.size(), i + framesAfter + 1)});
            lastScreen = screen;
        }
        lastScreenFrame = i;
    }
    return changes;
}
