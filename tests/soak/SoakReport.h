// What a soak run did and found: the days, frames and restarts, how often each monkey action
// and each invariant check ran, the baselines of the live nodes and of the allocator, and the
// first broken invariant (a run stops there).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>

struct SoakFailure {
    unsigned seed = 0;
    int day = 0;
    uint64_t frame = 0;
    std::string what;
};

// One kind of settled screen (home, results) whose nodes and memory must come back each visit.
struct ScreenBaseline {
    int visits = 0;
    // Live nodes that are not in the running scene's tree; the first settled visit sets it.
    int64_t strayNodes = -1;
    int64_t lastStrayNodes = -1;
    // Allocator bytes in use: the highest of the warm-up visits, then the last visit.
    int64_t bytes = -1;
    int64_t lastBytes = -1;
};

struct SoakReport {
    unsigned seed = 0;
    int daysPlayed = 0; // results screens reached
    int firstDay = 0;   // the saved day number at the start and at the end
    int lastDay = 0;
    uint64_t frames = 0; // simulated frames of 1/60 s, the background's included
    int restarts = 0;
    double wallSeconds = 0;
    int64_t peakRssKb = 0;
    bool stoppedByTimeBound = false;
    std::map<std::string, uint64_t> monkeyActions;
    std::map<std::string, uint64_t> checks;
    std::map<std::string, ScreenBaseline> baselines;
    std::optional<SoakFailure> failure;

    bool passed() const { return !failure.has_value(); }
    void print(std::ostream& out) const;
};

std::ostream& operator<<(std::ostream& out, const SoakFailure& failure);
