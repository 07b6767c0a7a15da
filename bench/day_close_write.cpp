// Closing a day's books: the day, the money and the story keys in one durable write, against
// one durable write of a single value, against the same books written key by key, and against
// the same durable write of the store's bytes done by hand with the system's calls in the same
// run (DurableByHand.h). The store holds a save of the game's size (about 150 entries).
#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/SaveKeys.h"
#include "data/StoryProgress.h"
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

#include "DurableByHand.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int kSaveEntries = 150;
constexpr int kNoId = -1;
constexpr int kStoryOfTheDay = 3;

// A store of the game's size in the engine-wide store, on a folder of its own.
void openGameSizedStore(const testing_support::TempDir& dir) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.open(dir.path().string());
    for (int i = 0; i < kSaveEntries; ++i)
        store.setIntegerForKey("Int_Scene_0_Key_" + std::to_string(i) + "_Level", i * 37);
}

// The books of a closed day: the day advances, the money is saved, the story moves on.
void closeDayBooks() {
    GlobalDataSave::NewDayTimeDataUp();
    SceneGoodsInfoData.MoneyValue += 50;
    GlobalDataSave::UpDataGameMoneyValue();
    StoryProgress::CloseDay(kStoryOfTheDay, true);
}

void BM_SingleValueWrite(benchmark::State& state) {
    testing_support::TempDir dir;
    openGameSizedStore(dir);
    int value = 0;
    for (auto _ : state)
        GameControl::SetIntDataInfoValue(SaveKeys::kGameMoneyValue, ++value, kNoId, kNoId, kNoId);
    engine::UserDefault::getInstance().reset();
}
BENCHMARK(BM_SingleValueWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ClosingDayInOneWrite(benchmark::State& state) {
    testing_support::TempDir dir;
    openGameSizedStore(dir);
    for (auto _ : state) {
        GameControl::DataInfoCommitScope together;
        closeDayBooks();
    }
    engine::UserDefault::getInstance().reset();
}
BENCHMARK(BM_ClosingDayInOneWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// For comparison: every key of the books as its own durable write (four writes).
void BM_ClosingDayKeyByKey(benchmark::State& state) {
    testing_support::TempDir dir;
    openGameSizedStore(dir);
    for (auto _ : state)
        closeDayBooks();
    engine::UserDefault::getInstance().reset();
}
BENCHMARK(BM_ClosingDayKeyByKey)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The baseline: the store's bytes written durably by hand.
void BM_DurableWriteByHand(benchmark::State& state) {
    testing_support::TempDir dir;
    openGameSizedStore(dir);
    std::ifstream in(engine::UserDefault::getInstance().path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state)
        if (!durableWriteByHand(dir.path().string(), bytes)) {
            state.SkipWithError("the write by hand failed");
            break;
        }
    engine::UserDefault::getInstance().reset();
}
BENCHMARK(BM_DurableWriteByHand)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
