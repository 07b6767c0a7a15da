// The kitchen's touch routing: every beginning touch walks the fixed list of targets in order
// and goes to the first that takes it; a pressed target looks pressed until any touch ends.
#include "kitchen/GameScene_0_Rice.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Touch.h"
#include "floor/SceneGame.h"
#include "kitchen/KitchenLayout.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlTouch.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"

#include <functional>

using namespace engine;
using namespace KitchenLayout;

namespace {

// Press targets.
constexpr int kPressRice = 0, kPressPile0 = 1, kPressGruel = 4, kPressPile3 = 5, kPressPlate = 8,
              kPressShelf0 = 9, kPressStove0 = 12, kPressBamboo = 15, kPressSteamer = 16,
              kPressBambooPlate = 17, kPressDrinks = 18, kPressCupRack = 19, kPressMango = 20, kPressIce = 21,
              kPressIceBox = 22, kPressDrinksPlate = 23, kPressDessert = 24, kPressVessel0 = 25,
              kPressDessertPlate = 28;
constexpr float kGruelPotScale = 0.9f;
// Used both when a shelf dish is pressed and when it is released, so the picture returns to the
// size it started from.
constexpr float kShelfDishScale = 0.9f;

} // namespace

// The listener only forwards to the member handlers. It is bound to this layer's place in the
// scene graph and also kept in TouchListener, where the day scene and tests can reach it.
void GameScene_0_Rice::touchDispatcher() {
    TouchListener = EventListenerTouchAllAtOnce::create();
    TouchListener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
    TouchListener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
    TouchListener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
    TouchListener->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) {
        onTouchesCancelled(t, e);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(TouchListener.get(),
                                                                                          this);
}

// Fingers that land together are dispatched one after another, so a flag set by the first is
// already seen by the second: two fingers on the same cooker give one tap.
void GameScene_0_Rice::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    for (Touch* touch : touches)
        DispatchTouchBegan(touch->getLocation());
}

// Dragging changes nothing; only where a touch begins and where it ends count.
void GameScene_0_Rice::onTouchesMoved(const std::vector<Touch*>&, Event*) {}

// Releasing is not tied to the finger that pressed. The first touch to end frees every held
// target, and further touches in the same call find no flags left.
void GameScene_0_Rice::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    for (Touch* touch : touches)
        AllFoodCancelled(touch->getLocation());
}

// A cancelled touch must release too, otherwise its flags would stay set and TakePress would
// refuse those targets until some other touch ended.
void GameScene_0_Rice::onTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {
    onTouchesEnded(touches, event);
}

// A miss or an already held target changes nothing and lets the touch try later rows. On success
// the flag stays set until AllFoodCancelled clears it, so test any other condition before calling
// this.
bool GameScene_0_Rice::TakePress(int flag, const Node* rect, const Vec2& point) {
    if (PressFlag[flag] || !GameControl::BoolRectTouch(rect, point))
        return false;
    PressFlag[flag] = true;
    return true;
}

// Serving comes last, so a place that both cooks and holds food is offered to its station row
// first. The result of DispatchServing is not needed, as nothing follows it.
void GameScene_0_Rice::DispatchTouchBegan(const Vec2& p) {
    if (DispatchStations(p) || DispatchVessels(p))
        return;
    DispatchServing(p);
}

