/*
 * Writes the run's results as plain text, from totals through per-screen baselines to the verdict.
 * The verdict comes last and depends only on whether a failure was recorded, so a run ended by the
 * time bound still passes.
 */
#include "SoakReport.h"

std::ostream& operator<<(std::ostream& out, const SoakFailure& failure) {
    return out << "seed " << failure.seed << ", day " << failure.day << ", frame " << failure.frame << ": "
               << failure.what;
}

void SoakReport::print(std::ostream& out) const {
    const double hours = wallSeconds / 3600;
    out << "soak: seed " << seed << ", " << daysPlayed << " days played (day " << firstDay << " to "
        << lastDay << "), " << frames << " frames, " << restarts << " restarts\n";
    out << "soak: " << wallSeconds << " s wall";
    // The rate is left out when no time was recorded, which avoids dividing by zero. 50 days in
    // 1800 s is half an hour, so 100 days/hour.
    if (hours > 0)
        out << ", " << daysPlayed / hours << " days/hour";
    out << ", peak RSS " << peakRssKb / 1024 << " MB\n";
    // Summed in a pass of its own because the total is printed ahead of the separate counts.
    uint64_t actions = 0;
    for (const auto& [name, count] : monkeyActions)
        actions += count;
    out << "soak: monkey actions " << actions << ":";
    for (const auto& [name, count] : monkeyActions)
        out << " " << name << "=" << count;
    out << "\n";
    uint64_t checked = 0;
    for (const auto& [name, count] : checks)
        checked += count;
    out << "soak: invariant checks " << checked << ":";
    for (const auto& [name, count] : checks)
        out << " " << name << "=" << count;
    out << "\n";
    for (const auto& [screen, base] : baselines)
        out << "soak: " << screen << ": " << base.visits << " settled visits, stray nodes baseline "
            << base.strayNodes << " last " << base.lastStrayNodes << ", allocator baseline "
            << base.bytes / 1024 << " KB last " << base.lastBytes / 1024 << " KB\n";
    if (failure)
        out << "soak: FAILED at " << *failure << "\n";
    else
        out << "soak: PASSED" << (stoppedByTimeBound ? " (stopped by the time bound)" : "") << "\n";
}
