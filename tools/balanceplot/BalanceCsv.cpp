/*
 * Turns the simulator's CSV into day rows, or throws a BalanceCsvError that says where the text
 * went wrong. readBalanceCsv() loads a file and passes its text to parseBalanceCsv(), which
 * demands the exact header, splits the other lines and has a RowReader convert their cells by
 * position. One bad line rejects the whole input, so a caller never gets part of a run.
 */
#include "tools/balanceplot/BalanceCsv.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace balance_plot {
namespace {

// Fields of one line: commas separate, a double-quoted field may hold commas and "" for a quote.
std::vector<std::string> splitFields(const std::string& line) {
    // Starts with one empty field and each comma opens another, so "a,,b" gives three fields and
    // "a," gives two, the last one empty.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Must come before the plain quote test, which would take the pair as an end and a new
        // start. Inside quotes, "" adds one quote and the extra step skips its second half.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // The file is read in binary, so Windows line ends arrive here; a '\r' left on would make
        // the header comparison fail.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines are kept so that an index still tells the line's place in the file.
        lines.push_back(line);
    }
    return lines;
}

// Reads the cells of one data line by column, naming the place of a bad cell.
class RowReader {
public:
    RowReader(const std::vector<std::string>& names, const std::vector<std::string>& cells,
              const std::string& where)
        : names_(names), cells_(cells), where_(where) {}

    long long integer(size_t column) const {
        const std::string& cell = cells_[column];
        long long value = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        // from_chars stops at the first character it cannot use, so the end is compared too: "12x"
        // and "1.5" are refused instead of being read as 12 and 1. A value too large for the type
        // comes back as an error.
        if (cell.empty() || error != std::errc() || end != cell.data() + cell.size())
            fail(column, "is not a whole number");
        return value;
    }
    int small(size_t column) const { return static_cast<int>(integer(column)); }
    double real(size_t column) const {
        const std::string& cell = cells_[column];
        double value = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        if (cell.empty() || error != std::errc() || end != cell.data() + cell.size())
            fail(column, "is not a number");
        return value;
    }
    const std::string& text(size_t column) const { return cells_[column]; }

private:
    [[noreturn]] void fail(size_t column, const char* problem) const {
        throw BalanceCsvError(where_ + ": " + names_[column] + " '" + cells_[column] + "' " + problem);
    }
    // These are references, so the names, cells and place must outlive the reader; it is used for
    // one readRow() call only.
    const std::vector<std::string>& names_;
    const std::vector<std::string>& cells_;
    const std::string& where_;
};

// Columns in the order of the header.
DayRow readRow(const RowReader& r) {
    // The numbers are positions in kBalanceCsvHeader, so a column added or moved there must be
    // followed here. The five dish counts take 13 to 17, which is why the next one is 18.
    DayRow d;
    d.day = r.small(0);
    d.story = r.integer(1) != 0;
    d.moneyBefore = r.integer(2);
    d.storyMoney = r.integer(3);
    d.income = r.integer(4);
    d.trashLoss = r.integer(5);
    d.leaveLoss = r.integer(6);
    d.moneyAfterDay = r.integer(7);
    d.spent = r.integer(8);
    d.moneyAfter = r.integer(9);
    d.served = r.small(10);
    d.lost = r.small(11);
    d.turnedAway = r.small(12);
    for (size_t kind = 0; kind < 5; ++kind)
        d.dishes[kind] = r.small(13 + kind);
    d.restaurantLevel = r.small(18);
    d.levelsBought = r.small(19);
    d.bought = r.text(20);
    d.gameSeconds = r.real(21);
    d.wallSeconds = r.real(22);
    d.rssKb = r.integer(23);
    return d;
}

} // namespace

std::vector<DayRow> parseBalanceCsv(const std::string& text, const std::string& source) {
    const std::vector<std::string> lines = splitLines(text);
    // The whole line must match, because the cells are later read by position and not by name.
    if (lines.empty() || lines[0] != kBalanceCsvHeader)
        throw BalanceCsvError(
            source + ": the first line is not the balance simulator's header; expected\n  " +
            kBalanceCsvHeader + "\nfound\n  " + (lines.empty() ? "(an empty file)" : lines[0]));
    const std::vector<std::string> names = splitFields(lines[0]);
    std::vector<DayRow> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        const std::string where = source + ":" + std::to_string(i + 1);
        const std::vector<std::string> cells = splitFields(lines[i]);
        // Checked before any cell is read, since RowReader indexes the cells without a range
        // check.
        if (cells.size() != names.size())
            throw BalanceCsvError(where + ": " + std::to_string(cells.size()) + " fields, the header has " +
                                  std::to_string(names.size()));
        rows.push_back(readRow(RowReader(names, cells, where)));
    }
    return rows;
}

BalanceRun readBalanceCsv(const std::string& path, const std::string& label) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw BalanceCsvError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return {label, parseBalanceCsv(text.str(), path)};
}

} // namespace balance_plot
