// The saved store: how long one durable write takes (temporary file, flush, rename, folder
// flush), and how long a start takes to load a store of 1,000 entries.
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

void fill(engine::UserDefault& store, int entries) {
    for (int i = 0; i < entries; ++i) {
        if (i % 4 == 0)
            store.setBoolForKey("Bool_Scene_0_Key_" + std::to_string(i), i % 8 == 0);
        else
            store.setIntegerForKey("Int_Scene_0_Key_" + std::to_string(i) + "_Level", i * 37);
    }
}

// One write into a store of the game's size (about 150 entries), timed one by one so that the
// median and the 99th percentile can be reported.
void BM_DurableWrite(benchmark::State& state) {
    testing_support::TempDir dir;
    engine::UserDefault store;
    store.open(dir.path().string());
    fill(store, static_cast<int>(state.range(0)));
    std::vector<double> micros;
    int value = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        store.setIntegerForKey("Game_Money_Value", ++value);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_DurableWrite)->Arg(150)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_Load1000Entries(benchmark::State& state) {
    testing_support::TempDir dir;
    {
        engine::UserDefault store;
        store.open(dir.path().string());
        fill(store, 1000);
    }
    for (auto _ : state) {
        engine::UserDefault store;
        store.open(dir.path().string());
        benchmark::DoNotOptimize(store.getIntegerForKey("Int_Scene_0_Key_999_Level", 0));
    }
}
BENCHMARK(BM_Load1000Entries)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
