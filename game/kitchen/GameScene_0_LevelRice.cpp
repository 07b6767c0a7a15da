// The rice cooker, the topping piles, the assembly plate and the dish shelf; the gruel pot and
// the stove, whose pots cook, keep warm and burn per slot.
#include "kitchen/GameScene_0_Level.h"

#include "data/GameRecords.h"
#include "engine/action/Actions.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/FrameName.h"
#include "kitchen/GameFoodMenuMoveCom.h"
#include "kitchen/KitchenInput.h"
#include "kitchen/KitchenPictures.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlStudio.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"

#include <array>

using namespace engine;
using namespace KitchenLayout;
using namespace KitchenPictures;

namespace {

// Turns taps into dishes along two routes that share one assembly plate. The cooker gives a rice
// bowl and the gruel pot a serving pot; toppings are added there, then the bowl goes to a shelf
// place and the pot to a stove slot, where delayed actions cook it, keep it warm and burn it.
// PlateHoldsRice tells which vessel is on the plate, and AssemblyPlate.Dish stays -1 until the
// first topping, so both exits refuse an untopped vessel. Each exit ends in ClearAssemblyPlate,
// which makes the plate ready for the next one.
const Vec2 kCentre{0.5f, 0.5f};
constexpr float kGruelPotScale = 0.9f;
constexpr int kToppingActZOrder = 35;
constexpr float kToppingActLifetime = 1;
// Orders the pot's own children: toppings at 5 and 8 lie behind the rim, those at 12 hang in front
// of it.
constexpr int kRimZOrder = 10;
constexpr int kCookedToppingZOrder = 8;
constexpr int kShelfDishZOrder = 17;
constexpr float kShelfDishScale = 0.9f;

// What a pile's topping shows on the bowl or pot on the assembly plate, and the animation that
// plays over it. Which dish the topping makes is the catalogue's.
struct Topping {
    // True for a row of the rice bowl, false for one of the gruel pot. Together with pile it is
    // the key of the row.
    bool rice;
    // Index into Piles.ItemSprite, PileHome and kPileFood, and also into the plate's ItemFlag.
    int pile;
    int layer;     // the bowl's or pot's layer that shows the topping
    bool replaces; // the rice layer itself changes
    const char* frame;
    Vec2 pos;
    // Order among the children of the bowl or pot, whose rice or gruel layer sits at 2.
    int z;
    const char* act;
};
#define GRUEL "SceneGame/Scene_0_House/PileFoods/Goods_Gruel/"
#define ACTS "GameAction/GameSceneAct/"
// Piles 1 and 4 have a row for both vessels, piles 0 and 2 only for rice, piles 3 and 5 only for
// gruel. Layer 0 is the rice or gruel itself, so a topping that adds a sprite needs a layer of its
// own within its vessel.
const std::array<Topping, 8> kToppings{{
    {true, 0, 0, true, BowlToppingFrame(DishCatalogue::FoodPineapple), BowlLayerPos, 2,
     ACTS "Rice_Act_Boluo.csb"},
    {true, 1, 2, false, BowlToppingFrame(DishCatalogue::FoodRadish), BowlLayerPos, 3,
     ACTS "Rice_Act_Luobo.csb"},
    {true, 2, 3, false, BowlToppingFrame(DishCatalogue::FoodPepper), BowlLayerPos, 4,
     ACTS "Rice_Act_Qingjiao.csb"},
    {true, 4, 4, false, BowlToppingFrame(DishCatalogue::FoodSquid), BowlLayerPos, 4,
     ACTS "Rice_Act_Yoyu.csb"},
    {false, 3, 1, false, GRUEL "Pot_Foods_Px.png", {64, 53}, 8, ACTS "Pot_Act_PangXie.csb"},
    {false, 4, 2, false, GRUEL "Pot_Foods_Yy.png", {63.5f, 65.5f}, 5, ACTS "Pot_Act_YoYu.csb"},
    {false, 5, 3, false, GRUEL "Pot_Foods_Sb.png", {103, 17}, 12, ACTS "Pot_Act_ShanBei.csb"},
    {false, 1, 4, false, GRUEL "Pot_Foods_Lb.png", {29, 11}, 12, ACTS "Pot_Act_LuoBo.csb"},
}};
#undef ACTS
#undef GRUEL

constexpr const auto& kPileFood = GameScene_0_Level::kPileFood;

// Null means that the pile does not go with this vessel at all, such as pile 3 on a rice bowl.
const Topping* FindTopping(bool rice, int pile) {
    for (const Topping& t : kToppings)
        if (t.rice == rice && t.pile == pile)
            return &t;
    return nullptr;
}

// Finds the row by food instead of by pile, reading each row's food through kPileFood.
const Topping* FindToppingOfFood(bool rice, int food) {
    for (const Topping& t : kToppings)
        if (t.rice == rice && kPileFood[t.pile] == food)
            return &t;
    return nullptr;
}

// The hint of a pile that does not fit: which pile's food shakes, or -1.
int HintFood(bool rice, int dish) {
    // A bare bowl points to pile 0 and a bowl with dish 0 to pile 1; a bare pot points to pile 3
    // and a pot with dish 4 to pile 4. Any other dish has no hint.
    if (rice)
        return dish == -1 ? kPileFood[0] : dish == 0 ? kPileFood[1] : -1;
    return dish == -1 ? kPileFood[3] : dish == 4 ? kPileFood[4] : -1;
}

int PileOfFood(int food) {
    for (int pile = 0; pile < static_cast<int>(kPileFood.size()); ++pile)
        if (kPileFood[pile] == food)
            return pile;
    return -1;
}

Sprite* Frame(const std::string& frame, Node* parent, int z, const Vec2& pos) {
    return GameControl::CreateSpriteWith(frame, parent, z, pos, 1.0f, kCentre);
}

} // namespace

