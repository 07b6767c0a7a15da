// The set-up of the stations: every picture, touch rectangle, bar holder and vessel item at its
// fixed place, and what each station holds when the day begins.
#include "kitchen/GameScene_0_Level.h"

#include "data/GameRecords.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/FrameName.h"
#include "kitchen/KitchenInput.h"
#include "kitchen/KitchenPictures.h"
#include "kitchen/KitchenPlaces.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlStudio.h"
#include "ui/GameControlTouch.h"
#include "ui/McAnimation.h"

#include <functional>

using namespace engine;
using namespace KitchenLayout;
using namespace KitchenPictures;

namespace {

// Passed as the anchor of a picture, this makes its position mean the middle of the picture.
const Vec2 kCentre{0.5f, 0.5f};
// Serves both as a position and as an anchor. Given as both, it lays a child's corner on its
// parent's corner, so layers such as the cup's drink and top line up without offsets of their own.
const Vec2 kCorner{0, 0};
const Size kNoOffset{0, 0};

// Foods that decide which stations exist.
using namespace DishCatalogue;
// Each station's builder tests FoodsOpenCopy at one of these ids and returns early when the food
// is closed. The second and third desserts are reached as kFoodDessert0 + 1 and + 2, so the three
// dessert ids must stay consecutive.
constexpr int kFoodRice = FoodRice, kFoodGruel = FoodGruelBase, kFoodBamboo = FoodBasket,
              kFoodDrink = FoodDrink, kFoodMango = FoodMango, kFoodIce = FoodIce,
              kFoodDessert0 = FoodDessert0;

constexpr int kFixtureZOrder = 2;
constexpr int kStoveTopZOrder = 25;
// Above the station pictures (kMainZOrder, 19) but below the stove top (25), so a cooking
// animation covers its appliance and the stove top still covers the animation.
constexpr int kStudioZOrder = 24;
constexpr int kCoverZOrder = 30;
constexpr int kRefillLogoZOrder = 2;
// These two tags must match the nodes inside the rice animation file. The picture is a child of
// the lid, so the lookup takes two steps.
constexpr int kRiceLidTag = 111;
constexpr int kRiceLidPictureTag = 51;

Sprite* Frame(const std::string& frame, Node* parent, int z, const Vec2& pos) {
    return GameControl::CreateSpriteWith(frame, parent, z, pos, 1.0f, kCentre);
}

} // namespace

// FoodsOpenCopy must be filled before this runs, because the builders read it to decide what
// exists. ShelfPlaces is set before CreateDishShelf loops over it, and the refill signs are built
// before StartEmptyAppliances may show them. That call stays last, since it recognises an existing
// station by the touch rectangle its builder made.
void GameScene_0_Level::CreateTableGoodsInit() {
    // Level 0 gives one place and level 2 gives three, which is the size kShelfPlaces allows for.
    ShelfPlaces = KitchenInput::RestaurantLevel() + 1;
    CreateRefillSigns();
    CreateFixtures();
    CreateRiceStation();
    CreateDishShelf();
    CreatePiles();
    CreateGruelStation();
    CreateBambooStation();
    CreateDrinksStation();
    CreateMangoStation();
    CreateIceStation();
    CreateDessertStation();
    if (DataStructGameScene.DayNum == 3)
        CreateDayThreeBowl();
    StartEmptyAppliances();
}

// Builds every sign, even for closed stations, and hides it. The index is the Refill enum value,
// which also picks the logo and the position. The logo is a child of the sign, so it hides and
// bobs along with it.
void GameScene_0_Level::CreateRefillSigns() {
    for (int i = 0; i < kRefillSignCount; ++i) {
        Sprite* sign = Frame(kRefillSign, TableNode, kTouchZOrder, RefillSignPos[i]);
        GameControl::CreateSpriteWith(FrameName(kRefillLogo, i), sign, kRefillLogoZOrder, RefillLogoPos,
                                      RefillLogoScale, kCentre);
        sign->stopAllActions();
        sign->setVisible(false);
        RefillSign[i] = sign;
    }
}

