#include "DesktopWindow.h"

#include "CommandLine.h"
#include "InputRecorder.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TextureCache.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/BackKey.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneGraphDump.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

namespace {

constexpr float kLongestFrame = 0.1f; // seconds: a stall is not replayed as a jump in time
// A recorded run steps as a headless one does, so that its replay is exact.
constexpr int kRecordedFramesPerSecond = 60;
constexpr float kRecordedFrameSeconds = 1.0f / kRecordedFramesPerSecond;
constexpr intptr_t kMouseTouchId = 0;
// Only these are ours to shut: the audio engine outlives the window and closes its own.
constexpr Uint32 kWindowSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

class DesktopLoop {
public:
    DesktopLoop(SDL_Window* window, engine::SdlRenderer* renderer) : window_(window), renderer_(renderer) {}

    // False once the window has been closed.
    bool pumpEvents();
    // False when the frame loop is stopped (the game is in the background).
    bool drawFrame(float dt);
    void updateFrameSize();
    // A recorded run: what the player does goes to `recorder`, stamped with the frame it
    // reaches the game in.
    void record(InputRecorder* recorder) { recorder_ = recorder; }
    void setFrame(int frame) { frame_ = frame; }

private:
    void onWindowEvent(const SDL_WindowEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void toggleFullScreen();
    void touch(int phase, intptr_t id, float pixelX, float pixelY);
    void setBackground(bool background);
    // The touches in progress end as cancelled (a button held when the window lost focus must
    // not stay pressed, and its release may never reach us).
    void cancelTouches();
    // Window coordinates (points) to frame pixels.
    float pixelScale() const;

    SDL_Window* window_;
    engine::SdlRenderer* renderer_;
    bool background_ = false;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, intptr_t> fingers_;
    std::map<intptr_t, engine::Vec2> lastPixel_; // of each touch in progress
    intptr_t nextFingerId_ = 1;
    InputRecorder* recorder_ = nullptr;
    int frame_ = 0;
    // Full screen made by covering the display with a borderless window, and the window's place
    // and size to go back to.
    bool covering_ = false;
    SDL_Rect windowed_{};
};

// Whether a window manager runs, which is what makes a window full screen on X11. Without one
// (a bare X server, as under Xvfb) SDL's full-screen request changes only SDL's own idea of the
// window's size, and the game would lay out and draw for a size the window does not have. Other
// systems always have one.
bool windowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data) == Success &&
                       data && count == 1;
    if (data)
        XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

float DesktopLoop::pixelScale() const {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_->sdlRenderer(), &pixelWidth, &pixelHeight);
    return windowWidth > 0 ? float(pixelWidth) / float(windowWidth) : 1.0f;
}

void DesktopLoop::updateFrameSize() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_->sdlRenderer(), &width, &height);
    engine::View* view = engine::Director::getInstance()->getView();
    if (!view || width <= 0 || height <= 0 ||
        view->getFrameSize() == engine::Size(float(width), float(height)))
        return;
    view->resizeFrameKeepingDesignArea(float(width), float(height));
}

void DesktopLoop::touch(int phase, intptr_t id, float x, float y) {
    engine::View* view = engine::Director::getInstance()->getView();
    if (!view)
        return;
    if (phase < 2)
        lastPixel_[id] = engine::Vec2(x, y);
    else
        lastPixel_.erase(id);
    const intptr_t ids[1] = {id};
    const float xs[1] = {x}, ys[1] = {y};
    if (recorder_) {
        static constexpr engine::TouchPhase kPhases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                         engine::TouchPhase::Ended,
                                                         engine::TouchPhase::Cancelled};
        recorder_->touch(frame_, kPhases[std::clamp(phase, 0, 3)], static_cast<int>(id),
                         view->convertFramePixelsToDesign(engine::Vec2(x, y)));
    }
    switch (phase) {
    case 0:
        view->handleTouchesBegin(1, ids, xs, ys);
        break;
    case 1:
        view->handleTouchesMove(1, ids, xs, ys);
        break;
    case 2:
        view->handleTouchesEnd(1, ids, xs, ys);
        break;
    default:
        view->handleTouchesCancel(1, ids, xs, ys);
        break;
    }
}

void DesktopLoop::cancelTouches() {
    const auto inProgress = lastPixel_;
    for (const auto& [id, pixel] : inProgress)
        touch(3, id, pixel.x, pixel.y);
    mouseDown_ = false;
    fingers_.clear();
}

void DesktopLoop::setBackground(bool background) {
    if (background == background_)
        return;
    background_ = background;
    if (background)
        cancelTouches();
    if (recorder_)
        background ? recorder_->background(frame_) : recorder_->foreground(frame_);
    engine::Application* app = engine::Application::getInstance();
    if (!app)
        return;
    if (background)
        app->applicationDidEnterBackground();
    else
        app->applicationWillEnterForeground();
}

void DesktopLoop::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateFrameSize();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setBackground(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED))
            setBackground(false);
        break;
    default:
        break;
    }
}

