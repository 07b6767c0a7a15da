// The desktop executable: the playable game in a window, and the headless test driver.
#include "CommandLine.h"
#include "DesktopWindow.h"
#include "HeadlessRun.h"

#include "app/GameApplication.h"
#include "engine/backend/sdl/SdlMixerAudioEngine.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

// The window's first size when the command line names none.
constexpr engine::Size kWindowSize{1280, 720};

std::unique_ptr<GameApplication> application;

// The view already exists (the driver's or the window's); launch reuses it.
void launchGame(const DriverOptions&) {
    application = std::make_unique<GameApplication>();
    application->initContextAttributes();
    application->applicationDidFinishLaunching();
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
    int status = runHeadless(options, hooks, std::cerr);
    application.reset();
    return status;
}

int runWindowedGame(const DriverOptions& options) {
    engine::FileUtils::getInstance().addSearchPath(options.resourcesDir, true);
    // Headless runs keep the silent recording engine.
    engine::SdlMixerAudioEngine::install();
    WindowRunOptions window;
    window.frameSize =
        options.frameSize == DriverOptions::kDefaultFrameSize ? kWindowSize : options.frameSize;
    window.frames = options.frames;
    window.screenshotFile = options.screenshotFile;
    int status = runWindowed(window, [&options] {
        launchGame(options);
        return true;
    });
    application.reset();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CommandLineResult parsed = parseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "selvarine: %s\n%s", parsed.error.c_str(), commandLineHelp().c_str());
        return 2;
    }
    DriverOptions& options = parsed.options;
    if (options.help) {
        std::fputs(commandLineHelp().c_str(), stdout);
        return 0;
    }
    if (options.resourcesDir.empty())
        options.resourcesDir = SELVARINE_DEFAULT_RESOURCES;
    engine::UserDefault::getInstance().open(options.saveDir.empty() ? engine::UserDefault::defaultFolder()
                                                                    : options.saveDir);
    return options.headless ? runHeadlessGame(options) : runWindowedGame(options);
}
