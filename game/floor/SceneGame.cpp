/*
 * Runs one day on the restaurant floor, from the title to the closing text. Arrivals raise
 * PeopleWaitNum, and CreatePeopleFunc turns waiting customers into walking ones as slots and
 * counter places come free. A customer's order lives in PeopleNeed under the same slot number, and
 * dishes from the kitchen go to the order with the least patience left. When DayEnd is set, nobody
 * new comes in, and the day closes after the last customer has gone and the last coins have
 * landed.
 */
#include "floor/SceneGame.h"

#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "floor/PeopleClass.h"
#include "floor/PeopleNeedFood.h"
#include "floor/SceneGameOver.h"
#include "floor/SceneGameStatus.h"
#include "floor/TeacheScene.h"
#include "kitchen/GameFoodMenuMoveCom.h"
#include "kitchen/GameSceneFoodsMenu.h"
#include "kitchen/GameScene_0_Rice.h"
#include "ui/GameControlButtons.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlText.h"
#include "ui/McAudio.h"
#include "ui/SceneHolding.h"
#include "ui/TextTables.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace engine;
using engine::ui::Button;
using engine::ui::Widget;

namespace {

constexpr int kNoId = -1;
constexpr int kMinItemLevel = 1;
constexpr int kMinDecorLevel = 0;
constexpr float kLevelsPerDish = 50;
constexpr float kDishMeanBase = 0.88f;
constexpr float kMinDishes = 1;
constexpr float kMaxDishes = 3;
constexpr float kNoHurry = 500; // above any patience: the first wanting customer is chosen

constexpr const char* kTitleKey = "GameTime_Day_Lang_%d";
constexpr const char* kClosingKey = "GameEnd_Day_Lang_%d";
constexpr int kTitleFontSize = 100;
constexpr Vec2 kTitlePosition{780, 420};
constexpr Color4B kTitleColour{255, 237, 221, 255};
constexpr Color4B kTitleShadow{116, 68, 24, 255};
constexpr int kTitleShadowSize = 5;

constexpr float kDeveloperInset = 120;
constexpr float kDeveloperTopY = 640;
constexpr float kDeveloperLowY = 560;

void fadeTo(Scene* scene) {
    Director::getInstance()->replaceScene(TransitionFade::create(SceneGame::kSceneFadeSeconds, scene));
}

// The level held to [low, kMaxGoodsLevel]; a level outside is logged.
int heldLevel(const char* kind, int id, int level, int low) {
    // A level outside the range is pulled to the nearest limit, so one bad entry cannot distort
    // the order sizes: a food at level 0 counts as 1.
    const int kept = std::clamp(level, low, kMaxGoodsLevel);
    if (kept != level)
        logWarning("day: %s %d has level %d, counted as %d", kind, id, level, kept);
    return kept;
}

} // namespace

Scene* SceneGame::scene() {
    return SceneHolding<SceneGame>();
}

SceneGame* SceneGame::create() {
    return makeAutoreleased<SceneGame>();
}

// The order of steps matters: the day values must exist before customers are planned, and
// FloorLayer must exist before the title, the dish menu and the customers are attached to it.
bool SceneGame::init() {
    if (!ShadowLayer::init())
        return false;
    McAudio::playBGM(McAudio::kBgmGame);
    VisibleSize = Director::getInstance()->getVisibleSize();
    InitGameData();
    InitScene();
    InitDayTitle();
    if (GameSceneFoodsMenu* menu = GameSceneFoodsMenu::create(FloorLayer))
        addChild(menu);
    if (PublicDataBase.DeveloperMode)
        InitDeveloperButtons();
    InitCreatePeople();
    return true;
}

void SceneGame::InitGameData() {
    GameOverBegin = false;
    std::array<int, kDayDecorationCount> decor{};
    for (int i = 0; i < kDayDecorationCount; ++i)
        decor[i] = DataGoodsInfo.DecorValue[i];
    // Decorations and the day's buff together decide the length of the day, the pace of arrivals,
    // patience, customer count and money rate. The results go into shared data, where the orders
    // read the patience.
    const DayValues day = ComputeDayValues(
        decor, DayEffectForBuff(DataStructGameScene.BuffKind, DataStructGameScene.BuffRandom));
    SceneGoodsInfoData.DayTimeSec = day.dayTimeSec;
    SceneGoodsInfoData.PeopleCreateInterval = day.peopleCreateInterval;
    SceneGoodsInfoData.PeoplePatience = day.peoplePatience;
    SceneGoodsInfoData.PeopleSumNum = day.peopleSumNum;
    SceneGoodsInfoData.MoneyRate = day.moneyRate;
}

