// GoodsInfoStruct: the record of one kitchen station. A station has one main thing (a pot, an
// oven, a plate) and up to six indexed items (piles, slots, cups, pieces). The record only
// points at its nodes: they are children of the kitchen's table (or of the main picture), so a
// station forgets a picture by removing it from its parent and nulling the pointer here.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// What a station's main thing, or one of its items (a stove slot), is doing. Finished food keeps
// warm until it is taken or burns.
enum class CookState { Idle = -1, Cooking = 0, Finished = 1, Burnt = 2 };

struct GoodsInfoStruct {
    static constexpr int kFlagCount = 8;
    static constexpr int kItemCount = 6;

    bool ItemFlag[kFlagCount] = {}; // taken / already added, per station
    ::CookState ItemState[kItemCount] = {::CookState::Idle, ::CookState::Idle,
                                         ::CookState::Idle, ::CookState::Idle,
                                         ::CookState::Idle, ::CookState::Idle}; // stove slots
    int ItemTrashTaps[kItemCount] = {};
    engine::Sprite* ItemSprite[kItemCount] = {};
    engine::Node* ItemTouch[kItemCount] = {};
    engine::Node* ItemExtra[kItemCount] = {};            // the lid animation of a stove slot
    int ItemDish[kItemCount] = {-1, -1, -1, -1, -1, -1}; // dish id, or dessert kind on its plate

    engine::Sprite* MainSprite = nullptr;
    engine::Node* MainTouch = nullptr; // the station's timers run as actions on this node
    engine::Node* MainExtra = nullptr; // an animated node file (cooking animation)
    ::CookState CookState = ::CookState::Idle;
    bool Holding = false;
    int MainTrashTaps = 0;
    int Count = 0;
    int Dish = -1;
};
