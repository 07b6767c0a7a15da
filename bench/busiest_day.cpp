// The busiest day the game can draw, reached as a player reaches it: a save with every item at
// its highest level and the restaurant at level 2 on day 40 (every station open), the start
// button tapped on the home screen, three gruel pots put on the stove by taps. Between the timed
// frames the scene is kept at its busiest with the day's own calls: customers keep their
// patience (a leaving one is replaced by the game), finished pots are served and refilled,
// every appliance starts again when it has finished, the combo meter is kept full and an order
// is paid every second so coins are always flying.
//
// Two runs of the same scene: headless with no renderer (the frame's logic and its visit) and
// with the SDL software renderer at 1560 x 720, where every frame's triangles are also drawn
// raw (the same vertices in pixels, the same textures and blend modes, one SDL_RenderGeometry
// per draw command) to give the renderer's cost against SDL's own. Prints the median and p99 of
// each part, the heap allocations per frame (a replaced operator new) and what was on screen.
// The software renderer draws every frame twice, with nearest and with linear sampling of the
// pictures drawn scaled (SdlRenderer::setSmoothScaling; the first of the two alternates), and
// the last frame's two pictures are compared pixel by pixel. Writes the last drawn frame to
// busiest_day.png, and its linear twin beside it (busiest_day_linear.png). Run by hand:
//   build/release/bench/bench_busiest_day [frames] [screenshot.png]
#include "app/GameApplication.h"
#include "app/SceneLoadingData.h"
#include "data/SaveKeys.h"
#include "engine/backend/sdl/SdlBlendMode.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/GlobalReset.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/Texture.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ui/Button.h"
#include "floor/PeopleNeedFood.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameStatus.h"
#include "kitchen/GameScene_0_Rice.h"
#include "player/TopLayer.h"
#include "support/Harness.h"
#include "support/SaveSandbox.h"
#include "support/SaveSetup.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {
std::atomic<long> heapAllocations{0};
} // namespace

// The replacements pair malloc with free by construction; GCC cannot see that once it inlines
// the library's own new/delete pairs around them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
void* countedAllocation(std::size_t size) noexcept {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
} // namespace

