/*
 * Leads the player through one fixed order by walking a table of plans. TeachStep moves in pairs:
 * AddTeachStep raises it to an odd number, SetTeachStepFunc finds that number's plan, moves on to
 * the even number and performs the plan, and TeachTouchStep then accepts just the touch the plan
 * waits for. CreateInitTeach has to come first, as it builds the nodes and sets the starting step,
 * but nothing is shown until the first AddTeachStep. A plan marked End removes it all and hands
 * the day back to the game, its clock and its kitchen.
 */
#include "floor/TeacheScene.h"

#include "data/GameRecords.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameStatus.h"
#include "kitchen/GameScene_0_Rice.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlStudio.h"
#include "ui/GameControlText.h"
#include "ui/McAudio.h"
#include "ui/TextTables.h"

#include <array>
#include <cstdint>

using namespace engine;

namespace {

constexpr const char* kSpotPicture = "TeachGame/Teach_Circle.png";
constexpr const char* kCircleFile = "GameAction/TeachAction/CircleNode.csb";
constexpr const char* kFingerFile = "GameAction/TeachAction/FingerNode.csb";
constexpr const char* kChatPicture = "TeachGame/Teach_Bg.png";
constexpr const char* kHeroPicture = "TeachGame/Hero_Logo.png";
constexpr const char* kChatTextKey = "Teach_Chat_Trash_Lang_%d";
constexpr const char* kDoubleTap = "double";
constexpr const char* kSingleTap = "one";

const Vec2 kCentre{0.5f, 0.5f};
const Vec2 kCorner{0, 0};
constexpr int kMarkZOrder = 2;
constexpr int kFingerZOrder = 3;

constexpr uint8_t kSpotInnerOpacity = 150;
constexpr float kSpotStartScaleExtra = 0.3f;
constexpr float kSpotShowSeconds = 0.41666666f;
constexpr float kSpotWaitBase = 0.4f;
constexpr float kCircleWaitBase = 0.2f;
// A delay of 0 starts the circle at 0.2 and the spot at 0.4 seconds; a delay of 1 moves them to
// 0.7 and 0.9.
constexpr float kWaitPerDelay = 0.5f;

const Vec2 kOrderSpotPos{795, 545};
constexpr float kOrderSpotScale = 1.4f;
// The target appears after the order has lit up.
constexpr int kFirstMarkDelay = 1;

const Vec2 kFingerOffset{120, -40};
const Vec2 kTrashFingerPos{953, 226};
constexpr float kFingerScale = 0.8f;

const Vec2 kChatPos{527, 245};
const Vec2 kHeroPos{82, 217};
constexpr int kHeroZOrder = -1;
constexpr float kHeroScale = 0.6f;
constexpr int kChatFontSize = 24;
const Vec2 kChatTextPos{182, 73};
const Color4B kChatTextColour{161, 87, 33, 255};
constexpr float kChatTextWidth = 290;

// Days 1, 2 and 3: the step each begins on and the dish of its order (rice with pineapple, rice
// with pineapple and radish, gruel with crab).
constexpr std::array<int, 3> kFirstStep{0, 10, 30};
// Runs parallel to kFirstStep: both are indexed by the day less kFirstDay, so their entries must
// stay in the same order.
constexpr std::array<int, 3> kDayDish{0, 1, 4};

} // namespace

// What an odd step does, and the touch kind the even step after it waits for.
struct TeacheScene::StepPlan {
    enum Does : unsigned {
        Open = 1u << 0,       // dim, and light up the order
        Spot = 1u << 1,       // the target spot at the mark
        Circle = 1u << 2,     // the circle at the mark
        DropCircle = 1u << 3, // remove the circle
        TrashHelp = 1u << 4,  // the finger and the speech panel
        TrashDone = 1u << 5,  // hide the speech panel, remove the finger
        End = 1u << 6,
    };
    int step;
    unsigned does;
    Vec2 mark;
    // Used for the spot and the circle alike, so the two keep matching sizes.
    float scale;
    // With kNoTouch, TeachTouchStep refuses every kind until the next step is performed.
    int waitsFor;
};

