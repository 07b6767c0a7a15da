/*
 * Builds the day's top bar and then runs on actions, timers and calls from the day scene. The day
 * timer ends in AutoStatusTime, while the combo meter is filled by ComboAddShow and drained by
 * ComboDecay. A payment passes through AddMoneyProBar, LandCoins, FlyCoins and CoinsLanded,
 * carrying its amount along until AddMoney books it in the shared SceneGoodsInfoData and
 * DataStructGameScene records; CoinsFlying counts the payments still on that path.
 * ComboFoodTextShow reads the streak that ComboAddShow leaves, so a serve has to be counted before
 * its text is asked for.
 */
#include "floor/SceneGameStatus.h"

#include "data/GameRecords.h"
#include "data/MoneySum.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "floor/FloatingMoney.h"
#include "floor/SceneGame.h"
#include "host/GameControlHost.h"
#include "kitchen/FrameName.h"
#include "progression/HomeSettingLayer.h"
#include "ui/GameControlButtons.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlStudio.h"
#include "ui/GameControlText.h"
#include "ui/Language.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"
#include "ui/TextTables.h"

#include <algorithm>
#include <string>

using namespace engine;
using engine::ui::Button;
using engine::ui::Widget;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kNoId = -1;

constexpr const char* kBarPicture = "SceneGame/Status_Bar/Status_Bar.png";
constexpr Vec2 kBarPosition{1065, 678};
constexpr int kBarZOrder = 2;
constexpr const char* kCoinPicture = "SceneGame/Status_Bar/Status_Logo.png";
constexpr Vec2 kCoinPosition{28, 42};
constexpr int kCoinZOrder = 3;
constexpr float kCoinScale = 0.75f;
constexpr float kCoinPulseScale = 0.85f;
constexpr float kCoinPulseSeconds = 0.1f;
constexpr Vec2 kCoinParticlePosition{31, 29};
constexpr float kCoinParticleSeconds = 1.0f;

constexpr const char* kMoneyFont = "Fonts_tha";
constexpr int kMoneyFontSize = 30;
constexpr Color4B kBarTextColour{255, 230, 203, 255};
constexpr Color4B kMoneyOutline{105, 61, 0, 255};
constexpr int kOutlineWidth = 2;
constexpr Vec2 kMoneyPosition{114, 42.5f};

constexpr const char* kPausePicture = "SceneGame/Status_Bar/Btn_Pause.png";
constexpr Vec2 kPausePosition{1280, 678};
constexpr int kPauseZOrder = 2;
constexpr float kPauseBase = 1.0f;
constexpr float kPauseDepth = 0.15f;
constexpr int kPauseWindowZOrder = 10;

constexpr const char* kComboFramePicture = "SceneGame/Status_Bar/Status_Bar_Gang.png";
constexpr Vec2 kComboFramePosition{107, 13};
constexpr int kComboFrameZOrder = 10;
constexpr const char* kComboFillPicture = "SceneGame/Status_Bar/Status_Bar_Pro.png";
constexpr Vec2 kComboFillPosition{108.5f, 13.5f};
constexpr int kComboFillZOrder = 2;
constexpr const char* kComboGlowPicture = "SceneGame/Status_Bar/Status_Bar_Guang.png";
constexpr int kComboGlowZOrder = 12;
// Equals kComboStep / kComboDecaySeconds, 20 percent in 2 seconds, so the drawn bar reaches a
// level just as ComboDecay takes the same amount off ComboPercent. Changing one of the three alone
// lets the picture drift from the count.
constexpr float kComboDrainPerSecond = 10; // percent
constexpr float kFrameFadeOutSeconds = 0.25f;
constexpr float kMeterResetFadeSeconds = 0.5f;

constexpr const char* kClockCaptionKey = "GameTime_Text_Lang_%d";
constexpr int kClockCaptionFontSize = 14;
constexpr Vec2 kClockCaptionPosition{245, 50};
constexpr const char* kDayNumberFont = "fonts_cn";
constexpr int kDayNumberFontSize = 16;
constexpr Vec2 kDayNumberPosition{245, 34};
constexpr const char* kClockPicture = "SceneGame/Status_Bar/Time_Node.png";
constexpr Vec2 kClockPosition{300, 678};
constexpr int kClockZOrder = 2;
constexpr const char* kClockFillPicture = "SceneGame/Status_Bar/Time_Pro.png";
constexpr Vec2 kClockFillPosition{38, 38};
constexpr int kClockRadial = 0;
constexpr float kFullPercent = 100;

