/*
 * Holds two constant tables that describe where a touch can land in the house kitchen, and the
 * small lookups that read them. A row stores plain function pointers, so a caller loops over rows
 * and asks each one for its record, dish, price or action by passing in the kitchen. The rows keep
 * no state of their own: what is on a plate or stove is read from the kitchen's records at the
 * moment of the call. Row order matters, because the first place that accepts a touch can end it.
 */
#include "kitchen/KitchenPlaces.h"

#include "data/GameRecords.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/GameFoodMenuMoveCom.h"
#include "kitchen/GameScene_0_Rice.h"
#include "kitchen/KitchenInput.h"
#include "kitchen/KitchenLayout.h"
#include "ui/McAudio.h"

#include <array>

using namespace engine;
using namespace KitchenLayout;
using L = GameScene_0_Level;
using Rice = GameScene_0_Rice;
using FoodPlace = KitchenPlaces::FoodPlace;
using TapPlace = KitchenPlaces::TapPlace;
using Home = KitchenPlaces::Home;

namespace {

constexpr int kUngated = KitchenPlaces::kUngated;
constexpr int kNoFlag = KitchenPlaces::kNoFlag;
// Marks a row that works the record's main sprite and rectangle. Rect and Picture compare with it
// before indexing, so -1 never reaches the item arrays.
constexpr int kMain = -1;

// Turns a pointer to a record member into an ordinary function, which is what the record column
// stores. The member is a template argument, so nothing has to be captured.
template <GoodsInfoStruct L::*R> GoodsInfoStruct& Record(L& k) {
    return k.*R;
}
// The dessert vessels sit in an array, and a pointer to member cannot name one element of it, so
// the index becomes the template argument instead.
template <int Kind> GoodsInfoStruct& Vessel(L& k) {
    return k.DessertVessel[Kind];
}
// A tap that the station always takes.
template <auto Operation, auto... Arguments> bool Tap(L& k) {
    (k.*Operation)(Arguments...);
    // Whatever the operation returns is dropped and the touch counts as used.
    // Tap<&L::AssistFoodsClickFunc, 2>, for example, calls k.AssistFoodsClickFunc(2) and reports
    // true even if the pile had nothing to give. Rows that may refuse a touch use their own
    // lambda.
    return true;
}

// In the order the touch dispatch tries them; each gated row advances the tutorial.
constexpr TapPlace kTaps[] = {
    {0, Rice::TeachRice, Record<&L::RiceCooker>, kMain, Tap<&L::RiceClickFunc, false>},
    {1, Rice::TeachPineapple, Record<&L::Piles>, 0, Tap<&L::AssistFoodsClickFunc, 0>},
    {2, Rice::TeachRadish, Record<&L::Piles>, 1, Tap<&L::AssistFoodsClickFunc, 1>},
    {3, kUngated, Record<&L::Piles>, 2, Tap<&L::AssistFoodsClickFunc, 2>},
    {4, Rice::TeachGruel, Record<&L::GruelPot>, kMain, Tap<&L::GruelClickFunc, false>},
    {5, Rice::TeachCrab, Record<&L::Piles>, 3, Tap<&L::AssistFoodsClickFunc, 3>},
    {6, kUngated, Record<&L::Piles>, 4, Tap<&L::AssistFoodsClickFunc, 4>},
    {7, kUngated, Record<&L::Piles>, 5, Tap<&L::AssistFoodsClickFunc, 5>},
    // A topped gruel pot goes onto the stove; a plate it cannot leave goes on to the serving rows.
    {kNoFlag, Rice::TeachToStove, Record<&L::AssemblyPlate>, kMain,
     [](L& k) { return k.GrueOvenClickFunc() != -1; }},
    // A cooking or burnt oven refuses the tap: the touch goes on (a burnt oven can be thrown away).
    {15, kUngated, Record<&L::BambooOven>, kMain, [](L& k) { return k.BambooKitClickFunc(false); }},
    {16, kUngated, Record<&L::BambooSteamer>, kMain, Tap<&L::BambooVesselClickFunc>},
    {18, kUngated, Record<&L::DrinksMachine>, kMain, Tap<&L::DrinksKitClickFunc, false>},
    {19, kUngated, Record<&L::CupRack>, kMain, Tap<&L::DrinksKitVesselClick>},
    {20, kUngated, Record<&L::MangoBoard>, kMain, Tap<&L::DrinksKitClickMango, false>},
    {21, kUngated, Record<&L::IceMachine>, kMain, Tap<&L::DrinksKitIceClickFunc, false>},
    {22, kUngated, Record<&L::IceBox>, kMain, Tap<&L::DrinksKitIceVesselClick>},
    {25, kUngated, Vessel<0>, kMain, Tap<&L::DessertKitVesselClickFunc, 0>},
    {26, kUngated, Vessel<1>, kMain, Tap<&L::DessertKitVesselClickFunc, 1>},
    {27, kUngated, Vessel<2>, kMain, Tap<&L::DessertKitVesselClickFunc, 2>},
    {24, kUngated, Record<&L::DessertKit>, kMain, Tap<&L::DessertKitClickFunc, false>},
};

// The catalogue check comes before the price table is indexed, so -1 or an unknown dish costs 0
// instead of reading outside the table. The loss columns rely on this for places without a
// complete dish.
int DishPrice(int dish) {
    return DishCatalogue::Find(dish) ? DataStructGameScene.DishPrice[dish] : 0;
}

// The places column for rows that are not indexed; their other columns then ignore the index they
// are given.
int One(const L&) {
    return 1;
}

// Food that is done, burnt or not, can be thrown away; a pot still cooking cannot.
bool HasCooked(CookState state) {
    // The stove row uses this for throwing away, while its dish column accepts Finished alone. A
    // burnt pot therefore can go to the trash but is never offered to a customer.
    return state == CookState::Finished || state == CookState::Burnt;
}

constexpr float kPotScale = 0.9f;
// A burnt bamboo batch costs three single baskets, whatever the batch size.
constexpr int kBurntBasketCount = 3;
// The rice dish leaves from the middle of the assembly plate.
constexpr Vec2 kPlateDishStart{831, 258};

// In RiceTableType order, which is also the order the trash tries them.
const FoodPlace kFoods[] = {
    {DataScene_0_Rice::TableAssemblyPlate, L::ServeAssemblyPlate, 8, Rice::TeachServePlate, true,
     Record<&L::AssemblyPlate>, false, One,
     // A gruel pot is never served from the plate: it goes to the stove.
     [](const L& k, int) { return k.PlateHoldsRice ? k.AssemblyPlate.Dish : -1; },
     [](const L& k, int) {
         // The plate carries either a rice bowl or a gruel pot, and each settles at its own spot:
         // the bowl at full size, the pot at 0.9.
         return k.PlateHoldsRice ? Home{RiceBowlHome, 1} : Home{GruelPotHome, kPotScale};
     },
     GameFoodMenuMoveCom::RiceMenuRice, [](int) { return kPlateDishStart; }, 1.0f,
     [](const L& k, int) { return k.AssemblyPlate.Holding; },
     // The base food on top of the dish price (which already holds it).
     [](const L& k, int) {
         // If the base food costs 5 and the dish 20, the loss is 25; a plate with only the base on
         // it loses 5. The dish test is what separates the two cases.
         const int base =
             DataGoodsInfo
                 .FoodsPrice[k.PlateHoldsRice ? DishCatalogue::FoodRice : DishCatalogue::FoodGruelBase];
         return base + (k.AssemblyPlate.Dish != -1 ? DishPrice(k.AssemblyPlate.Dish) : 0);
     },
     [](L& k, int) { k.ClearAssemblyPlate(); }, [](L& k) { KitchenPlaces::AdvanceTutorial(k); },
     [](L& k) {
         // False leaves the press unused, so the caller may go on with it, and no sound is played.
         if (!k.AddComFoodsPlateVessel())
             return false;
         McAudio::playEffect(McAudio::kClickFood);
         return true;
     }},
    {DataScene_0_Rice::TableStove, L::ServeStove, 12, Rice::TeachServeStove, false, Record<&L::Stove>, true,
     [](const L& k) { return k.StoveSlotCount(); },
     [](const L& k, int i) { return k.Stove.ItemState[i] == CookState::Finished ? k.Stove.ItemDish[i] : -1; },
     [](const L&, int i) {
         // Each slot has its own resting scale, while the flying copy leaves the stove at
         // kPotScale whatever the slot.
         return Home{StoveSlotPos[i], StovePotScale[i]};
     },
     GameFoodMenuMoveCom::RiceMenuSoup, [](int i) { return StoveSlotPos[i]; }, kPotScale,
     [](const L& k, int i) { return HasCooked(k.Stove.ItemState[i]); },
     [](const L& k, int i) { return DishPrice(k.Stove.ItemDish[i]); },
     [](L& k, int i) { k.EmptyStoveSlot(i); }, nullptr, nullptr},
    {DataScene_0_Rice::TableBambooOven, -1, kNoFlag, kUngated, false, Record<&L::BambooOven>, false, One,
     nullptr, nullptr, nullptr, nullptr, 0,
     [](const L& k, int) { return k.BambooOven.CookState == CookState::Burnt; },
     [](const L&, int) { return DishPrice(DishCatalogue::BambooDish(1)) * kBurntBasketCount; },
     [](L& k, int) { k.TrashDeleteGoods(DataScene_0_Rice::TableBambooOven, 0); },
     [](L& k) { KitchenPlaces::AskForBamboo(k); }, nullptr},
    {DataScene_0_Rice::TableBambooPlate, L::ServeBambooPlate, 17, kUngated, true, Record<&L::BambooPlate>,
     false, One, [](const L& k, int) { return k.BambooPlate.Dish; },
     [](const L&, int) {
         return Home{BambooPlateHome, 1};
     },
     GameFoodMenuMoveCom::RiceMenuBamboo, [](int) { return BambooPlateHome; }, 1.0f,
     [](const L& k, int) { return k.BambooPlate.Count > 0; },
     [](const L& k, int) { return DishPrice(k.BambooPlate.Dish); }, [](L& k, int) { k.EmptyBambooPlate(); },
     nullptr, nullptr},
    {DataScene_0_Rice::TableDrinksPlate, L::ServeDrinksPlate, 23, kUngated, true, Record<&L::DrinksPlate>,
     false, One, [](const L& k, int) { return k.DrinksPlate.Dish; },
     [](const L&, int) {
         return Home{DrinksPlateHome, 1};
     },
     GameFoodMenuMoveCom::RiceMenuDrinks, [](int) { return DrinksPlateHome; }, 1.0f,
     [](const L& k, int) { return k.DrinksPlate.ItemFlag[0]; },
     [](const L& k, int) { return DishPrice(k.DrinksPlate.Dish); }, [](L& k, int) { k.EmptyDrinksPlate(); },
     nullptr, nullptr},
    {DataScene_0_Rice::TableDessertPlate, L::ServeDessertPlate, 28, kUngated, true, Record<&L::DessertPlate>,
     false, One, [](const L& k, int) { return k.DessertPlate.Dish; },
     [](const L&, int) {
         return Home{DessertPlateHome, 1};
     },
     GameFoodMenuMoveCom::RiceMenuDessert, [](int) { return DessertPlateHome; }, 1.0f,
     [](const L& k, int) { return k.DessertPlate.Count > 0; },
     [](const L& k, int) { return DishPrice(k.DessertPlate.Dish); }, [](L& k, int) { k.EmptyDessertPlate(); },
     nullptr, nullptr},
    {DataScene_0_Rice::TableDishShelf, L::ServeDishShelf, 9, kUngated, false, Record<&L::DishShelf>, true,
     [](const L& k) { return k.ShelfPlaceCount(); },
     [](const L& k, int i) { return k.DishShelf.ItemDish[i]; },
     [](const L&, int i) {
         // The index must stay below ShelfPlaceCount, because the position array is read without a
         // check.
         return Home{ShelfDishPos[i], kPotScale};
     },
     GameFoodMenuMoveCom::RiceMenuRice, [](int i) { return ShelfDishPos[i]; }, kPotScale,
     [](const L& k, int i) { return k.DishShelf.ItemFlag[i]; },
     [](const L& k, int i) { return DishPrice(k.DishShelf.ItemDish[i]); },
     [](L& k, int i) { k.EmptyShelfPlace(i); }, nullptr, nullptr},
};

// Not the order of kFoods: the shelf stands last there but is tried second here. The bamboo oven
// must stay out, since its dish, home, picture and copyFrom columns are null and serving would
// call through them.
constexpr DataScene_0_Rice::RiceTableType kServeOrder[] = {
    DataScene_0_Rice::TableAssemblyPlate, DataScene_0_Rice::TableDishShelf,
    DataScene_0_Rice::TableStove,         DataScene_0_Rice::TableBambooPlate,
    DataScene_0_Rice::TableDrinksPlate,   DataScene_0_Rice::TableDessertPlate};

} // namespace