void SceneGame::InitScene() {
    FloorLayer = Layer::create();
    FloorLayer->setContentSize(Size(kFloorWidth, kFloorHeight));
    // Centres the floor horizontally. A floor wider than the view gets a negative x, and both
    // sides are cut equally; PeopleNeedFood and PeopleNeedMenu undo this shift when they turn
    // world positions into floor positions.
    FloorLayer->setPosition(Vec2((VisibleSize.width - kFloorWidth) * 0.5f, 0));
    addChild(FloorLayer, kFloorZOrder);
    KitchenLayer = GameScene_0_Rice::create(this);
    if (KitchenLayer)
        FloorLayer->addChild(KitchenLayer, kKitchenZOrder);
    StatusBar = SceneGameStatus::create(this);
    if (StatusBar)
        FloorLayer->addChild(StatusBar, kStatusZOrder);
    GlobalDataSave::InitNeedMenuData();
    GameFoodMenuMoveCom::MenuNeedClearRice();
}

void SceneGame::InitDayTitle() {
    Node* dim = Node::create();
    FloorLayer->addChild(dim, kTitleZOrder);
    CreateShadowLayer(dim, true);
    Label* title = GameControl::GetLabelUtilsNameNum(std::string(TextTables::kMainTable), kTitleFontSize,
                                                     kTitleKey, DataStructGameScene.DayNum, kNoId);
    if (!title)
        return;
    FloorLayer->addChild(title, kTitleLabelZOrder);
    GameControl::SetLablePostColorShadow(title, kTitlePosition, kTitleColour, kTitleShadow, kTitleShadowSize);
    // The dimming is removed after the title's waiting time, and only then does the text fade, so
    // the floor is clear while the title disappears.
    title->runAction(Sequence::create(DelayTime::create(kTitleSeconds),
                                      CallFunc::create([this] { DeleteShadowLayer(); }),
                                      FadeOut::create(kTitleFadeSeconds)));
}

void SceneGame::InitDeveloperButtons() {
    AddDeveloperButton("SceneGame/Developer_UI/Btn_Again.png",
                       Vec2(VisibleSize.width - kDeveloperInset, kDeveloperTopY), &SceneGame::BtnAgainFunc);
    AddDeveloperButton("SceneGame/Developer_UI/Btn_End.png",
                       Vec2(VisibleSize.width - kDeveloperInset, kDeveloperLowY), &SceneGame::BtnEndFunc);
    AddDeveloperButton("SceneGame/Developer_UI/Btn_Map.png", Vec2(kDeveloperInset, kDeveloperTopY),
                       &SceneGame::BtnMapFunc);
    AddDeveloperButton("SceneGame/Developer_UI/Btn_Juqing.png", Vec2(kDeveloperInset, kDeveloperLowY),
                       &SceneGame::BtnJuqingFunc);
}

void SceneGame::AddDeveloperButton(const char* picture, const Vec2& position,
                                   void (SceneGame::*handler)(Ref*, Widget::TouchEventType)) {
    Button* button = GameControl::AddGeneralButton(picture, this, kDeveloperButtonZOrder, position, false);
    button->addTouchEventListener(
        [this, handler](Ref* sender, Widget::TouchEventType type) { (this->*handler)(sender, type); });
}

bool SceneGame::DeveloperButtonPressed(Ref* sender, Widget::TouchEventType type) {
    // Only the release of a touch counts. The button is then disabled, so a second tap cannot
    // start another scene change during the fade.
    if (type != Widget::TouchEventType::ENDED)
        return false;
    static_cast<Button*>(sender)->setEnabled(false);
    return true;
}

void SceneGame::BtnAgainFunc(Ref* sender, Widget::TouchEventType type) {
    if (DeveloperButtonPressed(sender, type))
        GlobalDataSave::NewBeginGameScene(1);
}

void SceneGame::BtnEndFunc(Ref* sender, Widget::TouchEventType type) {
    if (DeveloperButtonPressed(sender, type))
        fadeTo(SceneGameOver::scene());
}