void GameScene_0_Level::CreateFixtures() {
    Frame(kAssemblyPlate, TableNode, kFixtureZOrder, AssemblyPlatePos);
    Frame(FrameName(kStoveTop, KitchenInput::RestaurantLevel()), TableNode, kStoveTopZOrder, StoveTopPos);
}

// The cooker's body is a separate child of the table and is not kept in RiceCooker. Hiding or
// changing MainSprite, the full picture at the same spot, therefore leaves the body standing.
void GameScene_0_Level::CreateRiceStation() {
    if (!FoodsOpenCopy[kFoodRice])
        return;
    const int tier = KitchenInput::KitTier(KitRice);
    Frame(FrameName(kRiceCookerBody, tier), TableNode, kFixtureZOrder, RiceCookerPlace.picture);
    InitGoodsMain(&RiceCooker, FrameName(kRiceCookerFull, tier).c_str(), RiceCookerPlace.picture,
                  RiceCookerPlace.touch, RiceCookerPlace.touchScale);
    // The day begins with cooked rice at the kit's full number of portions, which is why the
    // cooker is not among the appliances StartEmptyAppliances looks after.
    RiceCooker.CookState = CookState::Finished;
    RiceCooker.Count = KitchenInput::KitsSum(KitRice);
    CreateProBarInit(KitRice, 0, RiceBarPos);
    // The assembly plate gets its touch rectangle here, so it goes without one from this set-up
    // when rice is closed.
    AssemblyPlate.MainTouch = AddTouchRect(AssemblyPlateTouch, AssemblyPlateTouchScale);
    Node* cooking = GameControl::ReturnStudioNode(kRiceNodeFile, RiceNodePos);
    if (cooking) {
        TableNode->addChild(cooking, kStudioZOrder);
        cooking->setVisible(false);
        Node* lid = cooking->getChildByTag(kRiceLidTag);
        // A missing lid or picture ends as null here, and the lid then keeps the picture from the
        // animation file.
        auto* lidPicture = dynamic_cast<Sprite*>(lid ? lid->getChildByTag(kRiceLidPictureTag) : nullptr);
        if (lidPicture)
            lidPicture->setTexture(FrameName(kRiceLidPicture, tier));
    }
    // Stored even when the file gave no node, so MainExtra can be null and has to be tested before
    // use.
    RiceCooker.MainExtra = cooking;
    ClearGoodsParticle(RiceCooker.MainSprite, kFoodRice, kNoOffset);
}

// Only touch rectangles are made, as the shelf starts empty. Entries from ShelfPlaces upwards are
// left unset.
void GameScene_0_Level::CreateDishShelf() {
    for (int i = 0; i < ShelfPlaces; ++i)
        DishShelf.ItemTouch[i] = AddTouchRect(ShelfTouchPos[i], ShelfTouchScale);
}

// The pile number indexes the food, frame, place and touch tables alike, so their orders must
// agree. A closed food leaves a gap instead of moving later piles up: pile 3 is crab whether or
// not piles 0 to 2 exist.
void GameScene_0_Level::CreatePiles() {
    for (int pile = 0; pile < kPileCount; ++pile) {
        const int food = kPileFood[pile];
        if (!FoodsOpenCopy[food])
            continue;
        InitGoodsIndex(&Piles, pile, FrameName(kPileFrames[pile], KitchenInput::FoodTier(food)).c_str(),
                       PileHome[pile], PileTouchPos[pile], PileTouchScale[pile], PileZAdd[pile]);
        ClearGoodsParticle(Piles.ItemSprite[pile], food, kNoOffset);
    }
}

