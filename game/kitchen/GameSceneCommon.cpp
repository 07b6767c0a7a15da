/*
 * Gives the stations their common groundwork on the table: pictures with touch rectangles,
 * progress bars, smoke, sparkles, prices and the tap counter for throwing food away.
 * InitCreateInfo comes first, since the table picture depends on the scene id, and
 * CreateGameSceneTable before the calls that hang things on TableNode. Cooking then runs as a
 * chain of states, Idle to Cooking to Finished to Burnt, in which a delay on the station's touch
 * node calls the function the caller passed for the next step. The appliance index doubles as the
 * row of its progress bar.
 */
#include "kitchen/GameSceneCommon.h"

#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "kitchen/FrameName.h"
#include "kitchen/KitchenInput.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlTouch.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"
#include "ui/PictureFallback.h"

#include <array>

using namespace engine;

namespace {

const Vec2 kCentre{0.5f, 0.5f};

constexpr const char* kTablePicture = "SceneGame/Scene_%d_House/Table_Node_%d.png";
const Vec2 kTablePosition{780, 360};

// Three words per bar kind: background, filling and logo frames of "SceneGame/ProBar_UI/".
struct BarWords {
    const char* background;
    const char* filling;
    const char* logo;
};
// The order is the bar kind used by CreateProgressTimer. Kinds 1 and 2 share their pictures and
// differ in how far the filling runs.
constexpr std::array<BarWords, GameSceneCommon::kBarKindCount> kBarWords{{
    {"bar_bg_green", "pro_green", "logo_green"},
    {"bar_bg_yellow", "pro_yellow", "logo_yellow"},
    {"bar_bg_yellow", "pro_yellow", "logo_yellow"},
    {"bar_bg_red", "pro_red", "logo_red"},
    {"bar_bg_blue", "pro_blue", "logo_blue"},
    {"bar_bg_darkblue", "pro_darkblue", "logo_darkblue"},
}};
const Vec2 kBarCentre{33, 32.5f};
constexpr int kBarPartZOrder = 2;
constexpr int kBarLogoZOrder = 3;
constexpr int kRadialTimer = 0;
// The pulse of a bar about to burn.
constexpr float kPulseStep = 0.3f;
constexpr float kPulseDepth = 0.03f;

constexpr const char* kSmokeWhite = "Plist/game_smoke_white.plist";
constexpr const char* kSmokeBlack = "Plist/game_smoke_black.plist";

constexpr const char* kSparkleParticle = "Plist/clear_goods.plist";
constexpr float kSparkleDelay = 0.5f;
constexpr float kSparkleLifetime = 6;
constexpr int kSparkleZOrder = 20;
constexpr float kSparkleLift = 10;

// Every tap that does not complete a series clears the counter this long after it.
constexpr float kTrashResetBase = 0.25f;
constexpr float kTrashResetPerExtraTap = 0.15f;

std::string BarFrame(const char* word) {
    return std::string("SceneGame/ProBar_UI/") + word + ".png";
}

} // namespace

void GameSceneCommon::InitCreateInfo(SceneGame* scene, EnumSceneHouseId id) {
    OwnerScene = scene;
    SceneId = id;
    VisibleSize = Director::getInstance()->getVisibleSize();
}

void GameSceneCommon::CreateGameSceneTable() {
    const std::string file =
        FrameName(kTablePicture, static_cast<int>(SceneId), KitchenInput::RestaurantLevel());
    TableNode = GameControl::CreateSprite(file, this, kTableZOrder, kTablePosition, 1.0f, kCentre);
}

Sprite* GameSceneCommon::AddTouchRect(const Vec2& pos, const Size& scale) {
    return GameControl::CreateSprite(kTouchRectPicture, TableNode, kTouchZOrder, pos, scale, kCentre);
}

void GameSceneCommon::InitGoodsMain(GoodsInfoStruct* g, const char* frame, const Vec2& pos,
                                    const Vec2& touchPos, float touchScale) {
    InitGoodsMain(g, frame, pos, touchPos, Size(touchScale, touchScale), 0);
}

void GameSceneCommon::InitGoodsMain(GoodsInfoStruct* g, const char* frame, const Vec2& pos,
                                    const Vec2& touchPos, const Size& touchScale, int zAdd) {
    g->MainSprite = GameControl::CreateSpriteWith(frame, TableNode, kMainZOrder + zAdd, pos, 1.0f, kCentre);
    g->MainTouch = AddTouchRect(touchPos, touchScale);
}

