// Serving and trash: a finished dish flies to the customer who booked it and its place is
// emptied; food nobody wants is thrown away by a quick series of taps and costs its value.
#include "kitchen/GameScene_0_Level.h"

#include "data/GameRecords.h"
#include "engine/action/Actions.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameStatus.h"
#include "host/GameControlHost.h"
#include "kitchen/GameFoodMenuMoveCom.h"
#include "kitchen/KitchenInput.h"
#include "kitchen/KitchenPictures.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlTouch.h"
#include "ui/McAudio.h"

#include <algorithm>
#include <string>

using namespace engine;
using namespace KitchenLayout;
using namespace KitchenPictures;

namespace {

const Vec2 kCentre{0.5f, 0.5f};
// The rice dish leaves from the middle of the assembly plate.
constexpr Vec2 kPlateDishStart{831, 258};
constexpr float kPlateCopyScale = 1.0f;
constexpr float kPotCopyScale = 0.9f;
constexpr int kDrinksLeafZOrder = 20;
constexpr int kPlateItems = 3;
// A burnt bamboo batch costs three single baskets, whatever the batch size.
constexpr int kSingleBasketDish = 8;
constexpr int kBurntBasketCount = 3;
constexpr int kRiceFood = 0;
constexpr int kGruelFood = 4;

constexpr const char* kLossFont = "Fonts_Sea";
constexpr int kLossFontSize = 30;
constexpr Color4B kLossColour{255, 234, 190, 255};
constexpr Color4B kLossOutline{213, 31, 10, 255};
constexpr int kLossOutlineWidth = 2;

// Food that is done, burnt or not, can be thrown away; a pot still cooking cannot.
bool HasCooked(CookState state) {
    return state == CookState::Finished || state == CookState::Burnt;
}

int dishPrice(int dish) {
    return dish >= 0 && dish <= GameFoodMenuMoveCom::kLastDish ? DataStructGameScene.DishPrice[dish] : 0;
}

// A point of the table in the coordinates of another node.
Vec2 tablePointIn(const Node* table, const Node* other, const Vec2& point) {
    if (!table || !other)
        return point;
    return other->convertToNodeSpace(table->convertToWorldSpace(point));
}

} // namespace

// ---- Serving ---------------------------------------------------------------------------------

void GameScene_0_Level::PeopleMoveFood(const Vec2& target, int source, int index) {
    Vec2 from;
    Sprite* copy = FlyingDishCopy(source, index, from);
    Node* floor = OwnerScene ? OwnerScene->FloorLayer : nullptr;
    if (copy && floor) {
        copy->setPosition(tablePointIn(TableNode, floor, from));
        const bool pot = source == ServeStove || source == ServeDishShelf;
        copy->setScale(pot ? kPotCopyScale : kPlateCopyScale);
        floor->addChild(copy, kFlyingDishZOrder);
        copy->runAction(ScaleTo::create(kFlyingDishSeconds, kFlyingDishEndScale));
        copy->runAction(MoveTo::create(kFlyingDishSeconds, target));
        // The day scene removes the copy, so it goes even if its own actions were stopped.
        RefPtr<Node> kept(copy);
        OwnerScene->runAction(
            Sequence::create(DelayTime::create(kFlyingDishSeconds), CallFunc::create([kept] {
                                 if (kept->getParent())
                                     kept->removeFromParent();
                             })));
    }
    EmptyServedSource(source, index);
}

Sprite* GameScene_0_Level::FlyingDishCopy(int source, int index, Vec2& from) const {
    const bool slot = index >= 0 && index < kStoveSlots;
    switch (source) {
    case ServeAssemblyPlate:
        from = kPlateDishStart;
        return GameFoodMenuMoveCom::RiceMenuRice(index);
    case ServeStove:
        if (!slot)
            return nullptr;
        from = StoveSlotPos[index];
        return GameFoodMenuMoveCom::RiceMenuSoup(Stove.ItemDish[index]);
    case ServeBambooPlate:
        from = BambooPlateHome;
        return GameFoodMenuMoveCom::RiceMenuBamboo(index);
    case ServeDrinksPlate:
        from = DrinksPlateHome;
        return GameFoodMenuMoveCom::RiceMenuDrinks(index);
    case ServeDessertPlate:
        from = DessertPlateHome;
        return GameFoodMenuMoveCom::RiceMenuDessert(index);
    case ServeDishShelf:
        if (!slot)
            return nullptr;
        from = ShelfDishPos[index];
        return GameFoodMenuMoveCom::RiceMenuRice(DishShelf.ItemDish[index]);
    default:
        return nullptr;
    }
}