// With gruel closed, all the stove slots are covered and CreateStove is not reached, so StoveSlots
// keeps its initial 0 and no slot counts as existing.
void GameScene_0_Level::CreateGruelStation() {
    if (!FoodsOpenCopy[kFoodGruel]) {
        for (int i = 0; i < kStoveSlots; ++i)
            Frame(FrameName(kStoveCover, KitchenInput::RestaurantLevel(), i), TableNode, kCoverZOrder,
                  StoveCoverPos[i]);
        return;
    }
    InitGoodsMain(&GruelPot, kGruelPotPicture, GruelPotPlace.picture, GruelPotPlace.touch,
                  GruelPotPlace.touchScale);
    for (int part = 0; part < kGruelParts; ++part) {
        // Only the last part, the gruel base, changes its look with the food's tier; the parts
        // before it have fixed frames.
        const std::string frame = part == kGruelParts - 1
                                      ? FrameName(kGruelBasePart, KitchenInput::FoodTier(kFoodGruel))
                                      : kGruelPartFrames[part];
        InitGoodsAddMain(&GruelPot, part, frame.c_str(), GruelPartPos, kGruelPartZOrder[part]);
    }
    GruelPot.CookState = CookState::Finished;
    GruelPot.Count = KitchenInput::KitsSum(KitGruel);
    CreateProBarInit(KitGruel, 0, GruelBarPos);
    Node* cooking = GameControl::ReturnStudioNode(kPotNodeFile, PotNodePos);
    if (cooking) {
        TableNode->addChild(cooking, kStudioZOrder);
        cooking->setVisible(false);
        cooking->setScale(PotNodeScale);
    }
    GruelPot.MainExtra = cooking;
    CreateStove();
    ClearGoodsParticle(GruelPot.MainSprite, kFoodGruel, kNoOffset);
}

// Slots below the kit's number get a bar holder, a touch rectangle and a lid; the rest are closed
// by a cover. With 2 of the 3 slots, slots 0 and 1 can be used and slot 2 is covered and has no
// touch rectangle.
void GameScene_0_Level::CreateStove() {
    StoveSlots = KitchenInput::KitsSum(KitStove);
    for (int i = 0; i < kStoveSlots; ++i) {
        if (i >= StoveSlots) {
            Frame(FrameName(kStoveCover, KitchenInput::RestaurantLevel(), i), TableNode, kCoverZOrder,
                  StoveCoverPos[i]);
            continue;
        }
        CreateProBarInit(KitStove, i, StoveBarPos[i]);
        Stove.ItemTouch[i] = AddTouchRect(StoveTouchPos[i], {1, 1});
        Node* lid = GameControl::ReturnStudioNode(kPotCoverFile, StoveLidPos[i]);
        if (lid) {
            TableNode->addChild(lid, kCoverZOrder);
            // Derived from the pot's scale in the same slot, so changing a pot's size resizes its
            // lid too.
            lid->setScale(StovePotScale[i] + StoveLidScaleAdd);
            lid->setVisible(false);
        }
        Stove.ItemExtra[i] = lid;
    }
}

void GameScene_0_Level::CreateBambooStation() {
    if (!FoodsOpenCopy[kFoodBamboo])
        return;
    InitGoodsMain(&BambooOven, FrameName(kBambooOvenFrame, KitchenInput::KitTier(KitBamboo)).c_str(),
                  BambooOvenPlace.picture, BambooOvenPlace.touch, BambooOvenPlace.touchScale);
    // The fire and the food are children of this sprite and shrink or grow with it, so their
    // positions are in the oven's unscaled coordinates.
    BambooOven.MainSprite->setScale(BambooOvenScale);
    Node* fire = GameControl::ReturnStudioNode(kBambooFireFile, BambooFirePos);
    if (fire) {
        BambooOven.MainSprite->addChild(fire, 2);
        GameControl::StudioNodePlay(kBambooFireFile, fire, true, 1.0f);
    }
    BambooOven.MainExtra = fire;
    BambooOven.ItemSprite[0] = Frame(FrameName(kBambooOvenFood, 0), BambooOven.MainSprite, 3, BambooFoodPos);
    BambooOven.ItemSprite[0]->setVisible(false);
    CreateProBarInit(KitBamboo, 0, BambooBarPos);

    InitGoodsMain(&BambooSteamer, kBambooSteamerPicture, BambooSteamerPlace.picture, BambooSteamerPlace.touch,
                  BambooSteamerPlace.touchScale);
    const int baskets = KitchenInput::KitsSum(KitBamboo);
    const int foodTier = KitchenInput::FoodTier(kFoodBamboo);
    for (int i = 0; i < baskets; ++i) {
        // The first index picks the layout for the number of baskets: with 3 of them, row 2 is
        // used. With none the loop does not run, so row -1 is never read. The rising z-order lets
        // later baskets overlap earlier ones.
        Sprite* basket = Frame(kBambooBasket, BambooSteamer.MainSprite, i + 2, BasketPos[baskets - 1][i]);
        GameControl::CreateSpriteWith(FrameName(kBambooBasketFood, foodTier), basket, 2, BasketLidPos, 1.0f,
                                      BasketLidAnchor);
        basket->setVisible(false);
        BambooSteamer.ItemSprite[i] = basket;
    }

    InitGoodsMain(&BambooPlate, kBambooPlatePicture, BambooPlateHome, BambooPlateTouch,
                  BambooPlateTouchScale);
    for (int i = 0; i < 3; ++i) {
        // These three are made whatever the kit's size, hidden and at the plate's corner, so their
        // starting position carries no meaning.
        BambooPlate.ItemSprite[i] =
            Frame(FrameName(kBambooServed, foodTier), BambooPlate.MainSprite, i + 2, kCorner);
        BambooPlate.ItemSprite[i]->setVisible(false);
    }
    ClearGoodsParticle(BambooOven.MainSprite, kFoodBamboo, kNoOffset);
}