// ---- Rice cooker -------------------------------------------------------------------------

void GameScene_0_Level::RiceClickFunc(bool automatic) {
    // RiceUseExpend calls with automatic set when it restarts the cooker; nobody touched it then,
    // so it does not turn grey.
    if (!automatic)
        GameControl::SetGoodsColourGray(RiceCooker.MainSprite, true);
    // A true result is taken as a batch just started, which uses up the tap. Otherwise the tap may
    // still be one that takes rice from a finished cooker.
    if (FoodClickCookingMain(&RiceCooker, KitRice, [this] { RiceCookingEnd(); })) {
        McAudio::playEffect(McAudio::kZhuFan);
        GameControl::StudioNodePlay(kRiceNodeFile, RiceCooker.MainExtra, kRiceCookFirstFrame,
                                    kRiceCookLastFrame, 0, true);
        HideRefill(RefillRice);
        return;
    }
    if (RiceCooker.CookState != CookState::Finished)
        return;
    McAudio::playEffect(McAudio::kClickFood);
    // One vessel at a time: with the plate taken the tap still clicks, but no serving is used.
    if (AssemblyPlate.Holding)
        return;
    PutRiceBowlOnPlate();
    RiceUseExpend();
}

// Sets neither Dish nor the topping flags, and relies on ClearAssemblyPlate having reset them when
// the last vessel left.
void GameScene_0_Level::PutRiceBowlOnPlate() {
    PlateHoldsRice = true;
    AssemblyPlate.Holding = true;
    // The bowl is the parent of its layers, so moving or removing it takes the rice and the
    // toppings along.
    AssemblyPlate.MainSprite = Frame(kRiceBowl, TableNode, kMainZOrder, RiceBowlHome);
    AssemblyPlate.ItemSprite[0] =
        Frame(FrameName(kBowlRice, KitchenInput::FoodTier(0)), AssemblyPlate.MainSprite, 2, BowlLayerPos);
    McAnimation::PutInVesselAct(AssemblyPlate.MainSprite, RiceBowlHome, 1);
}

void GameScene_0_Level::RiceCookingEnd() {
    DeleteProBarTimerFunc(KitRice, 0);
    GameControl::StudioNodePlay(kRiceNodeFile, RiceCooker.MainExtra, "Vanish");
    RiceCooker.CookState = CookState::Finished;
    SetFramePicture(RiceCooker.MainSprite, FrameName(kRiceCookerFull, KitchenInput::KitTier(KitRice)));
    // RiceUseExpend hid the picture when the last serving went, so a new batch has to show it
    // again.
    if (RiceCooker.MainSprite)
        RiceCooker.MainSprite->setVisible(true);
    RiceCooker.Count = KitchenInput::KitsSum(KitRice);
}

