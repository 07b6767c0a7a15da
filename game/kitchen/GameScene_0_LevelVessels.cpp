// The bamboo oven and steamer, the drinks machine with its cups, the mango board, the ice machine
// and box, and the dessert kit with its three vessels: appliances that fill vessels, from which
// taps move single items onto the serving plates.
#include "kitchen/GameScene_0_Level.h"

#include "data/GameRecords.h"
#include "engine/action/Actions.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/FrameName.h"
#include "kitchen/KitchenInput.h"
#include "kitchen/KitchenPictures.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlStudio.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"

using namespace engine;
using namespace KitchenLayout;
using namespace KitchenPictures;

namespace {

// Runs appliances that cook a batch, fill a vessel with it and let taps move single items to a
// serving plate, whose dish is worked out anew from what lies on it. A finished batch sets the
// vessel's Count to the full amount and does not add to it. Items leave from the highest index
// down, so Count is both the number left and the index of the item just taken. When a vessel runs
// empty and its appliance is free, Tool(1) starts the next batch; otherwise the refill sign
// appears. Only the bamboo food can burn.
const Vec2 kCentre{0.5f, 0.5f};
// Dessert foods are numbered in a row from FoodDessert0, so kind 2 is FoodDessert0 + 2.
constexpr int kFoodDrink = DishCatalogue::FoodDrink, kFoodDessert0 = DishCatalogue::FoodDessert0;
// Flags and layers of the drinks plate.
constexpr int kHasCup = 0, kHasMango = 1, kHasIce = 2;
// Positions in ItemSprite, not drawing order. From back to front the plate draws cup base 2, drink
// 3, mango 8, ice 9 and cup top 10, so the additions appear inside the cup.
constexpr int kLayerCupBase = 0, kLayerCupTop = 1, kLayerDrink = 2, kLayerMango = 3, kLayerIce = 4;
// A basket rising out of the steamer.
constexpr float kSixth = 1.0f / 6;
// Share of the full height at which a basket starts to rise.
constexpr float kBasketRiseFrom = 0.4f;
constexpr int kBambooOpenZOrder = 2;

Sprite* Frame(const std::string& frame, Node* parent, int z, const Vec2& pos) {
    return GameControl::CreateSpriteWith(frame, parent, z, pos, 1.0f, kCentre);
}

void HidePicture(Sprite* sprite) {
    if (sprite)
        sprite->setVisible(false);
}

} // namespace

// ---- Bamboo ----------------------------------------------------------------------------------

bool GameScene_0_Level::BambooKitClickFunc(bool automatic) {
    // The result tells the caller whether the touch was used, by starting a batch or by emptying a
    // finished oven.
    if (!automatic) {
        McAudio::playEffect(McAudio::kClickFood);
        GameControl::SetGoodsColourGray(BambooOven.MainSprite, true);
    }
    if (FoodClickCookingMain(&BambooOven, KitBamboo, [this] { BambooKitCookingEnd(CookSteComplete); })) {
        HideRefill(RefillBamboo);
        // Picture 0 is the food while cooking, 1 when done and 2 when burnt.
        SetFramePicture(BambooOven.ItemSprite[0], FrameName(kBambooOvenFood, 0));
        McAnimation::GoodsActRunShow(BambooOven.ItemSprite[0], 1);
        return true;
    }
    if (BambooOven.CookState != CookState::Finished)
        return false; // cooking, or burnt: the touch goes on (a burnt oven can be thrown away)
    // The oven gives its whole batch at once and is free again, so a new batch can cook while the
    // steamer still holds baskets.
    FillSteamer();
    BambooOven.CookState = CookState::Idle;
    HidePicture(BambooOven.ItemSprite[0]);
    if (BambooOven.MainTouch)
        BambooOven.MainTouch->stopAllActions(); // cancels the keep-warm and burn callbacks
    DeleteProBarTimerFunc(KitBamboo, 0);
    return true;
}

