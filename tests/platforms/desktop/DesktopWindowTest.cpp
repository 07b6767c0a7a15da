// The window loop on SDL's dummy video driver: no display, but real SDL events, a real window
// renderer and the application's hooks.
#include "DesktopWindow.h"

#include "engine/platform/Image.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/BackKey.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListener.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/View.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

#include "SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using testing_support::pushKey;
using testing_support::pushMouse;
using testing_support::pushWindow;

// Records the life-cycle calls; its first scene is red and records the touches it gets.
class RecordingApplication : public Application {
public:
    // One list for touches and life-cycle calls alike, so a test can compare their order across
    // both kinds.
    std::vector<std::string> calls;

    void initContextAttributes() override {}
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setView(createView("test"));
        Scene* scene = Scene::create();
        // Larger than the 320 x 200 frames used here, so it lies under the point pressed and under
        // the pixel sampled from the screenshot.
        LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 255), 2000, 2000);
        scene->addChild(red);
        auto* listener = EventListenerTouchOneByOne::create();
        // Returns true to take the touch, so that its end or cancel is recorded too. Coordinates
        // are cut to whole numbers to make the text exact.
        listener->onTouchBegan = [this](Touch* t, Event*) {
            calls.push_back("began " + std::to_string(int(t->getLocation().x)) + " " +
                            std::to_string(int(t->getLocation().y)));
            return true;
        };
        listener->onTouchEnded = [this](Touch*, Event*) { calls.push_back("ended"); };
        listener->onTouchCancelled = [this](Touch*, Event*) { calls.push_back("cancelled"); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, red);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
};




} // namespace

TEST(DesktopWindow, MouseKeysAndFocusReachTheGameAndTheLastFrameIsSaved) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing_support::TempDir dir;
    RecordingApplication app;
    int backPresses = 0;
    // The handler holds a reference to a local counter, so it is taken out again before the test
    // returns.
    setBackKeyHandler([&] { ++backPresses; });
    WindowRunOptions options;
    options.frameSize = Size(320, 200);
    options.frames = 6;
    options.screenshotFile = dir.file("shot.png");
    // The events are pushed from inside the start-up callback, where SDL's queue is already
    // running and the scene is there to receive them. They are all waiting before the first frame.
    int status = runWindowed(options, [&] {
        app.initContextAttributes();
        app.applicationDidFinishLaunching();
        // Waiting for the first frame's input step.
        pushMouse(SDL_MOUSEBUTTONDOWN, 30, 50);
        pushMouse(SDL_MOUSEBUTTONUP, 30, 50);
        pushKey(SDLK_ESCAPE);
        pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        return true;
    });
    setBackKeyHandler(nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(backPresses, 1);
    // Pixel (30, 50) from the top-left of a 200-high frame is design (30, 150), y up.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "began 30 150", "ended"}));
    auto shot = Image::load(options.screenshotFile);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 320);
    EXPECT_EQ(shot->height, 200);
    // Row 100, column 160 is the middle of the frame, at four bytes a pixel: byte 128640 is red
    // and the next is green. Checking green as well tells the red layer from a white picture.
    EXPECT_EQ(shot->pixels[(100 * 320 + 160) * 4], 255);
    EXPECT_EQ(shot->pixels[(100 * 320 + 160) * 4 + 1], 0);
}

TEST(DesktopWindow, WithoutADisplayTheGameDoesNotRunUnseen) {
    // Saved and restored: the other tests of this process pick the dummy driver by name.
    std::vector<std::pair<const char*, std::string>> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        // The value is copied before the variable is unset, as the pointer from getenv may not
        // survive that. A variable that was not set is not recorded, and so stays unset
        // afterwards.
        if (const char* value = std::getenv(name))
            saved.emplace_back(name, value);
        unsetenv(name);
    }
    bool launched = false;
    WindowRunOptions options;
    options.frames = 1; // were the window opened unseen, the test still ends
    int status = runWindowed(options, [&] {
        launched = true;
        return true;
    });
    // Put back before the checks, so the environment is whole again whatever they find.
    for (const auto& [name, value] : saved)
        setenv(name, value.c_str(), 1);
    EXPECT_EQ(status, 1);
    // The start-up callback must not run at all: the failure to open a window has to end the run
    // before the game is launched.
    EXPECT_FALSE(launched);
}

TEST(DesktopWindow, APressHeldWhenTheWindowLosesFocusIsCancelled) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RecordingApplication app;
    WindowRunOptions options;
    options.frameSize = Size(320, 200);
    options.frames = 6;
    int status = runWindowed(options, [&] {
        app.initContextAttributes();
        app.applicationDidFinishLaunching();
        pushMouse(SDL_MOUSEBUTTONDOWN, 30, 50);
        // Focus goes while the press is still waiting for the input step, so both the press and
        // its loss are settled in the same stretch of events.
        pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        pushMouse(SDL_MOUSEBUTTONUP, 30, 50); // the release belongs to no touch any more
        return true;
    });
    EXPECT_EQ(status, 0);
    // The press still begins, so the game sees a matched pair, but it closes with a cancel. The
    // later release adds no "ended".
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "began 30 150", "cancelled"}));
}

TEST(DesktopWindow, TheSeedOfTheCommandLineFollowsStartUp) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RecordingApplication app;
    WindowRunOptions options;
    options.frameSize = Size(320, 200);
    options.frames = 1;
    options.seed = 7;
    int status = runWindowed(options, [&] {
        app.initContextAttributes();
        app.applicationDidFinishLaunching();
        // Stands in for a start-up that seeds the generator itself. The option's 7 has to be
        // applied after this callback returns, or the draw below would follow 12345.
        std::srand(12345); // start-up seeds from the clock
        return true;
    });
    EXPECT_EQ(status, 0);
    // The first number drawn after the run must equal the first one after seeding with 7. This
    // also relies on the single frame drawing nothing from the generator.
    const int drawn = std::rand();
    std::srand(7);
    EXPECT_EQ(drawn, std::rand());
}
