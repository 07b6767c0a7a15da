// HomeSettingLayer: one modal window with two faces. The settings window (from the home
// screen): four switches (music, sound, trash by two taps, trash by three taps), four language
// buttons and the exit button. The pause window (from the day's pause button): the same
// switches and replay, home and continue; the whole day stands still while it is open.
//
// Switches take effect in the settings record at once and are saved when the window is left.
// Switches 2 and 3 are a pair of which exactly one is on.
#pragma once

#include "data/GameIds.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"
#include "ui/BackKeyWindow.h"
#include "ui/PublicDataGame.h"
#include "ui/TouchParentLayer.h"

class HomeSettingLayer : public TouchParentLayer, public PublicDataGame, public BackKeyWindow {
public:
    static constexpr int kSwitchCount = kSettingSwitchCount;
    static constexpr int kLanguageCount = 4;
    enum PauseButton { Pause_Replay = 0, Pause_Home = 1, Pause_Continue = 2 };
    static constexpr int kPauseButtonCount = 3;
    // The name of the mark on the button of the language being spoken.
    static constexpr const char* kCurrentLanguageMark = "CurrentLanguage";

    static HomeSettingLayer* create(bool pause);
    bool init(bool pause);

    void CreateInitUI();
    void CreateGamePauseUI();

    void BtnFunction(int index);
    void BtnSetOnOff(int index, bool on);
    void SaveNowDataFunc();

    void BtnLangFunc(int language);
    void BtnExitFunc();
    void ClearButtonFunc();
    void BtnPauseIdFunc(int button);
    void BtnPauseIdEnd(int button);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The back key: as the window's close button (the pause window's continue).
    bool BackKeyShown() const override { return true; }
    void BackKeyClose() override;

    // What the window shows, for the scripted player and the tests.
    bool isPause() const { return Pause; }
    bool switchState(int index) const { return SwitchState[index]; }
    engine::Sprite* switchNode(int index) const { return SwitchNode[index]; }
    engine::Sprite* iconNode(int index) const { return IconNode[index]; }
    engine::Sprite* panel() const { return Panel; }
    engine::Label* titleLabel() const { return TitleLabel; }
    engine::Label* trashCaption() const { return TrashCaption; }
    engine::ui::Button* languageButton(int language) const { return LanguageButtons[language]; }
    engine::ui::Button* exitButton() const { return ExitButton; }
    engine::ui::Button* closeButton() const { return CloseButton; }
    engine::ui::Button* pauseButton(int button) const { return PauseButtons[button]; }

private:
    void createPanel(float x);
    void createSwitches(float y);
    void showSwitch(int index);
    void closeWindow();

    bool Pause = false;
    bool SwitchState[kSwitchCount] = {};
    engine::Sprite* SwitchNode[kSwitchCount] = {};
    engine::Sprite* IconNode[kSwitchCount] = {};
    engine::Sprite* Panel = nullptr;
    engine::Label* TitleLabel = nullptr;
    engine::Label* TrashCaption = nullptr;
    engine::ui::Button* CloseButton = nullptr;
    engine::ui::Button* ExitButton = nullptr;
    engine::ui::Button* LanguageButtons[kLanguageCount] = {};
    engine::ui::Button* PauseButtons[kPauseButtonCount] = {};
};