void DesktopLoop::onKey(const SDL_KeyboardEvent& event) {
    if (event.repeat)
        return;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
        if (recorder_)
            recorder_->back(frame_);
        engine::dispatchBackKey();
    } else if (event.keysym.sym == SDLK_F11) {
        toggleFullScreen();
    }
}

// Full screen is the window manager's; without one the window itself covers the display (the
// X server moves and sizes a window nobody manages as asked), and goes back the same way.
void DesktopLoop::toggleFullScreen() {
    if (covering_) {
        covering_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    if (windowManagerRuns(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0)
        return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    covering_ = true;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
}

bool DesktopLoop::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            onWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            onKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Fingers also arrive as mouse events; they are handled as fingers.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            mouseDown_ = true;
            touch(0, kMouseTouchId, event.button.x * pixelScale(), event.button.y * pixelScale());
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                break;
            touch(1, kMouseTouchId, event.motion.x * pixelScale(), event.motion.y * pixelScale());
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            touch(2, kMouseTouchId, event.button.x * pixelScale(), event.button.y * pixelScale());
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int width = 0, height = 0;
            SDL_GetRendererOutputSize(renderer_->sdlRenderer(), &width, &height);
            const float x = event.tfinger.x * float(width), y = event.tfinger.y * float(height);
            if (event.type == SDL_FINGERDOWN) {
                intptr_t id = fingers_[event.tfinger.fingerId] = nextFingerId_++;
                touch(0, id, x, y);
            } else if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                touch(event.type == SDL_FINGERUP ? 2 : 1, it->second, x, y);
                if (event.type == SDL_FINGERUP)
                    fingers_.erase(it);
            }
            break;
        }
        case SDL_RENDER_DEVICE_RESET:
            // The drawing context is gone: read the pictures again and upload them anew.
            engine::TextureCache::getInstance().reloadAllTextures();
            renderer_->contextRestored();
            break;
        case SDL_RENDER_TARGETS_RESET:
            renderer_->contextRestored();
            break;
        default:
            break;
        }
    }
    return true;
}

bool DesktopLoop::drawFrame(float dt) {
    engine::Director* director = engine::Director::getInstance();
    // A stopped frame loop (the game in the background) lets no time pass.
    if (!director->isAnimating())
        return false;
    director->mainLoop(std::clamp(dt, 0.0f, kLongestFrame));
    return true;
}

// --frame-stats: every kPeriod seconds of running game, the average time from frame to frame
// and the time the frames themselves took (update, drawing, present), on average and at most.
class FrameStats {
public:
    static constexpr double kPeriod = 10.0;

    void add(double sincePrevious, double work) {
        ++frames_;
        elapsed_ += sincePrevious;
        work_ += work;
        longest_ = std::max(longest_, work);
        if (elapsed_ < kPeriod)
            return;
        engine::log("frame time: %.2f ms from frame to frame (%.1f per second), %.2f ms of work on average, "
                    "%.2f ms at most, over %d frames",
                    1000.0 * elapsed_ / frames_, frames_ / elapsed_, 1000.0 * work_ / frames_,
                    1000.0 * longest_, frames_);
        *this = FrameStats();
    }

private:
    int frames_ = 0;
    double elapsed_ = 0, work_ = 0, longest_ = 0;
};

constexpr const char* kNoDisplayMessage =
    "No display to open the window on (is DISPLAY or WAYLAND_DISPLAY set, and is that display running?); "
    "--headless runs without one";

// Whether a display (or a video driver) is named at all. Checked before SDL starts its video,
// whose attempts at each driver only add noise before the message that matters.
bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = SDL_getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// Without a display SDL falls back to its offscreen driver: the game would run unseen and never
// end. Those drivers count only when asked for by name (tests use the dummy one).
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return false;
    const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

// Runs frames at the director's frame rate until the window closes, the director ends or the
// frame budget of the options is spent. Returns the frames run. With `clock` (a recorded run)
// every frame is a step of exactly one frame's time and the clock moves with it.
int runFrames(DesktopLoop& loop, const WindowRunOptions& options, engine::FrameClock* clock) {
    engine::Director* director = engine::Director::getInstance();
    loop.updateFrameSize();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    uint64_t nextStart = last;
    FrameStats stats;
    int frames = 0;
    for (;; ++frames) {
        if (options.frames && frames >= *options.frames)
            break;
        if (options.beforeFrame && !options.beforeFrame())
            break;
        loop.setFrame(frames + 1);
        if (!loop.pumpEvents() || director->isEnded())
            break;
        const uint64_t now = SDL_GetPerformanceCounter();
        const double sincePrevious = double(now - last) / ticksPerSecond;
        last = now;
        const bool ran = loop.drawFrame(clock ? kRecordedFrameSeconds : float(sincePrevious));
        if (clock)
            clock->stepFrame();
        if (ran && options.frameStats)
            stats.add(sincePrevious, double(SDL_GetPerformanceCounter() - now) / ticksPerSecond);
        // Without vsync, wait for the next frame's start. Aiming at a start time rather than
        // waiting "interval minus work" keeps whole-millisecond sleeps from adding up to more
        // than the set frame rate; a late frame starts the schedule anew.
        const uint64_t interval = uint64_t(director->getAnimationInterval() * ticksPerSecond);
        nextStart = std::max(nextStart + interval, now);
        const uint64_t after = SDL_GetPerformanceCounter();
        if (after < nextStart)
            SDL_Delay(Uint32(double(nextStart - after) * 1000.0 / ticksPerSecond));
    }
    return frames;
}

