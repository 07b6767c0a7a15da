// GameScene_0_Level: the stations of the house kitchen and what a tap on each does. The left
// half makes rice (cooker, topping piles, assembly plate, dish shelf) and gruel (pot, plate,
// stove); the right and lower parts make bamboo baskets, drinks and desserts, each from an
// appliance that fills a vessel from which taps move items onto a serving plate. The plates'
// contents decide their dish ids; serving and trash take the dishes from there.
#pragma once

#include "engine/scene/Sprite.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/GameSceneCommon.h"
#include "kitchen/KitchenLayout.h"
#include "ui/DataScene_0_Rice.h"

#include <array>

class GameScene_0_Level : public DataScene_0_Rice, public GameSceneCommon {
    friend struct KitchenPlaces; // its rows empty, charge and refill the places they describe

public:
    static constexpr int kPressTargets = 29;
    static constexpr int kPileCount = 6;
    static constexpr int kShelfPlaces = 3;
    static constexpr int kStoveSlots = 3;
    static constexpr int kDessertKinds = 3;
    // The food on each topping pile.
    static constexpr std::array<int, kPileCount> kPileFood{
        DishCatalogue::FoodPineapple, DishCatalogue::FoodRadish, DishCatalogue::FoodPepper,
        DishCatalogue::FoodCrab,      DishCatalogue::FoodSquid,  DishCatalogue::FoodScallop};

    // Appliance ids (the rows of the bar holders).
    enum Appliance {
        KitRice = 0,
        KitGruel = 1,
        KitStove = 2,
        KitBamboo = 3,
        KitDrinks = 4,
        KitMango = 5,
        KitIce = 6,
        KitDessert = 7
    };
    // Refill signs.
    enum Refill {
        RefillRice = 0,
        RefillGruel,
        RefillBamboo,
        RefillDrinks,
        RefillMango,
        RefillIce,
        RefillDessert
    };

    // Rice, toppings, shelf.
    void RiceClickFunc(bool automatic);
    void RiceCookingEnd();
    void RiceUseExpend();
    void AssistFoodsClickFunc(int pile);
    void PlayTableActNode(bool rice, int food);
    void FoodsPileShake(int food);
    bool AddComFoodsPlateVessel();
    void ClearAssemblyPlate();

    // Gruel and stove.
    void GruelClickFunc(bool automatic);
    void GruelCookingEnd();
    void GruelUseExpend();
    int GrueOvenClickFunc();
    void GrueOvenCookingEnd(int slot, int dish);
    void GrueOvenCookingBad(int slot);
    void GrueOvenCookingBadEnd(int slot);

    // Bamboo.
    bool BambooKitClickFunc(bool automatic);
    void BambooKitCookingEnd(CookSteType step);
    void BambooVesselClickFunc();

    // Drinks, mango, ice.
    void DrinksKitClickFunc(bool automatic);
    void DrinksKitCookingEnd();
    void DrinksKitVesselClick();
    void DrinksKitClickMango(bool automatic);
    void DrinksKitCookingMangoEnd();
    void DrinksKitIceClickFunc(bool automatic);
    void DrinksKitIceCookingEnd();
    void DrinksKitIceVesselClick();
    void DrinksSetMenuId();

    // Dessert.
    void DessertKitClickFunc(bool automatic);
    void DessertKitCookingEnd();
    void DessertKitVesselClickFunc(int kind);
    void DessertSetMenuId();

    // The dish a tap at point would serve from that place, or -1.
    int ClickNeedPeoplKind(RiceTableType type, const engine::Vec2& point, int index) const;

    // Serving sources (PeopleMoveFood's second argument).
    enum ServeSource {
        ServeAssemblyPlate = 0,
        ServeStove = 1,
        ServeBambooPlate = 2,
        ServeDrinksPlate = 3,
        ServeDessertPlate = 4,
        ServeDishShelf = 5
    };
    static constexpr int kFlyingDishZOrder = 7;
    static constexpr float kFlyingDishSeconds = 0.4f;
    static constexpr float kFlyingDishEndScale = 0.3f;
    static constexpr int kTrashTextZOrder = 50;
    // Flies a copy of the dish to target (floor coordinates) and empties the source. index is the
    // dish for the plates (sources 0, 2, 3, 4), the slot or place for the stove and the shelf.
    void PeopleMoveFood(const engine::Vec2& target, int source, int index);
    // One trash tap; true when it completed the series on something that can be thrown away.
    bool TrashClickDelete(const engine::Vec2& point);
    // Charges the value of what is thrown away at the place (a RiceTableType).
    void TrashDeleteGoodsTrash(const engine::Vec2& point, int type, int index);
    // Empties a place after trash (the bamboo oven, type 2).
    void TrashDeleteGoods(int type, int index);
    // The loss a throw at the place would charge.
    int TrashLoss(int type, int index) const;
    // Emptying a place after a serve or a throw.
    void EmptyStoveSlot(int slot);
    void EmptyBambooPlate();
    void EmptyDrinksPlate();
    void EmptyDessertPlate();
    void EmptyShelfPlace(int place);

    // The stations, read by the touch routing, serving and tests.
    GoodsInfoStruct RiceCooker, DishShelf, GruelPot, Stove, Piles, AssemblyPlate;
    GoodsInfoStruct BambooOven, BambooSteamer, BambooPlate;
    GoodsInfoStruct DrinksMachine, CupRack, MangoBoard, IceMachine, IceBox, DrinksPlate;
    GoodsInfoStruct DessertKit, DessertVessel[kDessertKinds], DessertPlate;
    bool PressFlag[kPressTargets] = {};
    bool PlateHoldsRice = true;
    bool ShakeBusy = false;
    bool FoodsOpenCopy[20] = {};
    engine::Sprite* RefillSign[KitchenLayout::kRefillSignCount] = {};

    // Stove slots and shelf places that exist today.
    int StoveSlotCount() const { return StoveSlots; }
    int ShelfPlaceCount() const { return ShelfPlaces; }

protected:
    // The tutorial: whether it runs today and its advance (the tutorial layer answers these).
    virtual bool TutorialRunning() const { return false; }
    virtual void AddTeachStep() {}

    // Set-up of the stations and their starting contents (after FoodsOpenCopy is taken).
    void CreateTableGoodsInit();

private:
    void CreateRefillSigns();
    void CreateFixtures();
    void CreateRiceStation();
    void CreateDishShelf();
    void CreatePiles();
    void CreateGruelStation();
    void CreateStove();
    void CreateBambooStation();
    void CreateDrinksStation();
    void CreateMangoStation();
    void CreateIceStation();
    void CreateDessertStation();
    void CreateDessertVessel(int kind);
    void CreateDayThreeBowl();
    void StartEmptyAppliances();

    void ShowRefill(int sign);
    void HideRefill(int sign);
    void PutRiceBowlOnPlate();
    void PutGruelPotOnPlate();
    void UpdateGruelHeap(int left);
    void ShowCupsOnPlate();
    void FillSteamer();
    void SettleDrinksPlate();
    bool DessertVesselOpen(int kind) const;
    bool AnyOpenDessertVesselEmpty() const;


    int StoveSlots = 0;
    int ShelfPlaces = 1;
};