namespace {

using Plan = TeacheScene::StepPlan;
using Kitchen = GameScene_0_Rice; // owner of the touch kinds
constexpr unsigned kMark = Plan::Spot | Plan::Circle;
const Vec2 kRiceCooker{784, 98};
const Vec2 kPineapple{660, 85};
const Vec2 kRadish{671, 191};
const Vec2 kPlate{833, 266};
const Vec2 kGruelPot{895, 96};
const Vec2 kCrab{1013, 89};
const Vec2 kStove{1140, 110};

} // namespace

// Returns null for a step without a plan, which covers the even steps, the starting steps 0, 10
// and 30 and the gaps between days. The table is static and constant, so a returned pointer stays
// valid.
const TeacheScene::StepPlan* TeacheScene::PlanOf(int step) {
    // Step 39 accepts no touch: it lights the stove and drops the circle. The AddTeachStep after
    // it performs step 41, which brings the circle back and accepts the serve from the stove.
    static const std::array<StepPlan, 16> plans{{
        {1, Plan::Open | kMark, kRiceCooker, 0.8f, Kitchen::TeachRice},
        {3, kMark, kPineapple, 0.8f, Kitchen::TeachPineapple},
        {5, kMark, kPlate, 0.9f, Kitchen::TeachServePlate},
        {7, Plan::End, {}, 0, kNoTouch},
        {11, Plan::Open | kMark, kRiceCooker, 0.8f, Kitchen::TeachRice},
        {13, kMark, kPineapple, 0.8f, Kitchen::TeachPineapple},
        {15, kMark, kRadish, 0.8f, Kitchen::TeachRadish},
        {17, kMark, kPlate, 0.9f, Kitchen::TeachServePlate},
        {19, Plan::End, {}, 0, kNoTouch},
        {31, Plan::Open | kMark | Plan::TrashHelp, kPlate, 0.9f, Kitchen::TeachTrash},
        {33, kMark | Plan::TrashDone, kGruelPot, 0.8f, Kitchen::TeachGruel},
        {35, kMark, kCrab, 0.8f, Kitchen::TeachCrab},
        {37, kMark, kPlate, 0.9f, Kitchen::TeachToStove},
        {39, Plan::Spot | Plan::DropCircle, kStove, 0.8f, kNoTouch},
        {41, Plan::Circle, kStove, 0.8f, Kitchen::TeachServeStove},
        {43, Plan::End, {}, 0, kNoTouch},
    }};
    for (const StepPlan& plan : plans)
        if (plan.step == step)
            return &plan;
    return nullptr;
}

TeacheScene* TeacheScene::create() {
    return makeAutoreleased<TeacheScene>();
}

bool TeacheScene::init() {
    return TouchParentLayer::init();
}

// A day outside the tutorial gives -1, which CreateInitTeach takes as the sign to start nothing.
int TeacheScene::FirstStepOfDay(int day) {
    return day >= kFirstDay && day <= kLastDay ? kFirstStep[day - kFirstDay] : -1;
}

int TeacheScene::DishOfDay(int day) {
    return day >= kFirstDay && day <= kLastDay ? kDayDish[day - kFirstDay] : -1;
}

// Leaves the tutorial active but resting on its starting step. On day 3 that is step 30 with dish
// 4, and the first AddTeachStep then performs step 31. Until then TeachTouchStep finds no plan and
// refuses touches.
void TeacheScene::CreateInitTeach(SceneGame* scene) {
    const int day = DataStructGameScene.DayNum;
    if (!scene || FirstStepOfDay(day) < 0) {
        logWarning("tutorial: day %d has no tutorial, none started", day);
        return;
    }
    Game = scene;
    GameTeachInitFunc();
    TeachActive = true;
    TeachStep = FirstStepOfDay(day);
    Game->TeachDishId = DishOfDay(day);
}

// The root is as wide as the floor and centred in the visible width, so the marks can use floor
// coordinates: a view 200 wider than the floor puts the root at x = 100. Spots and speech panel go
// under MarkNode, circle and finger directly under the root.
void TeacheScene::GameTeachInitFunc() {
    const Size visible = Director::getInstance()->getVisibleSize();
    TeachRoot = Layer::create();
    TeachRoot->setContentSize(Size(kFloorWidth, kFloorHeight));
    TeachRoot->setPosition(Vec2((visible.width - kFloorWidth) * 0.5f, 0));
    addChild(TeachRoot);
    MarkNode = Node::create();
    TeachRoot->addChild(MarkNode);
}

