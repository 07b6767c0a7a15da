// FloorView: what a player sees of a working day, read from the running day scene and nothing
// written back: the orders at the counter with their patience, what each kitchen station holds
// and where on the screen each one can be tapped (design units, world space).
#pragma once

#include "engine/base/Math.h"
#include "kitchen/GoodsInfoStruct.h"

#include <vector>

class SceneGame;

struct OrderView {
    int slot = 0;
    float patience = 0;      // seconds left
    bool accepting = false;  // the bubble is up and takes dishes
    std::vector<int> dishes; // the dish ids still open
};

// One station, vessel, plate, pile, shelf place or stove slot.
struct PlaceView {
    bool exists = false;
    engine::Vec2 at;                   // the centre of its touch rectangle on the screen
    CookState state = CookState::Idle; // appliances and stove slots; a taken shelf place is Finished
    int count = 0;                     // items ready in it (vessels), or on it (plates)
    int dish = -1;                     // the dish it holds now, -1 for none
    int food = -1;                     // what a topping pile holds
};

struct KitchenView {
    PlaceView riceCooker, gruelPot, assemblyPlate;
    bool plateHolding = false; // the assembly plate holds a bowl or a pot
    bool plateHoldsRice = true;
    PlaceView piles[6];
    PlaceView shelf[3];
    PlaceView stove[3];
    PlaceView bambooOven, steamer, bambooPlate;
    PlaceView drinksMachine, cupRack, mangoBoard, iceMachine, iceBox, drinksPlate;
    bool cupOnPlate = false, mangoOnPlate = false, iceOnPlate = false;
    PlaceView dessertKit, vessels[3], dessertPlate;
    std::vector<int> dessertPieces; // the kinds on the dessert plate
};

struct FloorView {
    std::vector<OrderView> orders;
    KitchenView kitchen;
    int trashTaps = 2; // taps that throw food away
    bool dayOver = false;
    engine::Rect pauseButton; // on the screen: a tap there opens the pause window

    // The view of the day scene as it stands.
    static FloorView read(const SceneGame& game);
};