// The spans handed out by these functions view static arrays, so they stay valid for the whole run
// and nothing is copied.
std::span<const TapPlace> KitchenPlaces::Taps() {
    return kTaps;
}

std::span<const FoodPlace> KitchenPlaces::Foods() {
    return kFoods;
}

std::span<const DataScene_0_Rice::RiceTableType> KitchenPlaces::ServeOrder() {
    return kServeOrder;
}

// Compares the stored type and does not use it as an index, so an unknown type gives null and
// callers must check for it.
const FoodPlace* KitchenPlaces::OfType(int type) {
    for (const FoodPlace& p : kFoods)
        if (p.type == type)
            return &p;
    return nullptr;
}

// The test for source >= 0 keeps a search for -1 from matching the bamboo oven, whose source is -1
// because it does not serve. Such a search gives null.
const FoodPlace* KitchenPlaces::OfSource(int source) {
    for (const FoodPlace& p : kFoods)
        if (p.source >= 0 && p.source == source)
            return &p;
    return nullptr;
}

// The item number comes from the table row, so it must exist in that row's record; nothing is
// checked here.
Node* KitchenPlaces::Rect(L& k, const TapPlace& p) {
    GoodsInfoStruct& g = p.record(k);
    return p.item == kMain ? g.MainTouch : g.ItemTouch[p.item];
}

