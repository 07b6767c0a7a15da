// SceneLoadingData: the home screen, the restaurant in daylight with the heroine and the
// game's sign, a settings button (upper left), an upgrade button (upper right) and the green
// start button. Building it loads the whole saved game into the global records, so every
// return home starts from the saved state. The content layer keeps the 1560-wide design area
// centred on any screen width.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/ui/Button.h"

namespace engine {
class Scene;
}

class SceneLoadingData : public engine::Layer {
public:
    static constexpr float kContentWidth = 1560;
    static constexpr float kContentHeight = 720;
    static constexpr float kCornerButtonInset = 90;
    static constexpr float kCornerButtonY = 650;
    static constexpr float kStartButtonY = 160;
    static constexpr int kWindowZOrder = 10;
    static constexpr int kLogoSignTag = 31;
    static constexpr int kLogoTitleTag = 32;
    static constexpr const char* kBackdropPicture = "SceneHome/Scene_Day.png";
    static constexpr const char* kRoleNode = "GameAction/GameSceneAct/RoleMainNode.csb";
    static constexpr const char* kLogoNode = "GameAction/HomeScene/GameLogo.csb";
    static constexpr const char* kLatinLogoPicture = "GameAction/HomeScene/LogoRes/Logo_En.png";

    // playMusic: start the home music (from loading, the pause window and the day's map
    // button); returns after a language change or from the upgrade panel keep what plays.
    static engine::Scene* scene(bool playMusic);
    static SceneLoadingData* create(bool playMusic);
    // Has the pictures of home decoded ahead, while the screen before it shows.
    static void decodeAhead();
    bool init(bool playMusic);

    // First start of an install: marks the save as made and starts with no money.
    void CreateGameData();
    void InitHomeUI();

    void BtnFuncSetting(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnFuncUpLevel(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnGoGameScene(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Shows or hides the settings and upgrade buttons together (the upgrade screen hides them).
    void SetShowBtn(bool visible);

    engine::ui::Button* settingButton() const { return SettingBtn; }
    engine::ui::Button* upgradeButton() const { return UpLevelBtn; }
    engine::ui::Button* startButton() const { return StartBtn; }
    engine::Layer* contentLayer() const { return ContentLayer; }

private:
    engine::ui::Button* SettingBtn = nullptr;
    engine::ui::Button* UpLevelBtn = nullptr;
    engine::Layer* ContentLayer = nullptr;
    engine::Size VisibleSize;
    engine::ui::Button* StartBtn = nullptr;
};
