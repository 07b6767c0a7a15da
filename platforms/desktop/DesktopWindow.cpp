#include "DesktopWindow.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/platform/TextureCache.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/BackKey.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

constexpr float kLongestFrame = 0.1f; // seconds: a stall is not replayed as a jump in time
constexpr intptr_t kMouseTouchId = 0;

class DesktopLoop {
public:
    DesktopLoop(SDL_Window* window, engine::SdlRenderer* renderer) : window_(window), renderer_(renderer) {}

    // False once the window has been closed.
    bool pumpEvents();
    void drawFrame(float dt);
    void updateFrameSize();

private:
    void onWindowEvent(const SDL_WindowEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void touch(int phase, intptr_t id, float pixelX, float pixelY);
    void setBackground(bool background);
    // Window coordinates (points) to frame pixels.
    float pixelScale() const;

    SDL_Window* window_;
    engine::SdlRenderer* renderer_;
    bool background_ = false;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, intptr_t> fingers_;
    intptr_t nextFingerId_ = 1;
};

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
    if (view && width > 0 && height > 0)
        view->setFrameSize(float(width), float(height));
}

void DesktopLoop::touch(int phase, intptr_t id, float x, float y) {
    engine::View* view = engine::Director::getInstance()->getView();
    if (!view)
        return;
    const intptr_t ids[1] = {id};
    const float xs[1] = {x}, ys[1] = {y};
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

void DesktopLoop::setBackground(bool background) {
    if (background == background_)
        return;
    background_ = background;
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
        engine::dispatchBackKey();
    } else if (event.keysym.sym == SDLK_F11) {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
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

void DesktopLoop::drawFrame(float dt) {
    engine::Director* director = engine::Director::getInstance();
    // A stopped frame loop (the game in the background) lets no time pass.
    if (director->isAnimating())
        director->mainLoop(std::clamp(dt, 0.0f, kLongestFrame));
}

} // namespace

int runWindowed(const WindowRunOptions& options, const std::function<bool()>& launch) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::logError("No window: %s", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_Window* window = SDL_CreateWindow("Selvarine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(options.frameSize.width), int(options.frameSize.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        engine::logError("No window: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int exitCode = 0;
    {
        auto renderer = engine::SdlRenderer::createForWindow(window, true);
        if (!renderer) {
            SDL_DestroyWindow(window);
            SDL_Quit();
            return 1;
        }
        renderer->setKeepFrames(!options.screenshotFile.empty());
        int pixelWidth = 0, pixelHeight = 0;
        SDL_GetRendererOutputSize(renderer->sdlRenderer(), &pixelWidth, &pixelHeight);
        engine::Application::setViewFactory([pixelWidth, pixelHeight](const std::string& name) {
            return engine::View::create(name, engine::Size(float(pixelWidth), float(pixelHeight)));
        });
        engine::TextureCache::getInstance().setCompletionMode(
            engine::TextureCache::CompletionMode::Asynchronous);
        engine::Director* director = engine::Director::getInstance();
        director->setRenderer(renderer.get());
        DesktopLoop loop(window, renderer.get());
        if (launch()) {
            loop.updateFrameSize();
            uint64_t last = SDL_GetPerformanceCounter();
            const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
            int frames = 0;
            while (loop.pumpEvents() && !director->isEnded()) {
                if (options.frames && frames >= *options.frames)
                    break;
                const uint64_t now = SDL_GetPerformanceCounter();
                loop.drawFrame(float(double(now - last) / ticksPerSecond));
                last = now;
                ++frames;
                // Without vsync, wait out the rest of the frame interval.
                const double spent = double(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
                const double interval = director->getAnimationInterval();
                if (spent < interval)
                    SDL_Delay(Uint32((interval - spent) * 1000.0));
            }
        } else {
            exitCode = 1;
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
    SDL_Quit();
    return exitCode;
}
