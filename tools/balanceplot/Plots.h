// The balance plots, one function per kind, each drawing the labelled runs into one picture:
// money over days, income per day, the restaurant level reached, served and lost customers.
#pragma once

#include "tools/balanceplot/BalanceCsv.h"
#include "tools/balanceplot/Chart.h"

#include <string>
#include <vector>

namespace balance_plot {

inline constexpr int kPlotWidth = 1200;
inline constexpr int kPlotHeight = 600;

// `note` is added to every title (e.g. which tables the runs played), empty for none.
void drawMoneyPlot(const std::vector<BalanceRun>& runs, const std::string& note, Figure& figure);
void drawIncomePlot(const std::vector<BalanceRun>& runs, const std::string& note, Figure& figure);
void drawLevelPlot(const std::vector<BalanceRun>& runs, const std::string& note, Figure& figure);
// Two panels: customers served on top, customers lost below.
void drawServedLostPlot(const std::vector<BalanceRun>& runs, const std::string& note, Figure& figure);

struct PlotKind {
    const char* name; // the file is <prefix><name>.png
    void (*draw)(const std::vector<BalanceRun>&, const std::string&, Figure&);
};
inline constexpr PlotKind kPlotKinds[] = {{"money", drawMoneyPlot},
                                          {"income", drawIncomePlot},
                                          {"level", drawLevelPlot},
                                          {"served-lost", drawServedLostPlot}};

} // namespace balance_plot
