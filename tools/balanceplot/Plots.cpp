/*
 * Reduces groups of simulator runs to one line per group and lays the charts out in a figure. Each
 * drawing function names the value of a day it wants through a small function; chartOf gives the
 * labels their colours, and seriesOf gathers that value by day and takes its quantiles. Chart
 * settings are made between building a chart and drawing it. Nothing is kept from one call to the
 * next.
 */
#include "tools/balanceplot/Plots.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace balance_plot {
namespace {

// Equal values of several groups would hide one another (levels, and the many days nobody is
// lost): each group's line sits a little above the one before.
constexpr double kLevelOffsetPerGroup = 0.035;
// With six labels the highest lift is 5.5 * 0.06 = 0.33, small enough for a line to read as its
// own count.
constexpr double kCountOffsetPerGroup = 0.06;
constexpr double kBandLow = 0.1, kBandHigh = 0.9;
constexpr int kFirstMonth = 30, kFirstWeek = 7;

// Both ends are included; the default last day is so high that it sets no limit.
struct DayRange {
    int first = 1, last = 1 << 30;
};

Box part(Figure& figure, int column, int row, int columns, int rows) {
    const Box whole = figure.whole();
    const double w = whole.width / columns, h = whole.height / rows;
    return {whole.x + column * w, whole.y + row * h, w, h};
}

std::string titled(const std::string& title, const std::string& note) {
    return note.empty() ? title : title + " (" + note + ")";
}

// One colour per label, in the order the labels first come.
std::map<std::string, size_t> colourIndexes(const std::vector<RunGroup>& groups) {
    // The size is read before the insertion, and a label already present keeps its number: good,
    // poor, good gives good 0 and poor 1.
    std::map<std::string, size_t> index;
    for (const RunGroup& g : groups)
        index.emplace(g.label, index.size());
    return index;
}

// The group's median per day (with its band when it has several runs), lifted by `offset`.
template <typename Value>
Series seriesOf(const RunGroup& group, Rgb colour, Value value, DayRange days, double offset = 0) {
    // The map sorts by day, which puts the points in the order of x that Series asks for. A day
    // missing from some runs is judged by the others.
    std::map<int, std::vector<double>> byDay;
    for (const BalanceRun& run : group.runs)
        for (const DayRow& d : run.days)
            if (d.day >= days.first && d.day <= days.last)
                byDay[d.day].push_back(double(value(d)));
    Series s;
    s.label = group.label;
    s.color = colour;
    s.dashed = group.before;
    for (auto& [day, values] : byDay) {
        s.points.push_back({double(day), quantile(values, 0.5) + offset});
        // Decided per group, not per day, so the band lists are either empty or match the points
        // index by index.
        if (group.runs.size() > 1) {
            s.bandLow.push_back(quantile(values, kBandLow) + offset);
            s.bandHigh.push_back(quantile(values, kBandHigh) + offset);
        }
    }
    return s;
}

template <typename Value>
Chart chartOf(const std::vector<RunGroup>& groups, const std::string& title, const std::string& yLabel,
              Value value, DayRange days = {}, double offsetPerGroup = 0) {
    Chart chart(title, "day", yLabel);
    chart.setDashedMeaning("dashed: before");
    const std::map<std::string, size_t> colours = colourIndexes(groups);
    for (const RunGroup& group : groups) {
        // The lookup cannot fail, as the map was built from these same groups.
        const size_t colour = colours.at(group.label);
        // The same group before and after sit side by side, not on one another either.
        const double offset = (double(colour) + (group.before ? 0.5 : 0)) * offsetPerGroup;
        chart.addSeries(seriesOf(group, seriesColor(colour), value, days, offset));
    }
    return chart;
}

// The first-week table in main.cpp counts "came" the same way; change both together.
long long customers(const DayRow& d) {
    return d.served + d.lost;
}

} // namespace