// Takes one serving. A batch of 3 shows the pictures for 2 and then 1 left; the third serving
// empties the cooker and either restarts it or asks for a refill.
void GameScene_0_Level::RiceUseExpend() {
    RiceCooker.Count -= 1;
    if (RiceCooker.Count >= 1) {
        SetFramePicture(RiceCooker.MainSprite,
                        FrameName(kRiceCookerLeft, KitchenInput::KitTier(KitRice), RiceCooker.Count));
        return;
    }
    // Must come before the restart below: with Finished still set, RiceClickFunc would go on to
    // its serving branch and stop at the plate, which has just been filled.
    RiceCooker.CookState = CookState::Idle;
    if (RiceCooker.MainSprite)
        RiceCooker.MainSprite->setVisible(false);
    if (KitchenInput::Tool(1))
        RiceClickFunc(true);
    else
        ShowRefill(RefillRice);
}

// ---- Toppings and the assembly plate -------------------------------------------------------

void GameScene_0_Level::AssistFoodsClickFunc(int pile) {
    if (pile < 0 || pile >= kPileCount)
        return;
    McAudio::playEffect(McAudio::kClickFood);
    GameControl::SetGoodsColourGray(Piles.ItemSprite[pile], true);
    if (!AssemblyPlate.Holding)
        return;
    const Topping* topping = FindTopping(PlateHoldsRice, pile);
    // Each pile tops a vessel once. A pile that does not belong to the vessel, or is already on
    // it, ends here without a hint.
    if (!topping || AssemblyPlate.ItemFlag[pile])
        return;
    const DishCatalogue::Kind kind = PlateHoldsRice ? DishCatalogue::KindRice : DishCatalogue::KindGruel;
    // The catalogue decides from the present dish and the new food, so the order of toppings
    // matters to it. Nothing on the plate has changed yet, and a refusal leaves the vessel as it
    // was.
    const int dish = DishCatalogue::ToppedDish(kind, AssemblyPlate.Dish, kPileFood[pile]);
    if (dish == DishCatalogue::kNoDish) {
        FoodsPileShake(HintFood(PlateHoldsRice, AssemblyPlate.Dish));
        return;
    }
    PlayTableActNode(PlateHoldsRice, kPileFood[pile]);
    AssemblyPlate.ItemFlag[pile] = true;
    AssemblyPlate.Dish = dish;
    // Pineapple rice swaps the picture of the rice layer already there; the other toppings add a
    // new child and remember it in their layer.
    if (topping->replaces)
        SetFramePicture(AssemblyPlate.ItemSprite[topping->layer], topping->frame);
    else
        AssemblyPlate.ItemSprite[topping->layer] =
            Frame(topping->frame, AssemblyPlate.MainSprite, topping->z, topping->pos);
    // The bounce ends at the vessel's own resting place and scale, 1 for the bowl and 0.9 for the
    // pot.
    if (PlateHoldsRice)
        McAnimation::PutInVesselAct(AssemblyPlate.MainSprite, RiceBowlHome, 1);
    else
        McAnimation::PutInVesselAct(AssemblyPlate.MainSprite, GruelPotHome, kGruelPotScale);
}

void GameScene_0_Level::PlayTableActNode(bool rice, int food) {
    const Topping* topping = FindToppingOfFood(rice, food);
    if (!topping || !TableNode)
        return;
    Node* act = GameControl::ReturnStudioNode(topping->act, rice ? RiceBowlHome : GruelPotHome);
    if (!act)
        return;
    // Hangs on the table and not on the vessel, so the animation plays on even if the bowl or pot
    // is cleared meanwhile.
    TableNode->addChild(act, kToppingActZOrder);
    GameControl::StudioNodePlay(topping->act, act, false, 1.0f);
    // Keeps the node alive until the delayed callback has run. The parent is checked there because
    // the node may have left the table earlier.
    RefPtr<Node> kept(act);
    runAction(Sequence::create(DelayTime::create(kToppingActLifetime), CallFunc::create([kept] {
                                   if (kept->getParent())
                                       kept->removeFromParent();
                               })));
}

