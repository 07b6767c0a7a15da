// The game's whole loop as a player's window runs it, for the frames of every scene change and
// the memory: a new install goes logo -> opening story -> preloading -> home, then for each day
// home or panel -> (story) -> day -> results -> upgrade panel, the good scripted player playing
// the day, and after the last day's panel back home. Every frame is drawn and paced at 60 per
// second, picture loads complete as they finish, and sounds go through SDL_mixer (SDL's dummy
// audio driver when SDL_AUDIODRIVER names none), so effects are decoded as in the game.
//
// For every change between two screens it prints the longest frame's main-thread CPU time (the
// step and the drawing, from the last frame of the old screen to kFramesAfter frames after the
// new one shows), its wall time, and the frames of the stretch over 16.7 and 33 ms; then the
// frame times at the median and at most over the whole run and the resident memory. Beside each
// change's longest frame: the main thread's page faults (minor: fresh memory touched) and the
// time its picture uploads took (getting the pixels, making SDL's textures), then the same
// summed over the change.
//
//   bench_window_loop                  # offscreen: the software renderer on its own surface
//   bench_window_loop --window         # in a window, presented as the game presents it
//   bench_window_loop --days N         # N days (3 by default)
//   bench_window_loop --frames         # and every frame of each change
//   bench_window_loop --memory         # and the resident memory by mapping at the end
//   bench_window_loop --slow           # and every frame over 16.7 ms with its start on
//                                      # CLOCK_MONOTONIC (for a profile of just that frame:
//                                      # perf record -k CLOCK_MONOTONIC, perf report --time)
//   bench_window_loop --kept-mib N     # the large block pool keeps N MiB of freed blocks
//
// In a window, SDL's environment variables choose another way to present, for comparison:
// SDL_RENDER_DRIVER=software|opengl, SDL_FRAMEBUFFER_ACCELERATION=0|1.
#include "SceneChanges.h"
#include "app/GameApplication.h"
#include "app/GameCgScene.h"
#include "app/SceneLoading.h"
#include "app/SceneLoadingData.h"
#include "app/SceneLoadingTexture.h"
#include "engine/backend/sdl/SdlMemory.h"
#include "engine/backend/sdl/SdlMixerAudioEngine.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/GlobalReset.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LargeBlockPool.h"
#include "engine/platform/LargeBuffers.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/ui/Button.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "player/ScriptedPlayer.h"
#include "player/TopLayer.h"
#include "progression/GoodsUpLayer.h"
#include "progression/ScenePlot.h"
#include "support/Harness.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr engine::Size kFrameSize{1280, 720};
constexpr double kSmoothMs = 16.7;
constexpr double kBudgetMs = 33;
constexpr int kFramesAfter = 30;
constexpr int kReadFrames = 60; // a person reads a screen a second before pressing on
constexpr int kHomeFramesAtEnd = 90;
constexpr int kMostFrames = 60 * 60 * 20;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);

struct Frame {
    std::string screen; // after the frame: its top layer, or "fade"
    double cpuMs = 0;   // main-thread CPU time of the step and the drawing
    double wallMs = 0;
    long faults = 0; // the main thread's minor page faults
    engine::SdlRenderer::UploadTotals uploads;
    double startSeconds = 0; // CLOCK_MONOTONIC at the frame's start
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long threadMinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

engine::SdlRenderer::UploadTotals operator-(const engine::SdlRenderer::UploadTotals& a,
                                            const engine::SdlRenderer::UploadTotals& b) {
    return {a.count - b.count, a.bytes - b.bytes, a.pixelsMs - b.pixelsMs, a.sdlMs - b.sdlMs};
}

void operator+=(engine::SdlRenderer::UploadTotals& a, const engine::SdlRenderer::UploadTotals& b) {
    a.count += b.count;
    a.bytes += b.bytes;
    a.pixelsMs += b.pixelsMs;
    a.sdlMs += b.sdlMs;
}

// Resident memory now and at most, in MiB, from the kernel's own account.
std::pair<double, double> residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    double now = 0, peak = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            now = std::atof(line.c_str() + 6) / 1024.0;
        else if (line.rfind("VmHWM:", 0) == 0)
            peak = std::atof(line.c_str() + 6) / 1024.0;
    }
    return {now, peak};
}

