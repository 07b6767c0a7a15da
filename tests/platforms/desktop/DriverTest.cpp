// The test driver's command line, its touch scripts, and a headless run end to end.
#include "CommandLine.h"
#include "HeadlessRun.h"
#include "InputScript.h"

#include "engine/platform/Clock.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListener.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Checks the desktop driver from its argument list to the files a run leaves behind. The parsing
// tests hand text to a parser and compare the struct or the error that comes back; parse puts a
// program name at index 0, as argv has, so a test lists just the options. The run tests fill a
// DriverOptions and a HeadlessHooks, whose launch hook builds the scene, and pass both to
// runHeadless. They then look at its exit status, its error stream and its output files. Director
// and Clock are shared by the whole process, so some tests also check that a run leaves them as it
// should.
CommandLineResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "selvarine");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsEveryOption) {
    // Both spellings of a value are mixed on purpose: "--frames" takes the next argument, while
    // "--input=in.txt" carries its own. The size and the seed differ from zero so that a field
    // left unread would show.
    CommandLineResult r =
        parse({"--headless", "--frames", "10", "--input=in.txt", "--screenshot", "out.png", "--dump-tree",
               "tree.json", "--save-dir", "save", "--resources", "res", "--frame-size", "2340x1080", "--seed",
               "42", "--host", "fail", "--host-delay=250"});
    // An assert rather than an expect: the fields of a failed parse would only add noise below the
    // real error.
    ASSERT_TRUE(r.ok()) << r.error;
    const DriverOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_EQ(o.screenshotFile, "out.png");
    EXPECT_EQ(o.dumpTreeFile, "tree.json");
    EXPECT_EQ(o.saveDir, "save");
    EXPECT_EQ(o.resourcesDir, "res");
    EXPECT_EQ(o.frameSize, Size(2340, 1080));
    EXPECT_TRUE(o.frameSizeGiven);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.hostAnswer, "fail");
    EXPECT_EQ(o.hostDelayMs, 250);
    // An empty argument list shows the defaults. Each call parses afresh, so nothing set by the
    // long command line above can leak into these checks.
    EXPECT_EQ(parse({}).options.hostAnswer, "succeed");
    EXPECT_FALSE(parse({}).options.headless);
    EXPECT_EQ(parse({}).options.frameSize, DriverOptions::kDefaultFrameSize);
    // The default size named on the command line counts as given: a window opens at it.
    EXPECT_FALSE(parse({}).options.frameSizeGiven);
    EXPECT_TRUE(parse({"--frame-size=1920x1080"}).options.frameSizeGiven);
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_TRUE(parse({"--frame-stats"}).options.frameStats);
    EXPECT_NE(commandLineHelp().find("--dump-tree FILE"), std::string::npos);
    for (const char* policy : {"good", "average", "careless"})
        EXPECT_EQ(parse({"--autoplay", policy}).options.autoplay, policy);
    EXPECT_EQ(parse({}).options.startTime, DriverOptions::kDefaultStartTime);
    EXPECT_EQ(parse({"--start-time", "1000"}).options.startTime, 1000);
    // The date form must come out as Unix seconds in UTC. 1 March 2027 begins at 1803859200, and
    // 08:30 adds 30600, which gives 1803889800.
    EXPECT_EQ(parse({"--start-time=2027-03-01T08:30:00Z"}).options.startTime, 1803889800);
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    // Many entries sit just past an edge. "0x5" is a width of 0 and a height of 5, not a
    // hexadecimal number; 4294967296 is 2^32, one more than 32 unsigned bits hold; 4102444800 is
    // the first second of the year 2100. The dates fail for a day February lacks, for a missing Z,
    // and for a space where the T belongs.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--frame-size", "1920"},
        {"--frame-size", "0x5"},
        {"--frame-size", "9x99999"},
        {"--seed", "-3"},
        {"--dump-tree="},
        {"--window"},
        {"--headless=yes"},
        {"--seed", "4294967296"},
        {"--host", "maybe"},
        {"--host-delay", "-5"},
        {"--host-delay", "60001"},
        {"--autoplay", "expert"},
        {"--start-time", "-5"},
        {"--start-time", "2027-02-31T00:00:00Z"},
        {"--start-time", "2027-03-01T08:30:00"},
        {"--start-time", "2027-03-01 08:30:00Z"},
        {"--start-time", "4102444800"},
    };
    for (const auto& args : bad) {
        CommandLineResult r = parse(args);
        // The second argument is printed only if there is one, because an entry such as
        // {"--frames"} has a single element and args[1] would read past its end.
        EXPECT_FALSE(r.ok()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

TEST(InputScript, GroupsFingersOfOneFrameAndPhaseIntoOneEvent) {
    // A touch line reads frame, phase, finger id, x, y. The text also carries a comment, a blank
    // line, a Windows line ending and a frame 4 written after frame 5, and each must parse. Finger
    // 9 goes up without ever going down, which the parser accepts too.
    InputScript s = parseInputScript("# tap with two fingers\n"
                                     "3 down 1 10 20\n"
                                     "3 down 2 30.5 40\n"
                                     "\n"
                                     "5 move 1 11 21\r\n"
                                     "4 up 9 0 0\n"
                                     "6 up 1 11 21\n");
    ASSERT_TRUE(s.ok()) << s.error;
    // Five touch lines make four events, since the two "3 down" lines share a frame and a phase.
    // The assert guards the indexing that follows.
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].frame, 3);
    EXPECT_EQ(s.events[0].phase, TouchPhase::Began);
    ASSERT_EQ(s.events[0].points.size(), 2u);
    EXPECT_EQ(s.events[0].points[1].id, 2);
    EXPECT_EQ(s.events[0].points[1].location, Vec2(30.5f, 40));
    EXPECT_EQ(s.events[1].frame, 4); // sorted by frame
    EXPECT_EQ(s.events[2].phase, TouchPhase::Moved);
    EXPECT_EQ(s.events[3].phase, TouchPhase::Ended);
}