void GameSceneCommon::InitGoodsIndex(GoodsInfoStruct* g, int i, const char* frame, const Vec2& pos,
                                     const Vec2& touchPos, float touchScale) {
    InitGoodsIndex(g, i, frame, pos, touchPos, Size(touchScale, touchScale), 0);
}

void GameSceneCommon::InitGoodsIndex(GoodsInfoStruct* g, int i, const char* frame, const Vec2& pos,
                                     const Vec2& touchPos, const Size& touchScale, int zAdd) {
    if (i < 0 || i >= GoodsInfoStruct::kItemCount)
        return;
    g->ItemSprite[i] =
        GameControl::CreateSpriteWith(frame, TableNode, kMainZOrder + zAdd, pos, 1.0f, kCentre);
    g->ItemTouch[i] = AddTouchRect(touchPos, touchScale);
}

void GameSceneCommon::InitGoodsAddMain(GoodsInfoStruct* g, int i, const char* frame, const Vec2& pos, int z) {
    if (i < 0 || i >= GoodsInfoStruct::kItemCount || !g->MainSprite)
        return;
    // The part hangs on the main sprite, so pos is in that sprite's coordinates and the part moves
    // and scales with it; no touch rectangle is made for it.
    g->ItemSprite[i] = GameControl::CreateSpriteWith(frame, g->MainSprite, z, pos, 1.0f, kCentre);
}

void GameSceneCommon::CreateProBarInit(int row, int col, const Vec2& pos) {
    if (row < 0 || row >= kHolderRows || col < 0 || col >= kHolderCols || !TableNode)
        return;
    // The holder is an empty node that stays on the table while bars are built beneath it and
    // removed again, so a bar is placed once and later addressed by row and column.
    Node* holder = Node::create();
    holder->setPosition(pos);
    TableNode->addChild(holder, kHolderZOrder);
    ProBarHolder[row][col] = holder;
}

Node* GameSceneCommon::BarHolder(int row, int col) const {
    if (row < 0 || row >= kHolderRows || col < 0 || col >= kHolderCols)
        return nullptr;
    return ProBarHolder[row][col];
}

ParticleSystem* GameSceneCommon::Smoke(int i) const {
    return i >= 0 && i < kSmokeCount ? SmokeNode[i].get() : nullptr;
}

void GameSceneCommon::CreateProgressTimer(int kind, Node* holder, float d, float s) {
    if (!holder)
        return;
    // A fresh holder takes the bar's scale; one already scaled (or bouncing) keeps its own.
    if (holder->getScaleX() == 1.0f)
        holder->setScale(s);
    // An unknown kind borrows the pictures of kind 0 instead of reading past the table.
    const BarWords& words = kBarWords[kind >= 0 && kind < kBarKindCount ? kind : 0];
    Sprite* background = GameControl::CreateSpriteWith(BarFrame(words.background), holder, kBarPartZOrder,
                                                       {0, 0}, 1.0f, kCentre);
    ProgressTimer* timer =
        GameControl::CreateProgressTimer(BarFrame(words.filling), kRadialTimer, kBarCentre, false);
    if (timer)
        background->addChild(timer, kBarPartZOrder);
    GameControl::CreateSpriteWith(BarFrame(words.logo), background, kBarLogoZOrder, kBarCentre, 1.0f,
                                  kCentre);
    if (!timer)
        return;
    // Swings the holder around its scale without end: with s = 0.8 it goes between 0.77 and 0.83.
    auto pulse = [holder, s] {
        holder->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(kPulseStep, s - kPulseDepth), ScaleTo::create(kPulseStep, s + kPulseDepth))));
    };
    switch (kind) {
    case 0:
        McAnimation::CreateProBarRunShowNew(holder, s);
        timer->runAction(ProgressFromTo::create(d, 0, 100));
        // The change of state is timed on the holder with the same d as the filling, so it comes
        // as the bar reaches 100.
        holder->runAction(Sequence::create(DelayTime::create(d), CallFunc::create([holder, s] {
                                               GameControl::GameRunProBarChangeState(s, holder);
                                           })));
        break;
    case 1:
        // Half the time for half the bar: kind 1 fills 0 to 50 and kind 3 later goes on from 50 to
        // 100, so together they show one keep time without a jump.
        timer->runAction(ProgressFromTo::create(d * 0.5f, 0, 50));
        break;
    case 2:
        timer->runAction(ProgressFromTo::create(d, 0, 100));
        break;
    case 3:
    case 5:
        timer->runAction(ProgressFromTo::create(d * 0.5f, 50, 100));
        pulse();
        break;
    case 4:
        McAnimation::CreateProBarRunShowNew(holder, s);
        timer->runAction(ProgressFromTo::create(d * 0.5f, 0, 50));
        break;
    default:
        break; // an unknown kind shows its picture and runs nothing
    }
}