// The resident memory by what it maps (a library, the heap, anonymous mappings), largest first.
void printMappings() {
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, double> byName;
    std::string line, name;
    while (std::getline(smaps, line)) {
        if (line.empty())
            continue;
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            const size_t path = line.find('/');
            const size_t bracket = line.find('[');
            name = path != std::string::npos      ? line.substr(path)
                   : bracket != std::string::npos ? line.substr(bracket)
                                                  : "anonymous";
        } else if (line.rfind("Rss:", 0) == 0) {
            byName[name] += std::atof(line.c_str() + 4) / 1024.0;
        }
    }
    std::vector<std::pair<double, std::string>> sorted;
    for (const auto& [mapping, mib] : byName)
        sorted.emplace_back(mib, mapping);
    std::sort(sorted.rbegin(), sorted.rend());
    for (size_t i = 0; i < sorted.size() && i < 12; ++i)
        std::printf("  %7.1f MiB %s\n", sorted[i].first, sorted[i].second.c_str());
}

std::string screenShown() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getRunningScene())
        return "none";
    if (director->isTransitioning())
        return "fade";
    if (SceneGameOver* results = topLayer<SceneGameOver>())
        return results->upPanel() && results->upPanel()->panel() && results->upPanel()->panel()->isVisible()
                   ? "panel"
                   : "results";
    if (topLayer<SceneGame>())
        return "day";
    if (topLayer<ScenePlot>())
        return "story";
    if (topLayer<SceneLoadingData>())
        return "home";
    if (topLayer<SceneLoadingTexture>())
        return "preloading";
    if (topLayer<GameCgScene>())
        return "cutscene";
    if (topLayer<SceneLoading>())
        return "logo";
    return "other";
}

// Presses a button once it takes taps and has been shown a moment.
class Presser {
public:
    void press(HeadlessHarness& harness, engine::ui::Button* button) {
        if (!button || !button->isVisible() || !button->isEnabled()) {
            shown_ = 0;
            return;
        }
        if (++shown_ < kReadFrames)
            return;
        harness.tapNode(button);
        shown_ = 0;
    }

private:
    int shown_ = 0;
};

struct Run {
    std::vector<Frame> frames;
    std::string path;
    std::pair<double, double> memory;
};