constexpr const char* kBuffLogo = "SceneGame/PlotScene/GameBuff/Buff_Logo_%d.png";
constexpr int kBuffKindCount = 8;
constexpr Vec2 kBuffPosition{395, 678};
constexpr int kBuffZOrder = 2;

constexpr const char* kComboTextKey = "Game_Food_Combo_%d";
constexpr int kComboTextFontSize = 30;
constexpr int kComboTextZOrder = 20;
constexpr Color4B kComboTextColour{255, 210, 50, 255};
constexpr Color4B kComboTextEdge{178, 105, 0, 255};
constexpr Size kComboShadowOffset{1, -1};
constexpr float kComboTextRise = 10;
constexpr float kComboTextStartScale = 0.4f;
constexpr float kComboTextStep = 0.16666667f;
constexpr float kComboTextStay = 0.5f;
// Fade-in, stay and fade-out make 0.17 + 0.5 + 1.08 = 1.75 seconds, the same as the stay plus the
// float, 0.5 + 1.25, so the text has faded out when Hide follows the move.
constexpr float kComboTextFadeOut = 1.0833334f;
constexpr float kComboTextFloatSeconds = 1.25f;
constexpr Vec2 kComboTextFloat{0, 25};

constexpr FloatingMoney::Style kBonusStyle{30, {255, 234, 190, 255}, {160, 75, 2, 255}};
constexpr Vec2 kBonusPosition{75, 35};
constexpr int kBonusZOrder = 20;

constexpr int kCoinNodeZOrder = 2;
constexpr float kCoinDrop = 110;
// Shared by the landing node and the moving node, so the coins that fly off start where the first
// ones came down.
constexpr float kLandShiftX = 130;
constexpr float kPopShiftX = 150;
constexpr float kLandScale = 0.8f;
constexpr float kPopScale = 0.9f;
constexpr float kMoveScale = 0.7f;
constexpr float kPopSpeed = 2;
constexpr float kLandFadeSeconds = 0.5f;
// Slightly longer than the fade, so the node leaves after its pictures have faded out.
constexpr float kLandRemoveSeconds = 0.6f;
constexpr FloatingMoney::Style kAmountStyle{26, {144, 255, 40, 255}, {50, 98, 0, 255}};
constexpr Vec2 kAmountShift{150, -90};
constexpr int kAmountZOrder = 3;
constexpr int kCoinParticleZOrder = -1;
constexpr Vec2 kParticleTarget{950, 684};
constexpr Vec2 kMoveNodeTarget{947, 686};
constexpr float kFlightEaseRate = 0.7f;
constexpr float kParticleLinger = 0.5f;

// Opacity does not cascade: a studio node fades with every node of its subtree.
void fadeOutSubtree(Node* node, float seconds) {
    node->runAction(FadeOut::create(seconds));
    for (Node* child : node->getChildren())
        fadeOutSubtree(child, seconds);
}

} // namespace

SceneGameStatus* SceneGameStatus::create(SceneGame* game) {
    return makeAutoreleased<SceneGameStatus>(game);
}

// The game is stored before the bar is built because InitClock reads its TeachRunning. Without a
// game nothing is built and init fails.
bool SceneGameStatus::init(SceneGame* game) {
    if (!game || !ShadowLayer::init())
        return false;
    Game = game;
    InitStatusBar();
    return true;
}

// The bar picture comes first, since the money, the combo meter and the clock's captions become
// its children and give their positions inside it. The pause button, the clock picture, the effect
// logo and the combo texts hang on the layer itself.
void SceneGameStatus::InitStatusBar() {
    BarSprite = GameControl::CreateSpriteWith(kBarPicture, this, kBarZOrder, kBarPosition, 1.0f, kCentre);
    InitMoney();
    PauseButton = GameControl::AddGeneralButton(kPausePicture, this, kPauseZOrder, kPausePosition, false);
    PauseButton->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { PauseGameButton(sender, type); });
    InitComboMeter();
    InitClock();
    // Effects 0 to 7 have a logo. The value -1 means no effect and passes silently, while another
    // number, such as 8, is logged and leaves the place empty.
    const int buff = DataStructGameScene.BuffKind;
    if (buff >= 0 && buff < kBuffKindCount)
        GameControl::CreateSpriteWith(FrameName(kBuffLogo, buff), this, kBuffZOrder, kBuffPosition, 1.0f,
                                      kCentre);
    else if (buff != kNoId)
        logWarning("status bar: no logo for story effect %d", buff);
    InitComboTexts();
}