void TeacheScene::AddTeachStep() {
    if (!TeachActive)
        return;
    ++TeachStep;
    SetTeachStepFunc();
}

// Without an active tutorial every touch is allowed. With TeachStep at 2 the plan of step 1 is
// looked up, so on day 1 the rice is the sole kind accepted.
bool TeacheScene::TeachTouchStep(int kind) const {
    if (!TeachActive)
        return true;
    // The step waiting now is the one after a performed plan.
    const StepPlan* plan = PlanOf(TeachStep - 1);
    return plan && plan->waitsFor != kNoTouch && plan->waitsFor == kind;
}

void TeacheScene::SetTeachStepFunc() {
    if (const StepPlan* plan = PlanOf(TeachStep)) {
        // Moves to the waiting step before the plan is performed, so code called from the plan
        // already sees the even number.
        ++TeachStep;
        PerformPlan(*plan);
    }
}

void TeacheScene::PerformPlan(const StepPlan& plan) {
    // End stands alone: the nodes the other flags would use are gone after it.
    if (plan.does & StepPlan::End) {
        DeleteTeachInit();
        return;
    }
    int delay = 0;
    if (plan.does & StepPlan::Open) {
        CreateShadowLayer(this, true);
        // The order's spot starts at 0.4 seconds and is fully shown at about 0.82, just before the
        // target's spot begins at 0.9.
        CreateShowyNode(kOrderSpot, kOrderSpotPos, kOrderSpotScale, 0, true);
        delay = kFirstMarkDelay;
    }
    if (plan.does & StepPlan::Spot)
        CreateShowyNode(kTargetSpot, plan.mark, plan.scale, delay, true);
    if (plan.does & StepPlan::Circle)
        CrateCircleNode(plan.mark, plan.scale, delay);
    if (plan.does & StepPlan::DropCircle)
        DeleteCircleNode();
    if (plan.does & StepPlan::TrashHelp) {
        ShowFinger(kTrashFingerPos, kDoubleTap);
        CreateTeachChat();
    }
    if (plan.does & StepPlan::TrashDone) {
        // The panel is hidden, not removed, so ChatNode stays valid until DeleteTeachInit removes
        // the whole root.
        if (ChatNode)
            ChatNode->setVisible(false);
        DeleteFingerNode();
    }
}

// Each index holds one spot, so a new target replaces the last one while the order's spot stays
// lit. When animated, the spot starts 0.3 too large and shrinks into place: a scale of 0.8 begins
// at 1.1.
void TeacheScene::CreateShowyNode(int index, const Vec2& position, float scale, int delay, bool animate) {
    if (index < 0 || index >= kShowyCount || !MarkNode) {
        logWarning("tutorial: no highlight spot %d", index);
        return;
    }
    DeleteShowyNode(index);
    Sprite* spot = GameControl::CreateSprite(kSpotPicture, nullptr, 0, Vec2(), 1.0f, kCentre);
    Sprite* inner = GameControl::CreateSprite(kSpotPicture, spot, 0, Vec2(), 1.0f, kCorner);
    for (Sprite* part : {spot, inner}) {
        part->setTag(kTag);
        part->setBlendFunc(BlendFunc::LIGHTEN_DST); // brightens what lies under it
    }
    inner->setOpacity(kSpotInnerOpacity);
    spot->setPosition(position);
    MarkNode->addChild(spot, kMarkZOrder);
    ShowyNode[index] = spot;
    if (!animate) {
        spot->setScale(scale);
        return;
    }
    spot->setScale(scale + kSpotStartScaleExtra);
    spot->setOpacity(0);
    spot->runAction(Sequence::create(
        DelayTime::create(static_cast<float>(delay) * kWaitPerDelay + kSpotWaitBase),
        Spawn::create(FadeIn::create(kSpotShowSeconds), ScaleTo::create(kSpotShowSeconds, scale))));
}