Sprite* KitchenPlaces::Picture(L& k, const TapPlace& p) {
    GoodsInfoStruct& g = p.record(k);
    return p.item == kMain ? g.MainSprite : g.ItemSprite[p.item];
}

// For a single place the index is ignored and the main rectangle is used. For an indexed one the
// caller keeps i within what the row's places function returns.
Node* KitchenPlaces::Rect(L& k, const FoodPlace& p, int i) {
    GoodsInfoStruct& g = p.record(k);
    return p.indexed ? g.ItemTouch[i] : g.MainTouch;
}

// The records hand out their nodes to read and to change alike; reading a rectangle changes
// nothing of a const kitchen.
const Node* KitchenPlaces::Rect(const L& k, const FoodPlace& p, int i) {
    // Casting const away also selects the non-const overload; without the cast this line would
    // call itself without end.
    return Rect(const_cast<L&>(k), p, i);
}

Sprite* KitchenPlaces::Picture(L& k, const FoodPlace& p, int i) {
    GoodsInfoStruct& g = p.record(k);
    return p.indexed ? g.ItemSprite[i] : g.MainSprite;
}

// Advances one step without asking which step is current. It is a separate function so that the
// assembly plate's row can name it as its afterTrash action.
void KitchenPlaces::AdvanceTutorial(L& k) {
    k.AddTeachStep();
}

// An empty steamer asks for the next batch; a full one asks when its last basket goes.
void KitchenPlaces::AskForBamboo(L& k) {
    // Baskets left in the steamer mean no new batch is needed yet, so neither the oven nor the
    // refill sign is touched.
    if (k.BambooSteamer.Count > 0)
        return;
    // With this tool the next batch starts at once; without it the refill sign is shown and the
    // player has to act.
    if (KitchenInput::Tool(1))
        k.BambooKitClickFunc(true);
    else
        k.ShowRefill(L::RefillBamboo);
}
