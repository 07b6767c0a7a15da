/*
 * Shows the logo for a fixed time while the pictures of the next screen decode. init settles the
 * language first, then GoNextGameScene builds the screen and ends in AuditSucceed, which starts
 * the timed scene change. Which screen follows is decided once, when the timer starts, and travels
 * to the hand-over inside the callback.
 */
#include "app/SceneLoading.h"

#include "app/GameCgScene.h"
#include "app/SceneLoadingTexture.h"
#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/Language.h"
#include "ui/SceneHolding.h"

using namespace engine;

namespace {
constexpr int kNoId = -1;
constexpr int kLogoZOrder = 2;
constexpr int kGlowZOrder = 0;
} // namespace

Scene* SceneLoading::scene() {
    return SceneHolding<SceneLoading>();
}

SceneLoading* SceneLoading::create() {
    return makeAutoreleased<SceneLoading>();
}

bool SceneLoading::init() {
    if (!TouchParentLayer::init())
        return false;
    VisibleSize = Director::getInstance()->getVisibleSize();
    UpVersionsInitData();
    GoNextGameScene();
    return true;
}

void SceneLoading::UpVersionsInitData() {
    using namespace SaveKeys;
    // Zero, also the default for a missing entry, means this step has not run yet. The add below
    // moves the id off zero, so later starts keep the saved language instead of asking the device
    // again.
    if (GameControl::GetIntDataInfoValue(kIntSaveUpVersionsId, 0, kNoId, kNoId, kNoId) == 0) {
        PublicDataBase.LanguageId = LanguageIdFromDevice();
        GameControl::SetIntDataInfoValue(kIntSettingLanguage, PublicDataBase.LanguageId, kNoId, kNoId, kNoId);
        GameControl::SetAddIntDataInfoValue(kIntSaveUpVersionsId, 1, kNoId, kNoId);
    }
    // Runs on every start; after the first-start branch it reads back the language just written.
    PublicDataBase.LanguageId =
        GameControl::GetIntDataInfoValue(kIntSettingLanguage, kDefaultLanguageId, kNoId, kNoId, kNoId);
}

void SceneLoading::GoNextGameScene() {
    VisibleSize = Director::getInstance()->getVisibleSize();
    addChild(LayerColor::create(Color4B(0, 0, 0, 255), VisibleSize.width, VisibleSize.height));

    Vec2 logoPosition(VisibleSize.width / 2, VisibleSize.height / 2 + kLogoLift);
    // A logo or glow that cannot be created is left out. AuditSucceed stands outside both checks,
    // so the hand-over still happens.
    if (Sprite* logo = Sprite::create(kLogoPicture)) {
        logo->setPosition(logoPosition);
        logo->setOpacity(kLogoStartOpacity);
        addChild(logo, kLogoZOrder);
        logo->runAction(FadeTo::create(kLogoFadeInSeconds, 255));
    }
    // Added after the logo but with the lower z order, 0 against 2, so it stays behind it.
    if (Sprite* glow = Sprite::create(kGlowPicture)) {
        glow->setPosition(logoPosition);
        glow->setScale(kGlowScale);
        glow->setOpacity(kGlowOpacity);
        addChild(glow, kGlowZOrder);
    }
    AuditSucceed();
}

void SceneLoading::AuditSucceed() {
    // The fade gets the same kLogoSeconds as the delay before the scene change; change the two
    // together, or the black and the hand-over drift apart.
    ShadowFadeOutScene(this, kFadeZOrder, kLogoSeconds);
    // The flag is read now: the hand-over goes where the save said when the logo started.
    bool playCutscene =
        GameControl::GetBoolDataInfoValue(SaveKeys::kBoolGamePlayCg, true, kNoId, kNoId, kNoId);
    // The next screen is built in one frame at the hand-over: its pictures decode meanwhile.
    if (playCutscene)
        GameCgScene::decodeAhead();
    else
        SceneLoadingTexture::decodeAhead();
    // The choice is captured by value because the callback runs after this function has returned.
    // The next scene itself is created only inside the callback, not while the logo shows.
    runAction(Sequence::create(DelayTime::create(kLogoSeconds), CallFunc::create([playCutscene] {
                                   Director::getInstance()->replaceScene(
                                       playCutscene ? GameCgScene::scene() : SceneLoadingTexture::scene());
                               })));
}