// The old circle goes first, even if the new one then cannot be made. The new one is added hidden,
// and its sound and animation start together when the wait is over.
void TeacheScene::CrateCircleNode(const Vec2& position, float scale, int delay) {
    DeleteCircleNode();
    if (!TeachRoot)
        return;
    Node* circle = GameControl::ReturnStudioNode(kCircleFile, position);
    if (!circle)
        return;
    circle->setScale(scale);
    circle->setVisible(false);
    TeachRoot->addChild(circle, kMarkZOrder);
    CircleNode = circle;
    circle->runAction(
        Sequence::create(DelayTime::create(static_cast<float>(delay) * kWaitPerDelay + kCircleWaitBase),
                         CallFunc::create([circle] {
                             circle->setVisible(true);
                             McAudio::playEffect(McAudio::kTeachCircle);
                             GameControl::StudioNodePlay(kCircleFile, circle, false, 1.0f);
                         })));
}

// Takes the position of the thing to tap and shifts the finger by (120, -40) from it. The trash
// step calls ShowFinger directly because its position is already the finger's own.
void TeacheScene::CrateFingerNode(const Vec2& position, bool doubleTap) {
    ShowFinger(position + kFingerOffset, doubleTap ? kDoubleTap : kSingleTap);
}

void TeacheScene::ShowFinger(const Vec2& position, const char* timeline) {
    DeleteFingerNode();
    if (!TeachRoot)
        return;
    Node* finger = GameControl::ReturnStudioNode(kFingerFile, position);
    if (!finger)
        return;
    finger->setScale(kFingerScale);
    TeachRoot->addChild(finger, kFingerZOrder);
    FingerNode = finger;
    GameControl::StudioNodePlay(kFingerFile, finger, timeline, true);
}

// Replaces an earlier panel instead of stacking a second one. The hero picture has order -1, which
// draws it behind the panel, and a missing text leaves the panel in place without words.
void TeacheScene::CreateTeachChat() {
    if (!MarkNode)
        return;
    if (ChatNode)
        ChatNode->removeFromParent();
    ChatNode = GameControl::CreateSprite(kChatPicture, MarkNode, kMarkZOrder, kChatPos, 1.0f, kCentre);
    GameControl::CreateSprite(kHeroPicture, ChatNode, kHeroZOrder, kHeroPos, kHeroScale, kCentre);
    Label* text = GameControl::AddLabelParentChild(ChatNode, std::string(TextTables::kMainTable),
                                                   kChatFontSize, kChatTextKey);
    if (!text)
        return;
    text->setMaxLineWidth(kChatTextWidth);
    text->setTextColor(kChatTextColour);
    text->setPosition(kChatTextPos);
}

void TeacheScene::DeleteShowyNode(int index) {
    if (index < 0 || index >= kShowyCount || !ShowyNode[index])
        return;
    ShowyNode[index]->removeFromParent();
    ShowyNode[index] = nullptr;
}

void TeacheScene::DeleteCircleNode() {
    if (!CircleNode)
        return;
    CircleNode->removeFromParent();
    CircleNode = nullptr;
}

void TeacheScene::DeleteFingerNode() {
    if (!FingerNode)
        return;
    FingerNode->removeFromParent();
    FingerNode = nullptr;
}

// Removing the root takes the spots, circle, finger and panel with it, so their pointers are
// cleared in the same call; a later Delete call would otherwise reach removed nodes.
void TeacheScene::DeleteTeachInit() {
    SetShowShadowLayer(false);
    if (TeachRoot)
        TeachRoot->removeFromParent();
    TeachRoot = nullptr;
    MarkNode = nullptr;
    ChatNode = nullptr;
    CircleNode = nullptr;
    FingerNode = nullptr;
    for (Sprite*& spot : ShowyNode)
        spot = nullptr;
    TeachActive = false;
    if (!Game)
        return;
    // The running flag is cleared before the game is called, so customers are created under normal
    // rules. The clock, which InitClock left standing for the tutorial, and the kitchen's night
    // timer start after that.
    Game->TeachRunning = false;
    Game->TeachEndPeopleCreate();
    if (Game->StatusBar)
        Game->StatusBar->TeachAutoTime(true);
    if (Game->KitchenLayer)
        Game->KitchenLayer->StartNightTimer();
}
