// The CSV reader on arbitrary bytes: it must never crash or read out of bounds, every cell of
// every row must be reachable, and cells outside the table must read as "".
#include "data/CSVFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CSVFile csv;
    csv.parseText(text);
    size_t cellBytes = 0;
    for (int row = 0; row < csv.getRowCount(); ++row) {
        int columns = csv.getColumnCount(row);
        if (columns < 1)
            std::abort(); // every kept line has at least one field
        for (int col = 0; col < columns; ++col)
            cellBytes += std::strlen(csv.getData(row, col));
        if (*csv.getData(row, columns) != '\0' || *csv.getData(row, -1) != '\0')
            std::abort();
    }
    if (*csv.getData(csv.getRowCount(), 0) != '\0')
        std::abort();
    // Fields never hold more than the text they came from.
    if (cellBytes > text.size())
        std::abort();
    return 0;
}
