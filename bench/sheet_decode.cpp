// Reading, unscrambling and decoding the game's twelve sprite sheets as the loader does (one
// benchmark per sheet, and all twelve in loading order), and the XOR pass against plain memory
// passes over the same bytes in the same run: in place against in place, two buffers against
// two buffers.
#include "app/SpriteSheets.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/Scramble.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
// The sheet's file as shipped (scrambled), read once.
const std::vector<uint8_t>& sheetFile(int index) {
    static std::vector<std::vector<uint8_t>> files(kSpriteSheetCount);
    std::vector<uint8_t>& file = files[size_t(index)];
    if (file.empty()) {
        const std::string name = std::string(kSpriteSheetNames[size_t(index)]) + ".qdn";
        const std::string path = engine::FileUtils::getInstance().fullPathForFilename(name);
        if (auto bytes = engine::FileUtils::readWholeFile(path))
            file = std::move(*bytes);
    }
    return file;
}

// As the loader does with its own copy of the file: unscramble in place, then decode.
bool unscrambleAndDecode(const std::vector<uint8_t>& file, benchmark::State& state) {
    std::vector<uint8_t> copy = file;
    engine::scrambleBytes(copy.data(), copy.size());
    auto image = engine::Image::decode(copy.data(), copy.size());
    if (!image) {
        state.SkipWithError("a sheet does not decode (are the resources built?)");
        return false;
    }
    benchmark::DoNotOptimize(image);
    return true;
}

void BM_UnscrambleAndDecodeSheet(benchmark::State& state) {
    const std::vector<uint8_t>& file = sheetFile(int(state.range(0)));
    for (auto _ : state)
        if (!unscrambleAndDecode(file, state))
            break;
    state.SetLabel(std::string(kSpriteSheetNames[size_t(state.range(0))]));
    state.counters["file_kB"] = double(file.size()) / 1e3;
}
BENCHMARK(BM_UnscrambleAndDecodeSheet)->DenseRange(0, kSpriteSheetCount - 1)->Unit(benchmark::kMillisecond);

void BM_UnscrambleAndDecodeAllSheets(benchmark::State& state) {
    size_t bytes = 0;
    for (int i = 0; i < kSpriteSheetCount; ++i)
        bytes += sheetFile(i).size();
    for (auto _ : state)
        for (int i = 0; i < kSpriteSheetCount; ++i)
            if (!unscrambleAndDecode(sheetFile(i), state))
                return;
    state.counters["files_kB"] = double(bytes) / 1e3;
}
BENCHMARK(BM_UnscrambleAndDecodeAllSheets)->Unit(benchmark::kMillisecond);

constexpr size_t kPassBytes = size_t(8) << 20; // more than the largest decoded sheet
// The in-place reference moves the buffer onto itself by one cache line: every byte is read
// and written once in the same buffer, as the XOR pass does, and memmove cannot skip it.
constexpr size_t kInPlaceShift = 64;

double secondsOf(const std::function<void()>& pass) {
    auto start = std::chrono::steady_clock::now();
    pass();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// In place, as the loader unscrambles a file it has read: the XOR pass over one buffer against
// memmove within that buffer, back to back.
void BM_UnscrambleInPlace(benchmark::State& state) {
    std::vector<uint8_t> data(kPassBytes, 0x33);
    double xorSeconds = 0, moveSeconds = 0;
    for (auto _ : state) {
        xorSeconds += secondsOf([&] { engine::scrambleBytes(data.data(), data.size()); });
        moveSeconds += secondsOf(
            [&] { std::memmove(data.data(), data.data() + kInPlaceShift, kPassBytes - kInPlaceShift); });
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPassBytes));
    // Throughput of the XOR pass as a fraction of the reference's (1 = as fast).
    state.counters["xor_over_memmove_throughput"] = moveSeconds / xorSeconds;
}
BENCHMARK(BM_UnscrambleInPlace);

// Into a second buffer, as a reader that keeps the scrambled bytes would: a copy then the XOR
// pass on the copy, against memcpy between the same two buffers, back to back.
void BM_UnscrambleIntoCopy(benchmark::State& state) {
    std::vector<uint8_t> from(kPassBytes, 0x33), to(kPassBytes);
    double xorSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        xorSeconds += secondsOf([&] {
            std::memcpy(to.data(), from.data(), kPassBytes);
            engine::scrambleBytes(to.data(), to.size());
        });
        copySeconds += secondsOf([&] { std::memcpy(to.data(), from.data(), kPassBytes); });
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPassBytes));
    state.counters["copy_and_xor_over_memcpy_throughput"] = copySeconds / xorSeconds;
}
BENCHMARK(BM_UnscrambleIntoCopy);
} // namespace

int main(int argc, char** argv) {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