// Rows of the rice and gruel side: the cooker, the piles, the pot, the plate to the stove.
bool GameScene_0_Rice::DispatchStations(const Vec2& p) {
    // The tutorial gate stands before TakePress because TakePress sets the flag; the other way
    // round, a refused step would leave the cooker marked as held.
    if (TeachTouchStep(TeachRice) && TakePress(kPressRice, RiceCooker.MainTouch, p)) {
        RiceClickFunc(false);
        AddTeachStep();
        return true;
    }
    // Piles 0 to 2 (pineapple, radish gated; green pepper free), then the gruel pot, then 3 to 5.
    const int pileGate[kPileCount] = {TeachPineapple, TeachRadish, -1, TeachCrab, -1, -1};
    for (int pile = 0; pile < kPileCount; ++pile) {
        // The pot is tested when the loop reaches pile 3, which gives the order piles 0, 1, 2,
        // pot, piles 3, 4, 5. If the pot does not take the touch, pile 3 is still tried in the
        // same pass.
        if (pile == 3 && TeachTouchStep(TeachGruel) && TakePress(kPressGruel, GruelPot.MainTouch, p)) {
            GruelClickFunc(false);
            AddTeachStep();
            return true;
        }
        // Pile flags come in two runs with the gruel pot's 4 between them: pile 2 gets 1 + 2 = 3,
        // pile 3 gets 5 + 0 = 5 and pile 5 gets 7.
        const int flag = pile < 3 ? kPressPile0 + pile : kPressPile3 + pile - 3;
        // A gate of -1 marks a pile that belongs to no tutorial step: it is never refused here and
        // does not advance the tutorial below.
        if (pileGate[pile] >= 0 && !TeachTouchStep(pileGate[pile]))
            continue;
        if (!TakePress(flag, Piles.ItemTouch[pile], p))
            continue;
        AssistFoodsClickFunc(pile);
        if (pileGate[pile] >= 0)
            AddTeachStep();
        return true;
    }
    // This row sets no press flag. GrueOvenClickFunc does the work and so must come last in the
    // condition; when it returns -1 the touch goes on, and the same plate can still be served by
    // ServeAssemblyPlateDish.
    if (TeachTouchStep(TeachToStove) && GameControl::BoolRectTouch(AssemblyPlate.MainTouch, p) &&
        GrueOvenClickFunc() != -1) {
        AddTeachStep();
        return true;
    }
    return false;
}

// Rows of the appliances and vessels of bamboo, drinks and dessert.
bool GameScene_0_Rice::DispatchVessels(const Vec2& p) {
    // The flag stays set even when the tap is refused, so the oven counts as held until a touch
    // ends.
    if (TakePress(kPressBamboo, BambooOven.MainTouch, p) && BambooKitClickFunc(false))
        return true; // a refused tap (cooking, burnt) goes on to the later rows
    // Row order is the priority where rectangles overlap. The rows differ only in flag, rectangle
    // and action, so a new appliance needs a row here, a flag and a case in PressedStationPicture.
    const struct {
        int flag;
        const Node* rect;
        std::function<void()> tap;
    } rows[] = {
        {kPressSteamer, BambooSteamer.MainTouch, [this] { BambooVesselClickFunc(); }},
        {kPressDrinks, DrinksMachine.MainTouch, [this] { DrinksKitClickFunc(false); }},
        {kPressCupRack, CupRack.MainTouch, [this] { DrinksKitVesselClick(); }},
        {kPressMango, MangoBoard.MainTouch, [this] { DrinksKitClickMango(false); }},
        {kPressIce, IceMachine.MainTouch, [this] { DrinksKitIceClickFunc(false); }},
        {kPressIceBox, IceBox.MainTouch, [this] { DrinksKitIceVesselClick(); }},
    };
    // Unlike the bamboo oven, these rows use up the touch once it hits, whatever the tap achieves.
    for (const auto& row : rows) {
        if (TakePress(row.flag, row.rect, p)) {
            row.tap();
            return true;
        }
    }
    // Vessels are tried before the dessert kit, so a vessel wins where the two overlap. Their
    // flags run from 25 and the dessert plate has 28, which leaves room for three kinds.
    for (int kind = 0; kind < kDessertKinds; ++kind) {
        if (TakePress(kPressVessel0 + kind, DessertVessel[kind].MainTouch, p)) {
            DessertKitVesselClickFunc(kind);
            return true;
        }
    }
    if (TakePress(kPressDessert, DessertKit.MainTouch, p)) {
        DessertKitClickFunc(false);
        return true;
    }
    return false;
}

// Rows of the places that hold finished dishes: a held dish looks pressed and, when a customer
// wants it, flies to the most hurried one; a rice dish nobody wants parks on the shelf. A touch
// no row took may be one tap of a series that throws food away.
bool GameScene_0_Rice::DispatchServing(const Vec2& p) {
    if (ServeAssemblyPlateDish(p) || ServeFromPlates(p))
        return true;
    if (TeachTouchStep(TeachTrash))
        TrashClickDelete(p);
    return false;
}

