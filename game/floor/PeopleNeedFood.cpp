/*
 * Runs one customer's order from the bubble popping up to the money settled on departure.
 * CreateNeedFood builds the bubble and bar, and a chain of delays then adds the dish lines and
 * starts the countdown. After that two clocks run side by side: the bar's animation, which is only
 * shown, and WaitTime, which a one-second tick lowers and which decides bar colour, mood and
 * departure. A served dish goes through Vec2NeedFoodShort, which either gives patience back or
 * ends the order. Both endings, served and out of patience, meet in PeopleLeaveFunc, which books
 * the loss and the income and has the game delete the order.
 */
#include "floor/PeopleNeedFood.h"

#include "data/GameRecords.h"
#include "data/MoneySum.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "floor/FloatingMoney.h"
#include "floor/OrderBubbleLayout.h"
#include "floor/PeopleClass.h"
#include "floor/PeopleNeedMenu.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameStatus.h"
#include "host/GameControlHost.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlSprites.h"
#include "ui/McAudio.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

static_assert(OrderBubbleLayout::kPlaceCount == SceneGame::kPlaceCount);
constexpr float kBubbleScale = OrderBubbleLayout::kBubbleScale;
constexpr int kBubbleZOrder = 2;
constexpr int kBarZOrder = 3;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kFullPercent = 100;
constexpr float kYellowShare = 0.5f;
constexpr float kRedShare = 0.25f;
constexpr float kBarRefillSeconds = 0.3f;
// A line becomes servable once every line has started to pop in, plus this.
constexpr float kAcceptAfterLastPop = 0.25f;

constexpr int kLossFontSize = 38;

} // namespace

PeopleNeedFood* PeopleNeedFood::create(SceneGame* game, int slot) {
    return makeAutoreleased<PeopleNeedFood>(game, slot);
}

bool PeopleNeedFood::init(SceneGame* game, int slot) {
    // Slot later indexes Game->PeopleSlot without another check, so a bad slot has to be refused
    // here.
    if (!game || slot < 0 || slot >= SceneGame::kSlotCount || !Layer::init())
        return false;
    Game = game;
    Slot = slot;
    VisibleSize = Director::getInstance()->getVisibleSize();
    return true;
}

Vec2 PeopleNeedFood::BubblePosition(int place) {
    // The clamp keeps a stray place, such as SceneGame::kNoPlace (-1), inside the table: it gets
    // the leftmost point.
    const OrderBubbleLayout::Point point =
        OrderBubbleLayout::kOrderPoints[std::clamp(place, 0, SceneGame::kPlaceCount - 1)];
    return Vec2(point.x, point.y);
}

int PeopleNeedFood::BarStateFor(float wait, float patience) {
    // Both limits are strict. With a patience of 20, a wait of 10 is already yellow and a wait of
    // 5 already red; a patience of 0 gives red.
    if (wait > patience * kYellowShare)
        return kBarGreen;
    if (wait > patience * kRedShare)
        return kBarYellow;
    return kBarRed;
}

void PeopleNeedFood::CreateNeedFood(int place, int dishes) {
    Place = std::clamp(place, 0, SceneGame::kPlaceCount - 1);
    OrderMoney = 0;
    BubbleNode = Node::create();
    BubbleNode->setPosition(BubblePosition(Place));
    addChild(BubbleNode);
    const Vec2 offset(OrderBubbleLayout::kBubbleOffset.x, OrderBubbleLayout::kBubbleOffset.y);
    NeedBg = GameControl::CreateSpriteWith(kBubblePicture, BubbleNode, kBubbleZOrder, offset, kBubbleScale,
                                           kCentre);
    McAudio::playEffect(McAudio::kNeedShow);
    PopInBubble();

    // Set before the delayed steps below, because StartCountdown uses it as the running time of
    // the bar.
    WaitTime = SceneGoodsInfoData.PeoplePatience;
    ProBar = GameControl::CreateProgressTimer(
        kBarPictures[kBarGreen], GameControl::kProgressTimerBar,
        Vec2(OrderBubbleLayout::kBarPosition.x, OrderBubbleLayout::kBarPosition.y), false);
    ProBar->setBarChangeRate(Vec2(0, 1));
    ProBar->setPercentage(kFullPercent);
    NeedBg->addChild(ProBar, kBarZOrder);

    // SetProBarChangeState returns early when the state does not change, so it would not set the
    // mood for the starting green; state and mood are set directly instead.
    ProBarState = kBarGreen;
    PeopleClass* customer = Game->PeopleSlot[Slot];
    customer->SetPeopleActMoodId(PeopleClass::kMoodNormal);
    customer->SetPeopleNormalMood();

    // The lines appear after 0.23 s and the countdown starts at 0.83 s. A single dish is accepted
    // from about 0.48 s and settles 0.4 s later, at 0.88 s, so the stopAllActions in the settling
    // steps comes after this chain has done its work. Keep that margin when changing a delay.
    ProBar->runAction(Sequence::create(
        DelayTime::create(kLinesDelay), CallFunc::create([this, dishes] { ShowNeedFoodCom(dishes); }),
        DelayTime::create(kCountdownDelay), CallFunc::create([this] { StartCountdown(); })));
}