void GameSceneCommon::CreateProBarTimerFunc(int kind, int row, int col, float d, float scale) {
    Node* holder = BarHolder(row, col);
    if (!holder)
        return;
    holder->removeAllChildren();
    CreateProgressTimer(kind, holder, d, scale);
}

void GameSceneCommon::DeleteProBarTimerFunc(int row, int col) {
    Node* holder = BarHolder(row, col);
    if (!holder)
        return;
    // The pulse runs on the holder, not on the bar's sprites, so removing the children alone would
    // leave it going in the empty holder and carry it over to the next bar.
    holder->stopAllActions();
    holder->removeAllChildren();
}

float GameSceneCommon::KeepTime(int appliance) {
    return static_cast<float>(DataGoodsInfo.KitsInfo[appliance].KitsKeepTime);
}

float GameSceneCommon::CookTime(int appliance) const {
    return DataGoodsInfo.KitsCookTime[appliance] * CookTimeRate;
}

bool GameSceneCommon::FoodClickCookingMain(GoodsInfoStruct* g, int a, std::function<void()> done) {
    // A tap while food cooks, stands finished or is burnt starts nothing; the caller learns it
    // from the false.
    if (g->CookState != CookState::Idle)
        return false;
    g->CookState = CookState::Cooking;
    const float t = CookTime(a);
    CreateProBarTimerFunc(0, a, 0, t, BarScale);
    // The callback comes kCookDoneDelay after the bar is full. The wait runs on the touch node, so
    // it would be lost if that node were removed or its actions stopped.
    if (g->MainTouch)
        g->MainTouch->runAction(Sequence::create(DelayTime::create(t), DelayTime::create(kCookDoneDelay),
                                                 CallFunc::create(std::move(done))));
    return true;
}

void GameSceneCommon::FoodCookingCompleteMain(GoodsInfoStruct* g, int a, std::function<void()> next) {
    g->CookState = CookState::Finished;
    const float k = KeepTime(a);
    // The keep time is split in two: with k = 8 this bar takes 4 seconds to reach its half and
    // next runs then, leaving the other 4 to the red bar of FoodCookingRedBlinkMain.
    CreateProBarTimerFunc(1, a, 0, k, BarScale);
    if (g->MainTouch)
        g->MainTouch->runAction(
            Sequence::create(DelayTime::create(k * 0.5f), CallFunc::create(std::move(next))));
}

void GameSceneCommon::FoodCookingRedBlinkMain(GoodsInfoStruct* g, int a, std::function<void()> next) {
    const float k = KeepTime(a);
    CreateProBarTimerFunc(3, a, 0, k, BarScale);
    if (g->MainTouch)
        g->MainTouch->runAction(
            Sequence::create(DelayTime::create(k * 0.5f), CallFunc::create(std::move(next))));
}

bool GameSceneCommon::FoodCookingRedBadMain(GoodsInfoStruct* g, int a) {
    if (g->CookState == CookState::Idle)
        return false; // taken in time
    DeleteProBarTimerFunc(a, 0);
    // Burnt also blocks FoodClickCookingMain, which needs Idle; the appliance can cook again once
    // FoodCookingCompleteMainEnd has been called.
    g->CookState = CookState::Burnt;
    return true;
}

void GameSceneCommon::FoodCookingCompleteMainEnd(GoodsInfoStruct* g, int a) {
    g->CookState = CookState::Idle;
    DeleteProBarTimerFunc(a, 0);
}

void GameSceneCommon::CreateSmokeNode(int i, bool white, const Vec2& pos) {
    if (i < 0 || i >= kSmokeCount || !TableNode)
        return;
    // A slot has one handle, so the old smoke must go before the new one takes it; otherwise it
    // could stay on the table with nothing left to remove it by.
    DeleteSmokeNode(i);
    ParticleSystem* smoke = ParticleSystem::create(white ? kSmokeWhite : kSmokeBlack);
    if (!smoke)
        return;
    smoke->setAutoRemoveOnFinish(true);
    smoke->setPosition(pos);
    TableNode->addChild(smoke, kSmokeZOrder);
    SmokeNode[i] = smoke;
}

void GameSceneCommon::DeleteSmokeNode(int i) {
    if (i < 0 || i >= kSmokeCount || !SmokeNode[i])
        return;
    // The smoke may have removed itself already; the handle keeps it valid until it is dropped.
    if (SmokeNode[i]->getParent())
        SmokeNode[i]->removeFromParent();
    SmokeNode[i] = nullptr;
}

