// The places of the house kitchen a touch can act on, in two tables: the stations, piles and
// vessels a tap works (in the order the touch dispatch tries them, each with its press flag),
// and the places that hold finished food (in RiceTableType order, which is also the order the
// trash tries them), each with its serving source, how its dish is read, how it looks pressed
// and settles, what a throw costs and how it is emptied. The touch routing, serving and trash
// loop over these rows; a new place is a row here plus its station's own operations.
#pragma once

#include "engine/base/Math.h"
#include "kitchen/GoodsInfoStruct.h"
#include "ui/DataScene_0_Rice.h"

#include <span>

class GameScene_0_Level;
namespace engine {
class Node;
class Sprite;
} // namespace engine

struct KitchenPlaces {
    static constexpr int kNoFlag = -1;
    static constexpr int kUngated = -1;
    // Stove slots and shelf places: at most three, each with its own press flag.
    static constexpr int kIndexedPlaces = 3;

    // A station, pile or vessel that a tap works; it turns grey while pressed.
    struct TapPlace {
        int flag; // PressFlag index, kNoFlag for the plate-to-stove row (never pressed)
        int gate; // the tutorial touch kind that must be accepted, kUngated; a gated row advances it
        GoodsInfoStruct& (*record)(GameScene_0_Level&);
        int item; // -1: the record's main picture and rectangle; otherwise that item's
        // The tap; false when the station refused it and the touch goes on to later rows.
        bool (*tap)(GameScene_0_Level&);
    };

    // Where a movable thing settles when a press ends, and at which scale.
    struct Home {
        engine::Vec2 pos;
        float scale;
    };

    // A place that holds finished food. Indexed places (stove slots, shelf places) are one per
    // slot or place that exists today; the others are one.
    struct FoodPlace {
        DataScene_0_Rice::RiceTableType type;
        int source;     // PeopleMoveFood's serving source, -1 for the bamboo oven (trash only)
        int firstFlag;  // PressFlag of place 0, kNoFlag when it is never served
        int gate;       // tutorial kind a serve needs (asked once for all places), kUngated
        bool endsTouch; // a serve from it ends the touch's dispatch
        GoodsInfoStruct& (*record)(GameScene_0_Level&);
        bool indexed;
        int (*places)(const GameScene_0_Level&);
        // The dish a serve would take from place i (its rectangle is hit), -1 for none.
        int (*dish)(const GameScene_0_Level&, int i);
        Home (*home)(const GameScene_0_Level&, int i);
        // The flying copy: the dish picture of its kind, where it leaves from and its scale.
        engine::Sprite* (*picture)(int dish);
        engine::Vec2 (*copyFrom)(int i);
        float copyScale;
        // The trash: whether place i holds something to throw away, its loss, and what happens
        // after the throw beyond emptying it.
        bool (*holds)(const GameScene_0_Level&, int i);
        int (*loss)(const GameScene_0_Level&, int i);
        void (*empty)(GameScene_0_Level&, int i);
        void (*afterTrash)(GameScene_0_Level&);
        // What a press does when no customer wants the dish; true when that used the touch.
        bool (*unwanted)(GameScene_0_Level&);
    };

    static std::span<const TapPlace> Taps();
    static std::span<const FoodPlace> Foods();
    // The food places a touch tries to serve from, in that order (the bamboo oven serves nothing).
    static std::span<const DataScene_0_Rice::RiceTableType> ServeOrder();
    // The food place of a table type or of a serving source; null for none.
    static const FoodPlace* OfType(int type);
    static const FoodPlace* OfSource(int source);

    // The rectangle and picture of a tap place, or of place i of a food place.
    static engine::Node* Rect(GameScene_0_Level& k, const TapPlace& p);
    static engine::Sprite* Picture(GameScene_0_Level& k, const TapPlace& p);
    static engine::Node* Rect(GameScene_0_Level& k, const FoodPlace& p, int i);
    static const engine::Node* Rect(const GameScene_0_Level& k, const FoodPlace& p, int i);
    static engine::Sprite* Picture(GameScene_0_Level& k, const FoodPlace& p, int i);

    // After a throw: the assembly plate advances the tutorial; the bamboo oven asks for the next
    // batch when its steamer is empty.
    static void AdvanceTutorial(GameScene_0_Level& k);
    static void AskForBamboo(GameScene_0_Level& k);
};
