// A comma-separated table read whole from a file of the app package, addressed by row and
// column from 0 (row 0 is the header the game never reads). The dialect: lines end at "\n"
// and empty lines do not count as rows; a "\r" before the "\n" stays in the last field; a field
// ends at any separator character; a field opening with a double quote may hold separators and
// doubled quotes, and text after its closing quote is kept up to the next separator; a quote
// that never closes runs to the end of the line. Cells outside the table read as "".
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CSVFile {
public:
    explicit CSVFile(std::string separators = ",") : separators_(std::move(separators)) {}

    // Appends the rows of the file (found through the search paths); false when unreadable.
    bool openFile(const char* path);
    // Appends the rows of text up to its first NUL byte.
    void parseText(std::string_view text);

    // The cell's text, or "" when row or column is negative or beyond that row.
    const char* getData(int row, int col) const;
    int getRowCount() const { return static_cast<int>(rows_.size()); }
    int getColumnCount(int row) const;

private:
    std::vector<std::string> split(std::string_view line) const;
    size_t advplain(std::string_view line, std::string& field, size_t i) const;
    size_t advquoted(std::string_view line, std::string& field, size_t i) const;

    std::vector<std::vector<std::string>> rows_;
    std::string separators_;
};