// A recorded run's clock and recorder; without --record, neither (the window keeps the
// machine's clock and measured frame times).
struct Recording {
    InputRecorder recorder;
    engine::FrameClock* clock = nullptr;

    ~Recording() {
        if (clock)
            engine::Clock::setSource(nullptr);
    }
    // Empty on success, else what is wrong.
    std::string start(const WindowRunOptions& options, int pixelWidth, int pixelHeight) {
        std::string replay = "--frame-size " + std::to_string(pixelWidth) + "x" +
                             std::to_string(pixelHeight) + " --start-time " +
                             std::to_string(options.startTime);
        if (options.seed)
            replay += " --seed " + std::to_string(*options.seed);
        if (std::string error = recorder.open(options.recordFile, replay); !error.empty())
            return error;
        clock = static_cast<engine::FrameClock*>(engine::Clock::setSource(
            std::make_unique<engine::FrameClock>(options.startTime, kRecordedFramesPerSecond)));
        return {};
    }
};

} // namespace

int runWindowed(const WindowRunOptions& options, const std::function<bool()>& launch) {
    if (!displayNamed()) {
        engine::logError("%s", kNoDisplayMessage);
        return 1;
    }
    if (SDL_InitSubSystem(kWindowSubsystems) != 0) {
        engine::logError("No window: %s", SDL_GetError());
        return 1;
    }
    if (!hasDisplay()) {
        engine::logError("%s", kNoDisplayMessage);
        SDL_QuitSubSystem(kWindowSubsystems);
        return 1;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_Window* window = SDL_CreateWindow("Selvarine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(options.frameSize.width), int(options.frameSize.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        engine::logError("No window: %s", SDL_GetError());
        SDL_QuitSubSystem(kWindowSubsystems);
        return 1;
    }
    int exitCode = 0;
    {
        auto renderer = engine::SdlRenderer::createForWindow(window, true);
        if (!renderer) {
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(kWindowSubsystems);
            return 1;
        }
        renderer->setKeepFrames(!options.screenshotFile.empty());
        int pixelWidth = 0, pixelHeight = 0;
        SDL_GetRendererOutputSize(renderer->sdlRenderer(), &pixelWidth, &pixelHeight);
        engine::Application::setViewFactory([pixelWidth, pixelHeight](const std::string& name) {
            return engine::View::create(name, engine::Size(float(pixelWidth), float(pixelHeight)));
        });
        Recording recording;
        if (!options.recordFile.empty()) {
            if (std::string error = recording.start(options, pixelWidth, pixelHeight); !error.empty()) {
                engine::logError("%s", error.c_str());
                exitCode = 1;
            }
        }
        // A recorded run completes its pictures one a frame, as a headless run does: when a
        // scene may start must not depend on how fast the loader thread was.
        engine::TextureCache& textures = engine::TextureCache::getInstance();
        textures.setCompletionMode(recording.clock ? engine::TextureCache::CompletionMode::Deterministic
                                                   : engine::TextureCache::CompletionMode::Asynchronous);
        textures.setKeptPictureBudget(engine::TextureCache::kWindowKeptPictureBudget);
        engine::Director* director = engine::Director::getInstance();
        director->setRenderer(renderer.get());
        DesktopLoop loop(window, renderer.get());
        loop.record(recording.clock ? &recording.recorder : nullptr);
        if (exitCode == 0 && launch()) {
            seedRandomAfterStartUp(options.seed);
            recording.recorder.close(runFrames(loop, options, recording.clock));
        } else {
            exitCode = 1;
        }
        if (!options.dumpTreeFile.empty()) {
            std::ofstream out(options.dumpTreeFile, std::ios::binary | std::ios::trunc);
            out << engine::dumpSceneGraphJson(director->getRunningScene());
            if (!out.flush()) {
                engine::logError("Scene tree not written: %s", options.dumpTreeFile.c_str());
                exitCode = 1;
            }
        }
        if (!options.screenshotFile.empty()) {
            auto frame = renderer->readPixels();
            if (!frame || !frame->savePng(options.screenshotFile)) {
                engine::logError("Screenshot not written: %s", options.screenshotFile.c_str());
                exitCode = 1;
            }
        }
        // The scenes go while the renderer still exists; textures die with them.
        director->reset();
        engine::AutoreleasePool::instance().drain();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(kWindowSubsystems);
    return exitCode;
}