// The pop-in's steps are fractions of the bubble's resting scale.
void PeopleNeedFood::PopInBubble() {
    auto step = [](float seconds, float x, float y) {
        return ScaleTo::create(seconds, x * kBubbleScale, y * kBubbleScale);
    };
    NeedBg->setScale(0.3f * kBubbleScale, 0.6f * kBubbleScale);
    // The steps last about 0.48 s together and must end on 1.0, the resting scale. The dish lines
    // join halfway through as children of the bubble and scale with it.
    NeedBg->runAction(Sequence::create(step(0.11666667f, 0.7f, 1.2f), step(0.11666667f, 1.2f, 1.0f),
                                       step(0.13333334f, 0.9f, 1.1f), step(0.11666667f, 1.0f, 1.0f)));
}

void PeopleNeedFood::StartCountdown() {
    // The tutorial's customers never lose patience; the tutorial moves on once the order shows.
    if (Game->TeachRunning) {
        Game->GameTeachSceneNextStep();
        return;
    }
    // The bar empties evenly over WaitTime seconds, while the tick below takes 1 off WaitTime per
    // second, so picture and count reach zero together.
    ProBar->runAction(ProgressFromTo::create(WaitTime, ProBar->getPercentage(), 0));
    schedule([this](float dt) { AutoWaitTime(dt); }, kTickKey, 1.0f);
}

void PeopleNeedFood::ShowNeedFoodCom(int dishes) {
    NeedMenu = PeopleNeedMenu::create(Game, Place);
    addChild(NeedMenu);
    NeedMenu->CreateNeedFoodSprite(NeedBg, dishes);
    // Three dishes give 2 * 0.15 + 0.25 = 0.55 s. The max keeps an order of 0 dishes from making
    // the delay shorter than for one.
    const float accept =
        static_cast<float>(std::max(dishes, 1) - 1) * PeopleNeedMenu::kLinePopInterval + kAcceptAfterLastPop;
    runAction(Sequence::create(DelayTime::create(accept), CallFunc::create([this] { AcceptFood = true; })));
}

bool PeopleNeedFood::BoolPeopleFoodTrue(int dish) const {
    // AcceptFood is false both while the lines pop in and once the customer is leaving, and
    // NeedMenu is null until the lines exist.
    return AcceptFood && NeedMenu && NeedMenu->FoodNum > 0 && NeedMenu->BoolFoodIdNeed(dish);
}

void PeopleNeedFood::AutoWaitTime(float) {
    // The elapsed time is ignored: a tick counts as one whole second, so a patience of 10.5 runs
    // out on the 11th tick.
    WaitTime -= 1;
    SetProBarChangeState(BarStateFor(WaitTime, SceneGoodsInfoData.PeoplePatience));
    if (WaitTime > 0)
        return;
    Game->PeopleSlot[Slot]->SetPeopleActMoodId(PeopleClass::kMoodLeaveUnserved);
    PeopleLeaveFunc();
}

void PeopleNeedFood::SetProBarChangeState(int state) {
    // Besides skipping repeats, this keeps the index into kBarPictures within its three entries.
    if (state == ProBarState || state < kBarGreen || state > kBarRed)
        return;
    ProBarState = state;
    if (ProBar && ProBar->getSprite())
        ProBar->getSprite()->setSpriteFrame(kBarPictures[state]);
    PeopleClass* customer = Game->PeopleSlot[Slot];
    // Red changes only the picture; the customer keeps the mood it already has.
    if (state == kBarGreen)
        customer->SetPeopleActMoodId(PeopleClass::kMoodNormal);
    else if (state == kBarYellow)
        customer->SetPeopleActMoodId(PeopleClass::kMoodAngry);
}

