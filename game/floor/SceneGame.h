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
    static constexpr int kMaxOrders = 100;
    static constexpr float kFloorWidth = 1560;
    static constexpr float kFloorHeight = 720;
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

    // Arrivals and places.
    void AutoCreatePeople(float dt);
    void CreatePeopleFunc();
    // The counter place for the next customer, kNoPlace when all three are taken.
    int BreakPeoplePost() const;
    void TeachEndPeopleCreate();
    void SetPeopleNodeZoder(int slot, int z);
    void PeopleShowNeedFood(int slot, int place);
    bool GetPlayPeopleSound();
    void DeletePeople(int slot, int place);
    void DeletePeopleNeedNode(int slot);

    // Serving.
    bool BoolPeopleNeedFood(int dish) const;
    // Serves the dish to the most hurried customer who wants it; returns where it sat in that
    // customer's bubble in FloorLayer coordinates, (0, 0) when nobody takes it.
    engine::Vec2 PostPeopleShortTimeFood(int dish);
    void GameTeachSceneNextStep();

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
};