void GameScene_0_Level::CreateDrinksStation() {
    if (!FoodsOpenCopy[kFoodDrink])
        return;
    InitGoodsMain(&DrinksMachine, FrameName(kDrinksMachineFrame, KitchenInput::KitTier(KitDrinks)).c_str(),
                  DrinksMachinePlace.picture, DrinksMachinePlace.touch, DrinksMachinePlace.touchScale);
    CreateProBarInit(KitDrinks, 0, DrinksBarPos);
    InitGoodsMain(&CupRack, kCupRackPicture, CupRackHome, CupRackTouch, CupRackTouchScale);
    const int cups = KitchenInput::KitsSum(KitDrinks);
    const std::string drink = FrameName(kCupDrink, KitchenInput::FoodTier(kFoodDrink));
    for (int i = 0; i < cups; ++i) {
        Sprite* cup = GameControl::CreateSpriteWith(kCupBase, CupRack.MainSprite, i + 2, CupPos[cups - 1][i],
                                                    CupScale, kCentre);
        // The top at 10 and the drink at 5 put the drink between the cup's base and its front.
        // Both are children of the base, so they take on CupScale and are hidden with it.
        GameControl::CreateSpriteWith(kCupTop, cup, 10, kCorner, 1.0f, kCorner);
        GameControl::CreateSpriteWith(drink, cup, 5, kCorner, 1.0f, kCorner);
        cup->setVisible(false);
        CupRack.ItemSprite[i] = cup;
    }
    InitGoodsMain(&DrinksPlate, kDrinksPlatePicture, DrinksPlateHome, DrinksPlateTouch,
                  DrinksPlateTouchScale);
    Frame(kDrinksPlateLeaf, DrinksPlate.MainSprite, 20, DrinksPlateLeafPos);
    ClearGoodsParticle(DrinksMachine.MainSprite, kFoodDrink, kNoOffset);
}

// The board starts stocked: its pieces stay visible and Count equals their number.
// StartEmptyAppliances therefore has no entry for it.
void GameScene_0_Level::CreateMangoStation() {
    if (!FoodsOpenCopy[kFoodMango])
        return;
    InitGoodsMain(&MangoBoard, kMangoBoardPicture, MangoBoardHome, MangoBoardTouch, MangoBoardTouchScale);
    const int pieces = KitchenInput::KitsSum(KitMango);
    const int tier = KitchenInput::FoodTier(kFoodMango);
    for (int i = 0; i < pieces; ++i) {
        // Chosen by food tier, then by the number of pieces, then by the piece: tier 1 with 4
        // pieces reads [1][3][0] to [1][3][3].
        const MangoPiece& piece = MangoPieces[tier][pieces - 1][i];
        Sprite* sprite = Frame(FrameName(kMangoPiece, piece.id), MangoBoard.MainSprite, i + 2, piece.pos);
        // The flip turns about the centre anchor, so a mirrored piece stays at its place.
        if (piece.mirrored)
            sprite->setScaleX(-1);
        MangoBoard.ItemSprite[i] = sprite;
    }
    MangoBoard.Count = pieces;
    CreateProBarInit(KitMango, 0, MangoBarPos);
    ClearGoodsParticle(MangoBoard.MainSprite, kFoodMango, kNoOffset);
}