// Tops the steamer up to one full batch. With 1 basket left and a batch of 3, two baskets rise and
// Count becomes 3, not 4.
void GameScene_0_Level::FillSteamer() {
    const int baskets = KitchenInput::KitsSum(KitBamboo);
    for (int i = 0; i < baskets; ++i) {
        Sprite* basket = BambooSteamer.ItemSprite[i];
        // A basket that is still there keeps its place and does not rise again.
        if (!basket || basket->isVisible())
            continue;
        basket->setVisible(true);
        basket->setScaleY(kBasketRiseFrom);
        basket->setOpacity(0);
        basket->runAction(FadeIn::create(kSixth));
        // Overshoots to 1.05, dips to 0.9 and settles at 1 in about 0.42 seconds; the fade is over
        // after the first sixth.
        basket->runAction(Sequence::create(ScaleTo::create(kSixth, 1, 1.05f),
                                           ScaleTo::create(kSixth, 1, 0.9f),
                                           ScaleTo::create(kSixth / 2, 1, 1)));
    }
    BambooSteamer.Count = baskets;
}

// One method for all stages after cooking: each stage hands the next one on as its callback, from
// done to red blink to burnt. A tap that empties the oven stops the chain through the actions of
// MainTouch.
void GameScene_0_Level::BambooKitCookingEnd(CookSteType step) {
    switch (step) {
    case CookSteComplete:
        McAudio::playEffect(McAudio::kMachineOk);
        // The food waits without limit: no callback for the blink is set, so the chain ends here
        // and the bar is removed.
        if (KitchenInput::Tool(0)) {
            BambooOven.CookState = CookState::Finished;
            DeleteProBarTimerFunc(KitBamboo, 0);
        } else {
            FoodCookingCompleteMain(&BambooOven, KitBamboo, [this] { BambooKitCookingEnd(CookSteRedBlink); });
        }
        SetFramePicture(BambooOven.ItemSprite[0], FrameName(kBambooOvenFood, 1));
        break;
    case CookSteRedBlink:
        FoodCookingRedBlinkMain(&BambooOven, KitBamboo, [this] { BambooKitCookingEnd(CookSteBad); });
        break;
    case CookSteBad:
        McAudio::playEffect(McAudio::kFoodIceBad);
        // The burnt picture appears only if the shared step reports that the food really went bad.
        if (FoodCookingRedBadMain(&BambooOven, KitBamboo))
            SetFramePicture(BambooOven.ItemSprite[0], FrameName(kBambooOvenFood, 2));
        break;
    }
}

void GameScene_0_Level::BambooVesselClickFunc() {
    GameControl::SetGoodsColourGray(BambooSteamer.MainSprite, true);
    // An empty steamer or a full plate ends the tap with no more than the grey flash.
    if (BambooSteamer.Count <= 0 || BambooPlate.Count >= DishCatalogue::kMaxBaskets)
        return;
    McAudio::playEffect(McAudio::kClickFood);
    BambooSteamer.Count -= 1;
    // Count has already gone down, so from 3 baskets this hides the one at index 2.
    HidePicture(BambooSteamer.ItemSprite[BambooSteamer.Count]);
    // The old count is the index of the new basket and also the row of the layout: the second
    // basket has c = 1 and uses row 1, which places two.
    const int c = BambooPlate.Count;
    BambooPlate.Count = c + 1;
    BambooPlate.Dish = DishCatalogue::BambooDish(c + 1);
    // Baskets already on the plate move as well, since each number of baskets has its own
    // arrangement.
    for (int j = 0; j <= c; ++j) {
        if (!BambooPlate.ItemSprite[j])
            continue;
        BambooPlate.ItemSprite[j]->setPosition(BambooPlateLayout[c][j]);
        BambooPlate.ItemSprite[j]->setVisible(true);
    }
    if (Sprite* basket = BambooPlate.ItemSprite[c]) {
        if (Node* lid = GameControl::ReturnStudioNode(kBambooOpenFile, BambooOpenPos)) {
            basket->addChild(lid, kBambooOpenZOrder);
            GameControl::StudioNodePlay(kBambooOpenFile, lid, false, 1.0f);
        }
    }
    McAnimation::PutInVesselAct(BambooPlate.MainSprite, BambooPlateHome, 1);
    // An oven that is cooking or still holds food needs no refill, so only an idle one is
    // restarted or gets the sign.
    if (BambooSteamer.Count == 0 && BambooOven.CookState == CookState::Idle) {
        if (KitchenInput::Tool(1))
            BambooKitClickFunc(true);
        else
            ShowRefill(RefillBamboo);
    }
}