// Sorts in place, then interpolates: for 10, 20, 40, 80 and q 0.5 the position is 1.5, giving 20 +
// 20 * 0.5 = 30.
double quantile(std::vector<double>& values, double q) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = std::clamp(q, 0.0, 1.0) * double(values.size() - 1);
    const size_t below = size_t(std::floor(at));
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

void drawMoneyPlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure) {
    const auto money = [](const DayRow& d) { return d.moneyAfter; };
    // The saving after the last upgrade runs to a hundred times the usual amounts: the hundred
    // days in powers of ten keep both in view.
    const auto decades = [](const DayRow& d) {
        // Amounts below 1 count as 1, since log10(0) is minus infinity. The median is then taken
        // between logarithms: two runs with 10 and 1000 meet at 100, not at 505.
        return std::log10(std::max<double>(double(d.moneyAfter), 1));
    };
    Chart whole =
        chartOf(groups, titled("Money when the next day begins", note), "money ($, 0 shown as 1)", decades);
    whole.setLogY();
    Chart month =
        chartOf(groups, titled("The same, the first month", note), "money ($)", money, {1, kFirstMonth});
    month.hideLegend(true);
    whole.draw(figure.cr(), part(figure, 0, 0, 1, 2));
    month.draw(figure.cr(), part(figure, 0, 1, 1, 2));
}

void drawIncomePlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure) {
    chartOf(groups, titled("Income of each day, before losses", note), "income ($)", [](const DayRow& d) {
        return d.income;
    }).draw(figure.cr(), figure.whole());
}

void drawLevelPlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure) {
    Chart chart = chartOf(
        groups, titled("Restaurant level after each evening", note), "restaurant level",
        [](const DayRow& d) { return d.restaurantLevel; }, {}, kLevelOffsetPerGroup);
    // The range leaves room for the lifted lines: with six labels level 2 is drawn at 2 + 5.5 *
    // 0.035 = 2.19 at most.
    chart.setYTicks({0, 2, 1}, -0.15, 2.35);
    chart.draw(figure.cr(), figure.whole());
}

void drawServedLostPlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure) {
    Chart served = chartOf(groups, titled("Customers served each day", note), "served",
                           [](const DayRow& d) { return d.served; });
    Chart lost = chartOf(
        groups, titled("Customers lost each day", note), "lost", [](const DayRow& d) { return d.lost; }, {},
        kCountOffsetPerGroup);
    served.setWholeY();
    lost.setWholeY();
    lost.hideLegend(true);
    served.draw(figure.cr(), part(figure, 0, 0, 1, 2));
    lost.draw(figure.cr(), part(figure, 0, 1, 1, 2));
}

void drawFirstWeekPlot(const std::vector<RunGroup>& groups, const std::string& note, Figure& figure) {
    const DayRange week{1, kFirstWeek};
    // Half a figure wide: the note fits beside a short title only.
    Chart came = chartOf(groups, titled("Came in", note), "customers", customers, week);
    Chart served = chartOf(
        groups, "Served, first week", "served", [](const DayRow& d) { return d.served; }, week);
    Chart lost = chartOf(
        groups, "Lost, first week", "lost", [](const DayRow& d) { return d.lost; }, week,
        kCountOffsetPerGroup);
    Chart income = chartOf(
        groups, "Income, first week", "income ($)", [](const DayRow& d) { return d.income; }, week);
    for (Chart* counts : {&came, &served, &lost})
        counts->setWholeY();
    // The left column gives up its legend and the room for it; the charts on the right name the
    // groups. In a figure 1200 wide the left plots are 470 wide, the right ones 260.
    came.hideLegend();
    lost.hideLegend();
    came.draw(figure.cr(), part(figure, 0, 0, 2, 2));
    served.draw(figure.cr(), part(figure, 1, 0, 2, 2));
    lost.draw(figure.cr(), part(figure, 0, 1, 2, 2));
    income.draw(figure.cr(), part(figure, 1, 1, 2, 2));
}

} // namespace balance_plot
