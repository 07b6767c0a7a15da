// Decoding and unscrambling one 2048 x 2048 sprite sheet, and the XOR pass against plain
// memory passes over the same bytes in the same run: in place against in place, two buffers
// against two buffers.
#include "engine/platform/Image.h"
#include "engine/platform/Scramble.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>

namespace {
constexpr int kSheetSize = 2048;

// Something like packed art: flat areas, gradients and soft noise, with transparent gaps.
const std::vector<uint8_t>& scrambledSheet() {
    static const std::vector<uint8_t> bytes = [] {
        engine::Image image;
        image.width = image.height = kSheetSize;
        image.pixels.resize(size_t(kSheetSize) * kSheetSize * 4);
        std::mt19937 random(7);
        for (int y = 0; y < kSheetSize; ++y)
            for (int x = 0; x < kSheetSize; ++x) {
                uint8_t* p = &image.pixels[(size_t(y) * kSheetSize + x) * 4];
                bool inside = ((x / 128) + (y / 128)) % 3 != 0;
                p[0] = uint8_t(x / 8 + (random() & 7));
                p[1] = uint8_t(y / 8);
                p[2] = uint8_t((x ^ y) / 16);
                p[3] = inside ? 255 : 0;
            }
        std::vector<uint8_t> png = image.encodePng();
        engine::scrambleBytes(png.data(), png.size());
        return png;
    }();
    return bytes;
}

void BM_UnscrambleAndDecodeSheet(benchmark::State& state) {
    const std::vector<uint8_t>& file = scrambledSheet();
    for (auto _ : state) {
        std::vector<uint8_t> copy = file;
        engine::scrambleBytes(copy.data(), copy.size());
        auto image = engine::Image::decode(copy.data(), copy.size());
        benchmark::DoNotOptimize(image);
    }
    state.counters["file_MB"] = double(file.size()) / 1e6;
}
BENCHMARK(BM_UnscrambleAndDecodeSheet)->Unit(benchmark::kMillisecond);

constexpr size_t kPassBytes = size_t(kSheetSize) * kSheetSize * 4; // a decoded sheet's worth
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

BENCHMARK_MAIN();