TEST(InputScript, ReportsTheLineOfAMistake) {
    const std::pair<const char*, const char*> bad[] = {
        {"1 down 1 2\n", "line 1:"},     {"1 down 1 2 3\n2 tap 1 2 3\n", "line 2: unknown phase 'tap'"},
        {"0 down 1 2 3\n", "line 1:"},   {"1 down 1 2 3 4\n", "line 1:"},
        {"1 down 1 nan 3\n", "line 1:"},
        {"1 foreground\n", "line 1: expected 'FRAME foreground SECONDS'"},
        {"1 background 5\n", "line 1: expected 'FRAME background'"},
        {"1 back 2\n", "line 1: expected 'FRAME back'"},
        {"1 foreground -1\n", "line 1: the time away"},
        {"0 background\n", "line 1: the frame must be 1 or more"},
    };
    for (auto [text, message] : bad) {
        InputScript s = parseInputScript(text);
        // The message is searched for as a part of the error, so the wording around it may change
        // without breaking the test.
        EXPECT_NE(s.error.find(message), std::string::npos) << text << " -> " << s.error;
    }
}

TEST(InputScript, ReadsTheAppLeavingAndComingBackAndTheBackKeyInFrameOrder) {
    // Touches and app events share one script but land in separate lists, each in frame order.
    // Frame 5 has one of both kinds: its background line goes to appEvents and its down line to
    // events, giving three and one.
    InputScript s = parseInputScript("9 foreground 3600\n"
                                     "5 background\n"
                                     "5 down 1 10 20\n"
                                     "12 back\n");
    ASSERT_TRUE(s.ok()) << s.error;
    using Kind = ScriptedAppEvent::Kind;
    ASSERT_EQ(s.appEvents.size(), 3u);
    EXPECT_EQ(s.appEvents[0].frame, 5);
    EXPECT_EQ(s.appEvents[0].kind, Kind::Background);
    EXPECT_EQ(s.appEvents[1].frame, 9);
    EXPECT_EQ(s.appEvents[1].kind, Kind::Foreground);
    EXPECT_EQ(s.appEvents[1].awaySeconds, 3600);
    EXPECT_EQ(s.appEvents[2].kind, Kind::Back);
    EXPECT_EQ(s.events.size(), 1u);
}

