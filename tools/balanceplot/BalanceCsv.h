// The balance simulator's CSV: one row per played day, the header line fixed. Reading refuses a
// file whose header is not exactly that line, and any row that does not fit it, naming the
// file, the line and the column.
#pragma once

#include "tools/balance/BalanceCsvHeader.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace balance_plot {

using ::kBalanceCsvHeader;

struct DayRow {
    int day = 0;
    bool story = false;
    long long moneyBefore = 0, storyMoney = 0, income = 0, trashLoss = 0, leaveLoss = 0;
    long long moneyAfterDay = 0, spent = 0, moneyAfter = 0;
    int served = 0, lost = 0;
    int turnedAway = 0; // arrived before the close, still at the door when it came
    int dishes[5] = {}; // rice, gruel, bamboo, drinks, dessert
    int restaurantLevel = 0, levelsBought = 0;
    std::string bought; // codes separated by spaces, e.g. "F0 K1 R"
    double gameSeconds = 0, wallSeconds = 0;
    long long rssKb = 0;
};

// One labelled series: a run of the simulator.
struct BalanceRun {
    std::string label;
    std::vector<DayRow> days;
};

class BalanceCsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the rows of CSV text; `source` names it in error messages.
std::vector<DayRow> parseBalanceCsv(const std::string& text, const std::string& source);
// Reads a file; throws BalanceCsvError when it cannot be read or is not the simulator's CSV.
BalanceRun readBalanceCsv(const std::string& path, const std::string& label);

} // namespace balance_plot