// Every plain form is replaced, so that whatever the library pairs (a temporary buffer takes the
// no-throw form) comes from malloc and goes back to free.
void* operator new(std::size_t size) {
    if (void* p = countedAllocation(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = countedAllocation(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocation(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1560, kHeight = 720;
constexpr int kDay = 40; // not a story day, and every food and appliance is open
constexpr int kTopLevel = 9;
constexpr int kTopRestaurantLevel = 2;
constexpr int kToolCount = 2;
constexpr int kDefaultFrames = 2000;
constexpr int kWarmUpFrames = 600;
constexpr int kPayEvery = 60; // frames: an order paid every second
constexpr int kPayment = 10;
constexpr float kHeldPatience = 1000;
constexpr int kComboServes = 5;
constexpr int kGruelPile = 3; // a topping of the gruel pot

// ---- The scene ---------------------------------------------------------------------------------

void writeSave() {
    UserDefault& store = UserDefault::getInstance();
    testing_support::WriteReturningPlayer(store, kDay);
    testing_support::WriteItemLevels(store, kTopLevel, kTopLevel);
    char key[64];
    std::snprintf(key, sizeof key, SaveKeys::kGameSceneIdLevel, 0);
    store.setIntegerForKey(key, kTopRestaurantLevel);
    for (int tool = 0; tool < kToolCount; ++tool) {
        std::snprintf(key, sizeof key, SaveKeys::kBoolSceneTool, 0, tool);
        store.setBoolForKey(key, true);
    }
}

class BusiestDay {
public:
    // The appliances stationsCooking() looks at (the stove's pots are counted apart).
    static constexpr int kWatchedStations = 7;

    explicit BusiestDay(HeadlessHarness& harness) : harness_(harness) {}

    // From the home screen to a day with three customers ordering and three pots on the stove.
    bool start() {
        if (!harness_.advanceUntil([] { return topLayer<SceneLoadingData>() != nullptr; }, 20))
            return fail("the home screen did not come");
        harness_.tapNode(topLayer<SceneLoadingData>()->startButton());
        if (!harness_.advanceUntil([] { return topLayer<SceneGame>() != nullptr; }, 10))
            return fail("the start button did not open the day");
        day_ = topLayer<SceneGame>();
        kitchen_ = day_->KitchenLayer;
        // The day goes on while it is measured: its clock never runs out.
        day_->StatusBar->unschedule(SceneGameStatus::kClockKey);
        if (!harness_.advanceUntil([this] { return customers() == SceneGame::kSlotCount; }, 30))
            return fail("the counter did not fill");
        for (int slot = 0; slot < kitchen_->StoveSlotCount(); ++slot)
            potOnStoveByTaps();
        return true;
    }

    // Between frames: everything that has finished starts again.
    void keepBusy(int frame) {
        for (PeopleNeedFood* need : day_->PeopleNeed)
            if (need)
                need->WaitTime = kHeldPatience;
        restartStove();
        restartAppliances();
        SceneGameStatus* bar = day_->StatusBar;
        if (!bar->ComboFull)
            for (int serve = 0; serve < kComboServes; ++serve) {
                bar->ComboAddShow();
                bar->ComboFoodTextShow(PeopleNeedFood::BubblePosition(serve % SceneGame::kPlaceCount));
            }
        if (frame % kPayEvery == 0) {
            const int place = frame / kPayEvery % SceneGame::kPlaceCount;
            bar->AddMoneyProBar(kPayment, PeopleNeedFood::BubblePosition(place), place);
        }
    }

    int customers() const {
        int count = 0;
        for (PeopleNeedFood* need : day_->PeopleNeed)
            count += need && need->AcceptFood;
        return count;
    }
    int stationsCooking() const {
        const GameScene_0_Rice& k = *kitchen_;
        int cooking = 0;
        const std::array<const GoodsInfoStruct*, kWatchedStations> stations = {
            &k.RiceCooker, &k.GruelPot,   &k.BambooOven, &k.DrinksMachine,
            &k.MangoBoard, &k.IceMachine, &k.DessertKit};
        for (const GoodsInfoStruct* s : stations)
            cooking += s->CookState == CookState::Cooking;
        return cooking;
    }
    // Pots on the stove in the given state, or in any (-1 is an empty slot).
    int potsOnStove(bool cookingOnly = false) const {
        int pots = 0;
        for (int slot = 0; slot < kitchen_->StoveSlotCount(); ++slot) {
            const CookState state = kitchen_->Stove.ItemState[slot];
            pots += cookingOnly ? state == CookState::Cooking : state != CookState::Idle;
        }
        return pots;
    }
    bool comboFull() const { return day_->StatusBar->ComboFull; }

private:
    bool fail(const char* what) {
        std::fprintf(stderr, "busiest day: %s\n", what);
        return false;
    }
    void tap(const Node* node) {
        if (node)
            harness_.tap(1, node->getWorldCenter());
    }
    // The gruel pot onto the plate, a topping into it, the plate onto the stove.
    void potOnStoveByTaps() {
        GameScene_0_Rice& k = *kitchen_;
        if (k.GruelPot.CookState != CookState::Finished || k.AssemblyPlate.Holding)
            return;
        tap(k.GruelPot.MainTouch);
        tap(k.Piles.ItemTouch[kGruelPile]);
        tap(k.AssemblyPlate.MainTouch);
    }
    // A finished pot goes to the customer who wants it (or just flies to a bubble), and a new
    // one takes its place while the gruel pot has some.
    void restartStove() {
        GameScene_0_Rice& k = *kitchen_;
        for (int slot = 0; slot < k.StoveSlotCount(); ++slot) {
            if (k.Stove.ItemState[slot] == CookState::Finished &&
                k.GruelPot.CookState == CookState::Finished && !k.AssemblyPlate.Holding) {
                const int dish = k.Stove.ItemDish[slot];
                const Vec2 target = day_->BoolPeopleNeedFood(dish) ? day_->PostPeopleShortTimeFood(dish)
                                                                   : PeopleNeedFood::BubblePosition(slot);
                k.PeopleMoveFood(target, GameScene_0_Level::ServeStove, slot);
            }
            if (k.Stove.ItemState[slot] == CookState::Idle)
                potOnStoveByTaps();
        }
    }
    bool stoveFull() const { return potsOnStove() == kitchen_->StoveSlotCount(); }
    // What the player's taps would take out, taken by the day's own calls; the automatic
    // refill (a tool owned) then starts the appliance.
    void restartAppliances() {
        GameScene_0_Rice& k = *kitchen_;
        while (k.RiceCooker.CookState == CookState::Finished)
            k.RiceUseExpend();
        while (k.GruelPot.CookState == CookState::Finished && stoveFull())
            k.GruelUseExpend();
        if (k.BambooOven.CookState == CookState::Finished) {
            k.BambooKitClickFunc(true); // into the steamer
            k.BambooKitClickFunc(true); // the next batch
        }
        if (k.DrinksMachine.CookState == CookState::Idle)
            k.DrinksKitClickFunc(true);
        if (k.IceMachine.CookState == CookState::Idle)
            k.DrinksKitIceClickFunc(true);
        if (k.DessertKit.CookState == CookState::Idle)
            k.DessertKitClickFunc(true);
        if (k.MangoBoard.CookState == CookState::Idle) {
            k.MangoBoard.Count = 0; // each piece would need a cup on the plate: the board is emptied
            k.DrinksKitClickMango(true);
        }
    }

    HeadlessHarness& harness_;
    SceneGame* day_ = nullptr;
    GameScene_0_Rice* kitchen_ = nullptr;
};

// ---- What is on screen -------------------------------------------------------------------------

struct OnScreen {
    int nodes = 0, visibleNodes = 0, particleSystems = 0, particles = 0;
};

void countTree(const Node* node, bool shown, OnScreen& out) {
    ++out.nodes;
    shown = shown && node->isVisible();
    out.visibleNodes += shown;
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(node)) {
        ++out.particleSystems;
        out.particles += shown ? int(particles->getParticleCount()) : 0;
    }
    for (const Node* child : node->getChildren())
        countTree(child, shown, out);
}

struct Tally {
    long frames = 0;
    long customers = 0, cooking = 0, pots = 0, potsCooking = 0, comboFull = 0, nodes = 0, particleSystems = 0,
         particles = 0, triangles = 0, commands = 0;
    int minCustomers = 1 << 30, minCooking = 1 << 30, minPots = 1 << 30;

    void add(const BusiestDay& day, const DrawList& list) {
        OnScreen screen;
        countTree(Director::getInstance()->getRunningScene(), true, screen);
        ++frames;
        customers += day.customers();
        cooking += day.stationsCooking();
        pots += day.potsOnStove();
        potsCooking += day.potsOnStove(true);
        comboFull += day.comboFull();
        nodes += screen.nodes;
        particleSystems += screen.particleSystems;
        particles += screen.particles;
        triangles += long(list.indices().size() / 3);
        commands += long(list.commands().size());
        minCustomers = std::min(minCustomers, day.customers());
        minCooking = std::min(minCooking, day.stationsCooking());
        minPots = std::min(minPots, day.potsOnStove());
    }
    void print() const {
        const double n = double(frames);
        std::printf(
            "  on screen (mean per frame, min): nodes %.0f, customers ordering %.2f (min %d), "
            "stations cooking %.2f of %d (min %d), pots on the stove %.2f (min %d, %.2f of them cooking), "
            "combo full %.0f%% of frames, particle systems %.0f with %.0f particles alive, triangles %.0f, "
            "draw commands %.0f\n",
            nodes / n, customers / n, minCustomers, cooking / n, BusiestDay::kWatchedStations, minCooking,
            pots / n, minPots, potsCooking / n, 100.0 * comboFull / n, particleSystems / n, particles / n,
            triangles / n, commands / n);
    }
};

// ---- Timing ------------------------------------------------------------------------------------

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// One timed part of the frame: its times and its allocations.
struct Part {
    std::vector<double> microseconds;
    long allocations = 0;

    template <typename F> void time(F&& run) {
        const long before = heapAllocations.load(std::memory_order_relaxed);
        const auto start = Clock::now();
        run();
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        allocations += heapAllocations.load(std::memory_order_relaxed) - before;
    }
    void print(const char* name) const {
        std::printf("  %-28s median %8.1f us   p99 %8.1f us   allocations/frame %6.1f\n", name,
                    percentile(microseconds, 0.5), percentile(microseconds, 0.99),
                    double(allocations) / double(std::max<size_t>(1, microseconds.size())));
    }
};

// The sum of parts, frame by frame.
Part total(std::initializer_list<const Part*> parts) {
    Part sum;
    sum.microseconds.assign(parts.begin()[0]->microseconds.size(), 0);
    for (const Part* part : parts) {
        for (size_t i = 0; i < sum.microseconds.size(); ++i)
            sum.microseconds[i] += part->microseconds[i];
        sum.allocations += part->allocations;
    }
    return sum;
}

// ---- The raw draw --------------------------------------------------------------------------------

// The frame's triangles as SDL sees them, drawn by plain SDL_RenderGeometry calls. Textures are
// uploaded by this class (outside the timing), once per picture and version.
class RawDraw : public TextureObserver {
public:
    explicit RawDraw(SdlRenderer& renderer) : renderer_(renderer) { Texture::addObserver(this); }
    ~RawDraw() override {
        Texture::removeObserver(this);
        for (auto& [texture, upload] : uploads_)
            SDL_DestroyTexture(upload.texture);
    }
    void textureDestroyed(const Texture* texture) override {
        auto it = uploads_.find(texture);
        if (it == uploads_.end())
            return;
        SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
    }

    // Untimed: the list's vertices in pixels, its commands with their SDL textures and modes.
    void capture(const DrawList& list) {
        vertices_.clear();
        for (const DrawVertex& v : list.vertices())
            vertices_.push_back(SDL_Vertex{{v.position.x, kHeight - v.position.y},
                                           {v.color.r, v.color.g, v.color.b, v.color.a},
                                           {v.texCoord.x, v.texCoord.y}});
        indices_ = list.indices();
        commands_.clear();
        for (const DrawCommand& command : list.commands()) {
            if (command.indexCount == 0)
                continue;
            SDL_Texture* texture = command.texture ? upload(command.texture) : nullptr;
            if (command.texture && !texture)
                continue;
            SDL_Rect clip{};
            if (command.clipped)
                clip = SDL_Rect{int(std::lround(command.clipRect.minX())),
                                int(std::lround(kHeight - command.clipRect.maxY())),
                                int(std::lround(command.clipRect.size.width)),
                                int(std::lround(command.clipRect.size.height))};
            commands_.push_back({texture, standardBlendMode(command.blend), command.clipped, clip,
                                 int(command.firstIndex), int(command.indexCount)});
        }
    }
    // Timed: clear, then one call per command, as a program using SDL by hand would.
    void draw(Color4B clear) {
        SDL_Renderer* sdl = renderer_.sdlRenderer();
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(sdl);
        bool clipping = false;
        for (const Command& c : commands_) {
            if (c.clipped) {
                SDL_RenderSetClipRect(sdl, &c.clip);
                clipping = true;
            } else if (clipping) {
                SDL_RenderSetClipRect(sdl, nullptr);
                clipping = false;
            }
            if (c.texture)
                SDL_SetTextureBlendMode(c.texture, c.mode);
            else
                SDL_SetRenderDrawBlendMode(sdl, c.mode);
            SDL_RenderGeometry(sdl, c.texture, vertices_.data(), int(vertices_.size()),
                               indices_.data() + c.first, c.count);
        }
        SDL_RenderFlush(sdl);
    }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    struct Command {
        SDL_Texture* texture;
        SDL_BlendMode mode;
        bool clipped;
        SDL_Rect clip;
        int first, count;
    };

    SDL_Texture* upload(const Texture* texture) {
        auto it = uploads_.find(texture);
        if (it != uploads_.end() && it->second.version == texture->version())
            return it->second.texture;
        if (it != uploads_.end()) {
            SDL_DestroyTexture(it->second.texture);
            uploads_.erase(it);
        }
        const PixelBytes& pixels = texture->pixels();
        if (pixels.empty())
            return nullptr;
        SDL_Texture* sdl = SDL_CreateTexture(renderer_.sdlRenderer(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, texture->width(), texture->height());
        if (!sdl)
            return nullptr;
        SDL_UpdateTexture(sdl, nullptr, pixels.data(), texture->width() * 4);
        SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
        uploads_[texture] = Upload{sdl, texture->version()};
        return sdl;
    }

    SdlRenderer& renderer_;
    std::map<const Texture*, Upload> uploads_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Command> commands_;
};

// ---- The two runs ----------------------------------------------------------------------------------

void runHeadless(HeadlessHarness& harness, BusiestDay& day, int frames, int& frame) {
    Director* director = Director::getInstance();
    Part logic, visit;
    Tally tally;
    for (int i = 0; i < frames; ++i, ++frame) {
        day.keepBusy(frame);
        logic.time([&] { harness.step(); });
        visit.time([&] { director->drawFrame(); });
        tally.add(day, director->getDrawList());
    }
    std::printf("headless, no renderer (%d frames):\n", frames);
    logic.print("logic (input, timers, actions)");
    visit.print("visit into the draw list");
    total({&logic, &visit}).print("frame (logic + visit)");
    tally.print();
}

// How far two pictures of the same frame lie apart: pixels that differ, by how much.
void printDifference(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height)
        return;
    size_t differing = 0, over32 = 0;
    int most = 0;
    double sum = 0;
    const size_t count = size_t(a.width) * size_t(a.height);
    for (size_t i = 0; i < count; ++i) {
        int largest = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int d = std::abs(int(a.pixels[i * 4 + c]) - int(b.pixels[i * 4 + c]));
            largest = std::max(largest, d);
            sum += d;
        }
        differing += largest > 0;
        over32 += largest > 32;
        most = std::max(most, largest);
    }
    std::printf("  nearest vs linear, last frame: %zu of %zu pixels differ (%.2f %%), %zu by more than 32 "
                "(%.2f %%), at most %d, mean %.3f a channel\n",
                differing, count, 100.0 * double(differing) / double(count), over32,
                100.0 * double(over32) / double(count), most, sum / double(count * 3));
}

void runSoftware(HeadlessHarness& harness, BusiestDay& day, int frames, int& frame, const char* screenshot) {
    Director* director = Director::getInstance();
    auto renderer = SdlRenderer::createSoftware(kWidth, kHeight);
    if (!renderer) {
        std::fprintf(stderr, "busiest day: no software renderer\n");
        return;
    }
    renderer->setViewport(Size(kWidth, kHeight), Vec2(), 1, 1);
    RawDraw raw(*renderer);
    const Color4B clear(0, 0, 0, 255);
    Part logic, visit, render, renderLinear, rawDraw;
    Tally tally;
    for (int i = -kWarmUpFrames / 4; i < frames; ++i, ++frame) { // a few frames upload the pictures
        day.keepBusy(frame);
        const bool timed = i >= 0;
        Part ignored;
        (timed ? logic : ignored).time([&] { harness.step(); });
        (timed ? visit : ignored).time([&] { director->drawFrame(); });
        for (const bool smooth : {i % 2 == 0, i % 2 != 0}) {
            renderer->setSmoothScaling(smooth);
            (timed ? (smooth ? renderLinear : render) : ignored).time([&] {
                renderer->render(director->getDrawList(), clear);
                SDL_RenderFlush(renderer->sdlRenderer());
            });
        }
        renderer->setSmoothScaling(false);
        raw.capture(director->getDrawList());
        (timed ? rawDraw : ignored).time([&] { raw.draw(clear); });
        if (timed)
            tally.add(day, director->getDrawList());
    }
    // The engine's picture of the last frame, for the eye, both ways.
    renderer->render(director->getDrawList(), clear);
    const std::optional<Image> nearest = renderer->readPixels();
    renderer->setSmoothScaling(true);
    renderer->render(director->getDrawList(), clear);
    const std::optional<Image> linear = renderer->readPixels();
    renderer->setSmoothScaling(false);
    std::string linearShot(screenshot);
    linearShot.insert(linearShot.size() > 4 ? linearShot.size() - 4 : linearShot.size(), "_linear");
    if (nearest && nearest->savePng(screenshot) && linear && linear->savePng(linearShot))
        std::printf("  the last frame: %s (nearest), %s (linear)\n", screenshot, linearShot.c_str());
    std::printf("software renderer %dx%d (%d frames):\n", kWidth, kHeight, frames);
    logic.print("logic (input, timers, actions)");
    visit.print("visit into the draw list");
    render.print("engine draw (SdlRenderer)");
    renderLinear.print("engine draw, linear scaling");
    rawDraw.print("raw SDL_RenderGeometry");
    total({&logic, &visit, &render}).print("frame (logic + visit + draw)");
    const double engineDraw = percentile(render.microseconds, 0.5);
    const double rawMedian = percentile(rawDraw.microseconds, 0.5);
    const double visitMedian = percentile(visit.microseconds, 0.5);
    std::printf("  engine draw / raw: %.3f (median)   visit + engine draw / raw: %.3f\n",
                engineDraw / rawMedian, (visitMedian + engineDraw) / rawMedian);
    std::printf("  linear / nearest scaling: %.3f (median)\n",
                percentile(renderLinear.microseconds, 0.5) / engineDraw);
    if (nearest && linear)
        printDifference(*nearest, *linear);
    tally.print();
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : kDefaultFrames;
    const char* screenshot = argc > 2 ? argv[2] : "busiest_day.png";
    FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    engine::Clock::setSource(std::make_unique<ManualClock>(1772366400));
    Device::setLanguageCode("en");
    AudioEngine::setInstance(std::make_unique<RecordingAudioEngine>());
    testing_support::SaveSandbox save;
    writeSave();
    save.restart();
    engine::resetRunGlobals();
    std::srand(40);
    auto harness = std::make_unique<HeadlessHarness>(Size(kWidth, kHeight));
    auto application = std::make_unique<GameApplication>();
    application->initContextAttributes();
    application->applicationDidFinishLaunching();
    BusiestDay day(*harness);
    if (!day.start())
        return 1;
    int frame = 0;
    for (; frame < kWarmUpFrames; ++frame) { // caches, pools, glyph atlases; every appliance going
        day.keepBusy(frame);
        harness->step();
    }
    runHeadless(*harness, day, frames, frame);
    runSoftware(*harness, day, frames, frame, screenshot);
    application.reset();
    harness.reset();
    engine::resetRunGlobals();
    return 0;
}