void GameScene_0_Level::EmptyServedSource(int source, int index) {
    switch (source) {
    case ServeAssemblyPlate:
        ClearAssemblyPlate();
        break;
    case ServeStove:
        EmptyStoveSlot(index);
        break;
    case ServeBambooPlate:
        EmptyBambooPlate();
        break;
    case ServeDrinksPlate:
        EmptyDrinksPlate();
        break;
    case ServeDessertPlate:
        EmptyDessertPlate();
        break;
    case ServeDishShelf:
        EmptyShelfPlace(index);
        break;
    default:
        break;
    }
}

void GameScene_0_Level::EmptyStoveSlot(int slot) {
    if (slot < 0 || slot >= kStoveSlots)
        return;
    Stove.ItemState[slot] = CookState::Idle;
    Stove.ItemDish[slot] = -1;
    DeleteSmokeNode(slot);
    if (Stove.ItemSprite[slot])
        Stove.ItemSprite[slot]->removeFromParent();
    Stove.ItemSprite[slot] = nullptr;
    DeleteProBarTimerFunc(KitStove, slot);
    // The keep-warm and burn callbacks run on the slot's rectangle: a served pot never burns.
    if (Stove.ItemTouch[slot])
        Stove.ItemTouch[slot]->stopAllActions();
}

void GameScene_0_Level::EmptyBambooPlate() {
    BambooPlate.Count = 0;
    BambooPlate.Dish = -1;
    for (int i = 0; i < kPlateItems; ++i)
        if (BambooPlate.ItemSprite[i])
            BambooPlate.ItemSprite[i]->setVisible(false);
}

void GameScene_0_Level::EmptyDrinksPlate() {
    DrinksPlate.Dish = -1;
    for (int i = 0; i < kPlateItems; ++i)
        DrinksPlate.ItemFlag[i] = false;
    for (Sprite*& layer : DrinksPlate.ItemSprite)
        layer = nullptr;
    if (Sprite* plate = DrinksPlate.MainSprite) {
        plate->removeAllChildren();
        GameControl::CreateSpriteWith(kDrinksPlateLeaf, plate, kDrinksLeafZOrder, DrinksPlateLeafPos, 1.0f,
                                      kCentre);
    }
}

void GameScene_0_Level::EmptyDessertPlate() {
    DessertPlate.Dish = -1;
    DessertPlate.Count = 0;
    for (int i = 0; i < kPlateItems; ++i) {
        if (DessertPlate.ItemSprite[i])
            DessertPlate.ItemSprite[i]->setVisible(false);
        DessertPlate.ItemDish[i] = -1;
    }
}

void GameScene_0_Level::EmptyShelfPlace(int place) {
    if (place < 0 || place >= kShelfPlaces)
        return;
    DishShelf.ItemFlag[place] = false;
    DishShelf.ItemDish[place] = -1;
    if (DishShelf.ItemSprite[place])
        DishShelf.ItemSprite[place]->removeFromParent();
    DishShelf.ItemSprite[place] = nullptr;
}

// ---- Trash -----------------------------------------------------------------------------------

bool GameScene_0_Level::TrashClickDelete(const Vec2& point) {
    if (GameControl::BoolRectTouch(AssemblyPlate.MainTouch, point) && AssemblyPlate.Holding &&
        DeleteTrashGoodsMain(&AssemblyPlate)) {
        TrashDeleteGoodsTrash(point, TableAssemblyPlate, 0);
        ClearAssemblyPlate();
        AddTeachStep();
        return true;
    }
    return TrashStoveSlots(point) || TrashBambooOven(point) || TrashPlates(point) || TrashShelfPlaces(point);
}

bool GameScene_0_Level::TrashStoveSlots(const Vec2& point) {
    for (int slot = 0; slot < StoveSlots; ++slot) {
        if (!GameControl::BoolRectTouch(Stove.ItemTouch[slot], point) || !HasCooked(Stove.ItemState[slot]) ||
            !DeleteTrashGoodsIndex(&Stove, slot))
            continue;
        TrashDeleteGoodsTrash(point, TableStove, slot);
        EmptyStoveSlot(slot);
        return true;
    }
    return false;
}