void SceneGameStatus::InitMoney() {
    MoneyLogo = GameControl::CreateSpriteWith(kCoinPicture, BarSprite, kCoinZOrder, kCoinPosition, kCoinScale,
                                              kCentre);
    MoneyText = GameControl::GetNumLabel(GameControl::GetThousandParseNum(SceneGoodsInfoData.MoneyValue),
                                         BarSprite, kMoneyPosition, kMoneyFont, kMoneyFontSize,
                                         kBarTextColour, kMoneyOutline, kOutlineWidth);
}

// The fill lies under the frame and the glow above both (orders 2, 10 and 12). ComboAddShow fades
// the frame out for the glow when the meter is full, and ComboDecay brings the frame back.
void SceneGameStatus::InitComboMeter() {
    ComboFrame = GameControl::CreateSpriteWith(kComboFramePicture, BarSprite, kComboFrameZOrder,
                                               kComboFramePosition, 1.0f, kCentre);
    ComboBar = GameControl::CreateProgressTimer(kComboFillPicture, GameControl::kProgressTimerBar,
                                                kComboFillPosition, false);
    ComboBar->setPercentage(0);
    BarSprite->addChild(ComboBar, kComboFillZOrder);
    ComboGlow = GameControl::CreateSpriteWith(kComboGlowPicture, BarSprite, kComboGlowZOrder,
                                              kComboFillPosition, 1.0f, kCentre);
    ComboGlow->setVisible(false);
}

void SceneGameStatus::InitClock() {
    if (Label* caption =
            GameControl::GetLabelUtilsNameNoXml(kClockCaptionFontSize, kClockCaptionKey, kNoId, kNoId, kNoId))
        GameControl::SetLablePostColorShadow(BarSprite, caption, kClockCaptionPosition, kBarTextColour);
    if (Label* day = GameControl::GetNumLabel(DataStructGameScene.DayNum, kDayNumberFont, kDayNumberFontSize))
        GameControl::SetLablePostColorShadow(BarSprite, day, kDayNumberPosition, kBarTextColour);
    Sprite* clock =
        GameControl::CreateSpriteWith(kClockPicture, this, kClockZOrder, kClockPosition, 1.0f, kCentre);
    ClockBar = GameControl::CreateProgressTimer(kClockFillPicture, kClockRadial, kClockFillPosition, false);
    ClockBar->setPercentage(kFullPercent);
    clock->addChild(ClockBar, kClockZOrder);
    // During a tutorial the ring stays full and no end of day is scheduled; the clock then waits
    // for TeachAutoTime.
    if (!Game->TeachRunning)
        StartClock(static_cast<float>(SceneGoodsInfoData.DayTimeSec));
}

// The labels are made once, kept hidden and reused for later streaks. One that cannot be made
// leaves a null in its slot, which ComboFoodTextShow checks for.
void SceneGameStatus::InitComboTexts() {
    for (int i = 0; i < kComboTextCount; ++i) {
        Label* text = GameControl::GetLabelUtilsNameNoLang(
            std::string(TextTables::kMainTable), kComboTextFontSize, kComboTextKey, i, kNoId, kNoId);
        ComboText[i] = text;
        if (!text)
            continue;
        addChild(text, kComboTextZOrder);
        text->setVisible(false);
        text->setTextColor(kComboTextColour);
        text->enableShadow(kComboTextEdge, kComboShadowOffset);
        text->enableOutline(kComboTextEdge, 1);
    }
}

// Two things run for the same time: the ring's action, which is just the picture, and the
// scheduled call, which ends the day. Both are dropped before being started again, so a restart
// leaves no older end of day pending. The ring runs from 100 percent to 0 whatever the time, so a
// shorter clock empties faster instead of starting part way.
void SceneGameStatus::StartClock(float seconds) {
    // A late start on a day shorter than the cut would give a negative time: 5 - 8 = -3 becomes 0.
    seconds = std::max(0.0f, seconds);
    ClockBar->stopAllActions();
    ClockBar->runAction(ProgressFromTo::create(seconds, kFullPercent, 0));
    unschedule(kClockKey);
    scheduleOnce([this](float dt) { AutoStatusTime(dt); }, seconds, kClockKey);
}