// Hints at the pile to use next. A food of -1 or one without a pile is dropped here, so callers
// need not check the result of HintFood.
void GameScene_0_Level::FoodsPileShake(int food) {
    const int pile = PileOfFood(food);
    if (ShakeBusy || pile < 0 || !Piles.ItemSprite[pile])
        return;
    McAudio::playEffect(McAudio::kClickFoodError);
    // One flag serves all piles: while one shakes, further hints are dropped, also those for
    // another pile. The callback after the bounce clears it.
    ShakeBusy = true;
    runAction(Sequence::create(McAnimation::PuInFoodHintBounce(Piles.ItemSprite[pile], PileHome[pile]),
                               CallFunc::create([this] { ShakeBusy = false; })));
}

// Resets the plate for either vessel. PlateHoldsRice keeps its old value, which means nothing
// while Holding is false, so Holding has to be tested first.
void GameScene_0_Level::ClearAssemblyPlate() {
    AssemblyPlate.Dish = -1;
    AssemblyPlate.Holding = false;
    for (bool& flag : AssemblyPlate.ItemFlag)
        flag = false;
    if (AssemblyPlate.MainSprite)
        AssemblyPlate.MainSprite->removeFromParent();
    AssemblyPlate.MainSprite = nullptr;
    // The layers were children of the vessel and left the table with it; only the pointers need
    // clearing.
    for (Sprite*& layer : AssemblyPlate.ItemSprite)
        layer = nullptr;
}

// Moves a topped rice bowl to the first free shelf place and returns whether it did. With a full
// shelf the bowl stays on the plate.
bool GameScene_0_Level::AddComFoodsPlateVessel() {
    if (!AssemblyPlate.Holding || !PlateHoldsRice || AssemblyPlate.Dish == -1 || !TableNode)
        return false;
    for (int place = 0; place < ShelfPlaces; ++place) {
        if (DishShelf.ItemFlag[place])
            continue;
        Sprite* dish = GameFoodMenuMoveCom::RiceMenuRice(AssemblyPlate.Dish);
        // Checked before the place is booked, so without a picture both shelf and plate stay
        // unchanged.
        if (!dish)
            return false;
        DishShelf.ItemFlag[place] = true;
        DishShelf.ItemDish[place] = AssemblyPlate.Dish;
        DishShelf.ItemSprite[place] = dish;
        TableNode->addChild(dish, kShelfDishZOrder);
        // Only after the dish has been copied to the shelf, since this sets AssemblyPlate.Dish
        // back to -1.
        ClearAssemblyPlate();
        McAnimation::PutInVesselAct(dish, ShelfDishPos[place], kShelfDishScale);
        return true;
    }
    return false;
}

// ---- Gruel pot -------------------------------------------------------------------------------

void GameScene_0_Level::GruelClickFunc(bool automatic) {
    if (!automatic)
        GameControl::SetGoodsColourGray(GruelPot.MainSprite, true);
    // Serving is tried first. A finished pot with the plate taken falls through to the Idle test
    // and stops there, so it is never cooked again while it holds gruel.
    if (GruelPot.CookState == CookState::Finished && !AssemblyPlate.Holding) {
        McAudio::playEffect(McAudio::kClickFood);
        PutGruelPotOnPlate();
        GruelUseExpend();
        return;
    }
    if (GruelPot.CookState != CookState::Idle)
        return;
    McAudio::playEffect(McAudio::kQieCai);
    HideRefill(RefillGruel);
    GameControl::StudioNodePlay(kPotNodeFile, GruelPot.MainExtra, true, 1.0f);
    GruelPot.CookState = CookState::Cooking;
    // The bar and the delayed end share this time, so the bar runs out as the gruel is done.
    const float t = CookTime(KitGruel);
    CreateProBarTimerFunc(0, KitGruel, 0, t, BarScale);
    // The end of cooking hangs on this node's actions; stopping them would leave the pot in
    // Cooking.
    if (GruelPot.MainTouch)
        GruelPot.MainTouch->runAction(
            Sequence::create(DelayTime::create(t), CallFunc::create([this] { GruelCookingEnd(); })));
}

