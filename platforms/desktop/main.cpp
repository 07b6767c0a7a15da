// The desktop executable: the playable game in a window, and the headless test driver.
#include "AutoplaySummary.h"
#include "CommandLine.h"
#include "DesktopHost.h"
#include "DesktopWindow.h"
#include "HeadlessRun.h"

#include "app/GameApplication.h"
#include "engine/backend/sdl/SdlMemory.h"
#include "engine/backend/sdl/SdlMixerAudioEngine.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LargeBuffers.h"
#include "engine/platform/UserDefault.h"

#include "player/ScriptedPlayer.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>

namespace {

// The window's first size when the command line names none.
constexpr engine::Size kWindowSize{1280, 720};

std::unique_ptr<GameApplication> application;

// The view already exists (the driver's or the window's); launch reuses it.
bool launchGame(const DriverOptions& options) {
    DesktopHost::install(options.hostAnswer, options.hostDelayMs);
    application = std::make_unique<GameApplication>();
    application->initContextAttributes();
    return application->applicationDidFinishLaunching();
}

void reportAutoplay(const ScriptedPlayer& player, uint64_t frames, std::chrono::steady_clock::duration wall) {
    const std::string line = autoplaySummary(
        {player.reachedResults(), frames, player.taps(), std::chrono::duration<double>(wall).count()});
    std::fprintf(stderr, "selvarine: %s\n", line.c_str());
}

// The command line has already refused any other name.
ScriptedPlayer::Policy autoplayPolicy(const std::string& name) {
    if (name == "good")
        return ScriptedPlayer::Policy::Good;
    return name == "average" ? ScriptedPlayer::Policy::Average : ScriptedPlayer::Policy::Careless;
}

int runHeadlessGame(const DriverOptions& options) {
    auto renderer =
        engine::SdlRenderer::createSoftware(int(options.frameSize.width), int(options.frameSize.height));
    HeadlessHooks hooks;
    hooks.launch = launchGame;
    hooks.renderer = renderer.get();
    hooks.screenshot = [&renderer](const std::string& path) -> std::string {
        auto frame = renderer ? renderer->readPixels() : std::nullopt;
        return frame && frame->savePng(path) ? std::string() : "cannot write the screenshot " + path;
    };
    std::unique_ptr<ScriptedPlayer> player;
    uint64_t frames = 0;
    if (!options.autoplay.empty()) {
        player = std::make_unique<ScriptedPlayer>(autoplayPolicy(options.autoplay), options.seed.value_or(1));
        hooks.beforeFrame = [&player, &frames] {
            player->beforeFrame();
            ++frames;
            return !player->reachedResults();
        };
    }
    const auto start = std::chrono::steady_clock::now();
    int status = runHeadless(options, hooks, std::cerr);
    if (player)
        reportAutoplay(*player, frames, std::chrono::steady_clock::now() - start);
    application.reset();
    GameHost::setInstance(nullptr);
    return status;
}

int runWindowedGame(const DriverOptions& options) {
    engine::FileUtils::getInstance().addSearchPath(options.resourcesDir, true);
    WindowRunOptions window;
    window.frameSize = options.frameSizeGiven ? options.frameSize : DriverOptions::kDefaultWindowSize;
    window.frames = options.frames;
    window.screenshotFile = options.screenshotFile;
    window.dumpTreeFile = options.dumpTreeFile;
    window.recordFile = options.recordFile;
    window.startTime = options.startTime;
    window.frameStats = options.frameStats;
    window.seed = options.seed;
    // --autoplay in a window: the scripted player plays as in a headless run, to be watched; at
    // the results it stops and the window stays until it is closed (or --frames is spent).
    std::unique_ptr<ScriptedPlayer> player;
    uint64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    auto end = start; // when the player reached the results, or the run ended
    if (!options.autoplay.empty()) {
        player = std::make_unique<ScriptedPlayer>(autoplayPolicy(options.autoplay), options.seed.value_or(1));
        window.beforeFrame = [&player, &frames, &end] {
            if (!player->reachedResults()) {
                player->beforeFrame();
                ++frames;
                end = std::chrono::steady_clock::now();
            }
            return true;
        };
    }
    int status = runWindowed(window, [&options] {
        // The sound device opens once the window is there, so that without a display the game
        // says so at once, not after the audio library's complaints. Headless runs keep the
        // silent recording engine.
        engine::SdlMixerAudioEngine::install();
        return launchGame(options);
    });
    if (player)
        reportAutoplay(*player, frames, end - start);
    // The application ends the audio engine, which needs SDL's audio still open.
    application.reset();
    GameHost::setInstance(nullptr);
    engine::AudioEngine::instance().end();
    SDL_Quit();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    engine::keepLargeBuffersInTheirOwnMappings();
    engine::useLargeBlockPoolForSdl();
    CommandLineResult parsed = parseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "selvarine: %s\n%s", parsed.error.c_str(), commandLineHelp().c_str());
        return 2;
    }
    DriverOptions& options = parsed.options;
    if (!options.recordFile.empty() && options.headless) {
        std::fprintf(stderr,
                     "selvarine: --record records a window's run; a headless run is already scripted\n%s",
                     commandLineHelp().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(commandLineHelp().c_str(), stdout);
        return 0;
    }
    if (options.resourcesDir.empty())
        options.resourcesDir = SELVARINE_DEFAULT_RESOURCES;
    if (std::string problem = resourcesFolderProblem(options.resourcesDir); !problem.empty()) {
        std::fprintf(stderr, "selvarine: %s\n", problem.c_str());
        return 2;
    }
    const std::string saveDir =
        options.saveDir.empty() ? engine::UserDefault::defaultFolder() : options.saveDir;
    if (std::string problem = saveFolderProblem(saveDir); !problem.empty()) {
        std::fprintf(stderr, "selvarine: %s\n", problem.c_str());
        return 2;
    }
    engine::UserDefault::getInstance().open(saveDir);
    return options.headless ? runHeadlessGame(options) : runWindowedGame(options);
}
