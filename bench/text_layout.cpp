// Laying out long texts, and a node for each letter of one (a typing effect). The texts: a
// Latin one broken at spaces, a Chinese one broken between letters and a Thai one, each of
// 10 KB, 100 KB and 900 KB of UTF-8, in lines of 600 pixels, with a paragraph every few hundred
// letters or as one paragraph. Time per byte should stay flat as the text grows.
#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Font.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextLayout.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* kFont = "GameFonts/Fonts_Sea.ttf";
constexpr int kFontSize = 24;
constexpr float kLineWidth = 600;
constexpr int kSentencesPerParagraph = 6;

const char* const kSentences[] = {
    "The rice cooker hums while the first guests sit down and read the menu twice. ",
    "厨房里的米饭已经煮好了，客人们正在等着他们的早餐。",
    "ข้าวในครัวสุกแล้ว ลูกค้ากำลังรอคอยอาหารเช้าของพวกเขา ",
};

std::u32string textOfBytes(const std::string& sentence, size_t bytes, bool paragraphs) {
    std::string text;
    for (int n = 1; text.size() < bytes; ++n) {
        text += sentence;
        if (paragraphs && n % kSentencesPerParagraph == 0)
            text += '\n';
    }
    return engine::utf8ToUtf32(text);
}

void BM_LayOutText(benchmark::State& state) {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    engine::Font* font = engine::Font::get(kFont, kFontSize);
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    const size_t bytes = size_t(state.range(1)) * 1024;
    const std::u32string text = textOfBytes(kSentences[state.range(0)], bytes, state.range(2) != 0);
    engine::TextLayoutOptions options;
    options.maxLineWidth = kLineWidth;
    size_t lines = 0;
    for (auto _ : state) {
        engine::TextLayout layout = engine::layoutText(*font, text, options);
        lines = layout.lineWidths.size();
        benchmark::DoNotOptimize(layout.glyphs.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["letters"] = double(text.size());
    state.counters["lines"] = double(lines);
}

// A typing effect: a node for every letter of a Latin text, asked for one by one.
void BM_NodeForEveryLetter(benchmark::State& state) {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    const size_t bytes = size_t(state.range(0)) * 1024;
    const std::string text = engine::utf32ToUtf8(textOfBytes(kSentences[0], bytes, true));
    for (auto _ : state) {
        state.PauseTiming();
        engine::RefPtr<engine::Label> label(engine::Label::createWithTTF(text, kFont, kFontSize));
        label->setMaxLineWidth(kLineWidth);
        state.ResumeTiming();
        for (int i = 0; i < label->getStringLength(); ++i)
            benchmark::DoNotOptimize(label->getLetter(i));
        state.PauseTiming();
        label = nullptr;
        engine::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

} // namespace

// Script (0 Latin, 1 Chinese, 2 Thai) by size in KB, with paragraphs or as one paragraph.
BENCHMARK(BM_LayOutText)
    ->ArgsProduct({{0, 1, 2}, {10, 100, 900}, {1, 0}})
    ->ArgNames({"script", "KB", "paragraphs"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_NodeForEveryLetter)->Arg(10)->Arg(100)->ArgName("KB")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
