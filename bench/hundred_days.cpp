// A hundred days of a new install played by the balance simulator (the good player, the cheapest
// purchases, the first story endings), headless and undrawn: wall time, speed against real time,
// the peak resident memory, and how the resident memory grows per day (the least-squares slope of
// the simulator's rss_kb over days 10 to 100; the first days load what every later day reuses).
#include "BalanceOptions.h"
#include "BalanceRun.h"
#include "SaveFolder.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kDays = 100;
constexpr int kFirstMeasuredDay = 10;

// kB per day: the slope of the line that fits (day, rss) best.
double slopePerDay(const std::vector<DayRecord>& days) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const DayRecord& d : days) {
        if (d.day < kFirstMeasuredDay)
            continue;
        const double x = d.day, y = static_cast<double>(d.rssKb);
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double denominator = n * sxx - sx * sx;
    return denominator > 0 ? (n * sxy - sx * sy) / denominator : 0;
}

} // namespace

int main() {
    BalanceOptions options;
    options.days = kDays;
    options.player = ScriptedPlayer::Policy::Good;
    options.buy = "cheapest";
    options.resourcesFolder = SELVARINE_TEST_RESOURCES;
    options.quiet = true;
    SaveFolder save("");
    if (!save.problem().empty()) {
        std::printf("hundred days: %s\n", save.problem().c_str());
        return 1;
    }
    std::vector<DayRecord> days;
    BalanceRun run(options, save.path());
    const bool played = run.run([&days](const DayRecord& day) { days.push_back(day); });
    const BalanceRun::Totals& t = run.totals();
    std::printf("hundred days (good, cheapest): %s after %d days\n", played ? "played" : "STOPPED", t.days);
    if (!played)
        std::printf("  %s\n", run.failure().c_str());
    std::printf("  %.1f game s in %.2f s wall: %.0fx real time\n", t.gameSeconds, t.wallSeconds,
                t.wallSeconds > 0 ? t.gameSeconds / t.wallSeconds : 0.0);
    std::printf(
        "  peak resident memory %.1f MB; resident memory at day %d %.1f MB, at the last day %.1f MB\n",
        static_cast<double>(t.peakRssKb) / 1024.0, kFirstMeasuredDay,
        days.size() >= kFirstMeasuredDay ? static_cast<double>(days[kFirstMeasuredDay - 1].rssKb) / 1024.0
                                         : 0.0,
        days.empty() ? 0.0 : static_cast<double>(days.back().rssKb) / 1024.0);
    std::printf("  resident memory growth over days %d..%d: %.1f kB/day\n", kFirstMeasuredDay, kDays,
                slopePerDay(days));
    if (!days.empty())
        std::printf("  day %d: restaurant level %d, money %d\n", days.back().day, days.back().restaurantLevel,
                    days.back().moneyAfter);
    return played ? 0 : 1;
}
