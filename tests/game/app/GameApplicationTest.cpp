/*
 * Launches the game application on views of chosen sizes and checks what it leaves in the engine's
 * shared objects: the director's view, scene and frame interval, the visible size, the context
 * attributes and the audio engine. Further tests send it to the background and back, and follow
 * the delayed removal of the payment shield. The fixture puts a recording audio engine in place
 * before launch and steps time by hand through frames(). The last two tests work without the
 * fixture and replace the process-wide clock or audio engine themselves.
 */
#include "app/GameApplication.h"
#include "app/SceneLoading.h"
#include "app/Utils.h"
#include "data/GameControl.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/FreshProcess.h"
#include "support/SaveSandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::Director;
using engine::ResolutionPolicy;
using engine::Size;

namespace {

// The frame counts below rest on this step: 30 frames are 0.5 s and 90 are 1.5 s.
constexpr float kFrame = 1.0f / 60.0f;

class GameApplicationTest : public FreshProcessTest {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES}); // what launch checks
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        // The pointer is taken before ownership moves to AudioEngine, and is good as long as this
        // recorder stays installed.
        audio_ = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
    }
    void TearDown() override { app_.reset(); }

    void launchOn(Size frame) {
        Director::getInstance()->setView(engine::View::create("test", frame));
        // On a second launch the new object is built before the assignment destroys the old one,
        // so for a moment two applications exist. The old one's destructor must not clear the
        // instance that the new one has set.
        app_ = std::make_unique<GameApplication>();
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            Director::getInstance()->mainLoop(kFrame);
    }

    // A plain scene of the test's own in place of the game's, which moves on by itself.
    engine::Scene* runOwnScene() {
        Director::getInstance()->replaceScene(engine::Scene::create());
        // replaceScene takes effect in a frame, so without this one getRunningScene would still
        // give the old scene.
        frames(1);
        return Director::getInstance()->getRunningScene();
    }

    // Declared before app_, so it is set up first and outlives the application.
    testing_support::SaveSandbox save_; // the first scene reads the saved language and flags
    std::unique_ptr<GameApplication> app_;
    engine::RecordingAudioEngine* audio_ = nullptr;
};

} // namespace

TEST_F(GameApplicationTest, DesignResolutionFollowsTheScreensAspect) {
    struct Case {
        Size frame;
        Size visible;
        ResolutionPolicy policy;
    };
    // At a fixed height of 720 the width is 720 * width / height, so 2340 x 1080 gives 1560. Below
    // an aspect of 1.64 the design size stays at 1180 x 720 and is shown whole; the last two rows
    // sit on either side of that limit.
    const Case cases[] = {
        {{2048, 1536}, {1180, 720}, ResolutionPolicy::ShowAll},     // 4:3, letter-boxed
        {{1024, 1024}, {1180, 720}, ResolutionPolicy::ShowAll},     // square
        {{1920, 1080}, {1280, 720}, ResolutionPolicy::FixedHeight}, // 16:9
        {{2160, 1080}, {1440, 720}, ResolutionPolicy::FixedHeight}, // 18:9
        {{2340, 1080}, {1560, 720}, ResolutionPolicy::FixedHeight}, // 19.5:9
        {{1968, 1200}, {1181, 720}, ResolutionPolicy::FixedHeight}, // exactly 1.64: 1180.8 rounds up
        {{1967, 1200}, {1180, 720}, ResolutionPolicy::ShowAll},     // just below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        // The cases share one Director, so it is reset before each launch to keep the previous
        // view and scene out of the next case.
        Director::getInstance()->reset();
        launchOn(c.frame);
        EXPECT_EQ(GameApplication::M_VisibleSize.width, c.visible.width);
        EXPECT_EQ(GameApplication::M_VisibleSize.height, c.visible.height);
        EXPECT_EQ(Director::getInstance()->getView()->getResolutionPolicy(), c.policy);
    }
}

TEST_F(GameApplicationTest, LaunchSetsTheFrameLoopAndRunsTheFirstScene) {
    // Switched on beforehand, so that the check below proves launch switches it off.
    Director::getInstance()->setDisplayStats(true);
    launchOn({1920, 1080});
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getView()->getName(), "test"); // an existing view is reused
    EXPECT_FALSE(director->isDisplayStats());
    // The interval is a float widened to double. 1.0 / 60 in double precision differs from it by
    // far more than this comparison allows.
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.016666668f);
    frames(1);
    ASSERT_NE(director->getRunningScene(), nullptr);
    const auto& layers = director->getRunningScene()->getChildren();
    ASSERT_FALSE(layers.empty());
    EXPECT_NE(dynamic_cast<SceneLoading*>(layers.front()), nullptr); // the logo comes first
}

TEST_F(GameApplicationTest, WithoutAViewLaunchMakesOneNamedForTheGame) {
    engine::Application::setViewFactory([](const std::string& name) {
        return engine::View::create(name, {2048, 1536});
    });
    // Built here and not through launchOn, which would set a view and keep the factory from being
    // used. The factory's 4:3 frame then leads to the width of 1180.
    app_ = std::make_unique<GameApplication>();
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
    EXPECT_EQ(Director::getInstance()->getView()->getName(), "Selvarine");
    EXPECT_EQ(GameApplication::M_VisibleSize.width, 1180);
    EXPECT_EQ(engine::Application::getInstance(), app_.get());
}

