/*
 * Builds the charts of the balance runs and draws them into a figure. Each plot picks one or two
 * DayRow values with a lambda; seriesOf turns a run into points and chartOf gathers one series per
 * run. The level plot adds its series itself, because it needs an offset and step lines.
 */
#include "tools/balanceplot/Plots.h"

namespace balance_plot {
namespace {

// Equal levels of several runs would hide one another: each run's step line sits a little
// above the one before.
constexpr double kLevelOffsetPerRun = 0.035;

// With the title "Money" and the note "two tables" this gives "Money (two tables)".
std::string titled(const std::string& title, const std::string& note) {
    return note.empty() ? title : title + " (" + note + ")";
}

// Makes one point per day row, with the day as x and value(row) + offset as y. The run's position
// selects the colour, so callers pass the same index for a run in each plot.
template <typename Value>
Series seriesOf(const BalanceRun& run, size_t index, Value value, double offset = 0) {
    Series s{run.label, seriesColor(index), {}};
    for (const DayRow& d : run.days)
        s.points.push_back({double(d.day), double(value(d)) + offset});
    return s;
}

// Runs without day rows still get a series, only with no points.
template <typename Value>
Chart chartOf(const std::vector<BalanceRun>& runs, const std::string& title, const std::string& yLabel,
              Value value) {
    Chart chart(title, "day", yLabel);
    for (size_t i = 0; i < runs.size(); ++i)
        chart.addSeries(seriesOf(runs[i], i, value));
    return chart;
}

} // namespace

void drawMoneyPlot(const std::vector<BalanceRun>& runs, const std::string& note, Figure& figure) {
    chartOf(runs, titled("Money when the next day begins", note), "money ($)", [](const DayRow& d) {
        return d.moneyAfter;
    }).draw(figure.cr(), figure.whole());
}

void drawIncomePlot(const std::vector<BalanceRun>& runs, const std::string& note, Figure& figure) {
    chartOf(runs, titled("Income of each day, before losses", note), "income ($)", [](const DayRow& d) {
        return d.income;
    }).draw(figure.cr(), figure.whole());
}

void drawLevelPlot(const std::vector<BalanceRun>& runs, const std::string& note, Figure& figure) {
    Chart chart(titled("Restaurant level after each evening", note), "day", "restaurant level");
    for (size_t i = 0; i < runs.size(); ++i) {
        // Run 0 stays on its true level, run 1 is raised by 0.035 and run 2 by 0.07, so a level of
        // 1 is drawn at 1, 1.035 and 1.07.
        Series s = seriesOf(
            runs[i], i, [](const DayRow& d) { return d.restaurantLevel; }, double(i) * kLevelOffsetPerRun);
        s.steps = true;
        chart.addSeries(std::move(s));
    }
    chart.setYTicks({0, 2, 1}, -0.15, 2.35);
    chart.draw(figure.cr(), figure.whole());
}

void drawServedLostPlot(const std::vector<BalanceRun>& runs, const std::string& note, Figure& figure) {
    const Box whole = figure.whole();
    const Box top{whole.x, whole.y, whole.width, whole.height / 2};
    // The lower panel begins where the upper one ends: a height of 600 gives two panels of 300,
    // the second starting 300 further down.
    const Box bottom{whole.x, whole.y + whole.height / 2, whole.width, whole.height / 2};
    Chart served = chartOf(runs, titled("Customers served each day", note), "served",
                           [](const DayRow& d) { return d.served; });
    Chart lost = chartOf(runs, titled("Customers lost each day", note), "lost",
                         [](const DayRow& d) { return d.lost; });
    served.setWholeY();
    lost.setWholeY();
    served.draw(figure.cr(), top);
    lost.draw(figure.cr(), bottom);
}

} // namespace balance_plot
