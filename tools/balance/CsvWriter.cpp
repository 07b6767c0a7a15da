/*
 * Turns day records into CSV lines under a fixed header; open() comes before the first write().
 */
#include "CsvWriter.h"

#include <cstdio>

std::string CsvWriter::row(const DayRecord& r) {
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%.3f,%.4f", r.gameSeconds, r.wallSeconds);
    std::string line;
    // The order must match kBalanceCsvHeader. The casts give the list one type, and story becomes
    // 0 or 1.
    for (long value : {long(r.day), long(r.story), long(r.moneyBefore), long(r.storyMoney), long(r.income),
                       long(r.trashLoss), long(r.leaveLoss), long(r.moneyAfterDay), long(r.spent),
                       long(r.moneyAfter), long(r.served), long(r.lost), long(r.turnedAway)})
        line += std::to_string(value) + ',';
    for (int dishes : r.dishes)
        line += std::to_string(dishes) + ',';
    // The bought codes go in unquoted, so a comma inside one would shift the columns.
    line += std::to_string(r.restaurantLevel) + ',' + std::to_string(r.levelsBought) + ',' + r.bought + ',' +
            seconds + ',' + std::to_string(r.rssKb);
    return line;
}

bool CsvWriter::open(const std::string& path) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    out_ << kHeader << '\n';
    return static_cast<bool>(out_.flush());
}

bool CsvWriter::write(const DayRecord& record) {
    out_ << row(record) << '\n';
    // Flushing each row keeps finished days in the file if a later one fails.
    return static_cast<bool>(out_.flush());
}