// Tries a customer first and the shelf second. When neither takes the dish the function returns
// false with the plate still pressed, and the touch goes on to ServeFromPlates.
bool GameScene_0_Rice::ServeAssemblyPlateDish(const Vec2& p) {
    // ClickNeedPeoplKind yields the dish under the touch, or -1 when there is none to serve at
    // that place.
    const int dish = ClickNeedPeoplKind(TableAssemblyPlate, p, 0);
    if (!TeachTouchStep(TeachServePlate) || dish == -1 || PressFlag[kPressPlate])
        return false;
    PressFlag[kPressPlate] = true;
    McAnimation::ActFoodBtnDown(AssemblyPlate.MainSprite, 1);
    // For the plates the last argument is the dish itself, while the shelf and the stove pass the
    // place or slot number.
    if (ServeDish(dish, ServeAssemblyPlate, dish)) {
        AddTeachStep();
        return true;
    }
    if (AddComFoodsPlateVessel()) {
        McAudio::playEffect(McAudio::kClickFood);
        return true;
    }
    return false;
}

bool GameScene_0_Rice::ServeFromPlates(const Vec2& p) {
    for (int place = 0; place < ShelfPlaceCount(); ++place) {
        const int dish = ClickNeedPeoplKind(TableDishShelf, p, place);
        if (dish == -1 || PressFlag[kPressShelf0 + place])
            continue;
        // The press is recorded whether or not a customer wants the dish, so an unwanted dish
        // still looks pressed and is put back on release. Places use flags 9 to 11; 12 is already
        // the first stove slot.
        PressFlag[kPressShelf0 + place] = true;
        McAnimation::ActFoodBtnDown(DishShelf.ItemSprite[place], kShelfDishScale);
        ServeDish(dish, ServeDishShelf, place);
    }
    // While a tutorial step refuses this kind, the whole stove is skipped and no pot even looks
    // pressed.
    if (TeachTouchStep(TeachServeStove)) {
        for (int slot = 0; slot < StoveSlotCount(); ++slot) {
            const int dish = ClickNeedPeoplKind(TableStove, p, slot);
            if (dish == -1 || PressFlag[kPressStove0 + slot])
                continue;
            PressFlag[kPressStove0 + slot] = true;
            // Each slot has its own pot scale, and ReleasePress passes the same one when it puts
            // the pot back.
            McAnimation::ActFoodBtnDown(Stove.ItemSprite[slot], StovePotScale[slot]);
            // The tutorial advances only on a dish that really went to a customer, not on a mere
            // press.
            if (ServeDish(dish, ServeStove, slot))
                AddTeachStep();
        }
    }
    const struct {
        RiceTableType type;
        int flag;
        Sprite* plate;
        ServeSource source;
    } plates[] = {{TableBambooPlate, kPressBambooPlate, BambooPlate.MainSprite, ServeBambooPlate},
                  {TableDrinksPlate, kPressDrinksPlate, DrinksPlate.MainSprite, ServeDrinksPlate},
                  {TableDessertPlate, kPressDessertPlate, DessertPlate.MainSprite, ServeDessertPlate}};
    // A plate whose dish nobody wants stays pressed and the loop moves on; the first dish served
    // ends the walk.
    for (const auto& plate : plates) {
        const int dish = ClickNeedPeoplKind(plate.type, p, 0);
        if (dish == -1 || PressFlag[plate.flag])
            continue;
        PressFlag[plate.flag] = true;
        McAnimation::ActFoodBtnDown(plate.plate, 1);
        if (ServeDish(dish, plate.source, dish))
            return true;
    }
    return false;
}

// The check for a waiting customer comes before anything moves or sounds, so a false result leaves
// the dish in place and the caller may try something else, as the assembly plate does with the
// shelf.
bool GameScene_0_Rice::ServeDish(int dish, ServeSource source, int index) {
    if (!Game || !Game->BoolPeopleNeedFood(dish))
        return false;
    PeopleMoveFood(Game->PostPeopleShortTimeFood(dish), source, index);
    McAudio::playEffect(McAudio::kMoveFood);
    return true;
}

