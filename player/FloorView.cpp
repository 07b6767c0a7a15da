/*
 * Copies the running day scene into plain values from which a policy can choose a tap. read()
 * gathers the orders, the trash taps, the pause button and the kitchen, and whatever the scene
 * lacks is left out or keeps its default. The result is a snapshot that does not follow the scene,
 * so each look needs a fresh read.
 */
#include "player/FloorView.h"

#include "data/GameRecords.h"
#include "floor/PeopleNeedFood.h"
#include "floor/PeopleNeedMenu.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameStatus.h"
#include "kitchen/GameScene_0_Rice.h"

using namespace engine;

namespace {

PlaceView place(const Node* touch, CookState state, int count, int dish) {
    PlaceView view;
    // Without a touch node the place keeps exists false, and GoodPolicy's tapAt then gives no move
    // for it.
    if (!touch)
        return view;
    view.exists = true;
    view.at = touch->getWorldCenter();
    view.state = state;
    view.count = count;
    view.dish = dish;
    return view;
}

PlaceView station(const GoodsInfoStruct& g) {
    return place(g.MainTouch, g.CookState, g.Count, g.Dish);
}

// The node's bounding box in world space.
Rect onScreen(const Node* node) {
    if (!node)
        return {};
    const Rect box = node->getBoundingBox();
    const Node* parent = node->getParent();
    // The box is in the parent's coordinates, so its origin is converted through the parent;
    // without one it is used as it is.
    return {parent ? parent->convertToWorldSpace(box.origin) : box.origin, box.size};
}

std::vector<OrderView> readOrders(const SceneGame& game) {
    std::vector<OrderView> orders;
    for (int slot = 0; slot < SceneGame::kSlotCount; ++slot) {
        const PeopleNeedFood* need = game.PeopleNeed[slot];
        if (!need || !need->NeedMenu)
            continue;
        OrderView order;
        order.slot = slot;
        order.patience = need->WaitTime;
        order.accepting = need->AcceptFood;
        // -1 marks an entry with no open dish: {4, -1, 7} becomes {4, 7}. An order left with none
        // is dropped, and AveragePolicy then takes the slot as empty.
        for (int dish : need->NeedMenu->FoodId)
            if (dish != -1)
                order.dishes.push_back(dish);
        if (!order.dishes.empty())
            orders.push_back(order);
    }
    return orders;
}

void readRiceSide(const GameScene_0_Rice& k, KitchenView& v) {
    v.riceCooker = station(k.RiceCooker);
    v.gruelPot = station(k.GruelPot);
    v.assemblyPlate = station(k.AssemblyPlate);
    v.plateHolding = k.AssemblyPlate.Holding;
    v.plateHoldsRice = k.PlateHoldsRice;
    for (int i = 0; i < GameScene_0_Level::kPileCount; ++i) {
        v.piles[i] = place(k.Piles.ItemTouch[i], CookState::Idle, 0, -1);
        v.piles[i].food = GameScene_0_Level::kPileFood[i];
    }
    // Places beyond the present shelf size keep exists false. The taken flag becomes Finished, so
    // a shelf place can be tested like a stove slot.
    for (int i = 0; i < k.ShelfPlaceCount(); ++i)
        v.shelf[i] =
            place(k.DishShelf.ItemTouch[i], k.DishShelf.ItemFlag[i] ? CookState::Finished : CookState::Idle,
                  0, k.DishShelf.ItemDish[i]);
    for (int i = 0; i < k.StoveSlotCount(); ++i)
        v.stove[i] = place(k.Stove.ItemTouch[i], k.Stove.ItemState[i], 0, k.Stove.ItemDish[i]);
}

void readVesselSide(const GameScene_0_Rice& k, KitchenView& v) {
    v.bambooOven = station(k.BambooOven);
    v.steamer = station(k.BambooSteamer);
    v.bambooPlate = station(k.BambooPlate);
    v.drinksMachine = station(k.DrinksMachine);
    v.cupRack = station(k.CupRack);
    v.mangoBoard = station(k.MangoBoard);
    v.iceMachine = station(k.IceMachine);
    v.iceBox = station(k.IceBox);
    v.drinksPlate = station(k.DrinksPlate);
    v.cupOnPlate = k.DrinksPlate.ItemFlag[0];
    v.mangoOnPlate = k.DrinksPlate.ItemFlag[1];
    v.iceOnPlate = k.DrinksPlate.ItemFlag[2];
    v.dessertKit = station(k.DessertKit);
    for (int i = 0; i < GameScene_0_Level::kDessertKinds; ++i)
        v.vessels[i] = station(k.DessertVessel[i]);
    v.dessertPlate = station(k.DessertPlate);
    // The second bound stops the reading at kItemCount even if Count is larger.
    for (int i = 0; i < k.DessertPlate.Count && i < GoodsInfoStruct::kItemCount; ++i)
        v.dessertPieces.push_back(k.DessertPlate.ItemDish[i]);
}

} // namespace

FloorView FloorView::read(const SceneGame& game) {
    FloorView view;
    view.orders = readOrders(game);
    view.trashTaps = PublicDataBase.TrashTapNum;
    view.dayOver = game.DayEnd;
    if (game.StatusBar)
        view.pauseButton = onScreen(game.StatusBar->PauseButton);
    // With no kitchen layer every place stays missing, and GoodPolicy finds nothing to tap.
    if (const GameScene_0_Rice* kitchen = game.KitchenLayer) {
        readRiceSide(*kitchen, view.kitchen);
        readVesselSide(*kitchen, view.kitchen);
    }
    return view;
}