// Gives each test a folder of its own, named after the running test so that tests do not share
// files. The name is worked out while the fixture is constructed; the test is already current by
// then, so current_test_info() is not null.
struct HeadlessRunTest : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("selvarine-driver-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    // A file that cannot be opened reads as empty text, so a missing output makes the caller's
    // search fail instead of throwing.
    static std::string read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(HeadlessRunTest, RunsTheFramesFeedsTheScriptAndDumpsTheTree) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // runHeadless opens the file.
    std::ofstream(path("in.txt")) << "2 down 1 100 50\n3 move 1 110 60\n4 up 1 110 60\n";
    DriverOptions options;
    options.headless = true;
    options.frames = 10;
    options.inputFile = path("in.txt");
    options.dumpTreeFile = path("tree.json");
    options.frameSize = {1280, 720};

    std::vector<std::string> seen;
    int framesRun = 0;
    HeadlessHooks hooks;
    // The hooks capture locals by reference, which holds because runHeadless returns before those
    // locals go out of scope.
    hooks.launch = [&](const DriverOptions&) {
        Scene* scene = Scene::create();
        auto* panel = LayerColor::create({255, 0, 0, 128}, 200, 100);
        panel->setPosition(50, 25);
        // The quotes in the name test the escaping in the JSON dump, where each must come out with
        // a backslash before it.
        panel->setName("panel \"red\"");
        panel->setTag(7);
        scene->addChild(panel);
        // The timer adds one in each frame, so the number that a touch callback notes is the count
        // of frames whose timers had already run. A touch scripted for frame 2 therefore notes 1.
        scene->schedule([&](float) { ++framesRun; }, "count");
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so that the later move and lift of the same finger come
        // to this listener as well.
        listener->onTouchBegan = [&](Touch* t, Event*) {
            seen.push_back("down@" + std::to_string(framesRun) + ":" +
                           std::to_string(int(t->getLocation().x)));
            return true;
        };
        listener->onTouchMoved = [&](Touch*, Event*) { seen.push_back("move@" + std::to_string(framesRun)); };
        listener->onTouchEnded = [&](Touch*, Event*) { seen.push_back("up@" + std::to_string(framesRun)); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              panel);
        Director::getInstance()->runWithScene(scene);
        return true;
    };
    std::ostringstream errors;
    EXPECT_EQ(runHeadless(options, hooks, errors), 0) << errors.str();
    EXPECT_EQ(framesRun, 10);
    // Delivered in the input step of frames 2, 3 and 4, before their timers.
    EXPECT_EQ(seen, (std::vector<std::string>{"down@1:100", "move@2", "up@3"}));
    std::string tree = read(path("tree.json"));
    EXPECT_NE(tree.find("{\"class\": \"Scene\""), std::string::npos) << tree;
    // The panel hangs directly under the scene, so its world box starts at its own position, 50
    // and 25, followed by its size, 200 by 100. The opacity of 128 comes from the alpha of the
    // colour it was created with.
    EXPECT_NE(
        tree.find(
            "{\"class\": \"LayerColor\", \"tag\": 7, \"name\": \"panel \\\"red\\\"\", \"position\": [50, "
            "25], \"worldBox\": [50, 25, 200, 100], \"visible\": true, \"opacity\": 128, \"children\": []}"),
        std::string::npos)
        << tree;
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr); // torn down at exit
}

// Nobody sees a headless frame: only the one a screenshot writes is drawn.
TEST_F(HeadlessRunTest, DrawsOnlyTheFrameTheScreenshotWrites) {
    // Draws nothing and notes the Director's frame number at each render call, so the test learns
    // both how often and when a frame was drawn.
    struct CountingRenderer : Renderer {
        std::vector<uint64_t> framesDrawn;
        void setViewport(Size, Vec2, float, float) override {}
        void render(const DrawList&, Color4B) override {
            framesDrawn.push_back(Director::getInstance()->getTotalFrames());
        }
    };
    // The two runs share one process and one Director. The screenshot run comes second and still
    // expects frame 12, not 24, so the frame count must start again with each run.
    for (bool screenshot : {false, true}) {
        SCOPED_TRACE(screenshot);
        CountingRenderer renderer;
        DriverOptions options;
        options.frames = 12;
        if (screenshot)
            options.screenshotFile = path("shot.png");
        HeadlessHooks hooks;
        hooks.renderer = &renderer;
        hooks.launch = [](const DriverOptions&) {
            Director::getInstance()->runWithScene(Scene::create());
            return true;
        };
        // This hook writes no file; the test watches only the renderer.
        hooks.screenshot = [](const std::string&) { return std::string(); };
        std::ostringstream errors;
        EXPECT_EQ(runHeadless(options, hooks, errors), 0) << errors.str();
        EXPECT_EQ(renderer.framesDrawn, screenshot ? std::vector<uint64_t>{12} : std::vector<uint64_t>{});
    }
}

