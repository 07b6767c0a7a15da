// PeopleNeedFood: the order of one customer: the speech bubble over the counter, the patience
// countdown and its bar colours (which drive the customer's mood), the serving of a dish and
// the settling of the order's money when the customer leaves.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "ui/DataGame.h"
#include "ui/PublicDataGame.h"

class PeopleNeedMenu;
class SceneGame;

class PeopleNeedFood : public engine::Layer, public DataGame, public PublicDataGame {
public:
    enum BarState { kBarGreen = 0, kBarYellow = 1, kBarRed = 2 };

    static constexpr const char* kBubblePicture = "SceneGame/FoodNeed/Need_Bg.png";
    static constexpr const char* kBarPictures[3] = {"SceneGame/FoodNeed/Pro_Green.png",
                                                    "SceneGame/FoodNeed/Pro_Yellow.png",
                                                    "SceneGame/FoodNeed/Pro_Red.png"};
    static constexpr float kLinesDelay = 0.23333333f;
    static constexpr float kCountdownDelay = 0.6f;
    static constexpr float kServeSettleDelay = 0.4f;
    static constexpr float kLeaveAfterLastDish = 0.8f;
    static constexpr float kPatienceGift = 3.0f;
    static constexpr const char* kTickKey = "AutoWaitTime";

    static PeopleNeedFood* create(SceneGame* game, int slot);
    bool init(SceneGame* game, int slot);

    // Shows the bubble at the place and starts the order with that many dishes.
    void CreateNeedFood(int place, int dishes);
    void ShowNeedFoodCom(int dishes);
    bool BoolPeopleFoodTrue(int dish) const;
    // Serves the dish; where it sat in FloorLayer coordinates, (0, 0) when not accepted.
    engine::Vec2 Vec2NeedFoodShort(int dish);
    // The one-second patience tick.
    void AutoWaitTime(float dt);
    void SetProBarChangeState(int state);
    void PeopleLeaveFunc();

    // The bubble's place over the counter, in FloorLayer coordinates.
    static engine::Vec2 BubblePosition(int place);
    // The bar state for a remaining patience of `wait` out of `patience`.
    static int BarStateFor(float wait, float patience);

    SceneGame* Game = nullptr;
    float WaitTime = 0;
    engine::Size VisibleSize;
    int OrderMoney = 0;
    PeopleNeedMenu* NeedMenu = nullptr;
    int Slot = 0;
    int Place = 0;
    int ProBarState = kBarGreen;
    bool AcceptFood = false;
    engine::Sprite* NeedBg = nullptr;
    engine::ProgressTimer* ProBar = nullptr;

private:
    void PopInBubble();
    void StartCountdown();
    void GivePatienceBack();
    void FinishServedOrder();
    void ShowLossText(int loss);

    engine::Node* BubbleNode = nullptr;
};
