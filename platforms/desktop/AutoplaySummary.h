// The one line --autoplay prints on stderr at the end of its run: how far the scripted player
// came and how fast the run went, next to real time.
#pragma once

#include <cstdint>
#include <string>

struct AutoplayRun {
    bool reachedResults = false;
    uint64_t frames = 0; // frames of 1/60 s of game
    uint64_t taps = 0;
    double wallSeconds = 0;
};

std::string autoplaySummary(const AutoplayRun& run);