TEST_F(HeadlessRunTest, AResourcesFolderThatIsNotThereIsNamed) {
    std::ofstream(path("file.txt")) << "not a folder\n";
    EXPECT_EQ(resourcesFolderProblem(dir.string()), "");
    EXPECT_NE(resourcesFolderProblem(path("missing")).find(path("missing") + " does not exist"),
              std::string::npos);
    EXPECT_NE(resourcesFolderProblem(path("file.txt")).find("is not a folder"), std::string::npos);
}

TEST_F(HeadlessRunTest, ASaveFolderIsMadeOrNamedAsTheProblem) {
    std::ofstream(path("file.txt")) << "not a folder\n";
    // Neither "new" nor "save" exists yet, so the missing parent has to be made along with the
    // folder.
    EXPECT_EQ(saveFolderProblem(path("new/save")), "");
    EXPECT_TRUE(std::filesystem::is_directory(path("new/save")));
    EXPECT_NE(
        saveFolderProblem(path("file.txt")).find("the save folder " + path("file.txt") + " cannot be made"),
        std::string::npos);
    // Here the parent is a regular file, so no folder can be created below it.
    EXPECT_NE(saveFolderProblem(path("file.txt/save")).find("cannot be made"), std::string::npos);
    // A folder that exists but takes no file (even for root): the same refusal before start.
    EXPECT_NE(saveFolderProblem("/proc").find("the save folder /proc cannot be written: "),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(path("new/save"))) << "the write check leaves nothing behind";
}

TEST_F(HeadlessRunTest, AGameThatCannotStartEndsTheRunWithStatusTwo) {
    DriverOptions options;
    options.frames = 5;
    // A tree dump is asked for so that its absence at the end means something.
    options.dumpTreeFile = path("tree.json");
    HeadlessHooks hooks;
    hooks.launch = [](const DriverOptions&) { return false; };
    std::ostringstream errors;
    EXPECT_EQ(runHeadless(options, hooks, errors), 2);
    EXPECT_NE(errors.str().find("the game cannot start"), std::string::npos) << errors.str();
    EXPECT_FALSE(std::filesystem::exists(path("tree.json"))) << "no outputs of a run that never began";
}

TEST_F(HeadlessRunTest, BadInputOrMissingScreenshotSupportFailsBeforeRunning) {
    std::ofstream(path("bad.txt")) << "1 press 1 2 3\n";
    DriverOptions options;
    options.frames = 1;
    options.inputFile = path("bad.txt");
    bool launched = false;
    HeadlessHooks hooks;
    // The assignment both records the call and yields true, the answer that lets a run go on.
    hooks.launch = [&](const DriverOptions&) { return launched = true; };
    std::ostringstream errors;
    EXPECT_EQ(runHeadless(options, hooks, errors), 2);
    EXPECT_NE(errors.str().find("line 1: unknown phase 'press'"), std::string::npos) << errors.str();
    options.inputFile = path("missing.txt");
    EXPECT_EQ(runHeadless(options, hooks, errors), 2);
    options.inputFile.clear();
    options.screenshotFile = path("shot.png");
    // The input file is cleared by now, so the refusal can come only from asking for a screenshot
    // with no screenshot hook set.
    EXPECT_EQ(runHeadless(options, hooks, errors), 2);
    // Checked before the last case, because only the three refusals above must stop short of
    // launch.
    EXPECT_FALSE(launched);
    options.screenshotFile.clear();
    options.dumpTreeFile = path("no/such/dir/tree.json");
    // Status 1 marks an output that could not be written, here because its folder does not exist;
    // status 2 above marks a run refused at the start.
    EXPECT_EQ(runHeadless(options, hooks, errors), 1);
}

