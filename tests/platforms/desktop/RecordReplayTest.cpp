// A stretch of the real game played in a window (SDL's dummy video driver, real SDL events) with
// --record, then replayed by the real executable headless from the same save: both end in the
// same saved store and the same scene tree, byte for byte.
#include "DesktopHost.h"
#include "DesktopWindow.h"

#include "app/GameApplication.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "host/GameHost.h"
#include "support/TempDir.h"

#include "SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using testing_support::pushKey;
using testing_support::pushMouse;
using testing_support::pushWindow;

constexpr int kFrames = 900;
constexpr const char* kSave = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
                              "    <boolean name=\"Bool_Game_Play_Cg\" value=\"false\" />\n"
                              "    <boolean name=\"Selvarine_Save_Data\" value=\"true\" />\n"
                              "    <int name=\"Int_Save_Up_Versions_Id\" value=\"1\" />\n"
                              "    <int name=\"Game_Time_Day_Int\" value=\"4\" />\n</map>\n";




// What a player does: taps and a drag over the home screen and what they open, the back key, and
// leaving the window and coming back. The places come from a fixed sequence.
void play(int frame) {
    static unsigned next = 12345;
    if (frame >= 520 && frame % 23 == 0) {
        next = next * 1103515245u + 12345u;
        const int x = 80 + int(next >> 8) % 1120, y = 60 + int(next >> 20) % 600;
        pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        if (frame % 3 == 0)
            pushMouse(SDL_MOUSEMOTION, x + 40, y + 10);
        pushMouse(SDL_MOUSEBUTTONUP, frame % 3 == 0 ? x + 40 : x, frame % 3 == 0 ? y + 10 : y);
    }
    if (frame == 700)
        pushKey(SDLK_ESCAPE);
    if (frame == 760)
        pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    if (frame == 790)
        pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
}

TEST(RecordReplay, AWindowsRecordedRunReplaysHeadlessToTheSameStoreAndTree) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing_support::TempDir dir;
    dir.write("window/UserDefault.xml", kSave);
    dir.write("replay/UserDefault.xml", kSave);
    engine::FileUtils::getInstance().addSearchPath(SELVARINE_TEST_RESOURCES, true);
    engine::UserDefault::getInstance().open(dir.file("window"));

    WindowRunOptions options;
    options.frameSize = {1280, 720};
    options.frames = kFrames;
    options.recordFile = dir.file("run.txt");
    options.dumpTreeFile = dir.file("window-tree.json");
    options.startTime = 1767268800;
    int frame = 0;
    options.beforeFrame = [&frame] {
        play(++frame);
        return true;
    };
    std::unique_ptr<GameApplication> app;
    const int status = runWindowed(options, [&app] {
        DesktopHost::install("succeed", 1500);
        app = std::make_unique<GameApplication>();
        app->initContextAttributes();
        return app->applicationDidFinishLaunching();
    });
    app.reset();
    GameHost::setInstance(nullptr);
    SDL_Quit();
    ASSERT_EQ(status, 0);
    const std::string recording = dir.read("run.txt");
    EXPECT_NE(recording.find(" down 0 "), std::string::npos) << recording;
    EXPECT_NE(recording.find(" back\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find(" background\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("replay with --frames 900"), std::string::npos) << recording;

    const std::string command = std::string(SELVARINE_COMMAND) +
                                " --headless --frame-size 1280x720 --start-time 1767268800 --frames " +
                                std::to_string(kFrames) + " --input '" + dir.file("run.txt") +
                                "' --save-dir '" + dir.file("replay") + "' --dump-tree '" +
                                dir.file("replay-tree.json") + "' > '" + dir.file("replay.log") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << dir.read("replay.log");
    EXPECT_EQ(dir.read("replay/UserDefault.xml"), dir.read("window/UserDefault.xml"));
    const std::string tree = dir.read("window-tree.json");
    EXPECT_GT(tree.size(), 1000u) << "the run never got past the loading screen";
    EXPECT_EQ(dir.read("replay-tree.json"), tree);
}

} // namespace