void SceneGame::BtnMapFunc(Ref* sender, Widget::TouchEventType type) {
    if (DeveloperButtonPressed(sender, type))
        fadeTo(SceneLoadingData::scene(true));
}

void SceneGame::BtnJuqingFunc(Ref* sender, Widget::TouchEventType type) {
    BtnAgainFunc(sender, type);
}

// Foods and appliances count only once their opening day has come, and then with at least level 1.
// Decorations count on every day and may add 0.
int SceneGame::OrderLevelSum() {
    const int day = DataStructGameScene.DayNum;
    int sum = 0;
    for (int k = 0; k < kFoodCount; ++k)
        if (DataGoodsInfo.FoodsOpenDay[k] <= day)
            sum += heldLevel("food", k, SceneGoodsInfoData.FoodsLevel[k], kMinItemLevel);
    for (int k = 0; k < kKitCount; ++k)
        if (DataGoodsInfo.KitsInfo[k].KitsOpenDay <= day)
            sum += heldLevel("appliance", k, SceneGoodsInfoData.KitsLevel[k], kMinItemLevel);
    for (int k = 0; k < kDecorCount; ++k)
        sum += heldLevel("decoration", k, SceneGoodsInfoData.DecorLevel[k], kMinDecorLevel);
    return sum;
}

float SceneGame::OrderDishMean(int levelSum) {
    // A sum of 31 gives 31 / 50 + 0.88 = 1.5 dishes per customer. Sums up to 6 end at the minimum
    // of 1, and from 106 on the maximum of 3 holds.
    return std::clamp(static_cast<float>(levelSum) / kLevelsPerDish + kDishMeanBase, kMinDishes, kMaxDishes);
}

// Spreads a whole number of dishes as evenly as possible, then shuffles. The array must have room
// for `customers` entries.
void SceneGame::FillOrderSizes(int* sizes, int customers, float mean) {
    if (customers < 1)
        return;
    // The fraction is dropped. A mean of 1.5 for 5 customers gives 7 dishes: base 1, extra 2, so
    // the sizes are 2, 2, 1, 1, 1 before shuffling.
    const int total = static_cast<int>(mean * static_cast<float>(customers));
    const int base = total / customers;
    const int extra = total - customers * base;
    for (int i = 0; i < customers; ++i)
        sizes[i] = base + (i < extra ? 1 : 0);
    // Swapping only changes who gets which size; the day's total stays the same.
    for (int j = 0; j < customers; ++j) {
        const int k = std::rand() % customers;
        if (k != j)
            std::swap(sizes[j], sizes[k]);
    }
}

void SceneGame::DataPeopleNeedNumCount() {
    // The clamp limits how many entries FillOrderSizes writes into OrderDishNum. A count of 0
    // leaves no sizes, a case DishesOfNextOrder answers with one dish.
    OrderDishCount = std::clamp(SceneGoodsInfoData.PeopleSumNum, 0, kMaxOrders);
    FillOrderSizes(OrderDishNum, OrderDishCount, OrderDishMean(OrderLevelSum()));
}

void SceneGame::InitCreatePeople() {
    DataPeopleNeedNumCount();
    // All customer objects are made once and reused for the whole day, so later code only has to
    // ask whether a slot is free.
    for (PeopleClass*& customer : PeopleSlot) {
        customer = PeopleClass::create(this);
        FloorLayer->addChild(customer, kPeopleZOrder);
    }
    auto arrival = [this](float dt) { AutoCreatePeople(dt); };
    // The tutorial gets a single arrival; TeachEndPeopleCreate starts the repeating ones when it
    // is over.
    if (TeachRunning)
        scheduleOnce(arrival, kTutorialArrivalDelay, kArrivalKey);
    else
        schedule(arrival, kArrivalKey, SceneGoodsInfoData.PeopleCreateInterval, REPEAT_FOREVER,
                 kFirstArrivalDelay);
}

void SceneGame::TeachEndPeopleCreate() {
    // The old timer is removed first because the new one uses the same key.
    unschedule(kArrivalKey);
    schedule([this](float dt) { AutoCreatePeople(dt); }, kArrivalKey, SceneGoodsInfoData.PeopleCreateInterval,
             REPEAT_FOREVER, kArrivalsAfterTutorialDelay);
}

