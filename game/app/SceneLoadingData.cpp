/*
 * Builds the home screen on top of the loaded save and routes its three buttons. init loads the
 * data, has CreateGameData mark a first start, and only then builds the interface, which depends
 * on the language. The role and the logo sit in a content layer of fixed width that is centred on
 * the screen, while the backdrop and the buttons hang on the screen itself and follow its real
 * size. Each button handler lets FollowPressConvention judge the touch before it acts.
 */
#include "app/SceneLoadingData.h"

#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/SaveKeys.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/studio/NodeFile.h"
#include "host/AdAndAnalysis.h"
#include "progression/GoodsUpLayer.h"
#include "progression/HomeSettingLayer.h"
#include "ui/GameControlBuilders.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"
#include "ui/SceneHolding.h"

using namespace engine;
using engine::ui::Button;
using engine::ui::Widget;

namespace {
constexpr int kNoId = -1;
constexpr int kBackdropZOrder = -1;
// One above the logo, so the role is drawn over it where they overlap.
constexpr int kRoleZOrder = 3;
constexpr int kLogoZOrder = 2;
constexpr int kButtonZOrder = 2;
constexpr Vec2 kRolePosition{370, 260};
constexpr float kRoleScale = 0.95f;
constexpr Vec2 kLogoPosition{675, 525};
constexpr float kChineseLogoScale = 0.95f;
constexpr const char* kCornerButtonFrame = "PublicRes/Btn_Logo_Com.png";
constexpr const char* kSettingIconFrame = "PublicRes/BtnLogo/Btn_Logo_Setting.png";
constexpr const char* kUpLevelIconFrame = "PublicRes/BtnLogo/Btn_Logo_Up.png";
constexpr Vec2 kIconPosition{55, 63};
constexpr const char* kStartButtonFrame = "PublicRes/Btn_Green_Com.png";
constexpr const char* kStartTextKey = "Info_PlayGame_%d";
constexpr float kStartShowDelay = 0.4f;
constexpr float kStartShowScale = 1.0f;
constexpr Vec2 kCentre{0.5f, 0.5f};
} // namespace

Scene* SceneLoadingData::scene(bool playMusic) {
    return SceneHolding<SceneLoadingData>(playMusic);
}

// Covers the backdrop and the two node files that InitHomeUI builds. A large picture added there
// belongs here too, otherwise its loading falls into the frame that builds the screen.
void SceneLoadingData::decodeAhead() {
    TextureCache::getInstance().prefetch(kBackdropPicture);
    NodeFile::prefetchPictures(kRoleNode);
    NodeFile::prefetchPictures(kLogoNode);
}

SceneLoadingData* SceneLoadingData::create(bool playMusic) {
    return makeAutoreleased<SceneLoadingData>(playMusic);
}

bool SceneLoadingData::init(bool playMusic) {
    if (!Layer::init())
        return false;
    GlobalDataSave::InitGameSceneInfoData();
    GlobalDataSave::NewGameInitValue();
    GlobalDataSave::InitSettingData();
    CreateGameData();
    AdAndAnalysis::AnalyticsRegisterExitSend(AdAndAnalysis::kHomeAnalyticsCode);
    VisibleSize = Director::getInstance()->getVisibleSize();
    InitHomeUI();
    // Without playMusic no music is started here, for callers that want to leave the sound as it
    // is.
    if (playMusic)
        McAudio::playBGM(McAudio::kBgmMap);
    return true;
}

// Three cases: with the marker set nothing is written; with no marker but saved money only the
// marker is written; with neither, the marker is written and the money starts at 0.
void SceneLoadingData::CreateGameData() {
    // This marker lives in the store directly, outside the saved-value helpers.
    UserDefault& store = UserDefault::getInstance();
    if (store.getBoolForKey(SaveKeys::kSelvarineSaveData, false))
        return;
    // A saved money value means an earlier game whose marker was lost with a damaged part of
    // the file: that is no first start, and the money stays.
    auto money = store.entries().find(SaveKeys::kGameMoneyValue);
    const bool hasMoney = money != store.entries().end() && money->second.kind == StoreEntry::Kind::Int;
    // Lives until the end of the function, so the marker and the money are both written inside
    // this scope.
    GameControl::DataInfoCommitScope together;
    store.setBoolForKey(SaveKeys::kSelvarineSaveData, true);
    if (!hasMoney)
        GameControl::SetIntDataInfoValue(SaveKeys::kGameMoneyValue, 0, kNoId, kNoId, kNoId);
}