bool GameScene_0_Level::TrashBambooOven(const Vec2& point) {
    if (!GameControl::BoolRectTouch(BambooOven.MainTouch, point) ||
        BambooOven.CookState != CookState::Burnt || !DeleteTrashGoodsMain(&BambooOven))
        return false;
    TrashDeleteGoodsTrash(point, TableBambooOven, 0);
    TrashDeleteGoods(TableBambooOven, 0);
    // An empty steamer asks for the next batch; a full one asks when its last basket goes.
    if (BambooSteamer.Count <= 0) {
        if (KitchenInput::Tool(1))
            BambooKitClickFunc(true);
        else
            ShowRefill(RefillBamboo);
    }
    return true;
}

bool GameScene_0_Level::TrashPlates(const Vec2& point) {
    if (GameControl::BoolRectTouch(BambooPlate.MainTouch, point) && BambooPlate.Count > 0 &&
        DeleteTrashGoodsMain(&BambooPlate)) {
        TrashDeleteGoodsTrash(point, TableBambooPlate, 0);
        EmptyBambooPlate();
        return true;
    }
    if (GameControl::BoolRectTouch(DrinksPlate.MainTouch, point) && DrinksPlate.ItemFlag[0] &&
        DeleteTrashGoodsMain(&DrinksPlate)) {
        TrashDeleteGoodsTrash(point, TableDrinksPlate, 0);
        EmptyDrinksPlate();
        return true;
    }
    if (GameControl::BoolRectTouch(DessertPlate.MainTouch, point) && DessertPlate.Count > 0 &&
        DeleteTrashGoodsMain(&DessertPlate)) {
        TrashDeleteGoodsTrash(point, TableDessertPlate, 0);
        EmptyDessertPlate();
        return true;
    }
    return false;
}

bool GameScene_0_Level::TrashShelfPlaces(const Vec2& point) {
    for (int place = 0; place < ShelfPlaces; ++place) {
        if (!GameControl::BoolRectTouch(DishShelf.ItemTouch[place], point) || !DishShelf.ItemFlag[place] ||
            !DeleteTrashGoodsIndex(&DishShelf, place))
            continue;
        TrashDeleteGoodsTrash(point, TableDishShelf, place);
        EmptyShelfPlace(place);
        return true;
    }
    return false;
}

int GameScene_0_Level::TrashLoss(int type, int index) const {
    const bool slot = index >= 0 && index < kStoveSlots;
    switch (type) {
    case TableAssemblyPlate: {
        // The base food on top of the dish price (which already holds it), as the menu card says.
        const int base = DataGoodsInfo.FoodsPrice[PlateHoldsRice ? kRiceFood : kGruelFood];
        return base + (AssemblyPlate.Dish != -1 ? dishPrice(AssemblyPlate.Dish) : 0);
    }
    case TableStove:
        return slot ? dishPrice(Stove.ItemDish[index]) : 0;
    case TableBambooOven:
        return dishPrice(kSingleBasketDish) * kBurntBasketCount;
    case TableBambooPlate:
        return dishPrice(BambooPlate.Dish);
    case TableDrinksPlate:
        return dishPrice(DrinksPlate.Dish);
    case TableDessertPlate:
        return dishPrice(DessertPlate.Dish);
    case TableDishShelf:
        return slot ? dishPrice(DishShelf.ItemDish[index]) : 0;
    default:
        return 0;
    }
}

void GameScene_0_Level::TrashDeleteGoodsTrash(const Vec2& point, int type, int index) {
    const int loss = TrashLoss(type, index);
    McAudio::playEffect(McAudio::kTrash);
    if (OwnerScene) {
        Label* text = GameControl::GetNumLabel("-" + std::to_string(loss), kLossFont, kLossFontSize,
                                               kLossColour, kLossOutline, kLossOutlineWidth);
        if (text) {
            text->setPosition(OwnerScene->convertToNodeSpace(point));
            OwnerScene->addChild(text, kTrashTextZOrder);
            GameControl::LabelMoveHintTextVanish(text);
        }
    }
    // The money never goes below nothing; the day's trash loss counts all of it.
    SceneGoodsInfoData.MoneyValue = std::max(0, SceneGoodsInfoData.MoneyValue - loss);
    DataStructGameScene.DayTrashLoss -= loss;
    if (OwnerScene && OwnerScene->StatusBar)
        OwnerScene->StatusBar->UpDataMoneyNum();
}

void GameScene_0_Level::TrashDeleteGoods(int type, int) {
    if (type != TableBambooOven)
        return;
    if (BambooOven.ItemSprite[0])
        BambooOven.ItemSprite[0]->setVisible(false);
    BambooOven.CookState = CookState::Idle;
    if (BambooOven.MainTouch)
        BambooOven.MainTouch->stopAllActions();
    DeleteProBarTimerFunc(KitBamboo, 0);
}