void SceneGameStatus::TeachAutoTime(bool late) {
    const float day = static_cast<float>(SceneGoodsInfoData.DayTimeSec);
    StartClock(late ? day - kTutorialClockCut : day);
}

void SceneGameStatus::AutoStatusTime(float) {
    // A day that has already ended is left as it is, and its closing is not asked for again from
    // here.
    if (Game->DayEnd)
        return;
    unschedule(kClockKey);
    Game->DayEnd = true;
    // Customers may still be on the floor or coins in the air at this moment, so the closing is
    // tried here and again when a payment lands.
    Game->CloseDayIfFloorEmpty();
}

void SceneGameStatus::UpDataMoneyNum() {
    if (MoneyText)
        MoneyText->setString(GameControl::GetThousandParseNum(SceneGoodsInfoData.MoneyValue));
}

// Below full, ComboPercent stays at 20 times ComboNum: three quick serves give 60 percent and a
// streak of 3. The fifth fills the meter, and until ComboDecay empties it further serves return at
// once, so they neither raise the streak nor lengthen the full time.
void SceneGameStatus::ComboAddShow() {
    if (ComboFull)
        return;
    ++ComboNum;
    ComboPercent += kComboStep;
    // The old drain and the old decay both run on the bar, so this drops them together before new
    // ones start from the raised level.
    ComboBar->stopAllActions();
    ComboBar->setPercentage(std::min(ComboPercent, kComboFull));
    if (ComboPercent >= kComboFull) {
        ComboPercent = kComboFull;
        ComboNum = kFullStreak;
        ComboFull = true;
        // An earlier ComboDecay leaves the glow at zero opacity, so it has to be made opaque again
        // before its animation starts.
        ComboGlow->setOpacity(255);
        McAnimation::ActNodeLightAct(ComboGlow);
        ComboFrame->stopAllActions();
        ComboFrame->runAction(FadeOut::create(kFrameFadeOutSeconds));
    } else {
        // From 60 percent the drain takes 60 / 10 = 6 seconds. A full meter gets no drain and
        // stands at 100 until the decay step.
        ComboBar->runAction(ProgressFromTo::create(ComboPercent / kComboDrainPerSecond, ComboPercent, 0));
    }
    // Every serve restarts the decay: the first step comes 2 s after the last serve.
    ComboBar->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(kComboDecaySeconds), CallFunc::create([this] { ComboDecay(); }))));
}

// A full meter loses everything in one step, while a partly filled one loses a single serve: 60
// percent and a streak of 3 become 40 and 2. A serve that comes soon after brings the streak back
// to 3, which can earn its bonus once more.
void SceneGameStatus::ComboDecay() {
    if (ComboPercent >= kComboFull && ComboFull) {
        ComboFull = false;
        ComboFrame->stopAllActions();
        // Puts the frame at the starting point of the fade-in, whatever opacity the stopped action
        // left.
        ComboFrame->setOpacity(0);
        ComboFrame->runAction(FadeIn::create(kMeterResetFadeSeconds));
        ComboGlow->stopAllActions();
        ComboGlow->runAction(Sequence::create(FadeOut::create(kMeterResetFadeSeconds), Hide::create()));
        ComboNum = 0;
        ComboPercent = 0;
        ComboBar->stopAllActions();
        ComboBar->setPercentage(0);
        return;
    }
    ComboPercent -= kComboStep;
    --ComboNum;
    // At zero the repeating decay is stopped too, as it is one of the bar's actions; the next
    // serve starts a new one. This also keeps the streak from going negative.
    if (ComboPercent <= 0) {
        ComboPercent = 0;
        ComboNum = 0;
        ComboBar->stopAllActions();
    }
}

// Turns a streak of 3, 4 or 5 into index 0, 1 or 2, which picks the text, the sound and the bonus:
// a streak of 4 gives index 1 and pays 5. While the meter is full ComboNum stays 5, so a further
// call pays 20 again. A missing label costs the text but not the sound or the money.
void SceneGameStatus::ComboFoodTextShow(const Vec2& position) {
    if (ComboNum < kFirstComboStreak || ComboNum > kFullStreak)
        return;
    const int index = ComboNum - kFirstComboStreak;
    if (ComboText[index])
        AnimateComboText(ComboText[index], position);
    McAudio::playEffect(McAudio::kCombo0 + index);
    PayComboBonus(kComboBonus[index]);
}

