/*
 * Drives the loading screen as a chain of callbacks. init builds the picture, bar and text and
 * then arms a delayed action; that action requests the sheets, and each completion raises
 * LoadedNum, which the bar, the sound preload and the jump home all read through ProgressPercent.
 * Sheets may finish in any order, so the index carried by each request, not the count, tells which
 * frame list belongs to a texture. The counters must be reset before the first request goes out.
 */
#include "app/SceneLoadingTexture.h"

#include "app/SceneLoadingData.h"
#include "data/GameControl.h"
#include "data/SaveKeys.h"
#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "engine/platform/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TransitionFade.h"
#include "engine/studio/NodeFile.h"
#include "ui/GameControlBuilders.h"
#include "ui/McAudio.h"
#include "ui/SceneHolding.h"

#include <string>

using namespace engine;

namespace {
constexpr int kFadeZOrder = 100;
constexpr const char* kBackdropPicture = "SceneGame/PlotScene/PlotNode.png";
constexpr const char* kStripPicture = "SceneLoading/loading_bg.png";
constexpr const char* kBarPicture = "SceneLoading/loading_bar.png";
constexpr float kStripY = 85;
constexpr int kStripZOrder = 2;
constexpr Vec2 kBarPosition{498, 27};
constexpr int kBarZOrder = 3;
constexpr int kBarHeadZOrder = 5;
constexpr float kBarHeadSpeed = 0.8f;
constexpr const char* kPercentFont = "Fonts_Sea";
constexpr int kPercentFontSize = 30;
constexpr Vec2 kPercentPosition{499, 28};
constexpr int kPercentZOrder = 4;
constexpr Color4B kPercentOutline{19, 105, 195, 255};
constexpr int kPercentOutlineWidth = 2;
constexpr int kBarTimerType = 1;
constexpr Vec2 kCentre{0.5f, 0.5f};
} // namespace

Scene* SceneLoadingTexture::scene() {
    return SceneHolding<SceneLoadingTexture>();
}

// Prefetches the same three pictures and bar head node that init places, so a picture added to the
// screen belongs in this list too.
void SceneLoadingTexture::decodeAhead() {
    TextureCache& cache = TextureCache::getInstance();
    for (const char* picture : {kBackdropPicture, kStripPicture, kBarPicture})
        cache.prefetch(picture);
    NodeFile::prefetchPictures(kBarHeadNode);
}

SceneLoadingTexture* SceneLoadingTexture::create() {
    return makeAutoreleased<SceneLoadingTexture>();
}

bool SceneLoadingTexture::init() {
    if (!TouchParentLayer::init())
        return false;
    VisibleSize = Director::getInstance()->getVisibleSize();
    ShadowFadeInScene(this, kFadeZOrder);

    // Saves the present moment under this key, so a difference taken from it afterwards counts
    // from the building of this screen.
    GameControl::TimeSetNowTime(SaveKeys::kGameTimeVideoWaitTime);
    GameControl::TimeBoolNewDay();

    GameControl::CreateSprite(kBackdropPicture, this, 0, Vec2(VisibleSize.width / 2, VisibleSize.height / 2),
                              1, kCentre);
    Sprite* strip = GameControl::CreateSprite(kStripPicture, this, kStripZOrder,
                                              Vec2(VisibleSize.width / 2, kStripY), 1, kCentre);

    // The bar, its head, the hint and the percentage are children of the strip, so their positions
    // are in the strip's own coordinates and move with it. The z-orders put the text above the bar
    // and the head above both.
    ProBar = GameControl::CreateProgressTimer(kBarPicture, kBarTimerType, kBarPosition, true);
    ProBar->setPercentage(0);
    strip->addChild(ProBar, kBarZOrder);

    BarHead = GameControl::ReturnStudioNode(kBarHeadNode, Vec2(kBarHeadStartX, kBarHeadY));
    // The node may be null; the screen then runs without a head, which is why AutoAddTimeBarNum
    // tests it again.
    if (BarHead) {
        strip->addChild(BarHead, kBarHeadZOrder);
        GameControl::StudioNodePlay(kBarHeadNode, BarHead, true, kBarHeadSpeed);
    }

    GameControl::CreateLoadingHintText(strip);

    PercentLabel = GameControl::GetNumLabel("0%", kPercentFont, kPercentFontSize);
    PercentLabel->setPosition(kPercentPosition);
    PercentLabel->enableOutline(kPercentOutline, kPercentOutlineWidth);
    strip->addChild(PercentLabel, kPercentZOrder);

    GoRunProBarBegin();
    return true;
}

void SceneLoadingTexture::GoRunProBarBegin() {
    runAction(
        Sequence::create(DelayTime::create(kIdleSeconds), CallFunc::create([this] { AddLoadingMapFunc(); })));
}

void SceneLoadingTexture::AddLoadingMapFunc() {
    // Home is built at the last sheet's completion: its pictures go to the loader first.
    SceneLoadingData::decodeAhead();
    // Reset before the loop, because every completion counts against these values.
    LoadedNum = 0;
    SheetTotal = kSheetCount;
    SoundsPreloaded = false;
    for (int index = 0; index < kSheetCount; ++index) {
        // The request holds the layer, so a completion never lands on a layer already freed.
        RefPtr<SceneLoadingTexture> self(this);
        TextureCache::getInstance().addImageAsync(
            std::string(kSheetNames[index]) + ".qdn",
            [self, index](Texture* texture) { self->loadingCallBackPlist(texture, index); });
    }
}

// Runs once per requested sheet. The frames are registered before the count goes up, so home is
// never built while a sheet that did load still lacks its frames.
void SceneLoadingTexture::loadingCallBackPlist(Texture* texture, int index) {
    // A sheet that could not be read was logged by the cache; it still counts, so the game
    // reaches home (its frames then fall back to the placeholder picture).
    if (texture)
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(std::string(kSheetNames[index]) + ".plist",
                                                                texture);
    ++LoadedNum;
    AutoAddTimeBarNum();

    // With twelve sheets the ninth gives 75 and the tenth 83, so the tenth completion starts the
    // preload; the flag keeps the eleventh and twelfth from repeating it.
    if (ProgressPercent(LoadedNum, SheetTotal) >= kSoundPreloadPercent && !SoundsPreloaded) {
        SoundsPreloaded = true;
        McAudio::preloadAllEffects();
    }
    // The requests keep this layer alive even after it has left the stage, so without the
    // isRunning test a late last sheet would replace whatever scene is showing by then. Passing
    // true starts the home music.
    if (LoadedNum == SheetTotal && isRunning())
        Director::getInstance()->replaceScene(
            TransitionFade::create(kHomeFadeSeconds, SceneLoadingData::scene(true)));
}

void SceneLoadingTexture::AutoAddTimeBarNum() {
    int percent = ProgressPercent(LoadedNum, SheetTotal);
    PercentLabel->setString(std::to_string(percent) + "%");
    // At 6 of 12 sheets the percentage is 50, and the head stands at 0.5 * 1058 - 75 = 454.
    if (BarHead)
        BarHead->setPosition(percent / 100.0f * kBarHeadTravel + kBarHeadStartX, kBarHeadY);
    ProBar->setPercentage(static_cast<float>(percent));
}

int SceneLoadingTexture::ProgressPercent(int loaded, int total) {
    // An empty total reads as 0 percent instead of dividing by zero.
    if (total <= 0)
        return 0;
    // The cast drops the fraction, so 100 appears only once the last sheet is counted.
    return static_cast<int>(static_cast<float>(loaded) / static_cast<float>(total) * 100.0f);
}