// ---- Drinks ----------------------------------------------------------------------------------

void GameScene_0_Level::DrinksKitClickFunc(bool automatic) {
    if (!automatic)
        GameControl::SetGoodsColourGray(DrinksMachine.MainSprite, true);
    // A tap while the machine is busy starts nothing, and then neither the sound nor the refill
    // sign changes.
    if (FoodClickCookingMain(&DrinksMachine, KitDrinks, [this] { DrinksKitCookingEnd(); })) {
        McAudio::playEffect(McAudio::kDrinksMake);
        HideRefill(RefillDrinks);
    }
}

void GameScene_0_Level::DrinksKitCookingEnd() {
    FoodCookingCompleteMainEnd(&DrinksMachine, KitDrinks);
    const int cups = KitchenInput::KitsSum(KitDrinks);
    for (int i = 0; i < cups; ++i) {
        Sprite* cup = CupRack.ItemSprite[i];
        // Cups left from the last batch stay as they are; only the missing ones are put in.
        if (!cup || cup->isVisible())
            continue;
        cup->setVisible(true);
        // The row is chosen by batch size, so a batch of 3 uses row 2.
        McAnimation::PutInVesselAct(cup, CupPos[cups - 1][i], CupScale);
    }
    CupRack.Count = cups;
}

void GameScene_0_Level::DrinksKitVesselClick() {
    McAudio::playEffect(McAudio::kClickFood);
    GameControl::SetGoodsColourGray(CupRack.MainSprite, true);
    // The plate takes one cup at a time, and the cup must come before mango or ice, which both
    // test for it.
    if (CupRack.Count < 1 || DrinksPlate.ItemFlag[kHasCup] || !DrinksPlate.MainSprite)
        return;
    CupRack.Count -= 1;
    HidePicture(CupRack.ItemSprite[CupRack.Count]);
    DrinksPlate.ItemFlag[kHasCup] = true;
    Sprite* plate = DrinksPlate.MainSprite;
    DrinksPlate.ItemSprite[kLayerCupBase] = Frame(kCupBase, plate, 2, DrinksLayerPos);
    DrinksPlate.ItemSprite[kLayerCupTop] = Frame(kCupTop, plate, 10, DrinksLayerPos);
    DrinksPlate.ItemSprite[kLayerDrink] =
        Frame(FrameName(kCupDrink, KitchenInput::FoodTier(kFoodDrink)), plate, 3, DrinksLayerPos);
    SettleDrinksPlate();
    // Set directly, because DrinksSetMenuId leaves the dish alone while there is neither mango nor
    // ice.
    DrinksPlate.Dish = DishCatalogue::DrinkDish(false, false);
    if (CupRack.Count == 0 && DrinksMachine.CookState == CookState::Idle) {
        if (KitchenInput::Tool(1))
            DrinksKitClickFunc(true);
        else
            ShowRefill(RefillDrinks);
    }
}

void GameScene_0_Level::SettleDrinksPlate() {
    McAnimation::PutInVesselAct(DrinksPlate.MainSprite, DrinksPlateHome, 1);
}

void GameScene_0_Level::DrinksKitClickMango(bool automatic) {
    if (!automatic) {
        McAudio::playEffect(McAudio::kClickFood);
        GameControl::SetGoodsColourGray(MangoBoard.MainSprite, true);
    }
    // The board is appliance and vessel in one: empty, a tap starts a new batch; otherwise the tap
    // moves a piece to the drink.
    if (MangoBoard.Count < 1) {
        if (FoodClickCookingMain(&MangoBoard, KitMango, [this] { DrinksKitCookingMangoEnd(); }))
            HideRefill(RefillMango);
        return;
    }
    // Mango needs a cup to go into and fits once per drink; a refused tap costs no piece.
    if (!DrinksPlate.ItemFlag[kHasCup] || DrinksPlate.ItemFlag[kHasMango])
        return;
    DrinksPlate.ItemFlag[kHasMango] = true;
    MangoBoard.Count -= 1;
    HidePicture(MangoBoard.ItemSprite[MangoBoard.Count]);
    DrinksPlate.ItemSprite[kLayerMango] = Frame(kPlateMango, DrinksPlate.MainSprite, 8, DrinksLayerPos);
    SettleDrinksPlate();
    DrinksSetMenuId();
    if (MangoBoard.Count == 0) {
        // Count is 0 by now, so the automatic call goes into the cooking branch and cannot take
        // another piece. The board's state needs no test, as a batch is only started on an empty
        // board.
        if (KitchenInput::Tool(1))
            DrinksKitClickMango(true);
        else
            ShowRefill(RefillMango);
    }
}

