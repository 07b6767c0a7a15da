// Decoding and unscrambling one 2048 x 2048 sprite sheet, and the XOR pass against memcpy over
// the same bytes in the same run.
#include "engine/platform/Image.h"
#include "engine/platform/Scramble.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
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

void BM_ScramblePass(benchmark::State& state) {
    std::vector<uint8_t> data(kPassBytes, 0x33);
    for (auto _ : state) {
        engine::scrambleBytes(data.data(), data.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPassBytes));
}
BENCHMARK(BM_ScramblePass);

void BM_MemcpySameBytes(benchmark::State& state) {
    std::vector<uint8_t> from(kPassBytes, 0x33), to(kPassBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kPassBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPassBytes));
}
BENCHMARK(BM_MemcpySameBytes);

// Both passes timed back to back in one run; the ratio is the figure that matters.
void BM_ScrambleVersusMemcpy(benchmark::State& state) {
    std::vector<uint8_t> data(kPassBytes, 0x33), to(kPassBytes);
    double scrambleSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        engine::scrambleBytes(data.data(), data.size());
        benchmark::ClobberMemory();
        auto t1 = std::chrono::steady_clock::now();
        std::memcpy(to.data(), data.data(), kPassBytes);
        benchmark::ClobberMemory();
        auto t2 = std::chrono::steady_clock::now();
        scrambleSeconds += std::chrono::duration<double>(t1 - t0).count();
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // Throughput of the XOR pass as a fraction of memcpy's (1 = as fast as memcpy).
    state.counters["xor_over_memcpy_throughput"] = copySeconds / scrambleSeconds;
}
BENCHMARK(BM_ScrambleVersusMemcpy);
} // namespace

BENCHMARK_MAIN();