void GameSceneCommon::ClearGoodsParticle(Node* s, int food, const Size& offset) {
    if (!s)
        return;
    const int scene = static_cast<int>(SceneId);
    if (!GameControl::GetBoolDataInfoValue(SaveKeys::kBoolSceneFoodsClear, true, scene, food, -1))
        return;
    // The flag is lowered before the delay, so a second call for the same food during that half
    // second finds it false and adds no second sparkle.
    GameControl::SetBoolDataInfoValue(SaveKeys::kBoolSceneFoodsClear, false, scene, food, -1);
    // The reference keeps the node alive until the delayed call, even if it has left the scene by
    // then.
    RefPtr<Node> target(s);
    runAction(Sequence::create(DelayTime::create(kSparkleDelay), CallFunc::create([this, target, offset] {
                                   // The first sparkle to fire takes the sound with it; others
                                   // that follow stay silent while the flag is down.
                                   if (SparkleSoundPending) {
                                       McAudio::playEffect(McAudio::kUpLevel);
                                       SparkleSoundPending = false;
                                   }
                                   ParticleSystem* sparkle = ParticleSystem::create(kSparkleParticle);
                                   if (!sparkle)
                                       return;
                                   sparkle->setAutoRemoveOnFinish(true);
                                   const Size size = target->getContentSize();
                                   sparkle->setPosition(size.width * 0.5f + offset.width,
                                                        size.height * 0.5f + offset.height + kSparkleLift);
                                   target->addChild(sparkle, kSparkleZOrder);
                                   RefPtr<Node> kept(sparkle);
                                   // Six seconds later the sparkle is taken away whether or not it
                                   // has finished. If it has already removed itself it has no
                                   // parent and is left alone.
                                   runAction(Sequence::create(DelayTime::create(kSparkleLifetime),
                                                              CallFunc::create([kept] {
                                                                  if (kept->getParent())
                                                                      kept->removeFromParent();
                                                              })));
                               })));
}

void GameSceneCommon::SetGoodsPrice(int dish, int food) {
    if (dish < 0 || dish >= kDishArraySize || food < 0 || food >= kGoodsArraySize)
        return;
    // Prices add up, so a dish costs the sum over the calls made for its parts: foods at 3 and 2
    // give 5. A repeated call for the same food would count it twice.
    DataStructGameScene.DishPrice[dish] += DataGoodsInfo.FoodsPrice[food];
}

bool GameSceneCommon::CountTrashTap(int& taps) {
    const int needed = PublicDataBase.TrashTapNum;
    taps += 1;
    if (taps >= needed)
        return true; // the pending reset of an earlier tap clears the counter
    // The reset holds the counter's address, so the goods struct must outlive the delay.
    int* counter = &taps;
    // Each tap that falls short starts its own reset, and the earliest one still pending clears
    // the whole count. With 3 taps needed the delay is 1 * 0.15 + 0.25 = 0.4 seconds, so the
    // second and third tap must both follow within 0.4 seconds of the first.
    runAction(Sequence::create(DelayTime::create((needed - 2) * kTrashResetPerExtraTap + kTrashResetBase),
                               CallFunc::create([counter] { *counter = 0; })));
    return false;
}

bool GameSceneCommon::DeleteTrashGoodsMain(GoodsInfoStruct* g) {
    return CountTrashTap(g->MainTrashTaps);
}

bool GameSceneCommon::DeleteTrashGoodsIndex(GoodsInfoStruct* g, int i) {
    if (i < 0 || i >= GoodsInfoStruct::kItemCount)
        return false;
    return CountTrashTap(g->ItemTrashTaps[i]);
}

void GameSceneCommon::ParentGoodsTouchEndRunAct(const Vec2& touch, Node* touchRect, Node* thing,
                                                const Vec2& home, float scale) {
    if (GameControl::BoolRectTouch(touchRect, touch))
        McAnimation::PutInVesselAct(thing, home, scale);
    else
        McAnimation::ActFoodBtnCancel(thing, scale);
}

void GameSceneCommon::SetFramePicture(Sprite* sprite, const std::string& frame) {
    if (!sprite)
        return;
    // The lookup may answer with another name than the one asked for, and tells whether it is an
    // image file or a sprite frame; the two need different setters.
    PictureSource source = FindPictureOrFallback(frame, false);
    if (source.fromFile)
        sprite->setTexture(source.name);
    else
        sprite->setSpriteFrame(source.name);
}