void GameScene_0_Level::CreateIceStation() {
    if (!FoodsOpenCopy[kFoodIce])
        return;
    InitGoodsMain(&IceMachine, FrameName(kIceMachineFrame, KitchenInput::KitTier(KitIce)).c_str(),
                  IceMachinePlace.picture, IceMachinePlace.touch, IceMachinePlace.touchScale, IceMachineZAdd);
    CreateProBarInit(KitIce, 0, IceBarPos);
    InitGoodsMain(&IceBox, kIceBoxPicture, IceBoxPlace.picture, IceBoxPlace.touch, IceBoxPlace.touchScale,
                  IceBoxZAdd);
    // The box shows its stock as one number picture instead of a sprite per portion. It starts
    // with the full amount's picture but hidden, because the box is still empty.
    IceBox.ItemSprite[0] =
        Frame(FrameName(kIceNumber, KitchenInput::KitsSum(KitIce)), IceBox.MainSprite, 2, IceNumPos);
    IceBox.ItemSprite[0]->setVisible(false);
    ClearGoodsParticle(IceMachine.MainSprite, kFoodIce, kNoOffset);
}

// The first dessert opens the whole station: without it, the second and third get no vessel even
// if they are open. Those two are tested separately, so the third can exist without the second. On
// the kit their pictures use z-orders 5, 4 and 3, the first in front, all under the top at 10.
void GameScene_0_Level::CreateDessertStation() {
    if (!FoodsOpenCopy[kFoodDessert0])
        return;
    const int kitTier = KitchenInput::KitTier(KitDessert);
    InitGoodsMain(&DessertKit, FrameName(kDessertKitFrame, kitTier).c_str(), DessertKitPlace.picture,
                  DessertKitPlace.touch, DessertKitPlace.touchScale);
    GameControl::CreateSpriteWith(FrameName(kDessertKitTop, kitTier), DessertKit.MainSprite, 10, kCorner,
                                  1.0f, kCorner);
    Frame(FrameName(kDessertKitKind0, KitchenInput::FoodTier(kFoodDessert0)), DessertKit.MainSprite, 5,
          DessertKitKind0Pos);
    CreateProBarInit(KitDessert, 0, DessertBarPos);
    CreateDessertVessel(0);
    InitGoodsMain(&DessertPlate, kDessertPlatePicture, DessertPlateHome, DessertPlateTouch,
                  DessertPlateTouchScale);
    for (int i = 0; i < DishCatalogue::kMaxDessertPieces; ++i) {
        // Each item starts with the frame of kind 0, tier 0, whatever the food's real tier. It is
        // only a hidden placeholder, so its frame says nothing about what the plate holds.
        DessertPlate.ItemSprite[i] =
            Frame(FrameName(kDessertPiece, 0, 0), DessertPlate.MainSprite, i + 2, kCorner);
        DessertPlate.ItemSprite[i]->setVisible(false);
    }
    // The sparkle goes to the vessel, as all the kinds share one kit and each has a vessel of its
    // own.
    ClearGoodsParticle(DessertVessel[0].MainSprite, kFoodDessert0, kNoOffset);
    if (FoodsOpenCopy[kFoodDessert0 + 1]) {
        CreateDessertVessel(1);
        Frame(FrameName(kDessertKitKind1, KitchenInput::FoodTier(kFoodDessert0 + 1)), DessertKit.MainSprite,
              4, DessertKitKind1Pos);
        ClearGoodsParticle(DessertVessel[1].MainSprite, kFoodDessert0 + 1, kNoOffset);
    }
    if (FoodsOpenCopy[kFoodDessert0 + 2]) {
        CreateDessertVessel(2);
        DessertVessel[2].MainSprite->setScale(DessertVessel2Scale);
        Frame(FrameName(kDessertKitKind2, KitchenInput::FoodTier(kFoodDessert0 + 2)), DessertKit.MainSprite,
              3, DessertKitKind2Pos);
        ClearGoodsParticle(DessertVessel[2].MainSprite, kFoodDessert0 + 2, kNoOffset);
    }
}

