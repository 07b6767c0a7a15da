// ScenePlot: the dialogue that opens a story day. The hero and a visitor talk line by line in a
// chat box, with portraits (the silent one greyed) and name plates by side; each line types
// itself letter by letter, and a tap shows the next. A chapter may end with a gift, a demand or
// the question whether the player likes the game; the choice sets the coming day's story
// effect (BuffKind, BuffRandom, BuffGood) and the money, then the day scene follows.
//
// While it lives the layer is Scene_Plot_This, so the host's rewards (a doubled gift, a demand
// waived by a video) and the shop's purchase success reach it.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"
#include "progression/PlotChapter.h"
#include "ui/PublicDataGame.h"
#include "ui/TouchParentLayer.h"

namespace engine {
class Scene;
}

class ScenePlot : public TouchParentLayer, public PublicDataGame {
public:
    static constexpr float kSceneFadeSeconds = 1.0f;
    static constexpr float kFirstLineDelay = 1.0f;
    static constexpr float kLeaveDelay = 3.0f;
    static constexpr float kShopRefreshDelay = 0.8f;
    static constexpr float kButtonShowDelay = 0.4f;
    // Seconds per letter: the Chinese languages type slower.
    static constexpr float kTypeDelayChinese = 0.03f;
    static constexpr float kTypeDelayOther = 0.02f;
    static constexpr float kOldManTypeDelay = 0.03f;
    static constexpr float kOldManInputDelay = 0.01f;
    static constexpr int kOldManStory = 6;
    static constexpr int kOldMan = 7;
    static constexpr int kOldManLuckCount = 6;
    // The line index after the old man's text: the next tap leaves.
    static constexpr int kOldManLineIndex = 100;
    // Stories whose day effect comes with a refused demand; the others' with an accepted one.
    static constexpr int kRefusedEffectStories[2] = {4, 7};
    // The icon on an ending choice that plays a rewarded video.
    static constexpr const char* kMovieLogo = "PublicRes/Movie_Logo.png";

    static engine::Scene* scene();
    static ScenePlot* create();
    bool init();
    ~ScenePlot() override;

    void CreateInitScene();
    void InitStoryIdData();
    void CreateNameInit();
    void CreatePortraitInit();
    void CreateStatusBar();

    void SetPlotChat(int speaker, int side);
    void SetPlotChatInfo();
    void SetPlotBtnEndShow();
    // Adds a signed amount to the money; a demand the money cannot cover shows the money hint
    // and fails.
    bool SpendMoneyValue(int amount);
    void NextTextOldManEnd();
    void TouchBtnEndFunc(bool delayed);

    // Rewards and purchases, called by the host bridge on the live scene.
    void AdsSucceedDoubleMoney();
    void AdsSucceedPlotTrue();
    void PaySucceedShopFunc();

    // Ending buttons.
    void BtnGetMoneyFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnAdsDoubleFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnDockMoneyFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnAdsTrueFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnNoTrueFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnGoodFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnNoGoodFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The status bar's add-money button: the money shop over the story.
    void BtnAddMoney(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The typing delay per letter of the current language.
    static float TypeDelay();
    // Whether the story's day effect comes with a refusal.
    static bool BoolEffectWhenRefused(int story);

    engine::Size VisibleSize;
    int StoryId = 0;
    int PlanId = 0;
    PlotChapter Chapter;
    int LineIndex = 0;
    bool InputEnabled = false;

    engine::Sprite* ChatNode = nullptr;
    engine::Node* TextNode = nullptr;
    engine::Label* TextLabel = nullptr;
    engine::Sprite* NextMarker = nullptr;
    engine::Sprite* NameLeft = nullptr;
    engine::Sprite* NameRight = nullptr;
    engine::Sprite* PortraitLeft = nullptr;
    engine::Sprite* PortraitRight = nullptr;
    engine::ui::Button* EndButton[3] = {};
    engine::Label* MoneyLabel = nullptr;
    engine::ui::Button* AddMoneyButton = nullptr;

private:
    // The end of a demand accepted by paying (leave at once) or by a video (leave 3 s later).
    void AcceptDemand(bool afterVideo);
    void TypeLabel(const std::string& table, const std::string& keyFormat, int id1, int id2, int id3,
                   float letterDelay, float inputDelay);
    void SetPlate(engine::Sprite*& plate, const char* picture, const engine::Vec2& position, int speaker,
                  const engine::Vec2& namePosition);
    void SetPortrait(engine::Sprite* portrait, int speaker, int expression, bool left);
    void ShowSpeakerRight(int speaker, int expression);
    void ShowSpeakerLeft(int speaker, int expression);
    engine::ui::Button* AddEndButton(int slot, const char* picture, const engine::Vec2& position, float scale,
                                     void (ScenePlot::*action)(engine::Ref*,
                                                               engine::ui::Widget::TouchEventType));
    void AddVideoLogo(engine::ui::Button* button);
    void ShowGiftButtons();
    void ShowDemandButtons();
    void ShowQuestionButtons();
    // The button convention's steps; true on a release while input is enabled.
    bool EndButtonReleased(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void ShowMoney();
};
