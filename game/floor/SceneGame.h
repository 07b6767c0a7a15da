// SceneGame: one working day of the restaurant. It derives the day's numbers from the
// decorations and the story effect, builds the floor (kitchen, status bar), lets customers in
// on a timer to the three counter places, hands each arriving customer an order size from a
// shuffled list and, once the clock has run out and the last customer has walked out, closes
// the day and hands over to the results. Customers, their orders, the status bar, the kitchen
// and the tutorial reach one another through it.
//
// A slot is the index of one of the three customer objects; a place is a position at the
// counter (0 left, 1 middle, 2 right). Any free object can go to any free place.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ui/Button.h"
#include "floor/DayValues.h"
#include "ui/PublicDataGame.h"
#include "ui/TouchParentLayer.h"

namespace engine {
class Scene;
}

class GameScene_0_Rice;
class PeopleClass;
class PeopleNeedFood;
class SceneGameStatus;

class SceneGame : public TouchParentLayer, public PublicDataGame {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kPlaceCount = 3;
    static constexpr int kNoPlace = -1;
    static constexpr int kMaxOrders = kMaxDayOrders;
    // kFloorWidth and kFloorHeight (1560 x 720) come with ShadowLayer.
    static constexpr int kFloorZOrder = 10;
    static constexpr int kPeopleZOrder = 1;
    static constexpr int kPeopleAtCounterZOrder = 2;
    static constexpr int kKitchenZOrder = 5;
    static constexpr int kNeedZOrder = 6;
    static constexpr int kLossTextZOrder = 20;
    static constexpr int kStatusZOrder = 100;
    static constexpr int kDeveloperButtonZOrder = 102;
    static constexpr int kTitleZOrder = 110;
    static constexpr int kTitleLabelZOrder = 111;
    static constexpr float kTitleSeconds = 2;
    static constexpr float kTitleFadeSeconds = 0.5f;
    static constexpr float kFirstArrivalDelay = 5;
    static constexpr float kTutorialArrivalDelay = 2;
    static constexpr float kArrivalsAfterTutorialDelay = 3;
    static constexpr float kNextCustomerDelay = 0.5f;
    static constexpr float kVoiceQuietSeconds = 4;
    static constexpr float kClosingSeconds = 1;
    static constexpr float kSceneFadeSeconds = 1;
    static constexpr const char* kArrivalKey = "AutoCreatePeople";

    static engine::Scene* scene();
    static SceneGame* create();
    bool init();

    // Building the day.
    void InitGameData();
    void InitScene();
    void InitDayTitle();
    void InitDeveloperButtons();
    void InitCreatePeople();
    // Fills OrderDishNum for PeopleSumNum customers and shuffles it.
    void DataPeopleNeedNumCount();
    // The levels of today's open foods and appliances and of all decorations, each held to its
    // range (logged when it lay outside).
    static int OrderLevelSum();
    // The mean dishes per order for a level sum: S / 50 + 0.88, held to 1..3.
    static float OrderDishMean(int levelSum);
    // Fills sizes[0..customers-1] with 1..3 dishes averaging `mean` and shuffles them with rand().
    static void FillOrderSizes(int* sizes, int customers, float mean);

    // Arrivals and places.
    void AutoCreatePeople(float dt);
    void CreatePeopleFunc();
    // The counter place for the next customer, kNoPlace when all three are taken.
    int BreakPeoplePost() const;
    void TeachEndPeopleCreate();
    // The tutorial order has shown: the tutorial moves on (nothing when it does not run).
    void GameTeachSceneNextStep();
    void SetPeopleNodeZoder(int slot, int z);
    void PeopleShowNeedFood(int slot, int place);
    bool GetPlayPeopleSound();
    void DeletePeople(int slot, int place);
    void DeletePeopleNeedNode(int slot);
    // Once the clock has run out: closes the day when no customer is left on the floor and the
    // coins of every payment have landed.
    void CloseDayIfFloorEmpty();

    // Serving.
    bool BoolPeopleNeedFood(int dish) const;
    // Serves the dish to the most hurried customer who wants it; returns where it sat in that
    // customer's bubble in FloorLayer coordinates, (0, 0) when nobody takes it.
    engine::Vec2 PostPeopleShortTimeFood(int dish);

    // Developer buttons (DeveloperMode only).
    void BtnAgainFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnEndFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnMapFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnJuqingFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Size VisibleSize;
    engine::Layer* FloorLayer = nullptr;
    SceneGameStatus* StatusBar = nullptr;
    GameScene_0_Rice* KitchenLayer = nullptr;
    PeopleClass* PeopleSlot[kSlotCount] = {};
    PeopleNeedFood* PeopleNeed[kSlotCount] = {};
    int OrderDishNum[kMaxOrders] = {};
    int PeopleWaitNum = 0;
    int OrderIndex = 0;
    int PeopleLookId[kSlotCount] = {-1, -1, -1};
    int TeachDishId = 0;
    bool PlaceBusy[kPlaceCount] = {};
    bool DayEnd = false;
    bool GameOverBegin = false;
    bool TeachRunning = false;
    bool PeopleSoundReady = true;

private:
    void CloseDay();
    bool FloorEmpty() const;
    // The size of the next order; past the filled entries (a day longer than its list) the
    // list is used again from its start.
    int DishesOfNextOrder();
    void AddDeveloperButton(const char* picture, const engine::Vec2& position,
                            void (SceneGame::*handler)(engine::Ref*, engine::ui::Widget::TouchEventType));
    // The shared touch steps of the developer buttons; true when the action should run.
    static bool DeveloperButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int OrderDishCount = 0; // filled entries of OrderDishNum
};
