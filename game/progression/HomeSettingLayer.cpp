/*
 * Runs the settings window and the pause window from one class, with the flag given to init
 * choosing which is built. init copies the switch record into SwitchState, builds the panel and
 * starts taking touches last. A tap on a switch goes from onTouchBegan through BtnFunction to
 * BtnSetOnOff, which changes the window's copy, the shared record and the picture together.
 * Storage and the trash tap count wait for SaveNowDataFunc, which the buttons that leave the
 * window call. After that the window closes, a new scene replaces the old one, or the game ends.
 */
#include "progression/HomeSettingLayer.h"

#include "app/SceneLoadingData.h"
#include "data/GameControl.h"
#include "data/GlobalDataSave.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TransitionFade.h"
#include "progression/WindowButtons.h"
#include "ui/GameControlBuilders.h"
#include "ui/GameControlTouch.h"
#include "ui/Language.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"

using namespace engine;
using engine::ui::Button;

namespace {
constexpr int kNoId = -1;
constexpr int kZOrder = 2;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kHomeFadeSeconds = 1.0f;

constexpr const char* kPanelFrame = "SceneHome/SettingLayer/Setting_Bg.png";
constexpr float kPanelY = 360;
constexpr float kPausePanelX = 780;
constexpr const char* kCloseFrame = "PublicRes/Btn_Clear.png";
constexpr Vec2 kClosePosition{690, 417};
constexpr float kCloseShowDelay = 0.4f;
constexpr Vec2 kTitlePosition{362, 455};
constexpr int kTitleFontSize = 42;
constexpr const char* kSettingTitleKey = "Setting_Name_Lang_%d";
constexpr const char* kPauseTitleKey = "Pause_Name_Lang_%d";

// Switch i stands at x = 171 + 128 * i in the panel, so switches 0 to 3 come to 171, 299, 427 and
// 555.
constexpr float kSwitchX = 171;
constexpr float kSwitchSpacing = 128;
constexpr float kSettingSwitchY = 301;
constexpr float kPauseSwitchY = 288;
constexpr const char* kOnPlate = "SceneHome/SettingLayer/Btn_On_Node.png";
constexpr const char* kOffPlate = "SceneHome/SettingLayer/Btn_Off_Node.png";
constexpr const char* kIconFolder = "SceneHome/SettingLayer/";
// Both icon lists are indexed by switch number and must keep the same order. showSwitch adds the
// folder in front and ".png" behind, so an entry is a bare name.
constexpr const char* kOnIcons[] = {"Btn_On_Music", "Btn_On_Sound", "Btn_On_Trash2", "Btn_On_Trash3"};
constexpr const char* kOffIcons[] = {"Btn_Off_Music", "Btn_Off_Sound", "Btn_Off_Trash2", "Btn_Off_Trash3"};
constexpr float kIconX = 59;
// The icon sits 7 higher on the "on" plate than on the "off" plate, so showSwitch has to move it
// whenever it changes the picture.
constexpr float kOnIconY = 67;
constexpr float kOffIconY = 60;
constexpr int kMusicSwitch = 0;
constexpr int kTrashTwoSwitch = 2;
constexpr int kTrashThreeSwitch = 3;

// The window's buttons stand 180 apart, closer than the common button picture is wide: they
// are drawn smaller so that neighbours and their texts do not overlap.
constexpr float kWindowButtonScale = 0.68f;
constexpr const char* kLanguageButtonFrame = "PublicRes/Btn_Green_Com.png";
constexpr const char* kLanguageTextKey = "Language_Text_%d";
// Indexed by language id: three buttons in the upper row, the fourth at the left of the lower row,
// which it shares with the exit button.
constexpr Vec2 kLanguagePositions[] = {{184, 190}, {364, 190}, {544, 190}, {184, 98}};
// The tick on the current language's button, at its upper right corner.
constexpr const char* kLanguageMarkFrame = "SceneGame/FoodNeed/People_True.png";
constexpr Vec2 kLanguageMarkPosition{236, 100};
constexpr float kLanguageMarkScale = 0.9f;
// What the two trash switches choose, over them and between them.
constexpr const char* kTrashCaptionKey = "Setting_Trash_Info_Lang_%d";
constexpr float kTrashCaptionRise = 86;
constexpr int kTrashCaptionFontSize = 22;
constexpr Color4B kTrashCaptionColour{166, 64, 0, 255};
constexpr const char* kExitFrame = "PublicRes/Btn_Red_Com.png";
constexpr Vec2 kExitPosition{545, 98};
constexpr const char* kExitTextKey = "ExitGame_Lang_%d";

struct PauseButtonLook {
    const char* frame;
    Vec2 position;
    const char* textKey;
    int colour;
};
// Indexed by the PauseButton values, not by place on the screen: replay (0) stands in the middle,
// home (1) on the left and continue (2) on the right. Reordering the entries would give a button
// another one's action.
constexpr PauseButtonLook kPauseButtons[] = {
    {"PublicRes/Btn_Red_Com.png", {363, 142}, "Pause_Repeat_Lang_%d", PublicDataGame::BtnColor_Red},
    {"PublicRes/Btn_Yellow_Com.png", {178, 142}, "Pause_Home_Lang_%d", PublicDataGame::BtnColor_Yellow},
    {"PublicRes/Btn_Green_Com.png", {548, 142}, "Pause_Next_Lang_%d", PublicDataGame::BtnColor_Green},
};

bool isTrashSwitch(int index) {
    return index == kTrashTwoSwitch || index == kTrashThreeSwitch;
}
// Meaningful for the two trash switches alone: any index other than 2 yields 2, so BtnFunction
// asks isTrashSwitch first.
int otherTrashSwitch(int index) {
    return index == kTrashTwoSwitch ? kTrashThreeSwitch : kTrashTwoSwitch;
}

// The new home scene is built during this call, before the fade starts, so global values it should
// be built from, such as the language, must be set beforehand.
void replaceWithHome(bool playMusic) {
    Director::getInstance()->replaceScene(
        TransitionFade::create(kHomeFadeSeconds, SceneLoadingData::scene(playMusic)));
}
} // namespace

