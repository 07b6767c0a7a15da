// Every text of the game is looked up by reading and parsing the whole "SelvaGame" table again
// (nothing stays in memory between lookups): the cost of one lookup of the built table, and of
// one ready label (lookup plus a text label in the language's font). Run with repetitions; the
// median is the figure.
#include "data/GameRecords.h"
#include "data/PublicDataBase.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "ui/GameControlText.h"
#include "ui/TextTables.h"

#include <benchmark/benchmark.h>

namespace {

void setUp(int language) {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    ResetGameRecords();
    PublicDataBase.LanguageId = language;
}

void BM_SelvaGameLookup(benchmark::State& state) {
    setUp(2);
    for (auto _ : state) {
        std::string text = TextTables::Lookup(TextTables::kMainTable, "Npc_Name_7_Lang_3");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SelvaGameLookup)->Repetitions(9)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_SelvaGameLabel(benchmark::State& state) {
    setUp(3);
    for (auto _ : state) {
        engine::Label* label = GameControl::GetLabelUtilsNameNoXml(30, "Npc_Name_%d_Lang_%d", 7, -1, -1);
        benchmark::DoNotOptimize(label);
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_SelvaGameLabel)->Repetitions(9)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