TEST_F(GameApplicationTest, AsksForAFullColourContextWithDepthAndStencil) {
    GameApplication app;
    app.initContextAttributes();
    engine::ContextAttributes attributes = engine::Application::getContextAttributes();
    EXPECT_EQ(attributes.redBits + attributes.greenBits + attributes.blueBits + attributes.alphaBits, 32);
    EXPECT_EQ(attributes.depthBits, 24);
    EXPECT_EQ(attributes.stencilBits, 8);
    EXPECT_EQ(attributes.multisamplingCount, 0);
}

TEST_F(GameApplicationTest, BackgroundStopsTimeAndForegroundResumesOnlyWhatWasPlaying) {
    launchOn({1920, 1080});
    frames(1);
    int fired = 0;
    // No frame runs until the end of the test, so the timer is still waiting through both trips to
    // the background.
    Director::getInstance()->getRunningScene()->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
    audio_->playMusic("sfx/music.ogg", true);
    app_->applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_FALSE(audio_->isMusicPlaying());
    // Opened after the game has gone to the background, so it catches the message of the return
    // alone.
    engine::LogCapture log;
    app_->applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(log.contains("----------- Break Game"));
    EXPECT_TRUE(audio_->isMusicPlaying());
    // Counted before the second round below, so the numbers cover one pause and one resume.
    EXPECT_EQ(audio_->count("pauseAllEffects"), 1u);
    EXPECT_EQ(audio_->count("resumeAllEffects"), 1u);

    audio_->stopMusic(); // the music switch turned it off
    app_->applicationDidEnterBackground();
    app_->applicationWillEnterForeground();
    EXPECT_FALSE(audio_->isMusicPlaying());
    // 40 frames are about 0.67 s, past the 0.5 s of the timer, which shows that the scheduler runs
    // again and fires once.
    frames(40);
    EXPECT_EQ(fired, 1);
}

TEST_F(GameApplicationTest, DestructionEndsTheAudioEngine) {
    launchOn({1920, 1080});
    app_.reset();
    // The recorder is read after the application is gone, so the destructor has to end the engine
    // without replacing it.
    EXPECT_EQ(audio_->count("end"), 1u);
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST_F(GameApplicationTest, ForegroundRemovesAPaymentShieldAfterOneAndAHalfSeconds) {
    launchOn({1920, 1080});
    frames(1);
    // The game's own first scene would move on and take the shield with it before the delay is
    // over.
    engine::Scene* scene = runOwnScene();
    scene->addChild(engine::Layer::create(), 100, GameControl::kPayShieldTag);
    app_->applicationWillEnterForeground();
    // 88 frames are about 1.47 s, just short of the delay; the two after the check complete 1.5 s.
    frames(88);
    EXPECT_NE(scene->getChildByTag(GameControl::kPayShieldTag), nullptr);
    frames(2);
    EXPECT_EQ(scene->getChildByTag(GameControl::kPayShieldTag), nullptr);
}

TEST_F(GameApplicationTest, ShieldRemovalSchedulesNothingWithoutAShieldAndToleratesOneAlreadyGone) {
    launchOn({1920, 1080});
    frames(1);
    engine::Scene* scene = runOwnScene();
    GameControl::PayRemoveChildLayerIng(1.5f);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);

    engine::Layer* shield = engine::Layer::create();
    scene->addChild(shield, 100, GameControl::kPayShieldTag);
    GameControl::PayRemoveChildLayerIng(1.5f);
    // The pending removal is an action on the scene, so it can be counted there.
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    frames(30);
    shield->removeFromParentAndCleanup(true); // its own timer got there first
    engine::Layer* other = engine::Layer::create();
    scene->addChild(other, 0, 7);
    // With the 30 frames before, 2 s have passed and the removal has come due with no shield left.
    // It must finish without taking another child in its place.
    frames(90);
    EXPECT_EQ(scene->getChildByTag(7), other);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
}

TEST(Utils, SeedsFromTheClockInMillisecondsPlusOneDraw) {
    engine::Clock::setSource(std::make_unique<engine::ManualClock>(1772366400, 987654));
    std::srand(42);
    unsigned drawn = static_cast<unsigned>(std::rand());
    // Seeding with 42 again makes initRandomSeed draw the same number that was just stored in
    // drawn.
    std::srand(42);
    Utils::initRandomSeed();
    int seeded = std::rand();
    // 987654 microseconds count as 987 ms. The total, 1772366400987, does not fit 32 bits, so the
    // cast keeps the low part, 2839875035, and adding the draw may wrap around.
    std::srand(static_cast<uint32_t>(uint64_t{1772366400} * 1000 + 987) + drawn);
    EXPECT_EQ(seeded, std::rand());

    auto* clock = static_cast<engine::ManualClock*>(&engine::Clock::source());
    clock->setReadable(false);
    std::srand(42);
    int first = std::rand();
    std::srand(42);
    Utils::initRandomSeed(); // no clock: the generator is left as it was
    // The first number after seed 42 comes out again, so the call may neither reseed nor use up a
    // draw when the clock cannot be read.
    EXPECT_EQ(std::rand(), first);
    engine::Clock::setSource(nullptr);
}

TEST(Application, ANewApplicationObjectReplacesTheOldOne) {
    auto first = std::make_unique<GameApplication>();
    auto second = std::make_unique<GameApplication>();
    EXPECT_EQ(engine::Application::getInstance(), second.get());
    // An application clears the shared instance on destruction just when it is still the current
    // one.
    first.reset(); // the start hook ran again: the old object goes, the new one stays
    EXPECT_EQ(engine::Application::getInstance(), second.get());
    second.reset();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    // Destroying an application ends the shared audio engine, so a new recorder is installed once
    // both are gone; earlier, it would be ended too.
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
}
