/*
 * Launches the game and takes it to the background and back. Launch first settles the view and
 * design resolution, then checks the start resources, and only then sets up the random seed, day
 * scenes, back key and first scene. A missing resource ends it with false before those later
 * steps. The resolution policy and visible size are globals, which a registered reset puts back to
 * their starting values.
 */
#include "app/GameApplication.h"

#include "app/BackKeyRoute.h"
#include "app/DayScenes.h"
#include "app/SceneLoading.h"
#include "app/StartResources.h"
#include "app/Utils.h"
#include "data/GameControl.h"
#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/runtime/BackKey.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "ui/PictureFallback.h"

namespace {
constexpr int kDefaultResolutionPolicy = 3;
} // namespace

int resolutionPolicy = kDefaultResolutionPolicy;
engine::Size GameApplication::M_VisibleSize;

namespace {
void resetScreenGlobals() {
    resolutionPolicy = kDefaultResolutionPolicy;
    GameApplication::M_VisibleSize = {};
}
const engine::GlobalReset kReset{engine::ResetStage::Run, "resolution policy and visible size",
                                 resetScreenGlobals};
} // namespace

GameApplication::~GameApplication() {
    engine::setBackKeyHandler(nullptr);
    engine::AudioEngine::instance().end();
}

void GameApplication::initContextAttributes() {
    setContextAttributes(engine::ContextAttributes{8, 8, 8, 8, 24, 8, 0});
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A view set beforehand is kept.
    if (!director->getView())
        director->setView(createView(kViewName));
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);

    // No design resolution yet: this is the frame size in pixels.
    M_VisibleSize = director->getVisibleSize();
    // Width over height, so wider screens give larger values: 1920 by 1080 is about 1.78. The
    // resolutionPolicy global counts only from kWideAspect upwards; narrower screens use ShowAll.
    float aspect = M_VisibleSize.width / M_VisibleSize.height;
    engine::View* view = director->getView();
    if (aspect < kWideAspect)
        view->setDesignResolutionSize(kNarrowDesignSize.width, kNarrowDesignSize.height,
                                      engine::ResolutionPolicy::ShowAll);
    else
        view->setDesignResolutionSize(kWideDesignSize.width, kWideDesignSize.height,
                                      static_cast<engine::ResolutionPolicy>(resolutionPolicy));
    // Read again because the design resolution has changed the units; the pixel size above served
    // only to find the aspect.
    M_VisibleSize = director->getVisibleSize();

    // Names all the missing resources before giving up, so one failed start shows the full list.
    if (std::vector<std::string> missing = MissingStartResources(); !missing.empty()) {
        for (const std::string& name : missing)
            engine::logError("Cannot start: the resource %s is missing or unreadable", name.c_str());
        return false;
    }
    UseFallbackForDamagedPictures();
    Utils::initRandomSeed();
    RegisterDayScenes();
    engine::setBackKeyHandler(BackKeyRoute::Press);
    director->runWithScene(SceneLoading::scene());
    return true;
}

// Animation, music and effects stopped here are the ones applicationWillEnterForeground() starts
// again, so a change to one method needs its counterpart in the other.
void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::instance().pauseMusic();
    engine::AudioEngine::instance().pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::log("----------- Break Game");
    GameControl::PayRemoveChildLayerIng(kShieldRemovalDelay);
    engine::AudioEngine::instance().resumeMusic();
    engine::AudioEngine::instance().resumeAllEffects();
}
