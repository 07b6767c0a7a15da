// Serving and trash: a finished dish flies to the customer who booked it and its place is
// emptied; food nobody wants is thrown away by a quick series of taps and costs its value.
#include "kitchen/GameScene_0_Level.h"

#include "data/GameRecords.h"
#include "data/MoneySum.h"
#include "engine/action/Actions.h"
#include "floor/FloatingMoney.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameStatus.h"
#include "host/GameControlHost.h"
#include "kitchen/KitchenPictures.h"
#include "kitchen/KitchenPlaces.h"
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
constexpr int kDrinksLeafZOrder = 20;
constexpr int kPlateItems = 3;

constexpr int kLossFontSize = 30;

// A point of the table in the coordinates of another node.
Vec2 tablePointIn(const Node* table, const Node* other, const Vec2& point) {
    if (!table || !other)
        return point;
    // The table and the other node have their own positions and scales, so the point goes through
    // world coordinates.
    return other->convertToNodeSpace(table->convertToWorldSpace(point));
}

} // namespace

// ---- Serving ---------------------------------------------------------------------------------

void GameScene_0_Level::PeopleMoveFood(const Vec2& target, int source, int index) {
    const KitchenPlaces::FoodPlace* place = KitchenPlaces::OfSource(source);
    if (!place)
        return;
    const bool inRange = index >= 0 && index < KitchenPlaces::kIndexedPlaces;
    if (place->indexed && !inRange)
        return;
    // The plates carry their dish in index; a slot or a shelf place is named by it.
    const int dish = place->indexed ? place->record(*this).ItemDish[index] : index;
    Sprite* copy = place->picture(dish);
    Node* floor = OwnerScene ? OwnerScene->FloorLayer : nullptr;
    if (copy && floor) {
        copy->setPosition(tablePointIn(TableNode, floor, place->copyFrom(index)));
        copy->setScale(place->copyScale);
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
    place->empty(*this, index);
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

// The basket sprites are hidden and not removed, because BambooVesselClickFunc shows the same ones
// again.
void GameScene_0_Level::EmptyBambooPlate() {
    BambooPlate.Count = 0;
    BambooPlate.Dish = -1;
    for (int i = 0; i < kPlateItems; ++i)
        if (BambooPlate.ItemSprite[i])
            BambooPlate.ItemSprite[i]->setVisible(false);
}

void GameScene_0_Level::EmptyDrinksPlate() {
    DrinksPlate.Dish = -1;
    // Clearing the cup flag lets the next cup onto the plate; the other two flags are mango and
    // ice.
    for (int i = 0; i < kPlateItems; ++i)
        DrinksPlate.ItemFlag[i] = false;
    // The layers are children of the plate and go with removeAllChildren below, so their pointers
    // are cleared as well.
    for (Sprite*& layer : DrinksPlate.ItemSprite)
        layer = nullptr;
    if (Sprite* plate = DrinksPlate.MainSprite) {
        plate->removeAllChildren();
        // The leaf is also a child of the plate and was just removed, so it is put back for the
        // empty plate.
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
        // -1 marks a place without a dessert kind; the next piece writes its own kind there.
        DessertPlate.ItemDish[i] = -1;
    }
}

void GameScene_0_Level::EmptyShelfPlace(int place) {
    if (place < 0 || place >= kShelfPlaces)
        return;
    // AddComFoodsPlateVessel takes the first place whose flag is false.
    DishShelf.ItemFlag[place] = false;
    DishShelf.ItemDish[place] = -1;
    if (DishShelf.ItemSprite[place])
        DishShelf.ItemSprite[place]->removeFromParent();
    DishShelf.ItemSprite[place] = nullptr;
}

// ---- Trash -----------------------------------------------------------------------------------

// The places in order; a tap that only counts towards a series lets the next place count too.
bool GameScene_0_Level::TrashClickDelete(const Vec2& point) {
    for (const KitchenPlaces::FoodPlace& place : KitchenPlaces::Foods()) {
        GoodsInfoStruct& record = place.record(*this);
        for (int i = 0; i < place.places(*this); ++i) {
            if (!GameControl::BoolRectTouch(KitchenPlaces::Rect(*this, place, i), point) ||
                !place.holds(*this, i))
                continue;
            if (!(place.indexed ? DeleteTrashGoodsIndex(&record, i) : DeleteTrashGoodsMain(&record)))
                continue;
            TrashDeleteGoodsTrash(point, place.type, i);
            place.empty(*this, i);
            if (place.afterTrash)
                place.afterTrash(*this);
            return true;
        }
    }
    return false;
}

int GameScene_0_Level::TrashLoss(int type, int index) const {
    const KitchenPlaces::FoodPlace* place = KitchenPlaces::OfType(type);
    if (!place || (place->indexed && (index < 0 || index >= KitchenPlaces::kIndexedPlaces)))
        return 0;
    return place->loss(*this, index);
}

void GameScene_0_Level::TrashDeleteGoodsTrash(const Vec2& point, int type, int index) {
    const int loss = TrashLoss(type, index);
    McAudio::playEffect(McAudio::kTrash);
    if (OwnerScene)
        FloatingMoney::ShowLoss(OwnerScene, kTrashTextZOrder, OwnerScene->convertToNodeSpace(point), loss,
                                kLossFontSize);
    // The money never goes below nothing; the day's trash loss counts all of it.
    SceneGoodsInfoData.MoneyValue = MoneySum::AddMoney(SceneGoodsInfoData.MoneyValue, -int64_t{loss});
    DataStructGameScene.DayTrashLoss = MoneySum::AddTotal(DataStructGameScene.DayTrashLoss, -int64_t{loss});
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
