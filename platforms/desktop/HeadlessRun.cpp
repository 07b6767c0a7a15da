#include "HeadlessRun.h"

#include "InputScript.h"
#include "StopSignals.h"

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/BackKey.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneGraphDump.h"

#include <fstream>

using namespace engine;

namespace {

// The back key, or the app leaving or coming back as a phone would make it: the game's own
// handlers, and the clock jumps by the time spent away.
void deliverAppEvent(const ScriptedAppEvent& event, FrameClock& clock) {
    Application* app = Application::getInstance();
    switch (event.kind) {
    case ScriptedAppEvent::Kind::Back:
        dispatchBackKey();
        break;
    case ScriptedAppEvent::Kind::Background:
        if (app)
            app->applicationDidEnterBackground();
        break;
    case ScriptedAppEvent::Kind::Foreground:
        clock.jump(event.awaySeconds);
        if (app)
            app->applicationWillEnterForeground();
        break;
    }
}

// A failed open needs no check of its own: it leaves the stream in a failed state, which the
// result reports too. The flush brings out write errors, such as a full disk, that buffering would
// hide until the destructor.
bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

} // namespace

int runHeadless(const DriverOptions& options, const HeadlessHooks& hooks, std::ostream& errors) {
    InputScript script;
    if (!options.inputFile.empty()) {
        auto bytes = FileUtils::readWholeFile(options.inputFile);
        if (!bytes) {
            errors << "selvarine: cannot read the input script " << options.inputFile << "\n";
            return 2;
        }
        script =
            parseInputScript(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        if (!script.ok()) {
            errors << "selvarine: " << options.inputFile << ": " << script.error << "\n";
            return 2;
        }
    }
    if (!options.screenshotFile.empty() && !hooks.screenshot) {
        errors << "selvarine: --screenshot needs the drawing backend, which this build lacks\n";
        return 2;
    }
    if (!options.resourcesDir.empty())
        FileUtils::getInstance().addSearchPath(options.resourcesDir, true);

    // The game's clock follows the frames from a fixed start, installed before launch: start-up
    // seeds the random generator from it, and the saved times and the video spacing read it.
    auto* clock = static_cast<FrameClock*>(
        Clock::setSource(std::make_unique<FrameClock>(options.startTime, HeadlessDriver::kFramesPerSecond)));
    struct RestoreClock {
        ~RestoreClock() { Clock::setSource(nullptr); }
    } restoreClock;

    Director* director = Director::getInstance();
    HeadlessDriver driver(options.frameSize);
    director->setRenderer(hooks.renderer);
    if (hooks.launch && !hooks.launch(options)) {
        errors << "selvarine: the game cannot start with the resources it has (see the errors above)\n";
        director->reset();
        return 2;
    }
    seedRandomAfterStartUp(options.seed);

    // Only a screenshot needs a picture: the frame it writes is drawn, once the run has stopped
    // (after its frames, or early). A run without a frame count draws every frame, so that the
    // screenshot of a game that ends by itself still shows its last frame.
    const bool capture = !options.screenshotFile.empty();
    director->setDrawEveryFrame(capture && !options.frames);
    if (!options.frames && !hooks.beforeFrame)
        errors << "selvarine: no --frames given: running until the game ends or is stopped (Ctrl+C, "
                  "SIGTERM); the outputs are written then\n";
    StopSignals stop;
    size_t next = 0, nextAppEvent = 0;
    for (int frame = 1; (!options.frames || frame <= *options.frames) && !StopSignals::requested(); ++frame) {
        if (hooks.beforeFrame && !hooks.beforeFrame())
            break;
        for (; nextAppEvent < script.appEvents.size() && script.appEvents[nextAppEvent].frame == frame;
             ++nextAppEvent)
            deliverAppEvent(script.appEvents[nextAppEvent], *clock);
        for (; next < script.events.size() && script.events[next].frame == frame; ++next) {
            director->queueTouchEvent(script.events[next].phase, script.events[next].points);
        }
        const bool running = driver.stepFrame();
        clock->stepFrame();
        if (!running)
            break;
    }
    if (capture && options.frames && !director->isEnded())
        director->drawFrame();

    int status = 0;
    if (!options.dumpTreeFile.empty() &&
        !writeFile(options.dumpTreeFile, dumpSceneGraphJson(director->getRunningScene()))) {
        errors << "selvarine: cannot write " << options.dumpTreeFile << "\n";
        status = 1;
    }
    if (!options.screenshotFile.empty()) {
        std::string error = hooks.screenshot(options.screenshotFile);
        if (!error.empty()) {
            errors << "selvarine: " << error << "\n";
            status = 1;
        }
    }
    director->reset();
    return status;
}