// The kind selects the vessel, its place and the food id, while the number of pieces comes from
// the shared kit and is the same for every kind. The pieces are hidden because the vessel starts
// empty.
void GameScene_0_Level::CreateDessertVessel(int kind) {
    GoodsInfoStruct& vessel = DessertVessel[kind];
    InitGoodsMain(&vessel, kDessertVesselPicture, DessertVesselHome[kind], DessertVesselTouch[kind],
                  DessertVesselTouchScale[kind], DessertVesselZAdd[kind]);
    const int pieces = KitchenInput::KitsSum(KitDessert);
    const std::string frame = FrameName(kDessertPiece, kind, KitchenInput::FoodTier(kFoodDessert0 + kind));
    for (int i = 0; i < pieces; ++i) {
        vessel.ItemSprite[i] = Frame(frame, vessel.MainSprite, i + 2, DessertPiecePos[pieces - 1][i]);
        vessel.ItemSprite[i]->setVisible(false);
    }
}

// Puts a bowl with plain rice on the assembly plate. The flags and the sprites are set together,
// so the plate's state agrees with what is seen. The rice is a child of the bowl and moves with
// it.
void GameScene_0_Level::CreateDayThreeBowl() {
    PlateHoldsRice = true;
    AssemblyPlate.Holding = true;
    AssemblyPlate.MainSprite = Frame(kRiceBowl, TableNode, kMainZOrder, RiceBowlHome);
    AssemblyPlate.ItemSprite[0] = Frame(FrameName(kBowlRice, KitchenInput::FoodTier(kFoodRice)),
                                        AssemblyPlate.MainSprite, 2, BowlLayerPos);
}

// Handles the four appliances that begin with nothing made. With tool 1 each one starts by itself,
// through the same function as a tap but with automatic set to true; otherwise its refill sign
// appears.
void GameScene_0_Level::StartEmptyAppliances() {
    const bool refill = KitchenInput::Tool(1);
    struct Empty {
        GoodsInfoStruct* appliance;
        int sign;
        std::function<void()> start;
    };
    const Empty appliances[] = {
        {&BambooOven, RefillBamboo, [this] { BambooKitClickFunc(true); }},
        {&DrinksMachine, RefillDrinks, [this] { DrinksKitClickFunc(true); }},
        {&IceMachine, RefillIce, [this] { DrinksKitIceClickFunc(true); }},
        {&DessertKit, RefillDessert, [this] { DessertKitClickFunc(true); }},
    };
    for (const Empty& e : appliances) {
        // No touch rectangle means the station's builder returned early because its food is
        // closed. The state test keeps an appliance that is already at work from being started
        // again.
        if (!e.appliance->MainTouch || e.appliance->CookState != CookState::Idle)
            continue;
        if (refill)
            e.start();
        else
            ShowRefill(e.sign);
    }
}

void GameScene_0_Level::ShowRefill(int sign) {
    Sprite* node = RefillSign[sign];
    if (!node)
        return;
    // The sign bobs from its own place, wherever an earlier bob was stopped.
    node->stopAllActions();
    node->setPosition(RefillSignPos[sign]);
    node->setVisible(true);
    McAnimation::ReplenishActShow(node);
}

// The sign stays wherever the bob had carried it; ShowRefill puts it back in place before the next
// one.
void GameScene_0_Level::HideRefill(int sign) {
    Sprite* node = RefillSign[sign];
    if (!node)
        return;
    node->stopAllActions();
    node->setVisible(false);
}

// Only answers and changes nothing. The index is checked before the rectangle is asked for, so a
// bad one never gets that far: where places answers 2, index 2 gives -1. A place without an index
// uses rectangle 0 and ignores the range, but dish still receives the index as passed.
int GameScene_0_Level::ClickNeedPeoplKind(RiceTableType type, const Vec2& point, int index) const {
    // A type with no row, or a row with no dish function, has nothing to serve.
    const KitchenPlaces::FoodPlace* place = KitchenPlaces::OfType(type);
    if (!place || !place->dish)
        return -1;
    if (place->indexed && (index < 0 || index >= place->places(*this)))
        return -1;
    if (!GameControl::BoolRectTouch(KitchenPlaces::Rect(*this, *place, place->indexed ? index : 0), point))
        return -1;
    return place->dish(*this, index);
}