// Three sequences run at once on the label: the bouncing scale, the fade and the upward float.
// Since the labels are reused, a text still moving is stopped and its position, opacity and scale
// are set afresh; otherwise the old move and Hide would act on the new showing.
void SceneGameStatus::AnimateComboText(Label* text, const Vec2& position) {
    text->stopAllActions();
    text->setPosition(Vec2(position.x, position.y + kComboTextRise));
    text->setVisible(true);
    text->setOpacity(0);
    text->setScale(kComboTextStartScale);
    text->runAction(
        Sequence::create(ScaleTo::create(kComboTextStep, 1.1f), ScaleTo::create(kComboTextStep, 0.95f),
                         ScaleTo::create(kComboTextStep, 1.05f), ScaleTo::create(kComboTextStep, 0.97f),
                         ScaleTo::create(kComboTextStep, 1.0f)));
    text->runAction(Sequence::create(FadeIn::create(kComboTextStep), DelayTime::create(kComboTextStay),
                                     FadeOut::create(kComboTextFadeOut)));
    text->runAction(Sequence::create(DelayTime::create(kComboTextStay),
                                     MoveBy::create(kComboTextFloatSeconds, kComboTextFloat),
                                     Hide::create()));
}

// A bonus is booked at once and has no flight to wait for, so CoinsFlying stays untouched and the
// floating number is display alone.
void SceneGameStatus::PayComboBonus(int bonus) {
    FloatingMoney::Show(BarSprite, kBonusZOrder, kBonusPosition, bonus, true, kBonusStyle);
    AddMoney(bonus);
}

// Bonuses and payments both end here, so the player's money and the day's income receive the same
// amounts and the label follows. Adding to MoneyValue elsewhere would leave the income without
// that sum.
void SceneGameStatus::AddMoney(int amount) {
    SceneGoodsInfoData.MoneyValue = MoneySum::AddMoney(SceneGoodsInfoData.MoneyValue, amount);
    DataStructGameScene.DayIncome = MoneySum::AddTotal(DataStructGameScene.DayIncome, amount);
    UpDataMoneyNum();
}

// The order matters: the money is booked before the count drops, and the count drops before the
// closing is tried. Otherwise the day's books could close without this payment, or the payment
// would still count as under way at the last check.
void SceneGameStatus::CoinsLanded(int amount) {
    AddMoney(amount);
    --CoinsFlying;
    if (Game)
        Game->CloseDayIfFloorEmpty();
}

// Returns at once and books the money when the coins land; amounts below 1 are ignored. The rate
// is applied here, one time, and the cast drops the fraction: 15 at a rate of 1.5 is 22.5 and pays
// 22.
void SceneGameStatus::AddMoneyProBar(int money, const Vec2& position, int place) {
    if (money < 1)
        return;
    const int amount = static_cast<int>(SceneGoodsInfoData.MoneyRate * static_cast<float>(money));
    McAudio::playEffect(McAudio::kMoneyGet);
    // Places outside 0 to 2 take the nearest end. The offset lowers the coins: from a height of
    // 400, place 1 gives 400 - 110 - 10 = 280 and place 0 gives 260.
    const float offset = PlaceMoneyOffset[std::clamp(place, 0, 2)];
    const Vec2 start(position.x, position.y - kCoinDrop - offset);
    Node* land = GameControl::ReturnStudioNode(kMoneyLandNode, start + Vec2(kLandShiftX, 0));
    if (!land) {
        AddMoney(amount); // the coins cannot be shown; the money still arrives
        return;
    }
    // From here the payment must reach CoinsLanded exactly once, either from LandCoins when there
    // is no moving node or at the end of FlyCoins. A new branch that skips it would leave the
    // count above zero and hold the day open.
    ++CoinsFlying;
    addChild(land, kCoinNodeZOrder);
    land->setScale(kLandScale);
    GameControl::StudioNodePlay(kMoneyLandNode, land, "show");
    land->runAction(Sequence::create(DelayTime::create(kCoinLandSeconds),
                                     CallFuncN::create([this, amount, position, start](Node* n) {
                                         LandCoins(n, amount, position, start);
                                     })));
}