void GameScene_0_Level::PutGruelPotOnPlate() {
    PlateHoldsRice = false;
    AssemblyPlate.Holding = true;
    Sprite* pot = GameControl::CreateSpriteWith(kServingPot, TableNode, kMainZOrder, GruelPotHome,
                                                kGruelPotScale, kCentre);
    AssemblyPlate.MainSprite = pot;
    AssemblyPlate.ItemSprite[0] = Frame(FrameName(kPotGruel, KitchenInput::FoodTier(4)), pot, 2, PotLayerPos);
    // Not kept in a layer: the rim goes away with the pot, its parent.
    Frame(kServingPotRim, pot, kRimZOrder, PotLayerPos);
    McAnimation::PutInVesselAct(pot, GruelPotHome, kGruelPotScale);
}

void GameScene_0_Level::GruelCookingEnd() {
    if (GruelPot.MainExtra) {
        GruelPot.MainExtra->stopAllActions();
        GruelPot.MainExtra->setVisible(false);
    }
    DeleteProBarTimerFunc(KitGruel, 0);
    GruelPot.CookState = CookState::Finished;
    for (int part = 0; part < kGruelParts; ++part)
        if (GruelPot.ItemSprite[part])
            GruelPot.ItemSprite[part]->setVisible(true);
    GruelPot.Count = KitchenInput::KitsSum(KitGruel);
}

// Shrinks the heap to match the servings left, by batch size. From a batch of 3, 2 left hides
// parts 0 and 1, and 1 left hides part 2 as well. From a batch of 2, 1 left hides only parts 0 and
// 1.
void GameScene_0_Level::UpdateGruelHeap(int left) {
    const int full = KitchenInput::KitsSum(KitGruel);
    // Starts from what is visible now, because the branches for batches of 2 and 3 only switch
    // parts off.
    std::array<bool, kGruelParts> shown{};
    for (int part = 0; part < kGruelParts; ++part)
        shown[part] = GruelPot.ItemSprite[part] && GruelPot.ItemSprite[part]->isVisible();
    if (full == 3) {
        shown[0] = shown[1] = false;
        if (left == 1)
            shown[2] = false;
    } else if (full == 2) {
        shown[0] = shown[1] = false;
    } else {
        // Larger batches lose one part per serving: 4 left hides part 0, 3 left parts 0 and 1, and
        // 1 left shows only part 4.
        shown = {left >= 5, left > 3, left > 2, left > 1, true};
    }
    for (int part = 0; part < kGruelParts; ++part)
        if (GruelPot.ItemSprite[part])
            GruelPot.ItemSprite[part]->setVisible(shown[part]);
}

void GameScene_0_Level::GruelUseExpend() {
    GruelPot.Count -= 1;
    if (GruelPot.Count >= 1) {
        UpdateGruelHeap(GruelPot.Count);
        return;
    }
    // GruelClickFunc starts a batch only from Idle, so the state is set before the automatic
    // restart.
    GruelPot.CookState = CookState::Idle;
    for (int part = 0; part < kGruelParts; ++part)
        if (GruelPot.ItemSprite[part])
            GruelPot.ItemSprite[part]->setVisible(false);
    if (KitchenInput::Tool(1))
        GruelClickFunc(true);
    else
        ShowRefill(RefillGruel);
}

// ---- Stove -------------------------------------------------------------------------------

int GameScene_0_Level::GrueOvenClickFunc() {
    // Takes only a topped gruel pot. The result is the slot used, or -1 when nothing was moved.
    if (!AssemblyPlate.Holding || PlateHoldsRice || AssemblyPlate.Dish == -1)
        return -1;
    for (int i = 0; i < StoveSlots; ++i) {
        // Finished and burnt pots keep their slot taken until EmptyStoveSlot sets it back to Idle.
        if (Stove.ItemState[i] != CookState::Idle)
            continue;
        McAudio::playEffect(McAudio::kZhuFan);
        Stove.ItemState[i] = CookState::Cooking;
        // The slot number is added to the order, so a pot in a later slot draws over its
        // neighbour.
        Sprite* pot = GameControl::CreateSpriteWith(kServingPot, TableNode, kMainZOrder + i, StoveSlotPos[i],
                                                    StovePotScale[i], kCentre);
        Frame(kServingPotRim, pot, kRimZOrder, PotLayerPos);
        Stove.ItemSprite[i] = pot;
        GameControl::StudioNodePlay(kPotCoverFile, Stove.ItemExtra[i], "Loop", true);
        McAnimation::PutInVesselAct(pot, StoveSlotPos[i], StovePotScale[i]);
        const float t = CookTime(KitStove);
        CreateProBarTimerFunc(0, KitStove, i, t, BarScale);
        // Copied for the callback, which runs long after ClearAssemblyPlate has reset the plate's
        // dish.
        const int dish = AssemblyPlate.Dish;
        if (Stove.ItemTouch[i])
            Stove.ItemTouch[i]->runAction(
                Sequence::create(DelayTime::create(t), DelayTime::create(kCookDoneDelay),
                                 CallFunc::create([this, i, dish] { GrueOvenCookingEnd(i, dish); })));
        ClearAssemblyPlate();
        return i;
    }
    return -1;
}

