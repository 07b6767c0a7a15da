// The cloud save import: the scan of a save text of 1,000 entries alone, and the whole import
// of it into the saved store (the scan and one durable write).
#include "host/AdAndAnalysis.h"
#include "host/SaveTextScanner.h"
#include "support/SaveSandbox.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kEntries = 1000;

// A save text as the Android preference store writes it.
std::string saveText(int entries, int salt) {
    std::string text = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
    for (int i = 0; i < entries; ++i) {
        if (i % 4 == 0)
            text += "    <boolean name=\"Bool_Scene_0_Key_" + std::to_string(i) + "\" value=\"true\" />\n";
        else
            text += "    <int name=\"Int_Scene_0_Key_" + std::to_string(i) + "_Level\" value=\"" +
                    std::to_string(i * 37 + salt) + "\" />\n";
    }
    return text + "</map>\n";
}

void BM_ScanSaveText(benchmark::State& state) {
    const std::string text = saveText(kEntries, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveTextScanner::scan(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ScanSaveText)->Unit(benchmark::kMicrosecond);

void BM_ImportSaveText(benchmark::State& state) {
    testing_support::SaveSandbox save;
    // Two texts with other values, so that every import really changes the store.
    const std::string texts[2] = {saveText(kEntries, 0), saveText(kEntries, 1)};
    int next = 0;
    for (auto _ : state)
        AdAndAnalysis::DownSaveData(texts[next ^= 1].c_str());
}
BENCHMARK(BM_ImportSaveText)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