// Swaps the landed coins for two nodes: pop, an effect that may be missing, and move, whose action
// carries the payment on to FlyCoins.
void SceneGameStatus::LandCoins(Node* landNode, int amount, const Vec2& position, const Vec2& start) {
    McAudio::playEffect(McAudio::kMoneyMove);
    fadeOutSubtree(landNode, kLandFadeSeconds);
    landNode->runAction(Sequence::create(DelayTime::create(kLandRemoveSeconds), RemoveSelf::create()));
    FloatingMoney::Show(this, kAmountZOrder, position + kAmountShift, amount, true, kAmountStyle);
    Node* pop = GameControl::ReturnStudioNode(kMoneyPopNode, start + Vec2(kPopShiftX, 0));
    if (pop) {
        addChild(pop, kCoinNodeZOrder);
        pop->setScale(kPopScale);
        GameControl::StudioNodePlay(kMoneyPopNode, pop, false, kPopSpeed);
    }
    Node* move = GameControl::ReturnStudioNode(kMoneyMoveNode, start + Vec2(kLandShiftX, 0));
    // With no moving node there is nothing to run the wait and the flight, so the pop effect is
    // taken away and the money is booked now.
    if (!move) {
        if (pop)
            pop->removeFromParent();
        CoinsLanded(amount);
        return;
    }
    addChild(move);
    move->setScale(kMoveScale);
    GameControl::StudioNodePlay(kMoneyMoveNode, move, false, 1.0f);
    // The reference keeps the pop node alive through the wait and the flight, so it can still be
    // asked for its parent after it has left the tree. An empty handle stands for a missing pop.
    RefPtr<Node> popHandle(pop);
    move->runAction(Sequence::create(DelayTime::create(kCoinWaitSeconds),
                                     CallFuncN::create([this, amount, position, popHandle](Node* n) {
                                         FlyCoins(n, popHandle.get(), amount, position);
                                     })));
}

void SceneGameStatus::FlyCoins(Node* moveNode, Node* popNode, int amount, const Vec2& position) {
    if (ParticleSystem* coins = ParticleSystem::create(kMoneyParticle)) {
        coins->setPosition(Vec2(position.x + kLandShiftX, position.y - kCoinDrop));
        addChild(coins, kCoinParticleZOrder);
        coins->runAction(Sequence::create(
            EaseOut::create(MoveTo::create(kCoinFlightSeconds, kParticleTarget), kFlightEaseRate),
            DelayTime::create(kParticleLinger), RemoveSelf::create()));
    }
    RefPtr<Node> pop(popNode);
    moveNode->runAction(Sequence::create(
        EaseOut::create(MoveTo::create(kCoinFlightSeconds, kMoveNodeTarget), kFlightEaseRate),
        CallFuncN::create([this, amount, pop](Node* n) {
            McAudio::playEffect(McAudio::kPeopleNeedOk);
            if (pop && pop->getParent())
                pop->removeFromParent();
            n->removeFromParent();
            NeedLogoShowAct();
            CoinsLanded(amount);
        })));
}

// The pulse uses absolute scales, 0.85 and back to 0.75, so payments landing close together do not
// make the logo grow step by step.
void SceneGameStatus::NeedLogoShowAct() {
    if (ParticleSystem* sparkle = ParticleSystem::create(kLogoParticle)) {
        sparkle->setPosition(kCoinParticlePosition);
        sparkle->setAutoRemoveOnFinish(true);
        MoneyLogo->addChild(sparkle, 2);
        sparkle->runAction(Sequence::create(DelayTime::create(kCoinParticleSeconds), RemoveSelf::create()));
    }
    MoneyLogo->runAction(Sequence::create(ScaleTo::create(kCoinPulseSeconds, kCoinPulseScale),
                                          ScaleTo::create(kCoinPulseSeconds, kCoinScale)));
}

// The window opens when the press ends on the button; a canceled press just plays the button's
// return. A new press first stops a bounce that is still running.
void SceneGameStatus::PauseGameButton(Ref* sender, Widget::TouchEventType type) {
    auto* button = static_cast<Button*>(sender);
    switch (type) {
    case Widget::TouchEventType::BEGAN:
        button->stopAllActions();
        button->runAction(McAnimation::getBtnDownSeq(kPauseBase, kPauseDepth));
        break;
    case Widget::TouchEventType::ENDED:
        button->runAction(McAnimation::getBtnUpSeq(kPauseBase));
        addChild(HomeSettingLayer::create(true), kPauseWindowZOrder);
        break;
    case Widget::TouchEventType::CANCELED:
        button->runAction(McAnimation::getBtnCancelSeq(kPauseBase));
        break;
    case Widget::TouchEventType::MOVED:
        break;
    }
}
