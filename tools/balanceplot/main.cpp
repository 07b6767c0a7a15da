// selvarine_balance_plot: draws the balance simulator's runs as PNG plots.
//
//   selvarine_balance_plot [--out DIR] [--prefix TEXT] [--note TEXT] [--first-week-table]
//                          LABEL=RUN.csv ... [--before LABEL=RUN.csv ...]
//
// Each LABEL=RUN.csv is one run; runs of the same label form one group (several seeds of one
// player and buying policy), drawn as their median with a 10 to 90 % band. Runs after --before
// are the same groups on earlier tables, drawn dashed in the same figures. Writes
// DIR/<prefix>money.png, income.png, level.png, served-lost.png (1200x600) and first-week.png
// (1200x800). --first-week-table prints the groups' medians of days 1 to 7 as a Markdown table.
#include "tools/balanceplot/BalanceCsv.h"
#include "tools/balanceplot/Plots.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Separate exit statuses let a calling script tell bad arguments (2) from a failure while reading
// or drawing (1).
constexpr int kUsageError = 2;
constexpr int kRunError = 1;

struct RunFile {
    std::string label, file;
    bool before = false;
};

struct Options {
    std::string outDir = ".";
    std::string prefix;
    std::string note;
    bool firstWeekTable = false;
    std::vector<RunFile> runs;
};

int usage(const std::string& problem) {
    std::fprintf(
        stderr,
        "selvarine_balance_plot: %s\n"
        "usage: selvarine_balance_plot [--out DIR] [--prefix TEXT] [--note TEXT] [--first-week-table]\n"
        "                              LABEL=RUN.csv ... [--before LABEL=RUN.csv ...]\n",
        problem.c_str());
    return kUsageError;
}

// Empty when the arguments are usable, else the problem.
std::string parse(int argc, char** argv, Options& o) {
    bool before = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--before" || arg == "--first-week-table") {
            (arg == "--before" ? before : o.firstWeekTable) = true;
            continue;
        }
        if (arg == "--out" || arg == "--prefix" || arg == "--note") {
            if (i + 1 >= argc)
                return arg + " needs a value";
            (arg == "--out" ? o.outDir : arg == "--prefix" ? o.prefix : o.note) = argv[++i];
            continue;
        }
        const size_t equals = arg.find('=');
        if (arg.starts_with("--") || equals == std::string::npos || equals == 0 || equals + 1 == arg.size())
            return "'" + arg + "' is not LABEL=RUN.csv";
        o.runs.push_back({arg.substr(0, equals), arg.substr(equals + 1), before});
    }
    return o.runs.empty() ? "no run given" : "";
}

std::vector<balance_plot::RunGroup> groupRuns(const Options& options) {
    std::vector<balance_plot::RunGroup> groups;
    for (const RunFile& run : options.runs) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const balance_plot::RunGroup& g) {
            return g.label == run.label && g.before == run.before;
        });
        if (group == groups.end())
            group = groups.insert(groups.end(), {run.label, {}, run.before});
        group->runs.push_back(balance_plot::readBalanceCsv(run.file, run.label));
    }
    return groups;
}

// What a designer checks of the first week: the median of each day over the group's runs.
void printFirstWeekTable(const std::vector<balance_plot::RunGroup>& groups) {
    constexpr int kWeek = 7;
    std::printf("| runs | value | day 1 | day 2 | day 3 | day 4 | day 5 | day 6 | day 7 |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    const std::pair<const char*, long long (*)(const balance_plot::DayRow&)> values[] = {
        {"came", [](const balance_plot::DayRow& d) { return (long long)(d.served + d.lost); }},
        {"served", [](const balance_plot::DayRow& d) { return (long long)d.served; }},
        {"lost", [](const balance_plot::DayRow& d) { return (long long)d.lost; }},
        {"turned away", [](const balance_plot::DayRow& d) { return (long long)d.turnedAway; }},
        {"income", [](const balance_plot::DayRow& d) { return d.income; }}};
    for (const balance_plot::RunGroup& group : groups) {
        for (const auto& [name, value] : values) {
            std::printf("| %s%s | %s |", group.label.c_str(), group.before ? " (before)" : "", name);
            for (int day = 1; day <= kWeek; ++day) {
                std::vector<double> of;
                for (const balance_plot::BalanceRun& run : group.runs)
                    for (const balance_plot::DayRow& d : run.days)
                        if (d.day == day)
                            of.push_back(double(value(d)));
                std::printf(" %s |",
                            of.empty() ? ""
                                       : balance_plot::formatNumber(balance_plot::quantile(of, 0.5)).c_str());
            }
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::string problem = parse(argc, argv, options); !problem.empty())
        return usage(problem);
    try {
        const std::vector<balance_plot::RunGroup> groups = groupRuns(options);
        if (options.firstWeekTable)
            printFirstWeekTable(groups);
        std::filesystem::create_directories(options.outDir);
        for (const balance_plot::PlotKind& kind : balance_plot::kPlotKinds) {
            balance_plot::Figure figure(balance_plot::kPlotWidth, kind.height);
            kind.draw(groups, options.note, figure);
            const std::string path =
                (std::filesystem::path(options.outDir) / (options.prefix + kind.name + ".png")).string();
            figure.writePng(path);
            std::printf("%s\n", path.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "selvarine_balance_plot: %s\n", error.what());
        balance_plot::releaseFontCaches();
        return kRunError;
    }
    balance_plot::releaseFontCaches();
    return 0;
}
