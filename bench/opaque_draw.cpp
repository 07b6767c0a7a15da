// A full-screen backdrop drawn by the software renderer at 1920 x 1080, like for like: the
// same picture (every pixel opaque), once known to be opaque (drawn without blending) and once
// not (blended), shown at its own size and scaled up as home shows it (1560 x 720 at 1.5).
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr int kPictureWidth = 1560, kPictureHeight = 720;

engine::Image backdrop(bool knownOpaque) {
    engine::Image image;
    image.width = kPictureWidth;
    image.height = kPictureHeight;
    image.pixels.resize(size_t(kPictureWidth) * kPictureHeight * 4);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = uint8_t(i / 4 % 251);
        image.pixels[i + 1] = uint8_t(i / 4 % 241);
        image.pixels[i + 2] = uint8_t(i / 4 % 239);
        image.pixels[i + 3] = 255;
    }
    image.opaque = knownOpaque;
    return image;
}

// Arg 0: blended (0) or not (1); arg 1: the scale in tenths.
void BM_DrawBackdrop(benchmark::State& state) {
    const bool knownOpaque = state.range(0) != 0;
    const float scale = float(state.range(1)) / 10;
    auto renderer = engine::SdlRenderer::createSoftware(kScreenWidth, kScreenHeight);
    renderer->setViewport(engine::Size(kScreenWidth, kScreenHeight), engine::Vec2(), 1, 1);
    engine::RefPtr<engine::Texture> texture(engine::Texture::create(backdrop(knownOpaque)));
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::createWithTexture(texture.get()));
    sprite->setPosition(kScreenWidth / 2.0f, kScreenHeight / 2.0f);
    sprite->setScale(scale);
    engine::DrawList list;
    sprite->visit(list);
    const bool blended = !(list.commands().at(0).blend == engine::BlendFunc::OPAQUE);
    for (auto _ : state)
        renderer->render(list, engine::Color4B(0, 0, 0, 255));
    state.counters["blended"] = blended;
    state.counters["Mpixels/s"] =
        benchmark::Counter(double(kPictureWidth * scale) * (kPictureHeight * scale) / 1e6,
                           benchmark::Counter::kIsIterationInvariantRate);
    engine::AutoreleasePool::instance().drain();
}

} // namespace

BENCHMARK(BM_DrawBackdrop)
    ->ArgsProduct({{0, 1}, {10, 15}})
    ->ArgNames({"opaque", "scale_x10"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