void GameScene_0_Level::DrinksKitCookingMangoEnd() {
    FoodCookingCompleteMainEnd(&MangoBoard, KitMango);
    const int pieces = KitchenInput::KitsSum(KitMango);
    // The batch began on an empty board, so there are no leftover pieces to skip.
    for (int i = 0; i < pieces; ++i)
        if (MangoBoard.ItemSprite[i])
            MangoBoard.ItemSprite[i]->setVisible(true);
    MangoBoard.Count = pieces;
    McAnimation::PutInVesselAct(MangoBoard.MainSprite, MangoBoardHome, 1);
}

void GameScene_0_Level::DrinksKitIceClickFunc(bool automatic) {
    if (!automatic) {
        McAudio::playEffect(McAudio::kClickFood);
        GameControl::SetGoodsColourGray(IceMachine.MainSprite, true);
    }
    if (FoodClickCookingMain(&IceMachine, KitIce, [this] { DrinksKitIceCookingEnd(); }))
        HideRefill(RefillIce);
}

void GameScene_0_Level::DrinksKitIceCookingEnd() {
    FoodCookingCompleteMainEnd(&IceMachine, KitIce);
    const int scoops = KitchenInput::KitsSum(KitIce);
    // The box shows its stock as a number and has no picture for each scoop.
    if (Sprite* number = IceBox.ItemSprite[0]) {
        SetFramePicture(number, FrameName(kIceNumber, scoops));
        number->setVisible(true);
        McAnimation::PutInVesselAct(number, IceNumPos, 1);
    }
    // Replaces what was left: a box with 1 scoop and a batch of 3 holds 3 afterwards.
    IceBox.Count = scoops;
}

void GameScene_0_Level::DrinksKitIceVesselClick() {
    McAudio::playEffect(McAudio::kClickFood);
    GameControl::SetGoodsColourGray(IceBox.MainSprite, true);
    if (IceBox.Count < 1 || DrinksPlate.ItemFlag[kHasIce] || !DrinksPlate.ItemFlag[kHasCup])
        return;
    const int before = IceBox.Count;
    IceBox.Count = before - 1;
    // From 3 scoops the number changes to 2; from the last one it is hidden, so a zero is never
    // shown.
    if (before > 1)
        SetFramePicture(IceBox.ItemSprite[0], FrameName(kIceNumber, before - 1));
    else
        HidePicture(IceBox.ItemSprite[0]);
    DrinksPlate.ItemFlag[kHasIce] = true;
    DrinksPlate.ItemSprite[kLayerIce] = Frame(kPlateIce, DrinksPlate.MainSprite, 9, DrinksLayerPos);
    SettleDrinksPlate();
    DrinksSetMenuId();
    // The box may run empty while the machine is already making more; then neither a restart nor
    // the sign is needed.
    if (IceBox.Count == 0 && IceMachine.CookState == CookState::Idle) {
        if (KitchenInput::Tool(1))
            DrinksKitIceClickFunc(true);
        else
            ShowRefill(RefillIce);
    }
}

// Without mango or ice the plate keeps its dish (the plain drink once a cup is on it).
void GameScene_0_Level::DrinksSetMenuId() {
    const bool mango = DrinksPlate.ItemFlag[kHasMango], ice = DrinksPlate.ItemFlag[kHasIce];
    if (mango || ice)
        DrinksPlate.Dish = DishCatalogue::DrinkDish(mango, ice);
}

// ---- Dessert ---------------------------------------------------------------------------------

