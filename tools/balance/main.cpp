// selvarine_balance: plays a run of days of a new install headless and writes what each day
// earned, lost and bought as CSV (see docs/balance.md). Exit status 0 after the last day, 1 when
// a check broke or the game stopped answering, 2 for a bad command line.
#include "BalanceOptions.h"
#include "BalanceRun.h"
#include "CsvWriter.h"
#include "SaveFolder.h"

#include <cstdio>
#include <filesystem>

namespace {

// The format itself writes the minus before the trash and leave losses, so a loss of 30 shows as
// -30, while story money carries its own sign.
void printDay(const DayRecord& d) {
    std::printf(
        "day %3d%s  money %7d -> %7d (story %+d, income %d, trash -%d, leave -%d), spent %6d, level %d, "
        "served %d, lost %d, bought [%s]  %.1f game s in %.3f s%s\n",
        d.day, d.story ? " story" : "      ", d.moneyBefore, d.moneyAfterDay, d.storyMoney, d.income,
        d.trashLoss, d.leaveLoss, d.spent, d.restaurantLevel, d.served, d.lost, d.bought.c_str(),
        d.gameSeconds, d.wallSeconds,
        d.dayStarts > 1 ? "  (the day was begun again after a return home)" : "");
    // Shows each day as soon as it is over, even when stdout is a pipe or a file and would be
    // buffered.
    std::fflush(stdout);
}

void printTotals(const BalanceRun::Totals& t) {
    std::printf("%d days: %.1f game s in %.2f s wall, %.0fx real time, peak RSS %.1f MB\n", t.days,
                t.gameSeconds, t.wallSeconds, t.wallSeconds > 0 ? t.gameSeconds / t.wallSeconds : 0.0,
                static_cast<double>(t.peakRssKb) / 1024.0);
}

} // namespace

// Everything that ends with status 2 is checked before the run is started.
int main(int argc, char** argv) {
    BalanceOptionsResult parsed = parseBalanceOptions(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "selvarine_balance: %s\n%s", parsed.error.c_str(), balanceOptionsHelp().c_str());
        return 2;
    }
    BalanceOptions& options = parsed.options;
    if (options.help) {
        std::fputs(balanceOptionsHelp().c_str(), stdout);
        return 0;
    }
    if (options.resourcesFolder.empty())
        options.resourcesFolder = SELVARINE_BALANCE_RESOURCES;
    // Tested after the default is filled in, so it covers a folder from either source.
    if (!std::filesystem::is_directory(options.resourcesFolder)) {
        std::fprintf(stderr, "selvarine_balance: the resources folder %s does not exist\n",
                     options.resourcesFolder.c_str());
        return 2;
    }
    // Declared before the run that uses its path, and therefore destroyed after it.
    SaveFolder save(options.saveFolder);
    if (!save.problem().empty()) {
        std::fprintf(stderr, "selvarine_balance: %s\n", save.problem().c_str());
        return 2;
    }
    CsvWriter csv;
    // Opened before the first day, so a path that cannot be written ends the program at once and
    // not after a long run.
    if (!options.csvPath.empty() && !csv.open(options.csvPath)) {
        std::fprintf(stderr, "selvarine_balance: cannot write %s\n", options.csvPath.c_str());
        return 2;
    }
    BalanceRun run(options, save.path());
    bool written = true;
    // One failed write keeps `written` false to the end, but the days go on being played and
    // printed.
    const bool played = run.run([&](const DayRecord& day) {
        if (!options.csvPath.empty())
            written &= csv.write(day);
        if (!options.quiet)
            printDay(day);
    });
    // Printed for a run that stopped early too, ahead of the reason.
    printTotals(run.totals());
    if (!played) {
        std::fprintf(stderr, "selvarine_balance: stopped: %s\n", run.failure().c_str());
        return 1;
    }
    if (!written) {
        std::fprintf(stderr, "selvarine_balance: cannot write %s\n", options.csvPath.c_str());
        return 1;
    }
    return 0;
}