HomeSettingLayer* HomeSettingLayer::create(bool pause) {
    return makeAutoreleased<HomeSettingLayer>(pause);
}

bool HomeSettingLayer::init(bool pause) {
    if (!TouchParentLayer::init())
        return false;
    Pause = pause;
    ScreenSize = Director::getInstance()->getVisibleSize();
    // The window works on its own copy of the switches. showSwitch reads it while the window is
    // being built, so it has to be filled before either face is created.
    for (int i = 0; i < kSwitchCount; ++i)
        SwitchState[i] = PublicDataBase.SettingSwitch[i];
    if (pause) {
        // The window is not in the scene yet, so it keeps running while the day stops.
        GameControl::PauseNodeFunc();
        CreateGamePauseUI();
    } else {
        CreateInitUI();
    }
    // onTouchBegan tests the switch sprites, so touches are turned on after they exist.
    TouchDispatcher(true);
    return true;
}

// The shadow belongs to the window and not to the panel, which is why closeWindow removes it
// separately from the panel's exit animation.
void HomeSettingLayer::createPanel(float x) {
    CreateShadowLayer(this, false);
    Panel = GameControl::CreateSpriteWith(kPanelFrame, this, kZOrder, Vec2(x, kPanelY), 1, kCentre);
}

void HomeSettingLayer::CreateInitUI() {
    createPanel(ScreenSize.width / 2);
    CloseButton = GameControl::AddGeneralButton(kCloseFrame, Panel, kZOrder, kClosePosition, false);
    WindowButtons::OnClose(CloseButton, [this] { ClearButtonFunc(); });
    TitleLabel = GameControl::CreatePlankNameNode(kSettingTitleKey, Panel, kTitlePosition, kTitleFontSize);
    GameControl::SetTitleOnPlank(TitleLabel, Panel);
    createSwitches(kSettingSwitchY);
    for (int language = 0; language < kLanguageCount; ++language) {
        Button* button = GameControl::AddGeneralButton(
            kLanguageButtonFrame, Panel, kZOrder, kLanguagePositions[language], kWindowButtonScale, false);
        // The four buttons share one text key and differ by the language index passed here, so
        // each has its own text whatever the current language is.
        GameControl::CreateAddButtonTextLang(button, BtnColor_Green, kLanguageTextKey, language);
        // language is captured by value because the handler runs long after the loop has ended.
        WindowButtons::OnRelease(button, true, false, [this, language] { BtnLangFunc(language); });
        LanguageButtons[language] = button;
        if (language == PublicDataBase.LanguageId) {
            Sprite* mark = GameControl::CreateSpriteWith(kLanguageMarkFrame, button, kZOrder + 1,
                                                         kLanguageMarkPosition, kLanguageMarkScale, kCentre);
            mark->setName(kCurrentLanguageMark);
        }
    }
    ExitButton =
        GameControl::AddGeneralButton(kExitFrame, Panel, kZOrder, kExitPosition, kWindowButtonScale, false);
    GameControl::CreateAddButtonText(ExitButton, BtnColor_Red, kExitTextKey);
    WindowButtons::OnRelease(ExitButton, true, false, [this] { BtnExitFunc(); });
    McAnimation::CreateOpenWin(Panel, CloseButton, true, kCloseShowDelay, 1);
}