TEST_F(HeadlessRunTest, WithoutAFrameCountItSaysSoAndAStopSignalEndsItWithItsOutputs) {
    DriverOptions options;
    options.dumpTreeFile = path("tree.json");
    options.seed = 7;
    int framesRun = 0;
    int drawAfterStartUp = -1;
    HeadlessHooks hooks;
    hooks.launch = [&](const DriverOptions&) {
        // The run must seed again after launch returns. If it seeded only before, the first draw
        // in frame 1 would follow from 12345 and not from options.seed.
        std::srand(12345); // start-up seeds from the clock
        Scene* scene = Scene::create();
        scene->schedule(
            [&](float) {
                if (++framesRun == 1)
                    drawAfterStartUp = std::rand();
                // raise runs the handler before it returns, inside this timer. The run must have
                // its own handler in place by then, as the default action of SIGTERM would end the
                // test process. Frame 5 is then the last: the count below stays at 5.
                if (framesRun == 5)
                    std::raise(SIGTERM);
            },
            "count");
        Director::getInstance()->runWithScene(scene);
        return true;
    };
    std::ostringstream errors;
    EXPECT_EQ(runHeadless(options, hooks, errors), 0) << errors.str();
    EXPECT_NE(errors.str().find("no --frames given"), std::string::npos) << errors.str();
    EXPECT_EQ(framesRun, 5);
    EXPECT_NE(read(path("tree.json")).find("{\"class\": \"Scene\""), std::string::npos);
    // Seeding with the same 7 restarts the sequence, so the next rand() must equal the draw taken
    // in frame 1.
    std::srand(7);
    EXPECT_EQ(drawAfterStartUp, std::rand());
    // The process's own handling of the signal is back.
    struct sigaction current {};
    // With a null new action, sigaction changes nothing and only reports the current handling.
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

} // namespace

namespace {

// Records what the platform tells it and the clock it reads at each moment.
struct LifecycleProbe : engine::Application {
    // Each entry joins the event's name to the clock's whole seconds, so one comparison checks the
    // order and the time together.
    std::vector<std::string> calls;
    void initContextAttributes() override {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        calls.push_back("background@" + std::to_string(Clock::now().seconds));
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground@" + std::to_string(Clock::now().seconds));
    }
};

} // namespace

// A headless run owns its clock: it starts where the options say and moves with the frames, not
// with the machine, so a slow machine and a fast one read the same moments.
TEST_F(HeadlessRunTest, TheClockFollowsTheFramesFromTheStartTimeAndJumpsForTimeAway) {
    // Frame n begins (n - 1) / 60 seconds into the run. Frame 61 is thus 1 second in, and frame
    // 121 is 2 seconds in plus the 3600 spent away, which gives 3602.
    std::ofstream(path("in.txt")) << "61 background\n121 foreground 3600\n";
    DriverOptions options;
    options.headless = true;
    options.frames = 180;
    options.inputFile = path("in.txt");
    options.startTime = 1'000'000'000;

    // runHeadless is not handed this object; the callbacks find it through the Application base,
    // so it must be alive during the run.
    LifecycleProbe app;
    // Entry 0 is taken at launch and each later one by the timer, so over the first 60 frames the
    // index equals the frame number.
    std::vector<WallClockTime> perFrame;
    HeadlessHooks hooks;
    hooks.launch = [&](const DriverOptions&) {
        perFrame.push_back(Clock::now());
        Scene* scene = Scene::create();
        scene->schedule([&](float) { perFrame.push_back(Clock::now()); }, "clock");
        Director::getInstance()->runWithScene(scene);
        return true;
    };
    int slowFrames = 0;
    // The sleeps add up to at least 60 milliseconds of real time. A clock that followed the
    // machine would miss the exact microseconds checked below.
    hooks.beforeFrame = [&] {
        if (++slowFrames <= 30) // a slow machine: wall time passes that the run must not see
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return true;
    };
    std::ostringstream errors;
    ASSERT_EQ(runHeadless(options, hooks, errors), 0) << errors.str();
    // Index 60 is the highest one read, which needs 61 entries.
    ASSERT_GE(perFrame.size(), 61u);
    EXPECT_EQ(perFrame[0].seconds, 1'000'000'000); // at launch
    EXPECT_EQ(perFrame[0].microseconds, 0);
    EXPECT_EQ(perFrame[1].seconds, 1'000'000'000); // frame 1 reads the start
    EXPECT_EQ(perFrame[31].microseconds, 500'000); // frame 31: half a second in
    EXPECT_EQ(perFrame[60].microseconds, 983'333); // frame 60: 59/60 s in
    // Away from frame 61 to 121: the clock goes on with the frames, and jumps the hour spent away
    // when the app comes back.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background@1000000001", "foreground@1000003602"}));
    // The scripted clock ends near 1000003603, far below this bound, so a clock still under the
    // run's control would fail here.
    EXPECT_GT(Clock::now().seconds, 1'700'000'000) << "the system clock is put back after the run";
}
