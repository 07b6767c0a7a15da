/*
 * Runs a two-page cutscene as a small state machine held in CgStep. Timed action sequences move it
 * from a playing page to a waiting arrow, and taps move it from a waiting arrow to the next page
 * or out of the scene. The sounds of a page run in a sequence of their own beside the one that
 * times the animation, so the two stay in step only because they start in the same call.
 */
#include "app/GameCgScene.h"

#include "app/SceneLoadingTexture.h"
#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/studio/NodeFile.h"
#include "ui/GameControlBuilders.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"
#include "ui/SceneHolding.h"

#include <vector>

using namespace engine;

namespace {
constexpr int kNoId = -1;
constexpr int kStoryZOrder = 2;
constexpr const char* kArrowText = ">>";
constexpr const char* kArrowFont = "Fonts_Sea";
constexpr int kArrowFontSize = 80;
constexpr Color4B kArrowColor{255, 245, 238, 255};
constexpr Color4B kArrowOutline{155, 80, 0, 255};
constexpr int kArrowOutlineWidth = 4;
constexpr float kBreatheBase = 1.0f;
constexpr float kBreatheAmplitude = 0.05f;

// A sound at a moment of a page, given as the wait since the sound before it.
struct TimedSound {
    float wait;
    int sound;
};
// Counted from runPageOne the sounds fall at 1, 2, 4.25, 5.5 and 7 seconds. The first wait equals
// kPageOneDelay, so the first sound comes as the page's animation starts.
constexpr TimedSound kPageOneSounds[] = {
    {1.0f, McAudio::kButtonSound},  {1.0f, McAudio::kKitchenCoffee}, {2.25f, McAudio::kButtonSound},
    {1.25f, McAudio::kButtonSound}, {1.5f, McAudio::kGetKey},
};
// These fall about 1.42 and 2.67 seconds into page two, before its arrow at about 4.42.
constexpr TimedSound kPageTwoSounds[] = {
    {1.4166666f, McAudio::kButtonSound},
    {1.25f, McAudio::kCgPleasantly},
};

// Taking the array by reference lets the compiler deduce N. Each sound becomes two steps, a wait
// and a call, so the five sounds of page one make ten steps.
template <size_t N> Sequence* soundSequence(const TimedSound (&sounds)[N]) {
    std::vector<FiniteTimeAction*> steps;
    for (const TimedSound& timed : sounds) {
        steps.push_back(DelayTime::create(timed.wait));
        // Copied by value into the callback, which runs long after this loop has ended.
        int sound = timed.sound;
        steps.push_back(CallFunc::create([sound] { McAudio::playEffect(sound); }));
    }
    return Sequence::create(steps);
}
} // namespace

Scene* GameCgScene::scene() {
    return SceneHolding<GameCgScene>();
}

void GameCgScene::decodeAhead() {
    NodeFile::prefetchPictures(kStoryNode);
}

GameCgScene* GameCgScene::create() {
    return makeAutoreleased<GameCgScene>();
}

bool GameCgScene::init() {
    if (!TouchParentLayer::init())
        return false;
    ShadowFadeInScene(this, kFadeZOrder);

    // The first scene that plays sound on a first start, before home loads the saved game.
    for (int i = 0; i < kSettingSwitchCount; ++i)
        PublicDataBase.SettingSwitch[i] = GameControl::GetBoolDataInfoValue(
            SaveKeys::kBoolSettingFunction, SaveKeys::kDefaultSettingSwitch[i], i, kNoId, kNoId);
    McAudio::playBGM(McAudio::kBgmGame2);

    // The preloading screen always follows; built when the cutscene ends.
    SceneLoadingTexture::decodeAhead();
    VisibleSize = Director::getInstance()->getVisibleSize();
    StoryNode =
        GameControl::ReturnStudioNode(kStoryNode, Vec2(VisibleSize.width / 2, VisibleSize.height / 2));
    // Without the node the cutscene still runs: sounds, arrow and taps do not depend on it, and
    // the later uses check it again.
    if (StoryNode) {
        addChild(StoryNode, kStoryZOrder);
        GameControl::StudioNodePlay(kStoryNode, StoryNode, 0, 0, false);
    }
    CgStep = kPageOne;
    runPageOne();

    Arrow = GameControl::GetNumLabel(kArrowText, kArrowFont, kArrowFontSize);
    GameControl::SetLablePostColorShadow(this, Arrow,
                                         Vec2(VisibleSize.width / 2 + kArrowRightOfCentre, kArrowY),
                                         kArrowColor, kArrowOutline, kArrowOutlineWidth);
    McAnimation::ActNodeBreatheAct(Arrow, kBreatheBase, kBreatheAmplitude);
    // A fade of zero length hides the arrow until showArrow fades it in. Taps before that are
    // ignored because of CgStep, not because the arrow is transparent.
    Arrow->runAction(FadeOut::create(0));

    TouchDispatcher(true);
    return true;
}

void GameCgScene::runPageOne() {
    // The animation starts after 1 second and the arrow follows 7.67 seconds later, about 8.67
    // seconds after this call.
    runAction(Sequence::create(DelayTime::create(kPageOneDelay), CallFunc::create([this] {
                                   if (StoryNode)
                                       GameControl::StudioNodePlay(kStoryNode, StoryNode, "1");
                               }),
                               DelayTime::create(kPageOneSeconds),
                               CallFunc::create([this] { showArrow(); })));
    runAction(soundSequence(kPageOneSounds));
}

void GameCgScene::showArrow() {
    // Relies on the order of Step, where each arrow step directly follows its page: 0 becomes 1
    // and 2 becomes 3. Call it only while a page is playing.
    ++CgStep;
    Arrow->runAction(FadeIn::create(kArrowFadeSeconds));
}

bool GameCgScene::onTouchBegan(Touch*, Event*) {
    // Taps during a page or after leaving match neither branch and change nothing.
    if (CgStep == kFirstArrow)
        startPageTwo();
    else if (CgStep == kLastArrow)
        leave();
    return true;
}

void GameCgScene::startPageTwo() {
    // The breathing stops with the first arrow; the second one only fades in.
    Arrow->stopAllActions();
    // Stopping the actions may leave the arrow partly faded in, so it is hidden explicitly.
    Arrow->setOpacity(0);
    // Set at once, so another tap during page two is ignored and the next showArrow lands on
    // kLastArrow.
    CgStep = kPageTwo;
    if (StoryNode)
        GameControl::StudioNodePlay(kStoryNode, StoryNode, "2");
    // The arrow moves from y 100 to 620 in the same callback that starts its fade, while it is
    // still transparent, so the jump is not seen.
    runAction(Sequence::create(DelayTime::create(kPageTwoSeconds), CallFunc::create([this] {
                                   showArrow();
                                   Arrow->setPositionY(kLastArrowY);
                               })));
    McAudio::playEffect(McAudio::kButtonSound);
    runAction(soundSequence(kPageTwoSounds));
}

void GameCgScene::leave() {
    // Set first, so a tap during the one-second fade cannot replace the scene again.
    CgStep = kLeaving;
    Director::getInstance()->replaceScene(
        TransitionFade::create(kLeaveFadeSeconds, SceneLoadingTexture::scene()));
    // SceneLoading reads this flag with a default of true, so only a stored false skips the
    // cutscene.
    GameControl::SetBoolDataInfoValue(SaveKeys::kBoolGamePlayCg, false, kNoId, kNoId, kNoId);
}
