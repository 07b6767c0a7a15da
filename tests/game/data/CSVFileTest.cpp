/*
 * Pins down how CSVFile cuts text into rows and fields, and what it answers for cells that are not
 * there. The parsing tests feed text straight to parseText(), while the last one goes through
 * openFile() and a fixture's resource folder.
 */
#include "data/CSVFile.h"
#include "DataFixture.h"

#include <cstdlib>

namespace {

// Reads exactly getColumnCount() cells, so a lost or extra trailing empty field changes the
// vector's size and fails the comparison.
std::vector<std::string> rowOf(const CSVFile& csv, int row) {
    std::vector<std::string> fields;
    for (int col = 0; col < csv.getColumnCount(row); ++col)
        fields.push_back(csv.getData(row, col));
    return fields;
}

} // namespace

TEST(CSVFile, SplitsFieldsLikeTheTablesAreWritten) {
    using Fields = std::vector<std::string>;
    struct Case {
        const char* line;
        Fields fields;
    };
    // Quotes count only at the start of a field: text after the closing quote is appended, a
    // missing closing quote is tolerated, and a carriage return stays in the last field.
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"1,,3", {"1", "", "3"}},
        {"1,2,", {"1", "2", ""}},
        {",", {"", ""}},
        {"\"a\"\"b\",c", {"a\"b", "c"}},
        {"\"ab\"cd,e", {"abcd", "e"}},
        {"\"ab", {"ab"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"\"", {""}},
        {"\"\",x", {"", "x"}},
        {"a\"b\",c", {"a\"b\"", "c"}}, // a quote inside a plain field is an ordinary
                                       // character
        {"25\r", {"25\r"}},
        {"x,\"y\"\r", {"x", "y\r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CSVFile csv;
        csv.parseText(c.line);
        ASSERT_EQ(csv.getRowCount(), 1);
        EXPECT_EQ(rowOf(csv, 0), c.fields);
    }
}

TEST(CSVFile, BlankLinesDoNotCountAsRowsAndTextEndsAtTheFirstNul) {
    CSVFile csv;
    csv.parseText(std::string_view("\n\nhead,er\n\n\n1,25\r\n2,26\r\n\n3\0,4\n5", 35));
    ASSERT_EQ(csv.getRowCount(), 4);
    EXPECT_STREQ(csv.getData(0, 1), "er");
    EXPECT_STREQ(csv.getData(1, 1), "25\r");
    // The kept carriage return does no harm to numbers, because atoi stops at the first character
    // that is not a digit.
    EXPECT_EQ(std::atoi(csv.getData(1, 1)), 25);
    EXPECT_STREQ(csv.getData(2, 0), "2");
    EXPECT_STREQ(csv.getData(3, 0), "3");
    // The NUL cuts the last row short after "3", so its second field and the line below never
    // appear.
    EXPECT_EQ(csv.getColumnCount(3), 1);
}

TEST(CSVFile, CellsOutsideTheTableAreEmpty) {
    CSVFile csv;
    csv.parseText("a,b\nc");
    // {1, 1} lies past the end of the shorter second row, and {2, 0} is one row past the last.
    for (auto [row, col] : {std::pair{-1, 0}, {0, -1}, {0, 99}, {1, 1}, {2, 0}, {INT32_MIN, INT32_MAX}})
        EXPECT_STREQ(csv.getData(row, col), "") << row << "," << col;
    EXPECT_EQ(csv.getColumnCount(-1), 0);
}

class CSVFileOnDisk : public DataFixture {};

TEST_F(CSVFileOnDisk, OpensThroughTheSearchPathsAndAppends) {
    resources_.write("DataCsv/T.csv", "h\n1,2\n");
    CSVFile csv;
    EXPECT_FALSE(csv.openFile("DataCsv/Missing.csv"));
    EXPECT_FALSE(csv.openFile(nullptr));
    EXPECT_STREQ(csv.getData(0, 0), "");
    EXPECT_TRUE(csv.openFile("DataCsv/T.csv"));
    EXPECT_TRUE(csv.openFile("DataCsv/T.csv"));
    // Opening the same two-row file twice appends instead of replacing, header included, so row 3
    // is the second copy of "1,2".
    EXPECT_EQ(csv.getRowCount(), 4);
    EXPECT_STREQ(csv.getData(3, 1), "2");
}