void SceneLoadingData::InitHomeUI() {
    float width = VisibleSize.width;
    float height = VisibleSize.height;

    ContentLayer = Layer::create();
    addChild(ContentLayer);
    // Half of the spare width goes to each side: a screen 100 units wider than the content shifts
    // it by 50. On a screen narrower than the content x turns negative and both sides overhang
    // equally.
    ContentLayer->setPosition((width - kContentWidth) / 2, 0);
    ContentLayer->setContentSize(Size(kContentWidth, kContentHeight));

    // Placed on the screen rather than in ContentLayer, so it is centred on the visible size; its
    // z order of -1 keeps it behind everything else built here.
    GameControl::CreateSprite(kBackdropPicture, this, kBackdropZOrder, Vec2(width / 2, height / 2), 1,
                              kCentre);

    // A node that could not be made is skipped, here and for the logo, and the rest of the screen
    // is still built.
    if (Node* role = GameControl::ReturnStudioNode(kRoleNode, kRolePosition)) {
        ContentLayer->addChild(role, kRoleZOrder);
        GameControl::StudioNodePlay(kRoleNode, role, true, 1);
        role->setScale(kRoleScale);
    }

    if (Node* logo = GameControl::ReturnStudioNode(kLogoNode, kLogoPosition)) {
        ContentLayer->addChild(logo, kLogoZOrder);
        GameControl::StudioNodePlay(kLogoNode, logo, true, 1);
        int language = PublicDataBase.LanguageId;
        // Languages 0 and 1 keep the title picture from the node file and only scale the logo to
        // 0.95. Other languages keep the scale and swap the title's texture.
        if (language == 0 || language == 1) {
            logo->setScale(kChineseLogoScale);
        } else if (Node* sign = logo->getChildByTag(kLogoSignTag)) {
            // The cast gives null both for a missing child and for one that is not a Sprite; the
            // logo then keeps its own title.
            if (auto* title = dynamic_cast<Sprite*>(sign->getChildByTag(kLogoTitleTag)))
                title->setTexture(kLatinLogoPicture);
        }
    }

    SettingBtn = GameControl::AddGeneralButton(kCornerButtonFrame, this, kButtonZOrder,
                                               Vec2(kCornerButtonInset, kCornerButtonY), false);
    // The icon is a child of the button, so its position counts from the button's own origin and
    // it moves with the button.
    GameControl::CreateSpriteWith(kSettingIconFrame, SettingBtn, kButtonZOrder, kIconPosition, 1, kCentre);
    SettingBtn->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { BtnFuncSetting(sender, type); });

    // Mirrors the settings button: the same inset, measured from the right edge, so the pair stays
    // symmetric at any screen width.
    UpLevelBtn = GameControl::AddGeneralButton(kCornerButtonFrame, this, kButtonZOrder,
                                               Vec2(width - kCornerButtonInset, kCornerButtonY), false);
    GameControl::CreateSpriteWith(kUpLevelIconFrame, UpLevelBtn, kButtonZOrder, kIconPosition, 1, kCentre);
    UpLevelBtn->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { BtnFuncUpLevel(sender, type); });

    StartBtn = GameControl::AddGeneralButton(kStartButtonFrame, this, kButtonZOrder,
                                             Vec2(width / 2, kStartButtonY), false);
    GameControl::CreateAddButtonText(StartBtn, PublicDataGame::BtnColor_Green, kStartTextKey);
    StartBtn->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { BtnGoGameScene(sender, type); });
    McAnimation::CreateBtnShowSeq(StartBtn, kStartShowDelay, kStartShowScale);
}

void SceneLoadingData::BtnFuncSetting(Ref*, Widget::TouchEventType type) {
    // The listener passes on every touch event it gets, and the window opens only for one that the
    // helper accepts. The other two handlers begin the same way.
    if (!GameControl::FollowPressConvention(SettingBtn, type))
        return;
    GameControl::BtnEndedSetParameter(SettingBtn, false, true);
    GameControl::ButtonChangeColourTextPost(false, SettingBtn);
    addChild(HomeSettingLayer::create(false), kWindowZOrder);
}

void SceneLoadingData::BtnFuncUpLevel(Ref*, Widget::TouchEventType type) {
    if (!GameControl::FollowPressConvention(UpLevelBtn, type))
        return;
    GameControl::BtnEndedSetParameter(UpLevelBtn, false, true);
    GameControl::ButtonChangeColourTextPost(false, UpLevelBtn);
    GoodsUpLayer* upgrades = GoodsUpLayer::create();
    addChild(upgrades, kWindowZOrder);
    // Called after the layer has joined this screen, and given the screen itself so that the
    // upgrade window can reach it.
    upgrades->InitHomeOpen(this);
}

void SceneLoadingData::BtnGoGameScene(Ref*, Widget::TouchEventType type) {
    if (!GameControl::FollowPressConvention(StartBtn, type))
        return;
    // Disabled at once, so a second tap cannot start the day twice.
    GameControl::BtnEndedSetParameter(StartBtn, true, false);
    GameControl::ButtonChangeColourTextPost(false, StartBtn);
    // No scene is chosen here: the makers of the day's scenes were handed to GlobalDataSave at
    // launch by RegisterDayScenes.
    GlobalDataSave::NewBeginGameScene(0);
}

// Switches only the two corner buttons; the start button keeps its state. InitHomeUI must have
// run, since both pointers are used unchecked.
void SceneLoadingData::SetShowBtn(bool visible) {
    SettingBtn->setVisible(visible);
    UpLevelBtn->setVisible(visible);
}