void HomeSettingLayer::CreateGamePauseUI() {
    createPanel(kPausePanelX);
    TitleLabel = GameControl::CreatePlankNameNode(kPauseTitleKey, Panel, kTitlePosition, kTitleFontSize);
    GameControl::SetTitleOnPlank(TitleLabel, Panel);
    createSwitches(kPauseSwitchY);
    for (int j = 0; j < kPauseButtonCount; ++j) {
        const PauseButtonLook& look = kPauseButtons[j];
        Button* button = GameControl::AddGeneralButton(look.frame, Panel, kZOrder, look.position,
                                                       kWindowButtonScale, false);
        GameControl::CreateAddButtonText(button, look.colour, look.textKey);
        WindowButtons::OnRelease(button, true, false, [this, j] { BtnPauseIdFunc(j); });
        PauseButtons[j] = button;
    }
    // This face has no close button to hand to the animation: CloseButton stays null, and continue
    // is the way back to the day.
    McAnimation::CreateOpenShowLayerMain(Panel, true);
}

// The plates and icons start with their "off" pictures, and showSwitch then sets the real state.
// The caption is centred between switches 2 and 3: x = 171 + 128 * 5 / 2 = 491, and y = 301 + 86 =
// 387 in the settings window.
void HomeSettingLayer::createSwitches(float y) {
    for (int i = 0; i < kSwitchCount; ++i) {
        SwitchNode[i] = GameControl::CreateSpriteWith(kOffPlate, Panel, kZOrder,
                                                      Vec2(kSwitchX + kSwitchSpacing * i, y), 1, kCentre);
        IconNode[i] =
            GameControl::CreateSpriteWith(std::string(kIconFolder) + kOffIcons[i] + ".png", SwitchNode[i],
                                          kZOrder, Vec2(kIconX, kOffIconY), 1, kCentre);
        showSwitch(i);
    }
    // The trash icons alone (a bin with a 2 or a 3) did not say that they choose the taps it takes.
    TrashCaption = GameControl::GetLabelUtilsNameNoXml(kTrashCaptionFontSize, kTrashCaptionKey, -1, -1, -1);
    // Without a label the window still opens, and TrashCaption stays null for whoever asks for it.
    if (TrashCaption)
        GameControl::SetLablePostColorShadow(
            Panel, TrashCaption,
            Vec2(kSwitchX + kSwitchSpacing * (kTrashTwoSwitch + kTrashThreeSwitch) / 2.0f,
                 y + kTrashCaptionRise),
            kTrashCaptionColour);
}

void HomeSettingLayer::showSwitch(int index) {
    const bool on = SwitchState[index];
    SwitchNode[index]->setSpriteFrame(on ? kOnPlate : kOffPlate);
    IconNode[index]->setSpriteFrame(std::string(kIconFolder) + (on ? kOnIcons[index] : kOffIcons[index]) +
                                    ".png");
    IconNode[index]->setPositionY(on ? kOnIconY : kOffIconY);
}

// One touch changes at most one switch or trash pair, as the loop stops at the first plate hit.
// The touch is claimed even when it hits none.
bool HomeSettingLayer::onTouchBegan(Touch* touch, Event*) {
    for (int i = 0; i < kSwitchCount; ++i) {
        if (GameControl::BoolRectTouch(SwitchNode[i], touch->getLocation())) {
            McAudio::playEffect(McAudio::kButtonSound);
            BtnFunction(i);
            break;
        }
    }
    return true;
}

