/*
 * Reads a whole table into rows of strings and hands out cells by position. openFile passes the
 * file's bytes to parseText, which cuts them into lines; split then walks each line, choosing
 * advquoted or advplain by the field's first character. Both return the index of the separator
 * that ended the field, or the line's length. Rows are appended, so a second call adds to the
 * table.
 */
#include "data/CSVFile.h"

#include "engine/platform/FileUtils.h"

namespace {

constexpr char kQuote = '"';

} // namespace

bool CSVFile::openFile(const char* path) {
    if (!path)
        return false;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty())
        return false;
    auto bytes = engine::FileUtils::readWholeFile(fullPath);
    if (!bytes)
        return false;
    parseText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return true;
}

void CSVFile::parseText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        // Only a line of no characters is skipped; one holding just "\r" still becomes a row.
        if (end > start)
            rows_.push_back(split(text.substr(start, end - start)));
        start = end + 1;
    }
}

std::vector<std::string> CSVFile::split(std::string_view line) const {
    std::vector<std::string> fields;
    size_t i = 0;
    size_t j = 0;
    // The test comes last so that a trailing separator yields a final empty field: "a," ends its
    // first field at 1, goes round again from 2 and gives "a" and "".
    do {
        std::string field;
        if (i < line.size() && line[i] == kQuote)
            j = advquoted(line, field, i + 1);
        else
            j = advplain(line, field, i);
        fields.push_back(std::move(field));
        i = j + 1;
    } while (j < line.size());
    return fields;
}

size_t CSVFile::advplain(std::string_view line, std::string& field, size_t i) const {
    size_t j = std::min(line.find_first_of(separators_, i), line.size());
    field.assign(line.substr(i, j - i));
    return j;
}

size_t CSVFile::advquoted(std::string_view line, std::string& field, size_t i) const {
    size_t j = i;
    for (; j < line.size(); ++j) {
        // The doubled quote must be tested before the single one, or its first half would close
        // the field. The extra step over j skips the second half.
        if (line[j] == kQuote && j + 1 < line.size() && line[j + 1] == kQuote) {
            field += kQuote;
            ++j;
        } else if (line[j] == kQuote) {
            // Closed: whatever follows up to the next separator belongs to the field too.
            size_t k = std::min(line.find_first_of(separators_, j + 1), line.size());
            field.append(line.substr(j + 1, k - (j + 1)));
            return k;
        } else {
            field += line[j];
        }
    }
    return j;
}

// The pointer leads into the table's own string, so it must not be used after the table is gone or
// has had rows appended.
const char* CSVFile::getData(int row, int col) const {
    if (row < 0 || col < 0 || row >= getRowCount())
        return "";
    const std::vector<std::string>& fields = rows_[static_cast<size_t>(row)];
    if (col >= static_cast<int>(fields.size()))
        return "";
    return fields[static_cast<size_t>(col)].c_str();
}

int CSVFile::getColumnCount(int row) const {
    if (row < 0 || row >= getRowCount())
        return 0;
    return static_cast<int>(rows_[static_cast<size_t>(row)].size());
}
