// SceneGameStatus: the strip at the top of the day. It runs the day clock (a circular timer that
// empties over the day and then ends the arrivals), shows the player's money, runs the combo
// meter that rewards quick serving, pays finished orders with a flight of coins from the counter
// to the money display, shows the logo of the day's story effect and holds the pause button.
// It lives in the day scene's FloorLayer; every position is in floor coordinates or, where
// said, inside the bar picture.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"
#include "ui/PublicDataGame.h"
#include "ui/TouchParentLayer.h"

class SceneGame;

class SceneGameStatus : public TouchParentLayer, public PublicDataGame {
public:
    static constexpr int kComboTextCount = 3;
    static constexpr float kComboStep = 20;
    static constexpr float kComboFull = 100;
    static constexpr float kComboDecaySeconds = 2;
    static constexpr int kFullStreak = 5;
    // The streak lengths that show a combo text and pay a bonus: 3, 4, 5.
    static constexpr int kFirstComboStreak = 3;
    static constexpr int kComboBonus[kComboTextCount] = {5, 5, 20};
    static constexpr float kTutorialClockCut = 8;
    static constexpr const char* kClockKey = "AutoStatusTime";

    static constexpr const char* kMoneyLandNode = "GameAction/GameSceneAct/TableMoneyNode.csb";
    static constexpr const char* kMoneyPopNode = "GameAction/GameSceneAct/TableMoneyPopNode.csb";
    static constexpr const char* kMoneyMoveNode = "GameAction/GameSceneAct/TableMoneyMoveNode.csb";
    static constexpr const char* kMoneyParticle = "Plist/game_money.plist";
    static constexpr const char* kLogoParticle = "Plist/game_state_money.plist";
    // From the customer leaving to the money arriving: 0.9166667 + 1 + 0.4 seconds.
    static constexpr float kCoinLandSeconds = 0.9166667f;
    static constexpr float kCoinWaitSeconds = 1.0f;
    static constexpr float kCoinFlightSeconds = 0.4f;

    static SceneGameStatus* create(SceneGame* game);
    virtual bool init(SceneGame* game);

    void InitStatusBar();
    // The end of the clock: sets the day scene's DayEnd once.
    void AutoStatusTime(float dt);
    // The tutorial starts the clock late: DayTimeSec seconds, or 8 fewer when late.
    void TeachAutoTime(bool late);
    void UpDataMoneyNum();
    void ComboAddShow();
    void ComboFoodTextShow(const engine::Vec2& position);
    void AddMoneyProBar(int money, const engine::Vec2& position, int place);
    // Payments whose coins are still on their way to the money display: the day closes its
    // books only after they have landed.
    int CoinsInFlight() const { return CoinsFlying; }
    void NeedLogoShowAct();
    void PauseGameButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    SceneGame* Game = nullptr;
    engine::ProgressTimer* ClockBar = nullptr;
    float PlaceMoneyOffset[3] = {30, 10, 30};
    engine::Sprite* BarSprite = nullptr;
    engine::ProgressTimer* ComboBar = nullptr;
    engine::Sprite* ComboFrame = nullptr;
    engine::Sprite* ComboGlow = nullptr;
    float ComboPercent = 0;
    bool ComboFull = false;
    int ComboNum = 0;
    engine::Sprite* MoneyLogo = nullptr;
    engine::Label* ComboText[kComboTextCount] = {};
    engine::Label* MoneyText = nullptr;
    engine::ui::Button* PauseButton = nullptr;

private:
    void InitMoney();
    void InitComboMeter();
    void InitClock();
    void InitComboTexts();
    void StartClock(float seconds);
    void ComboDecay();
    void AnimateComboText(engine::Label* text, const engine::Vec2& position);
    void PayComboBonus(int bonus);
    void LandCoins(engine::Node* landNode, int amount, const engine::Vec2& position,
                   const engine::Vec2& start);
    void FlyCoins(engine::Node* moveNode, engine::Node* popNode, int amount, const engine::Vec2& position);
    void AddMoney(int amount);
    // A payment's coins have arrived: the money counts, and the day may close now.
    void CoinsLanded(int amount);

    int CoinsFlying = 0;
};
