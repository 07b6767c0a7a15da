// One frame of 1,000 sprites from one sheet at 1560 x 720 on the software renderer: the visit
// into a draw list plus the draw, against drawing the same triangles with one direct
// SDL_RenderGeometry call, in the same run.
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {
constexpr int kWidth = 1560, kHeight = 720, kSprites = 1000, kSheet = 1024, kCell = 64;

struct Fixture {
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createSoftware(kWidth, kHeight);
    engine::RefPtr<engine::Node> root = engine::Node::create();
    engine::DrawList list;
    std::vector<SDL_Vertex> direct; // the same triangles, already in pixels
    SDL_Texture* directTexture = nullptr;
    std::vector<int> directIndices;

    Fixture() {
        renderer->setViewport(engine::Size(kWidth, kHeight), engine::Vec2(), 1, 1);
        engine::Image sheet;
        sheet.width = sheet.height = kSheet;
        sheet.pixels.resize(size_t(kSheet) * kSheet * 4);
        for (int y = 0; y < kSheet; ++y)
            for (int x = 0; x < kSheet; ++x) {
                uint8_t* p = &sheet.pixels[(size_t(y) * kSheet + x) * 4];
                int cx = x % kCell - kCell / 2, cy = y % kCell - kCell / 2;
                p[0] = uint8_t(x / 4), p[1] = uint8_t(y / 4), p[2] = 128;
                p[3] = cx * cx + cy * cy < (kCell / 2) * (kCell / 2) ? 255 : 0; // round pictures
            }
        engine::Texture* texture = engine::Texture::create(std::move(sheet));
        std::mt19937 random(3);
        const int cells = kSheet / kCell;
        for (int i = 0; i < kSprites; ++i) {
            int cell = int(random() % (cells * cells));
            engine::Rect rect(float(cell % cells * kCell), float(cell / cells * kCell), kCell, kCell);
            auto* frame =
                engine::SpriteFrame::create(texture, rect, false, engine::Vec2(), engine::Size(kCell, kCell));
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
            sprite->setPosition(float(random() % kWidth), float(random() % kHeight));
            root->addChild(sprite);
        }
        // The direct path draws exactly what the engine emitted, converted to pixels once.
        root->visit(list);
        for (const engine::DrawVertex& v : list.vertices())
            direct.push_back(SDL_Vertex{{v.position.x, kHeight - v.position.y},
                                        {v.color.r, v.color.g, v.color.b, v.color.a},
                                        {v.texCoord.x, v.texCoord.y}});
        directIndices = list.indices();
        directTexture = SDL_CreateTexture(renderer->sdlRenderer(), SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, kSheet, kSheet);
        SDL_UpdateTexture(directTexture, nullptr, texture->pixels().data(), kSheet * 4);
        SDL_SetTextureBlendMode(directTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(directTexture, SDL_ScaleModeNearest);
    }
    ~Fixture() { SDL_DestroyTexture(directTexture); }

    void engineFrame() {
        list.clear();
        root->visit(list, engine::AffineTransform::identity(), true);
        renderer->render(list, engine::Color4B(0, 0, 0, 255));
    }
    void directFrame() {
        SDL_Renderer* sdl = renderer->sdlRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, directTexture, direct.data(), int(direct.size()), directIndices.data(),
                           int(directIndices.size()));
        SDL_RenderFlush(sdl);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_EngineFrame(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.engineFrame();
        SDL_RenderFlush(f.renderer->sdlRenderer());
    }
    state.counters["draw_calls"] = double(f.list.commands().size());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_DirectGeometry(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        f.directFrame();
}
BENCHMARK(BM_DirectGeometry)->Unit(benchmark::kMillisecond);

// Both frames back to back, so that the ratio compares like with like.
void BM_EngineOverDirect(benchmark::State& state) {
    Fixture& f = fixture();
    double engineSeconds = 0, directSeconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        f.engineFrame();
        SDL_RenderFlush(f.renderer->sdlRenderer());
        auto t1 = std::chrono::steady_clock::now();
        f.directFrame();
        auto t2 = std::chrono::steady_clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["engine_over_direct"] = engineSeconds / directSeconds;
}
BENCHMARK(BM_EngineOverDirect)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
