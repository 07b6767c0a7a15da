// The story scene looks up each dialogue line by reading and parsing the whole story table
// again, and reads its chapter rows from the story CSV: the cost of one line and one chapter.
#include "data/CSVFile.h"

#include "engine/platform/Dictionary.h"
#include "engine/platform/FileUtils.h"

#include <benchmark/benchmark.h>

namespace {

void setUpPaths() {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
}

// Story 6 has the largest table (its lines plus the six fortunes).
void BM_LookUpOneDialogueLine(benchmark::State& state) {
    setUpPaths();
    for (auto _ : state) {
        engine::ValueMap table = engine::readDictionaryFromFile("GameFonts/Plot_ID_6.xml");
        auto it = table.find("Plot_Story_6_PlanId_5_Text_2_Lang_3");
        benchmark::DoNotOptimize(it);
    }
}
BENCHMARK(BM_LookUpOneDialogueLine);

void BM_ReadOneChapterLayout(benchmark::State& state) {
    setUpPaths();
    for (auto _ : state) {
        CSVFile csv;
        csv.openFile("DataCsv/PlotData/Plot_Name_Id_6.csv");
        benchmark::DoNotOptimize(csv.getData(5 * 5 + 1, 1));
    }
}
BENCHMARK(BM_ReadOneChapterLayout);

} // namespace

BENCHMARK_MAIN();
