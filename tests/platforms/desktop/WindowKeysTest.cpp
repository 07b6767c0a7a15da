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

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace engine;

namespace {

void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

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

class WindowKeys : public FreshProcessTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    }
    // Launches the game in a window of `frames` frames; `started` runs once the game has launched.
    int run(int frames, const std::function<void()>& started) {
        WindowRunOptions options;
        options.frameSize = Size(640, 360);
        options.frames = frames;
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

} // namespace
