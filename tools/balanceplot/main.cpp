// selvarine_balance_plot: draws the balance simulator's runs as PNG plots.
//
//   selvarine_balance_plot [--out DIR] [--prefix TEXT] [--note TEXT] LABEL=RUN.csv ...
//
// Each LABEL=RUN.csv is one series (e.g. good=run-good.csv average=run-average.csv). Writes
// DIR/<prefix>money.png, income.png, level.png and served-lost.png, 1200x600 each.
#include "tools/balanceplot/BalanceCsv.h"
#include "tools/balanceplot/Plots.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Separate exit statuses let a calling script tell bad arguments (2) from a failure while reading
// or drawing (1).
constexpr int kUsageError = 2;
constexpr int kRunError = 1;

struct Options {
    std::string outDir = ".";
    std::string prefix;
    std::string note;
    std::vector<std::pair<std::string, std::string>> series; // label, file
};

// Returns the exit status, so main can print the problem and leave in one statement.
int usage(const std::string& problem) {
    std::fprintf(
        stderr,
        "selvarine_balance_plot: %s\n"
        "usage: selvarine_balance_plot [--out DIR] [--prefix TEXT] [--note TEXT] LABEL=RUN.csv ...\n",
        problem.c_str());
    return kUsageError;
}

// Empty when the arguments are usable, else the problem.
std::string parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The next argument is taken as the value whatever it looks like, so "--note --out" sets
        // the note to "--out". A repeated option keeps its last value.
        if (arg == "--out" || arg == "--prefix" || arg == "--note") {
            if (i + 1 >= argc)
                return arg + " needs a value";
            (arg == "--out" ? o.outDir : arg == "--prefix" ? o.prefix : o.note) = argv[++i];
            continue;
        }
        // Splits at the first equals sign, so a file name may contain more of them: "a=b=c.csv" is
        // label "a" and file "b=c.csv". An empty label or an empty file name is refused, as is an
        // unknown option such as "--x=1".
        const size_t equals = arg.find('=');
        if (arg.starts_with("--") || equals == std::string::npos || equals == 0 || equals + 1 == arg.size())
            return "'" + arg + "' is not LABEL=RUN.csv";
        o.series.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
    }
    return o.series.empty() ? "no run given" : "";
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::string problem = parse(argc, argv, options); !problem.empty())
        return usage(problem);
    try {
        // All runs are read before the folder is created, so an exception from a reader leaves
        // nothing behind on disk.
        std::vector<balance_plot::BalanceRun> runs;
        for (const auto& [label, file] : options.series)
            runs.push_back(balance_plot::readBalanceCsv(file, label));
        std::filesystem::create_directories(options.outDir);
        for (const balance_plot::PlotKind& kind : balance_plot::kPlotKinds) {
            balance_plot::Figure figure(balance_plot::kPlotWidth, balance_plot::kPlotHeight);
            kind.draw(runs, options.note, figure);
            // The prefix is part of the file name: folder "out" and prefix "a-" give
            // "out/a-money.png" for the first kind.
            const std::string path =
                (std::filesystem::path(options.outDir) / (options.prefix + kind.name + ".png")).string();
            figure.writePng(path);
            std::printf("%s\n", path.c_str());
        }
    } catch (const std::exception& error) {
        // Plots finished before the exception stay on disk, and their paths have already been
        // printed.
        std::fprintf(stderr, "selvarine_balance_plot: %s\n", error.what());
        return kRunError;
    }
    return 0;
}
