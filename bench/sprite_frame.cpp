// One frame of 1,000 sprites from four sheets at 1560 x 720 on the software renderer: the visit
// into a draw list plus the draw, against drawing the same triangles with the same textures by
// direct SDL_RenderGeometry calls (one per batch the engine made), timed back to back in the
// same run. Three cases: sprites as they are, scaled (as the game mostly draws them) and turned.
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {
constexpr int kWidth = 1560, kHeight = 720, kSprites = 1000, kSheet = 1024, kCell = 64;
constexpr int kSheets = 4;
constexpr int kSpritesPerRun = 50; // consecutive sprites from one sheet, as scenes group them

enum class Case { Unscaled, Scaled, Rotated };
constexpr float kScale = 1.5f;
constexpr float kRotation = 30;

engine::Texture* makeSheet(int seed) {
    engine::Image sheet;
    sheet.width = sheet.height = kSheet;
    sheet.pixels.resize(size_t(kSheet) * kSheet * 4);
    for (int y = 0; y < kSheet; ++y)
        for (int x = 0; x < kSheet; ++x) {
            uint8_t* p = &sheet.pixels[(size_t(y) * kSheet + x) * 4];
            int cx = x % kCell - kCell / 2, cy = y % kCell - kCell / 2;
            p[0] = uint8_t(x / 4 + seed * 60), p[1] = uint8_t(y / 4), p[2] = uint8_t(128 + seed * 30);
            p[3] = cx * cx + cy * cy < (kCell / 2) * (kCell / 2) ? 255 : 0; // round pictures
        }
    return engine::Texture::create(std::move(sheet));
}

struct Fixture {
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createSoftware(kWidth, kHeight);
    engine::RefPtr<engine::Node> root = engine::Node::create();
    std::vector<engine::RefPtr<engine::Texture>> sheets;
    engine::DrawList list;
    std::vector<SDL_Vertex> direct; // the same triangles, already in pixels
    std::vector<int> directIndices;
    std::map<const engine::Texture*, SDL_Texture*> directTextures;
    double pixelsPerFrame = 0; // the area the sprites cover

    explicit Fixture(Case spriteCase) {
        renderer->setViewport(engine::Size(kWidth, kHeight), engine::Vec2(), 1, 1);
        for (int i = 0; i < kSheets; ++i)
            sheets.emplace_back(makeSheet(i));
        addSprites(spriteCase);
        // The direct path draws exactly what the engine emitted, converted to pixels once.
        root->visit(list);
        for (const engine::DrawVertex& v : list.vertices())
            direct.push_back(SDL_Vertex{{v.position.x, kHeight - v.position.y},
                                        {v.color.r, v.color.g, v.color.b, v.color.a},
                                        {v.texCoord.x, v.texCoord.y}});
        directIndices = list.indices();
        for (const auto& sheet : sheets)
            directTextures[sheet.get()] = uploadDirect(*sheet);
        // What is still alive is held by the fixture; a fixture per case leaves nothing behind.
        engine::AutoreleasePool::instance().drain();
    }
    ~Fixture() {
        for (auto& [texture, sdl] : directTextures)
            SDL_DestroyTexture(sdl);
    }

    void addSprites(Case spriteCase) {
        std::mt19937 random(3);
        const int cells = kSheet / kCell;
        const float scale = spriteCase == Case::Scaled ? kScale : 1;
        for (int i = 0; i < kSprites; ++i) {
            int cell = int(random() % (cells * cells));
            engine::Rect rect(float(cell % cells * kCell), float(cell / cells * kCell), kCell, kCell);
            auto* frame = engine::SpriteFrame::create(sheets[(i / kSpritesPerRun) % kSheets].get(), rect,
                                                      false, engine::Vec2(), engine::Size(kCell, kCell));
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
            sprite->setPosition(float(random() % kWidth), float(random() % kHeight));
            sprite->setScale(scale);
            if (spriteCase == Case::Rotated)
                sprite->setRotation(kRotation);
            root->addChild(sprite);
            pixelsPerFrame += double(kCell) * kCell * scale * scale;
        }
    }

    SDL_Texture* uploadDirect(const engine::Texture& texture) {
        SDL_Texture* sdl = SDL_CreateTexture(renderer->sdlRenderer(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
        SDL_UpdateTexture(sdl, nullptr, texture.pixels().data(), texture.width() * 4);
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
        return sdl;
    }

    void engineFrame() {
        list.clear();
        root->visit(list, engine::AffineTransform::identity(), true);
        renderer->render(list, engine::Color4B(0, 0, 0, 255));
        SDL_RenderFlush(renderer->sdlRenderer());
    }
    void directFrame() {
        SDL_Renderer* sdl = renderer->sdlRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const engine::DrawCommand& command : list.commands())
            SDL_RenderGeometry(sdl, directTextures.at(command.texture), direct.data(), int(direct.size()),
                               directIndices.data() + command.firstIndex, int(command.indexCount));
        SDL_RenderFlush(sdl);
    }
};

// Both frames back to back, so that the ratio compares like with like.
void BM_SpriteFrame(benchmark::State& state, Case spriteCase) {
    Fixture f(spriteCase);
    double engineSeconds = 0, directSeconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        f.engineFrame();
        auto t1 = std::chrono::steady_clock::now();
        f.directFrame();
        auto t2 = std::chrono::steady_clock::now();
        const double engine = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += engine;
        directSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(engine); // the reported time is the engine's frame alone
    }
    const double frames = double(state.iterations());
    state.counters["engine_ms"] = engineSeconds * 1e3 / frames;
    state.counters["direct_ms"] = directSeconds * 1e3 / frames;
    state.counters["engine_over_direct"] = engineSeconds / directSeconds;
    state.counters["engine_ns_per_pixel"] = engineSeconds * 1e9 / (frames * f.pixelsPerFrame);
    state.counters["direct_ns_per_pixel"] = directSeconds * 1e9 / (frames * f.pixelsPerFrame);
    state.counters["draw_calls"] = double(f.list.commands().size());
}
BENCHMARK_CAPTURE(BM_SpriteFrame, unscaled, Case::Unscaled)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpriteFrame, scaled, Case::Scaled)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpriteFrame, rotated, Case::Rotated)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