Vec2 PeopleNeedFood::Vec2NeedFoodShort(int dish) {
    if (!AcceptFood || !NeedMenu || !NeedMenu->BoolFoodIdNeed(dish))
        return Vec2();
    // This closes the line and lowers FoodNum, so the test of FoodNum further down already sees
    // the count without this dish.
    const Vec2 position = NeedMenu->ShortFoodVec2Return(dish);
    if (SceneGameStatus* status = Game->StatusBar) {
        status->ComboAddShow();
        status->ComboFoodTextShow(position);
    }
    if (dish >= 0 && dish < kDishArraySize)
        OrderMoney = MoneySum::AddTotal(OrderMoney, DataStructGameScene.DishPrice[dish]);
    if (NeedMenu->FoodNum > 0) {
        runAction(Sequence::create(DelayTime::create(kServeSettleDelay),
                                   CallFunc::create([this] { GivePatienceBack(); })));
    } else {
        // Without this the tick could reach zero during the 1.2 s before departure and send the
        // customer off as unserved too.
        unschedule(kTickKey);
        runAction(Sequence::create(
            DelayTime::create(kServeSettleDelay), CallFunc::create([this] { FinishServedOrder(); }),
            DelayTime::create(kLeaveAfterLastDish), CallFunc::create([this] { PeopleLeaveFunc(); })));
    }
    return position;
}

void PeopleNeedFood::GivePatienceBack() {
    const float patience = SceneGoodsInfoData.PeoplePatience;
    // With a patience of 20 and 9 s left, the gift makes 12 s: the bar rises to 60 percent in 0.3
    // s, then empties over 12 s. The cap stops an early dish from lifting the wait above full
    // patience.
    WaitTime = std::min(WaitTime + kPatienceGift, patience);
    // The old countdown animation has to go first, or two actions would set the percentage at
    // once.
    ProBar->stopAllActions();
    const float percent = patience > 0 ? WaitTime / patience * kFullPercent : 0;
    // From-to steps: the engine's ProgressTo starts a full bar from empty.
    ProBar->runAction(
        Sequence::create(ProgressFromTo::create(kBarRefillSeconds, ProBar->getPercentage(), percent),
                         ProgressFromTo::create(WaitTime, percent, 0)));
    PeopleClass* customer = Game->PeopleSlot[Slot];
    customer->PeopleEatPlayHappyAct();
    SetProBarChangeState(BarStateFor(WaitTime, patience));
    // Set again because SetProBarChangeState leaves the mood alone when the colour stays the same
    // or is red.
    customer->SetPeopleActMoodId(WaitTime > patience * kYellowShare ? PeopleClass::kMoodNormal
                                                                    : PeopleClass::kMoodAngry);
}

void PeopleNeedFood::FinishServedOrder() {
    PeopleClass* customer = Game->PeopleSlot[Slot];
    customer->SetPeopleActMoodId(PeopleClass::kMoodLeaveServed);
    customer->PeopleEatPlayHappyAct();
    ProBar->stopAllActions();
}

void PeopleNeedFood::PeopleLeaveFunc() {
    // Closes the order to further dishes before the money is counted.
    AcceptFood = false;
    const Vec2 world = convertToWorldSpace(BubbleNode->getPosition());
    // Turns screen x into FloorLayer x, the floor being centred on the view: for a view 1280 wide,
    // (1560 - 1280) * 0.5 adds 140.
    const Vec2 bubble(world.x + (SceneGame::kFloorWidth - VisibleSize.width) * 0.5f, world.y);
    // Only lines still open cost money, so a fully served order loses nothing.
    const int loss = NeedMenu ? NeedMenu->DockFoodsMoney() : 0;
    if (loss > 0) {
        // The day's loss is kept as a negative sum, which lets the results screen simply add it to
        // the income.
        DataStructGameScene.DayLeaveLoss =
            MoneySum::AddTotal(DataStructGameScene.DayLeaveLoss, -int64_t{loss});
        SceneGoodsInfoData.MoneyValue = MoneySum::AddMoney(SceneGoodsInfoData.MoneyValue, -int64_t{loss});
        ShowLossText(loss);
        if (Game->StatusBar)
            Game->StatusBar->UpDataMoneyNum();
    }
    // Dishes served before an impatient customer left are still paid here.
    if (Game->StatusBar)
        Game->StatusBar->AddMoneyProBar(OrderMoney, bubble, Place);
    OrderMoney = 0;
    // Kept last: no member is touched once the game has been asked to delete this order.
    Game->DeletePeopleNeedNode(Slot);
}

void PeopleNeedFood::ShowLossText(int loss) {
    // Drawn on the floor layer, not on this node, so the text does not depend on the order that is
    // deleted right after.
    FloatingMoney::ShowLoss(Game->FloorLayer, SceneGame::kLossTextZOrder, BubblePosition(Place), loss,
                            kLossFontSize);
}