void GameScene_0_Level::DessertKitClickFunc(bool automatic) {
    if (!automatic) {
        McAudio::playEffect(McAudio::kClickFood);
        GameControl::SetGoodsColourGray(DessertKit.MainSprite, true);
    }
    if (FoodClickCookingMain(&DessertKit, KitDessert, [this] { DessertKitCookingEnd(); }))
        HideRefill(RefillDessert);
}

// The range test has to stay first, as it guards both array accesses. A kind counts as open only
// if its food is unlocked in FoodsOpenCopy and its vessel has been built.
bool GameScene_0_Level::DessertVesselOpen(int kind) const {
    return kind >= 0 && kind < kDessertKinds && FoodsOpenCopy[kFoodDessert0 + kind] &&
           DessertVessel[kind].MainSprite;
}

// Closed kinds are left out, since they are never filled and would otherwise ask for a refill for
// ever.
bool GameScene_0_Level::AnyOpenDessertVesselEmpty() const {
    for (int kind = 0; kind < kDessertKinds; ++kind)
        if (DessertVesselOpen(kind) && DessertVessel[kind].Count <= 0)
            return true;
    return false;
}

// One batch fills every open vessel to the full, also those that still had pieces, so leftovers
// are not added on top.
void GameScene_0_Level::DessertKitCookingEnd() {
    FoodCookingCompleteMainEnd(&DessertKit, KitDessert);
    const int pieces = KitchenInput::KitsSum(KitDessert);
    for (int kind = 0; kind < kDessertKinds; ++kind) {
        if (!DessertVesselOpen(kind))
            continue;
        GoodsInfoStruct& vessel = DessertVessel[kind];
        for (int i = 0; i < pieces; ++i)
            if (vessel.ItemSprite[i])
                vessel.ItemSprite[i]->setVisible(true);
        vessel.Count = pieces;
        // The vessel settles at the scale it was built with.
        McAnimation::PutInVesselAct(vessel.MainSprite, DessertVesselHome[kind],
                                    vessel.MainSprite->getScaleY());
    }
}

void GameScene_0_Level::DessertKitVesselClickFunc(int kind) {
    if (kind < 0 || kind >= kDessertKinds || !DessertVessel[kind].MainSprite)
        return;
    GoodsInfoStruct& vessel = DessertVessel[kind];
    McAudio::playEffect(McAudio::kClickFood);
    GameControl::SetGoodsColourGray(vessel.MainSprite, true);
    // The plate's limit counts pieces of all kinds together.
    if (DessertPlate.Count >= DishCatalogue::kMaxDessertPieces || vessel.Count <= 0)
        return;
    vessel.Count -= 1;
    HidePicture(vessel.ItemSprite[vessel.Count]);
    // Index of the new piece, and the layout row for c + 1 pieces.
    const int c = DessertPlate.Count;
    // The places on the plate belong to no kind, so the picture is set for each piece: kind 2
    // followed by kind 0 gives ItemDish 2, 0.
    SetFramePicture(DessertPlate.ItemSprite[c],
                    FrameName(kDessertPiece, kind, KitchenInput::FoodTier(kFoodDessert0 + kind)));
    for (int j = 0; j <= c; ++j) {
        if (!DessertPlate.ItemSprite[j])
            continue;
        DessertPlate.ItemSprite[j]->setPosition(DessertPlateLayout[c][j]);
        DessertPlate.ItemSprite[j]->setVisible(true);
    }
    DessertPlate.ItemDish[c] = kind;
    // Both ItemDish and Count must be up to date before DessertSetMenuId reads them below.
    DessertPlate.Count = c + 1;
    McAnimation::PutInVesselAct(DessertPlate.MainSprite, DessertPlateHome, 1);
    DessertSetMenuId();
    // One kit serves all the vessels, so a single empty open one is enough to start it, even if it
    // is not the one just tapped.
    if (DessertKit.CookState == CookState::Idle && AnyOpenDessertVesselEmpty()) {
        if (KitchenInput::Tool(1))
            DessertKitClickFunc(true);
        else
            ShowRefill(RefillDessert);
    }
}

// Works the dish out from all pieces on the plate instead of changing the old one; Count limits
// how many entries of ItemDish are valid.
void GameScene_0_Level::DessertSetMenuId() {
    DessertPlate.Dish = DishCatalogue::DessertDish(DessertPlate.ItemDish, DessertPlate.Count);
}