// The location is that of the ending touch and is handed to every held target, including those
// pressed by other fingers.
void GameScene_0_Rice::AllFoodCancelled(const Vec2& location) {
    for (int flag = 0; flag < kPressTargets; ++flag) {
        if (!PressFlag[flag])
            continue;
        PressFlag[flag] = false;
        ReleasePress(flag, location);
    }
}

// Undoes the press look by flag range. Stations and piles lose their grey; places that hold dishes
// go through ParentGoodsTouchEndRunAct with a home position and rest scale. Flag 6 is pile 6 - 5 +
// 3 = 4, and flag 13 is stove slot 1. The bamboo, drinks and dessert plates need their own
// branches, since the final else would find no picture for them.
void GameScene_0_Rice::ReleasePress(int flag, const Vec2& location) {
    if (flag == kPressRice)
        GameControl::SetGoodsColourGray(RiceCooker.MainSprite, false);
    else if (flag >= kPressPile0 && flag < kPressGruel)
        GameControl::SetGoodsColourGray(Piles.ItemSprite[flag - kPressPile0], false);
    else if (flag == kPressGruel)
        GameControl::SetGoodsColourGray(GruelPot.MainSprite, false);
    else if (flag >= kPressPile3 && flag < kPressPlate)
        GameControl::SetGoodsColourGray(Piles.ItemSprite[flag - kPressPile3 + 3], false);
    else if (flag == kPressPlate)
        ParentGoodsTouchEndRunAct(location, AssemblyPlate.MainTouch, AssemblyPlate.MainSprite,
                                  PlateHoldsRice ? RiceBowlHome : GruelPotHome,
                                  PlateHoldsRice ? 1 : kGruelPotScale);
    else if (flag >= kPressShelf0 && flag < kPressStove0)
        ParentGoodsTouchEndRunAct(location, DishShelf.ItemTouch[flag - kPressShelf0],
                                  DishShelf.ItemSprite[flag - kPressShelf0],
                                  ShelfDishPos[flag - kPressShelf0], kShelfDishScale);
    else if (flag >= kPressStove0 && flag < kPressBamboo)
        ParentGoodsTouchEndRunAct(location, Stove.ItemTouch[flag - kPressStove0],
                                  Stove.ItemSprite[flag - kPressStove0], StoveSlotPos[flag - kPressStove0],
                                  StovePotScale[flag - kPressStove0]);
    else if (flag == kPressBambooPlate)
        ParentGoodsTouchEndRunAct(location, BambooPlate.MainTouch, BambooPlate.MainSprite, BambooPlateHome,
                                  1);
    else if (flag == kPressDrinksPlate)
        ParentGoodsTouchEndRunAct(location, DrinksPlate.MainTouch, DrinksPlate.MainSprite, DrinksPlateHome,
                                  1);
    else if (flag == kPressDessertPlate)
        ParentGoodsTouchEndRunAct(location, DessertPlate.MainTouch, DessertPlate.MainSprite, DessertPlateHome,
                                  1);
    else
        GameControl::SetGoodsColourGray(PressedStationPicture(flag), false);
}

Sprite* GameScene_0_Rice::PressedStationPicture(int flag) const {
    switch (flag) {
    case kPressBamboo:
        return BambooOven.MainSprite;
    case kPressSteamer:
        return BambooSteamer.MainSprite;
    case kPressDrinks:
        return DrinksMachine.MainSprite;
    case kPressCupRack:
        return CupRack.MainSprite;
    case kPressMango:
        return MangoBoard.MainSprite;
    case kPressIce:
        return IceMachine.MainSprite;
    case kPressIceBox:
        return IceBox.MainSprite;
    case kPressDessert:
        return DessertKit.MainSprite;
    default:
        // Dessert vessels are a range, not single cases: flag 26 is vessel 1. The bounds check
        // keeps other flags from indexing outside DessertVessel and gives null for them.
        if (flag >= kPressVessel0 && flag < kPressVessel0 + kDessertKinds)
            return DessertVessel[flag - kPressVessel0].MainSprite;
        return nullptr;
    }
}
