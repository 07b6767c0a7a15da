// The game's keys through the window: real SDL key events into the desktop loop (SDL's dummy
// video driver), the real application object and the built resources.
#include "DesktopWindow.h"

#include "app/GameApplication.h"
#include "engine/action/Actions.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "progression/HomeSettingLayer.h"
#include "support/FreshProcess.h"
#include "support/SaveSandbox.h"
#include "support/TempDir.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/Image.h"
#include "engine/scene/LayerColor.h"

#include "SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

using namespace engine;

// SDL's X11 driver opens a D-Bus connection whose buffers libdbus keeps until the process ends
// (SDL 2.26 has no way to shut it down): not ours to free, so the leak check passes over it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

using testing_support::pushKey;


// Runs `at` on the scene once `seconds` of game time have passed.
void after(Node* scene, float seconds, std::function<void()> at) {
    scene->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(at))));
}

int windowsIn(Node* node) {
    int count = dynamic_cast<HomeSettingLayer*>(node) ? 1 : 0;
    for (Node* child : node->getChildren())
        count += windowsIn(child);
    return count;
}

// An X server of its own with no window manager (Xvfb), for as long as it lives.
class BareXServer {
public:
    // A server that fails to start (a busy machine, a display number taken meanwhile) is tried
    // again; a read interrupted by a signal is read again.
    BareXServer(int width, int height) {
        for (int attempt = 0; attempt < kAttempts && display_.empty(); ++attempt)
            start(width, height);
    }
    ~BareXServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    static constexpr int kAttempts = 3;

    void start(int width, int height) {
        int fds[2];
        if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(fds) != 0)
            return;
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const std::string fd = std::to_string(fds[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes its number and then, apart, a newline; closing the pipe before the
        // newline is written makes the server give up, so read up to it.
        char number[16] = {};
        ssize_t got = 0;
        while (pid_ > 0 && size_t(got) < sizeof number - 1 && !std::memchr(number, '\n', size_t(got))) {
            const ssize_t n = read(fds[0], number + got, sizeof number - 1 - size_t(got));
            if (n > 0)
                got += n;
            else if (n == 0 || errno != EINTR)
                break;
        }
        close(fds[0]);
        if (got > 0) {
            display_.append(":").append(number, std::strcspn(number, "\n"));
        } else if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    pid_t pid_ = -1;
    std::string display_;
};

class WindowKeys : public FreshProcessTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    }
    // Launches the game in a window of `frames` frames; `started` runs once the game has launched.
    int run(int frames, const std::function<void()>& started, Size window = Size(640, 360)) {
        WindowRunOptions options;
        options.frameSize = window;
        options.frames = frames;
        options.screenshotFile = dir_.file("last.png"); // the window keeps its frames to read
        GameApplication app;
        return runWindowed(options, [&] {
            app.initContextAttributes();
            if (!app.applicationDidFinishLaunching())
                return false;
            started();
            return true;
        });
    }

    testing_support::SaveSandbox save_;
    testing_support::TempDir dir_;
};

// The frame the window showed last, as the player saw it.
std::optional<Image> shownFrame() {
    auto* renderer = dynamic_cast<SdlRenderer*>(Director::getInstance()->getRenderer());
    return renderer ? renderer->readPixels() : std::nullopt;
}

struct Rgb {
    int r, g, b;
};
Rgb pixel(const Image& image, int x, int y) {
    const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// What a shown frame of the test scene looked like: its size and where its design area was.
struct Look {
    int width = 0, height = 0;
    Rgb topLeftMark{}, centre{}, aboveArea{}, belowArea{};
};

TEST_F(WindowKeys, EscapeClosesTheSettingsWindow) {
    int before = -1, afterEscape = -1;
    const int status = run(140, [&] {
        for (const char* sheet :
             {"PublicRes/PublicResPlist.plist", "SceneHome/SettingLayer/SettingLayerPlist.plist"})
            SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        Scene* scene = Scene::create();
        scene->addChild(HomeSettingLayer::create(false));
        Director::getInstance()->replaceScene(scene);
        // Once its close button has popped in, as a tap would need too.
        after(scene, 0.8f, [&, scene] {
            before = windowsIn(scene);
            pushKey(SDLK_ESCAPE);
        });
        after(scene, 1.9f, [&, scene] { afterEscape = windowsIn(scene); });
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(afterEscape, 0) << "Escape closed the window";
}

// A bare X server has no window manager to make a window full screen: F11 must still fill the
// screen with the letterboxed layout, and a second F11 bring the window back, the layout kept.
TEST_F(WindowKeys, F11WithoutAWindowManagerKeepsTheLetterboxedLayoutBothWays) {
    BareXServer server(1280, 1024);
    if (server.display().empty())
        GTEST_SKIP() << "no Xvfb";
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    std::optional<Look> full, back;
    Size visibleFull, visibleBack;
    auto look = [](const Image& image, int areaTop, int areaHeight) {
        return Look{image.width,
                    image.height,
                    pixel(image, 10, areaTop + 10),
                    pixel(image, image.width / 2, areaTop + areaHeight / 2),
                    areaTop > 0 ? pixel(image, image.width / 2, areaTop / 2) : Rgb{-1, -1, -1},
                    areaTop > 0 ? pixel(image, image.width / 2, image.height - areaTop / 2)
                                : Rgb{-1, -1, -1}};
    };
    const int status = run(
        150,
        [&] {
            // The design area green, with a blue mark in its top-left corner.
            Scene* scene = Scene::create();
            const Size design = Director::getInstance()->getVisibleSize();
            scene->addChild(LayerColor::create(Color4B(0, 200, 0, 255), design.width, design.height));
            LayerColor* mark = LayerColor::create(Color4B(0, 0, 255, 255), 40, 40);
            mark->setPosition(0, design.height - 40);
            scene->addChild(mark);
            Director::getInstance()->replaceScene(scene);
            after(scene, 0.4f, [] { pushKey(SDLK_F11); });
            after(scene, 1.2f, [&] {
                if (auto image = shownFrame())
                    full = look(*image, (image->height - 720) / 2, 720);
                visibleFull = Director::getInstance()->getVisibleSize();
                pushKey(SDLK_F11);
            });
            after(scene, 2.0f, [&] {
                if (auto image = shownFrame())
                    back = look(*image, 0, image->height);
                visibleBack = Director::getInstance()->getVisibleSize();
            });
        },
        Size(1280, 720));
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(full && back);
    EXPECT_EQ(full->width, 1280);
    EXPECT_EQ(full->height, 1024) << "full screen fills the screen";
    EXPECT_EQ(visibleFull, Size(1280, 720)) << "the layout of the start is kept";
    EXPECT_EQ(full->topLeftMark.b, 255) << "the design area sits whole in the middle";
    EXPECT_EQ(full->topLeftMark.g, 0);
    EXPECT_EQ(full->centre.g, 200);
    EXPECT_EQ(full->aboveArea.g, 0) << "a bar above";
    EXPECT_EQ(full->belowArea.g, 0) << "a bar below";
    EXPECT_EQ(back->width, 1280);
    EXPECT_EQ(back->height, 720) << "the second F11 brings the window back";
    EXPECT_EQ(visibleBack, Size(1280, 720));
    EXPECT_EQ(back->topLeftMark.b, 255);
    EXPECT_EQ(back->centre.g, 200);
}

} // namespace
