// A short soak: a few days of the real game with the scripted player, the monkey, the host's
// late answers, the background and restarts, every invariant of the soak runner checked on the
// way. A new install's first days (the opening, the tutorial, the stories) and a returning
// player's days with the menu card; together they try every action of the monkey.
#include "Monkey.h"
#include "SoakRunner.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

SoakReport runSoak(const SoakOptions& options) {
    std::ostringstream progress;
    SoakReport report = SoakRunner(options, progress).run();
    if (!report.passed())
        ADD_FAILURE() << "soak failed: " << *report.failure << "\n" << progress.str();
    return report;
}

TEST(ShortSoak, DaysFromANewInstallAndOfAReturningPlayerKeepEveryInvariantAndTryEveryMonkeyAction) {
    SoakOptions newInstall;
    newInstall.days = 3;
    newInstall.seed = 11;
    newInstall.progressSeconds = 0;
    const SoakReport first = runSoak(newInstall);

    SoakOptions returning = newInstall;
    returning.seed = 12;
    returning.returningDay = 9;
    const SoakReport second = runSoak(returning);

    for (const SoakReport* report : {&first, &second}) {
        EXPECT_EQ(report->daysPlayed, 3) << "seed " << report->seed;
        EXPECT_EQ(report->lastDay, report->firstDay + 3) << "seed " << report->seed;
        EXPECT_GE(report->restarts, 1) << "seed " << report->seed;
        for (const char* check :
             {"money", "day-forward", "store-durable", "store-file", "records", "log-lines"})
            EXPECT_GT(report->checks.count(check) ? report->checks.at(check) : 0, 0u)
                << "seed " << report->seed << ": " << check;
    }
    std::set<std::string> tried;
    for (const SoakReport* report : {&first, &second})
        for (const auto& [name, count] : report->monkeyActions)
            if (count > 0)
                tried.insert(name);
    for (const std::string& action : Monkey(1).actionNames())
        EXPECT_TRUE(tried.count(action)) << "the monkey never tried " << action;
    EXPECT_TRUE(tried.count("restart-day") || tried.count("restart-results") ||
                tried.count("restart-buying"));
}

} // namespace