void GameScene_0_Level::GrueOvenCookingEnd(int slot, int dish) {
    if (slot < 0 || slot >= StoveSlots)
        return;
    McAudio::playEffect(McAudio::kMachineOk);
    Stove.ItemState[slot] = CookState::Finished;
    Sprite* pot = Stove.ItemSprite[slot];
    if (pot) {
        pot->removeAllChildren();
        // removeAllChildren took the rim too, so it is put back before the topping goes in.
        Frame(kServingPotRim, pot, kRimZOrder, PotLayerPos);
        const DishCatalogue::Dish* cooked = DishCatalogue::Find(dish);
        // A single picture stands for the whole dish, that of its last topping; the list of a
        // gruel dish must therefore not be empty.
        if (cooked && cooked->kind == DishCatalogue::KindGruel)
            Frame(CookedToppingFrame(cooked->toppings().back()), pot, kCookedToppingZOrder, PotLayerPos);
    }
    GameControl::StudioNodePlay(kPotCoverFile, Stove.ItemExtra[slot], "Vanish");
    Stove.ItemDish[slot] = dish;
    // No keep-warm callback is started here, so with this tool or in the tutorial the pot waits
    // without burning.
    if (KitchenInput::Tool(0) || TutorialRunning()) {
        DeleteProBarTimerFunc(KitStove, slot);
        AddTeachStep();
    } else {
        const float k = KeepTime(KitStove);
        CreateProBarTimerFunc(1, KitStove, slot, k, BarScale);
        // Half the keep time passes here and the other half in GrueOvenCookingBad. With a keep
        // time of 10 seconds the warning comes after 5 and the pot burns at 10. EmptyStoveSlot
        // cancels both by stopping this node's actions.
        if (Stove.ItemTouch[slot])
            Stove.ItemTouch[slot]->runAction(Sequence::create(
                DelayTime::create(k * 0.5f), CallFunc::create([this, slot] { GrueOvenCookingBad(slot); })));
    }
    CreateSmokeNode(slot, true, StoveSlotPos[slot] + Vec2(0, SmokeLift));
}

// The warning stage between warm and burnt: only the bar changes, and the state stays Finished, so
// the dish still counts as done.
void GameScene_0_Level::GrueOvenCookingBad(int slot) {
    if (slot < 0 || slot >= StoveSlots)
        return;
    const float k = KeepTime(KitStove);
    CreateProBarTimerFunc(3, KitStove, slot, k, BarScale);
    if (Stove.ItemTouch[slot])
        Stove.ItemTouch[slot]->runAction(Sequence::create(
            DelayTime::create(k * 0.5f), CallFunc::create([this, slot] { GrueOvenCookingBadEnd(slot); })));
}

void GameScene_0_Level::GrueOvenCookingBadEnd(int slot) {
    if (slot < 0 || slot >= StoveSlots || Stove.ItemState[slot] == CookState::Idle)
        return; // served or thrown away meanwhile
    McAudio::playEffect(McAudio::kFoodIceBad);
    DeleteProBarTimerFunc(KitStove, slot);
    // Burnt is not Idle, so the slot takes no new pot until this one is cleared away.
    Stove.ItemState[slot] = CookState::Burnt;
    if (Sprite* pot = Stove.ItemSprite[slot]) {
        pot->removeAllChildren();
        Frame(kServingPotRim, pot, kRimZOrder, PotLayerPos);
        Frame(kBurntPot, pot, kCookedToppingZOrder, PotLayerPos);
    }
    CreateSmokeNode(slot, false, StoveSlotPos[slot] + Vec2(0, SmokeLift));
}