void SceneGame::GameTeachSceneNextStep() {
    if (TeachRunning && KitchenLayer && KitchenLayer->TeachLayer)
        KitchenLayer->TeachLayer->AddTeachStep();
}

void SceneGame::AutoCreatePeople(float) {
    // An arrival is counted even when the floor is full. If two come while all slots are taken,
    // the count is 2, and each customer who leaves later lets one of them in.
    ++PeopleWaitNum;
    CreatePeopleFunc();
}

// Lets in at most one customer per call. It runs on every arrival and again a moment after someone
// has left, and that second call is what works off the waiting ones.
void SceneGame::CreatePeopleFunc() {
    if (DayEnd) {
        // Customers still waiting never come in.
        unschedule(kArrivalKey);
        CloseDayIfFloorEmpty();
        return;
    }
    if (PeopleWaitNum < 1)
        return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!PeopleSlot[slot]->IsFree)
            continue;
        // Slot and place are separate: the slot is the reused object, the place is where it
        // stands, so slot 0 may well stand in the middle.
        const int place = BreakPeoplePost();
        if (place == kNoPlace)
            continue;
        // The place is taken and the waiting count lowered only after the customer has really been
        // sent in. If the object refuses, the next slot is tried and nothing has to be undone.
        if (PeopleSlot[slot]->CreatePeopleEnter(slot, place)) {
            PlaceBusy[place] = true;
            SetPeopleNodeZoder(slot, kPeopleZOrder);
            --PeopleWaitNum;
            return;
        }
    }
}

// The middle place is filled first; if both sides are free, chance decides between them. kNoPlace
// means that all three are taken.
int SceneGame::BreakPeoplePost() const {
    constexpr int left = 0, middle = 1, right = 2;
    if (!PlaceBusy[middle])
        return middle;
    if (!PlaceBusy[left] && !PlaceBusy[right])
        return std::rand() % 2 == 0 ? left : right;
    if (!PlaceBusy[left])
        return left;
    if (!PlaceBusy[right])
        return right;
    return kNoPlace;
}

void SceneGame::SetPeopleNodeZoder(int slot, int z) {
    if (slot >= 0 && slot < kSlotCount && PeopleSlot[slot])
        PeopleSlot[slot]->setLocalZOrder(z);
}

// Reads the size without moving on; PeopleShowNeedFood advances OrderIndex. Past the end the sizes
// repeat: order 12 of a day with 10 orders takes the size at index 2.
int SceneGame::DishesOfNextOrder() {
    if (OrderIndex >= 0 && OrderIndex < OrderDishCount)
        return OrderDishNum[OrderIndex];
    if (OrderDishCount > 0) {
        logWarning("day: order %d is past the day's %d orders, sizes used again", OrderIndex, OrderDishCount);
        return OrderDishNum[OrderIndex % OrderDishCount];
    }
    logWarning("day: no order sizes for order %d, one dish", OrderIndex);
    return 1;
}

void SceneGame::PeopleShowNeedFood(int slot, int place) {
    if (slot < 0 || slot >= kSlotCount)
        return;
    // Removes an order still held by this slot, since overwriting the pointer would leave its
    // bubble on the floor with nothing to remove it.
    DeletePeopleNeedNode(slot);
    PeopleNeedFood* need = PeopleNeedFood::create(this, slot);
    if (!need)
        return;
    PeopleNeed[slot] = need;
    // The order is attached to FloorLayer because its bubble positions are given in that layer's
    // coordinates.
    FloorLayer->addChild(need, kNeedZOrder);
    const int dishes = TeachRunning ? 1 : DishesOfNextOrder();
    ++OrderIndex;
    need->CreateNeedFood(place, dishes);
}

// A true result is also a claim: it blocks further voices for kVoiceQuietSeconds, so a caller
// should ask only when it is about to play one.
bool SceneGame::GetPlayPeopleSound() {
    if (!PeopleSoundReady)
        return false;
    PeopleSoundReady = false;
    runAction(Sequence::create(DelayTime::create(kVoiceQuietSeconds),
                               CallFunc::create([this] { PeopleSoundReady = true; })));
    return true;
}