// Flips a switch and gives a trash switch's partner the opposite state. If switch 2 is on and is
// tapped, 2 goes off and 3 goes on; tapping 3 instead ends the same way. Tapping either of the
// pair therefore swaps them, and they are never both off after a tap.
void HomeSettingLayer::BtnFunction(int index) {
    if (index < 0 || index >= kSwitchCount)
        return;
    const bool on = !SwitchState[index];
    BtnSetOnOff(index, on);
    if (isTrashSwitch(index))
        BtnSetOnOff(otherTrashSwitch(index), !on);
}

// Does not write to storage and leaves TrashTapNum as it was; SaveNowDataFunc does both.
void HomeSettingLayer::BtnSetOnOff(int index, bool on) {
    SwitchState[index] = on;
    PublicDataBase.SettingSwitch[index] = on;
    showSwitch(index);
    if (index != kMusicSwitch)
        return;
    // The track depends on the face: the pause window lies over the day and starts the game music,
    // the settings window starts the map music.
    if (on)
        McAudio::playBGM(Pause ? McAudio::kBgmGame : McAudio::kBgmMap);
    else
        McAudio::stopBGM();
}

void HomeSettingLayer::SaveNowDataFunc() {
    // Lives until the function returns, so it spans the writes of all the switches.
    GameControl::DataInfoCommitScope together;
    for (int i = 0; i < kSwitchCount; ++i) {
        GameControl::SetBoolDataInfoValue(SaveKeys::kBoolSettingFunction, SwitchState[i], i, kNoId, kNoId);
        PublicDataBase.SettingSwitch[i] = SwitchState[i];
    }
    // TrashTapNum is derived from the pair: 3 when switch 3 is on, otherwise 2. Were both off, the
    // earlier number would stay.
    if (SwitchState[kTrashTwoSwitch] || SwitchState[kTrashThreeSwitch])
        PublicDataBase.TrashTapNum = SwitchState[kTrashThreeSwitch] ? 3 : 2;
}

void HomeSettingLayer::closeWindow() {
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Panel, this, false);
}

// Presses the real button instead of closing directly, so the back key takes the same path as a
// tap, including the save and, in the pause window, the resuming of the day.
void HomeSettingLayer::BackKeyClose() {
    if (Button* button = Pause ? PauseButtons[Pause_Continue] : CloseButton)
        button->press();
}

// The save reads SwitchState from this object, so the window must still exist when closeWindow
// returns.
void HomeSettingLayer::ClearButtonFunc() {
    McAudio::playEffect(McAudio::kButtonSound);
    closeWindow();
    SaveNowDataFunc();
}

// The language is set and stored before the scene changes, so that the new home screen is built
// with it. Choosing the current language rebuilds the home screen too.
void HomeSettingLayer::BtnLangFunc(int language) {
    SaveNowDataFunc();
    PublicDataBase.LanguageId = language;
    GameControl::SetIntDataInfoValue(SaveKeys::kIntSettingLanguage, language, kNoId, kNoId, kNoId);
    replaceWithHome(false);
}

void HomeSettingLayer::BtnExitFunc() {
    // Leaving the window saves its switches, also when it is left by ending the game.
    SaveNowDataFunc();
    Director::getInstance()->end();
}

// Saves first, because replay and home replace the scene this window stands in.
void HomeSettingLayer::BtnPauseIdFunc(int button) {
    SaveNowDataFunc();
    BtnPauseIdEnd(button);
}

// Carries out the choice without saving, so button presses come through BtnPauseIdFunc. An unknown
// number does nothing.
void HomeSettingLayer::BtnPauseIdEnd(int button) {
    switch (button) {
    case Pause_Replay:
        GlobalDataSave::NewBeginGameScene(1);
        break;
    case Pause_Home:
        replaceWithHome(true);
        break;
    case Pause_Continue:
        // Undoes the PauseNodeFunc call made in init, so the day runs again while the window
        // closes.
        GameControl::ResumeNodeFunc();
        closeWindow();
        break;
    default:
        break;
    }
}
