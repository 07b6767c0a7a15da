// The game's entry on Android. SDL's activity (which HostActivity extends) loads this library
// and runs SDL_main on its own thread: that thread becomes the game's thread, where the window
// loop of the desktop build runs the game and where the host's answers are delivered.
#include "JniGameHost.h"

#include "DesktopWindow.h"
#include "app/GameApplication.h"
#include "engine/backend/sdl/SdlMixerAudioEngine.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace {
// HostActivity copies the package's resources here before the game starts.
constexpr const char* kResourcesFolder = "/Resources";

// The app's internal storage. The host build of this library (the suite's, without an NDK) has
// none: the working folder stands in.
std::string internalStorage() {
#ifdef __ANDROID__
    const char* path = SDL_AndroidGetInternalStoragePath();
    return path ? path : ".";
#else
    return ".";
#endif
}
} // namespace

extern "C" int SDL_main(int, char**) {
    const std::string internal = internalStorage();
    engine::FileUtils::getInstance().addSearchPath(internal + kResourcesFolder, true);
    engine::UserDefault::getInstance().open(internal);
    engine::SdlMixerAudioEngine::install();

    std::unique_ptr<GameApplication> application;
    WindowRunOptions window;
    const int status = runWindowed(window, [&application] {
        JniGameHost::install();
        application = std::make_unique<GameApplication>();
        application->initContextAttributes();
        return application->applicationDidFinishLaunching();
    });
    application.reset();
    GameHost::setInstance(nullptr);
    engine::AudioEngine::instance().end();
    SDL_Quit();
    return status;
}