// Frees place and slot before anything else, because both the next admission and the check for an
// empty floor depend on them.
void SceneGame::DeletePeople(int slot, int place) {
    if (place >= 0 && place < kPlaceCount)
        PlaceBusy[place] = false;
    if (slot >= 0 && slot < kSlotCount)
        PeopleSlot[slot]->DeletePeople();
    if (!DayEnd) {
        // The next customer follows after a short delay. If the day ends in the meantime,
        // CreatePeopleFunc notices and tries to close the day instead.
        runAction(Sequence::create(DelayTime::create(kNextCustomerDelay),
                                   CallFunc::create([this] { CreatePeopleFunc(); })));
        return;
    }
    CloseDayIfFloorEmpty();
}

void SceneGame::DeletePeopleNeedNode(int slot) {
    if (slot < 0 || slot >= kSlotCount || !PeopleNeed[slot])
        return;
    // An order calls this on itself as its last step, so the node may be gone after this line.
    // Clearing the pointer keeps the dish searches from reaching it.
    PeopleNeed[slot]->removeFromParent();
    PeopleNeed[slot] = nullptr;
}

bool SceneGame::FloorEmpty() const {
    // A customer on the way out still counts as present, because IsFree returns only with
    // PeopleClass::DeletePeople.
    return std::all_of(std::begin(PeopleSlot), std::end(PeopleSlot),
                       [](const PeopleClass* c) { return !c || c->IsFree; });
}

// The books close once the last payment has landed: money arriving after the results were
// built would be in neither their table nor the save.
void SceneGame::CloseDayIfFloorEmpty() {
    // Several paths lead here, both departures and late arrivals. GameOverBegin lets only the
    // first one that meets all the conditions close the day.
    if (DayEnd && !GameOverBegin && FloorEmpty() && (!StatusBar || StatusBar->CoinsInFlight() == 0))
        CloseDay();
}

void SceneGame::CloseDay() {
    // Set before anything else, so later calls of CloseDayIfFloorEmpty do not start a second
    // closing.
    GameOverBegin = true;
    log("Game Over");
    Node* dim = Node::create();
    FloorLayer->addChild(dim, kTitleZOrder);
    CreateShadowLayer(dim, true);
    if (Label* closing = GameControl::GetLabelUtilsName(std::string(TextTables::kMainTable), kTitleFontSize,
                                                        kClosingKey, kNoId, kNoId, kNoId)) {
        FloorLayer->addChild(closing, kTitleLabelZOrder);
        GameControl::SetLablePostColorShadow(closing, kTitlePosition, kTitleColour, kTitleShadow,
                                             kTitleShadowSize);
        // The text starts invisible; otherwise it would show at full strength before the fade-in
        // begins.
        closing->setOpacity(0);
        closing->runAction(FadeIn::create(kTitleFadeSeconds));
    }
    // The change of scene runs on its own timer on this node, so it happens even if the closing
    // text could not be created.
    runAction(Sequence::create(DelayTime::create(kClosingSeconds),
                               CallFunc::create([] { fadeTo(SceneGameOver::scene()); })));
}

bool SceneGame::BoolPeopleNeedFood(int dish) const {
    // -1 stands for no dish, so the orders need not be asked.
    if (dish == -1)
        return false;
    return std::any_of(std::begin(PeopleNeed), std::end(PeopleNeed),
                       [dish](const PeopleNeedFood* need) { return need && need->BoolPeopleFoodTrue(dish); });
}

// Serves the dish to the customer closest to leaving and returns the place it should fly to, or
// (0, 0) if nobody wants it. With 12, 7 and 7 seconds left, the second slot is served, because a
// tie stays with the lower slot.
Vec2 SceneGame::PostPeopleShortTimeFood(int dish) {
    float best = kNoHurry;
    PeopleNeedFood* chosen = nullptr;
    for (PeopleNeedFood* need : PeopleNeed) {
        if (need && need->BoolPeopleFoodTrue(dish) && need->WaitTime < best) {
            chosen = need;
            // The best time is kept in whole seconds, so a later slot must be below that number:
            // after 7.6, a customer with 7.2 left does not replace the chosen one, but one with
            // 6.9 does.
            best = static_cast<float>(static_cast<int>(need->WaitTime));
        }
    }
    return chosen ? chosen->Vec2NeedFoodShort(dish) : Vec2();
}