Run playTheLoop(bool window, int days, bool mappings) {
    engine::resetRunGlobals();
    HeadlessHarness harness(kFrameSize);
    engine::Director* director = engine::Director::getInstance();
    SDL_Window* sdlWindow = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer;
    Run run;
    if (window) {
        sdlWindow = SDL_CreateWindow("Selvarine bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     int(kFrameSize.width), int(kFrameSize.height), 0);
        renderer = sdlWindow ? engine::SdlRenderer::createForWindow(sdlWindow, false) : nullptr;
    } else {
        renderer = engine::SdlRenderer::createSoftware(int(kFrameSize.width), int(kFrameSize.height));
    }
    if (!renderer) {
        std::printf("no renderer: %s\n", SDL_GetError());
        return run;
    }
    run.path = renderer->describePresenting();
    director->setRenderer(renderer.get());
    director->setDrawEveryFrame(false); // drawn right after each step, timed with it
    engine::TextureCache::getInstance().setCompletionMode(engine::TextureCache::CompletionMode::Asynchronous);
    engine::TextureCache::getInstance().setDecodeOnDemand(false); // a window draws every picture
    engine::TextureCache::getInstance().setKeptPictureBudget(engine::TextureCache::kWindowKeptPictureBudget);
    engine::SdlMixerAudioEngine::install();
    auto application = std::make_unique<GameApplication>();
    application->initContextAttributes();
    application->applicationDidFinishLaunching();

    auto player = std::make_unique<ScriptedPlayer>(ScriptedPlayer::Policy::Good, 1);
    Presser presser;
    int day = 0, homeFrames = 0;
    Clock::time_point next = Clock::now();
    while (int(run.frames.size()) < kMostFrames && homeFrames < kHomeFramesAtEnd) {
        SDL_PumpEvents();
        if (day < days)
            player->beforeFrame(); // after the last day, home is only looked at
        if (SceneGameOver* results = topLayer<SceneGameOver>(); results && player->reachedResults()) {
            if (screenShown() == "panel") {
                GoodsUpLayer* panel = results->upPanel();
                presser.press(harness, day + 1 >= days ? panel->homeButton() : panel->playButton());
            } else {
                presser.press(harness, results->nextButton());
            }
        } else if (player->reachedResults() && !topLayer<SceneGameOver>()) {
            // The results are gone: a new day (or home) begins, with a new look at the screen.
            ++day;
            player = std::make_unique<ScriptedPlayer>(ScriptedPlayer::Policy::Good, 1 + day);
        }
        std::this_thread::sleep_until(next);
        next += kFramePeriod;
        const Clock::time_point start = Clock::now();
        const double cpuStart = threadCpuMs();
        const double startSeconds = monotonicSeconds();
        const long faultsStart = threadMinorFaults();
        const engine::SdlRenderer::UploadTotals uploadsStart = renderer->uploadTotals();
        harness.step();
        director->drawFrame();
        run.frames.push_back({screenShown(), threadCpuMs() - cpuStart,
                              std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                              threadMinorFaults() - faultsStart, renderer->uploadTotals() - uploadsStart,
                              startSeconds});
        homeFrames += day >= days && run.frames.back().screen == "home";
        if (run.frames.size() > 1 && run.frames.back().screen != run.frames[run.frames.size() - 2].screen)
            std::fprintf(stderr, "frame %zu: %s\n", run.frames.size() - 1, run.frames.back().screen.c_str());
    }
    run.memory = residentMiB();
    if (mappings)
        printMappings();
    application.reset();
    director->setRenderer(nullptr);
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    textures.shutdown();
    textures.removeAllTextures();
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::AudioEngine::instance().end();
    renderer.reset();
    if (sdlWindow)
        SDL_DestroyWindow(sdlWindow);
    return run;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(fraction * double(values.size() - 1))];
}

// Every frame over the smooth budget, with what a profile of it needs.
void printSlowFrames(const Run& run) {
    for (size_t k = 0; k < run.frames.size(); ++k) {
        const Frame& f = run.frames[k];
        if (f.cpuMs > kSmoothMs)
            std::printf(
                "  slow frame %5zu %-10s %6.1f ms CPU, %5ld faults, %3llu uploads %5.1f ms, from %.6f to "
                "%.6f\n",
                k, f.screen.c_str(), f.cpuMs, f.faults, static_cast<unsigned long long>(f.uploads.count),
                f.uploads.pixelsMs + f.uploads.sdlMs, f.startSeconds, f.startSeconds + f.wallMs / 1e3);
    }
}

