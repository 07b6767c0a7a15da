// The balance plots, one function per kind, each drawing labelled groups of runs into one
// picture: money over days, income per day, the restaurant level reached, served and lost
// customers, and the first week on its own.
//
// A group is one player and buying policy. Several runs in it (seeds) are drawn as their median
// with a band from 10 to 90 %; a single run as it is. Groups marked `before` (runs on earlier
// tables) are drawn dashed in the colour of the group of the same label, so before and after
// stand in one figure.
#pragma once

#include "tools/balanceplot/BalanceCsv.h"
#include "tools/balanceplot/Chart.h"

#include <string>
#include <vector>

namespace balance_plot {

inline constexpr int kPlotWidth = 1200;
inline constexpr int kPlotHeight = 600;

struct RunGroup {
    std::string label;
    std::vector<BalanceRun> runs;
    bool before = false;
};

// The value at fraction `q` (0 to 1) of `values`, between neighbours where it falls between
// two; 0 for none. `values` is reordered.
double quantile(std::vector<double>& values, double q);

// `note` is added to every title (e.g. which tables the runs played), empty for none.
// Two panels: the hundred days on top, the first month below.
void drawMoneyPlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure);
void drawIncomePlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure);
void drawLevelPlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure);
// Two panels: customers served on top, customers lost below.
void drawServedLostPlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure);
// Days 1 to 7 in four panels: customers who came, served, lost, income.
void drawFirstWeekPlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure);

struct PlotKind {
    const char* name; // the file is <prefix><name>.png
    void (*draw)(const std::vector<RunGroup>&, const std::string&, Figure&);
    int height = kPlotHeight;
};
inline constexpr PlotKind kPlotKinds[] = {{"money", drawMoneyPlot},
                                          {"income", drawIncomePlot},
                                          {"level", drawLevelPlot},
                                          {"served-lost", drawServedLostPlot},
                                          {"first-week", drawFirstWeekPlot, 800}};

} // namespace balance_plot
