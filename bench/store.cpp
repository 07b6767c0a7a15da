// The saved store: how long one durable write takes (temporary file, flush, rename, folder
// flush), against the same durable write of the same bytes done by hand with the system's calls
// in the same run (the least such a write costs on this disk: the ratio of the two medians is the
// store's own cost), how long ten values written together in one commit scope take against
// that, and how long a start takes to load a store of 1,000 entries.
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include "DurableByHand.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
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

// A store of n entries in a folder of its own.
struct FilledStore {
    explicit FilledStore(int entries) {
        store.open(dir.path().string());
        fill(store, entries);
    }
    testing_support::TempDir dir;
    engine::UserDefault store;
};

void reportMicros(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

// One write into a store of the game's size (about 150 entries), timed one by one so that the
// median and the 99th percentile can be reported.
void BM_DurableWrite(benchmark::State& state) {
    FilledStore filled(static_cast<int>(state.range(0)));
    engine::UserDefault& store = filled.store;
    std::vector<double> micros;
    int value = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        store.setIntegerForKey("Game_Money_Value", ++value);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    reportMicros(state, micros);
}
BENCHMARK(BM_DurableWrite)->Arg(150)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The baseline: the bytes of the same store written durably by hand (DurableByHand.h).
void BM_DurableWriteByHand(benchmark::State& state) {
    FilledStore filled(static_cast<int>(state.range(0)));
    std::ifstream in(filled.store.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string folder = filled.dir.path().string();
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const bool ok = durableWriteByHand(folder, bytes);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (!ok) {
            state.SkipWithError("the write by hand failed");
            break;
        }
    }
    state.counters["file_bytes"] = double(bytes.size());
    if (!micros.empty())
        reportMicros(state, micros);
}
BENCHMARK(BM_DurableWriteByHand)->Arg(150)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A day's close: ten values committed together by one scope, in a store of the game's size.
// Compare with BM_DurableWrite/150 (one value, one write) and BM_TenSingleWrites (the same
// ten values without a scope).
constexpr int kValuesTogether = 10;

void writeTen(engine::UserDefault& store, int value) {
    for (int k = 0; k < kValuesTogether; ++k)
        store.setIntegerForKey("Int_Day_Close_" + std::to_string(k), value + k);
}

void BM_TenValuesInOneScope(benchmark::State& state) {
    FilledStore filled(150);
    engine::UserDefault& store = filled.store;
    int value = 0;
    for (auto _ : state) {
        engine::UserDefault::CommitScope together(store);
        writeTen(store, ++value);
    }
}
BENCHMARK(BM_TenValuesInOneScope)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_TenSingleWrites(benchmark::State& state) {
    FilledStore filled(150);
    engine::UserDefault& store = filled.store;
    int value = 0;
    for (auto _ : state)
        writeTen(store, ++value);
}
BENCHMARK(BM_TenSingleWrites)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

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