// One line per change between two screens, and one for its uploads.
void printSceneChanges(const Run& run, bool everyFrame) {
    const std::vector<Frame>& frames = run.frames;
    std::printf("presenting: %s; %zu frames\n", run.path.c_str(), frames.size());
    for (const SceneChange& change : findSceneChanges(frames, kFramesAfter)) {
        size_t longest = change.first;
        double longestWall = 0;
        int overSmooth = 0, overBudget = 0;
        long faults = 0;
        engine::SdlRenderer::UploadTotals uploads;
        for (size_t k = change.first; k < change.end; ++k) {
            longest = frames[k].cpuMs > frames[longest].cpuMs ? k : longest;
            longestWall = std::max(longestWall, frames[k].wallMs);
            overSmooth += frames[k].cpuMs > kSmoothMs;
            overBudget += frames[k].cpuMs > kBudgetMs;
            faults += frames[k].faults;
            uploads += frames[k].uploads;
        }
        const Frame& top = frames[longest];
        std::printf("  %-10s -> %-10s longest frame %6.1f ms CPU (%6.1f ms wall), %2d over %.1f ms, "
                    "%2d over %.0f ms (frames %zu..%zu)\n",
                    change.from.c_str(), change.to.c_str(), top.cpuMs, longestWall, overSmooth, kSmoothMs,
                    overBudget, kBudgetMs, change.first, change.end - 1);
        std::printf("  %-24s longest: %5ld faults, %3llu uploads %5.1f ms (pixels %5.1f, SDL %5.1f); "
                    "change: %6ld faults, %3llu uploads %6.1f MiB %5.1f ms (pixels %5.1f, SDL %5.1f)\n",
                    "", top.faults, static_cast<unsigned long long>(top.uploads.count),
                    top.uploads.pixelsMs + top.uploads.sdlMs, top.uploads.pixelsMs, top.uploads.sdlMs, faults,
                    static_cast<unsigned long long>(uploads.count), double(uploads.bytes) / (1 << 20),
                    uploads.pixelsMs + uploads.sdlMs, uploads.pixelsMs, uploads.sdlMs);
        for (size_t k = change.first; everyFrame && k < change.end; ++k)
            std::printf(
                "    frame %5zu %-10s %6.1f ms CPU, %6.1f ms wall, %5ld faults, %3llu uploads %5.1f ms\n", k,
                frames[k].screen.c_str(), frames[k].cpuMs, frames[k].wallMs, frames[k].faults,
                static_cast<unsigned long long>(frames[k].uploads.count),
                frames[k].uploads.pixelsMs + frames[k].uploads.sdlMs);
    }
    std::vector<double> cpu;
    for (const Frame& f : frames)
        cpu.push_back(f.cpuMs);
    std::printf("frames: median %.2f ms CPU, 99th percentile %.2f ms, longest %.2f ms\n",
                percentile(cpu, 0.5), percentile(cpu, 0.99), percentile(cpu, 1.0));
    long faults = 0;
    engine::SdlRenderer::UploadTotals uploads;
    for (const Frame& f : frames) {
        faults += f.faults;
        uploads += f.uploads;
    }
    std::printf("main thread: %ld minor faults; %llu uploads, %.1f MiB, %.1f ms (pixels %.1f, SDL %.1f)\n",
                faults, static_cast<unsigned long long>(uploads.count), double(uploads.bytes) / (1 << 20),
                uploads.pixelsMs + uploads.sdlMs, uploads.pixelsMs, uploads.sdlMs);
    std::printf("resident memory: %.1f MiB at the end, %.1f MiB at most\n", run.memory.first,
                run.memory.second);
}

} // namespace

int main(int argc, char** argv) {
    engine::keepLargeBuffersInTheirOwnMappings(); // as the game's executable
    engine::useLargeBlockPoolForSdl();
    bool window = false, everyFrame = false, mappings = false, slow = false;
    int days = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0)
            window = true;
        else if (std::strcmp(argv[i], "--frames") == 0)
            everyFrame = true;
        else if (std::strcmp(argv[i], "--slow") == 0)
            slow = true;
        else if (std::strcmp(argv[i], "--memory") == 0)
            mappings = true;
        else if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc)
            days = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--kept-mib") == 0 && i + 1 < argc)
            engine::LargeBlockPool::shared().setKeptBudget(size_t(std::max(0, std::atoi(argv[++i]))) << 20);
    }
    if (!SDL_getenv("SDL_AUDIODRIVER"))
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (window && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::printf("no window: %s\n", SDL_GetError());
        return 1;
    }
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    engine::Device::setLanguageCode("en");
    testing_support::TempDir save;
    engine::UserDefault::getInstance().open(save.path().string());
    const Run run = playTheLoop(window, days, mappings);
    printSceneChanges(run, everyFrame);
    if (slow)
        printSlowFrames(run);
    const engine::LargeBlockPool::Counts blocks = engine::LargeBlockPool::shared().counts();
    std::printf("large blocks: %zu handed out again, %zu mapped fresh\n", blocks.reused, blocks.mapped);
    engine::UserDefault::getInstance().reset();
    SDL_Quit();
    return 0;
}
