// CsvWriter: the balance simulator's CSV, one row per played day under a fixed header (the
// plotting tool reads the columns by these names). No field holds a comma or a quote, so no
// field is quoted.
#pragma once

#include "BalanceCsvHeader.h"
#include "DayRecord.h"

#include <fstream>
#include <string>

class CsvWriter {
public:
    static constexpr const char* kHeader = kBalanceCsvHeader;

    // The row of a record, without the line end.
    static std::string row(const DayRecord& record);

    // Creates (or empties) the file and writes the header; false when it cannot be written.
    bool open(const std::string& path);
    // Appends a row and flushes it, so a run stopped early keeps the days it played.
    bool write(const DayRecord& record);

private:
    std::ofstream out_;
};
