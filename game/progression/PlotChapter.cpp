/*
 * Reads one chapter of a story from its CSV table into a PlotChapter and repairs what could not be
 * played. Read checks the story and chapter numbers, opens the table, takes the counts row and
 * then fills the lines column by column. Bad values are logged and cut down instead of stopping
 * the game, so the caller gets a chapter in each case, perhaps one without lines.
 */
#include "progression/PlotChapter.h"

#include "data/CSVFile.h"
#include "engine/base/Log.h"

#include <cstdlib>

namespace {

constexpr const char* kTableFormat = "DataCsv/PlotData/Plot_Name_Id_";
// Five rows per chapter after the header: counts, speakers, sides, expressions, a comment row.
constexpr int kRowsPerPlan = 5;
constexpr int kCountsRow = 1;
constexpr int kSpeakerRow = 2;
constexpr int kSideRow = 3;
constexpr int kExpressionRow = 4;
constexpr int kLineCountColumn = 1;
constexpr int kEndKindColumn = 2;
constexpr int kEndAmountColumn = 3;
constexpr int kFirstLineColumn = 4;

// atoi gives 0 for text that is not a number, so such a cell counts as 0 and passes as a valid
// index.
int cellInt(const CSVFile& table, int row, int col) {
    return std::atoi(table.getData(row, col));
}

bool inRange(int value, int count) {
    return value >= 0 && value < count;
}

// Ends the chapter before its first line whose speaker or expression has no picture; the lines
// cut off are cleared, so a chapter cut to nothing still shows line 0 as the hero.
void keepShowableLines(PlotChapter& chapter, int story, int plan) {
    for (int line = 0; line < chapter.LineCount; ++line) {
        if (inRange(chapter.Speaker[line], PlotChapter::kCharacterCount) &&
            inRange(chapter.Expression[line], PlotChapter::kExpressionCount))
            continue;
        engine::logWarning("story %d chapter %d: line %d has speaker %d, expression %d; the chapter ends "
                           "before it",
                           story, plan, line, chapter.Speaker[line], chapter.Expression[line]);
        // Runs up to the old LineCount, so the count may be lowered only after this loop.
        for (int cut = line; cut < chapter.LineCount; ++cut)
            chapter.Speaker[cut] = chapter.Side[cut] = chapter.Expression[cut] = 0;
        chapter.LineCount = line;
        return;
    }
}

// Brings the count into 0..kMaxLines, which keeps the loop in Read inside the chapter's arrays: -1
// becomes 0, and kMaxLines + 1 becomes kMaxLines.
int heldLineCount(int count, int story, int plan) {
    if (count >= 0 && count <= PlotChapter::kMaxLines)
        return count;
    const int kept = count < 0 ? 0 : PlotChapter::kMaxLines;
    engine::logWarning("story %d chapter %d: %d lines, %d are played", story, plan, count, kept);
    return kept;
}

} // namespace

std::string PlotChapter::TablePath(int story) {
    return kTableFormat + std::to_string(story) + ".csv";
}

PlotChapter PlotChapter::Read(int story, int plan) {
    PlotChapter chapter;
    CSVFile table;
    const std::string path = TablePath(story);
    // Chapter 2 starts from base 10: its counts are in row 11 and its expressions in row 14, row 0
    // being the header.
    const int base = kRowsPerPlan * plan;
    if (!inRange(story, kStoryCount) || !inRange(plan, kPlanCount)) {
        engine::logWarning("story %d chapter %d: no such chapter", story, plan);
        return chapter;
    }
    // The expression row is the last one read, so checking it covers the rows before it; chapter 2
    // needs a table of at least 15 rows.
    if (!table.openFile(path.c_str()) || base + kExpressionRow >= table.getRowCount()) {
        engine::logWarning("story %d chapter %d: no rows in %s", story, plan, path.c_str());
        return chapter;
    }
    chapter.LineCount = heldLineCount(cellInt(table, base + kCountsRow, kLineCountColumn), story, plan);
    chapter.EndKindValue = cellInt(table, base + kCountsRow, kEndKindColumn);
    chapter.EndAmount = cellInt(table, base + kCountsRow, kEndAmountColumn);
    // Using End_Question + 1 as the count relies on End_Question being the highest ending; a new
    // ending after it has to be named here.
    if (!inRange(chapter.EndKindValue, End_Question + 1)) {
        engine::logWarning("story %d chapter %d: unknown ending %d, played without one", story, plan,
                           chapter.EndKindValue);
        chapter.EndKindValue = End_None;
    }
    // Each line of talk is one column, starting at column 4, with its speaker, side and expression
    // below each other.
    for (int line = 0; line < chapter.LineCount; ++line) {
        const int col = kFirstLineColumn + line;
        chapter.Speaker[line] = cellInt(table, base + kSpeakerRow, col);
        chapter.Side[line] = cellInt(table, base + kSideRow, col);
        chapter.Expression[line] = cellInt(table, base + kExpressionRow, col);
    }
    // Has to follow the loop, since it judges the values just read and may shorten LineCount
    // again.
    keepShowableLines(chapter, story, plan);
    return chapter;
}
