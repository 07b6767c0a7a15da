/*
 * Keeps the dish lines of one order in two parallel arrays: FoodNode holds a line's node, and
 * FoodId its dish, or -1 when the line is unused or served. CreateNeedFoodSprite fills both,
 * places the lines and pops them in one by one. Serving marks a line at once, while its shrinking,
 * its tick mark and the closing of the gap follow on timers. What is still in FoodId at departure
 * is the customer's unserved loss.
 */
#include "floor/PeopleNeedMenu.h"

#include "data/GameRecords.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "floor/OrderBubbleLayout.h"
#include "floor/SceneGame.h"
#include "kitchen/GameFoodMenuMoveCom.h"
#include "ui/GameControlSprites.h"
#include "ui/McAnimation.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kHouseScene = 0;
constexpr float kTickScale = 0.9f;
constexpr float kLineScale = 1.0f;
constexpr Vec2 kCentre{0.5f, 0.5f};

} // namespace

PeopleNeedMenu* PeopleNeedMenu::create(SceneGame* game, int place) {
    return makeAutoreleased<PeopleNeedMenu>(game, place);
}

bool PeopleNeedMenu::init(SceneGame* game, int place) {
    if (!game || !Layer::init())
        return false;
    Game = game;
    Place = place;
    VisibleSize = Director::getInstance()->getVisibleSize();
    return true;
}

Vec2 PeopleNeedMenu::LinePosition(int open, int index) {
    if (open < 1 || open > kLineCount || index < 0 || index >= open)
        return Vec2();
    // The table has one row per number of open lines: the second of two open lines is at [1][1].
    const OrderBubbleLayout::Point point = OrderBubbleLayout::kLinePositions[open - 1][index];
    return Vec2(point.x, point.y);
}

void PeopleNeedMenu::CreateNeedFoodSprite(Sprite* bubble, int dishes) {
    NeedBg = bubble;
    FoodNum = std::clamp(dishes, 0, kLineCount);
    CreateSceneMenuNeed(kHouseScene);
    CollatingFoodPost(0);
    for (int i = 0; i < FoodNum; ++i) {
        Node* line = FoodNode[i];
        // Hidden by scale until its turn: the third line starts to pop in after 0.30 s.
        line->setScale(0);
        line->runAction(Sequence::create(
            DelayTime::create(static_cast<float>(i) * kLinePopInterval),
            CallFuncN::create([](Node* n) { McAnimation::ActNeedFoodShow(n, kLineScale); })));
    }
}

void PeopleNeedMenu::CreateSceneMenuNeed(int kind) {
    if (!NeedBg)
        return;
    for (int i = 0; i < FoodNum; ++i) {
        Node* line = Node::create();
        NeedBg->addChild(line, kLineZOrder, kLineTag);
        FoodNode[i] = line;
        // In the tutorial the lines ask for the one dish it teaches; otherwise a dish is drawn per
        // line, and nothing here prevents duplicates.
        const int dish = Game->TeachRunning ? Game->TeachDishId : GameFoodMenuMoveCom::GetRiceFoodsId();
        FoodId[i] = dish;
        Sprite* picture = GameFoodMenuMoveCom::HouseMenuFoodSprite(kind, dish);
        if (!picture)
            picture =
                GameControl::CreateSprite(GameControl::kFallbackPicture, nullptr, 0, Vec2(), 1.0f, kCentre);
        line->addChild(picture, i + 2);
    }
}

void PeopleNeedMenu::CollatingFoodPost(float) {
    int open = 0;
    // The open lines are counted first because a line's place depends on how many there are.
    for (int id : FoodId)
        open += id != -1 ? 1 : 0;
    int k = 0;
    for (int i = 0; i < kLineCount; ++i)
        if (FoodId[i] != -1 && FoodNode[i])
            FoodNode[i]->setPosition(LinePosition(open, k++));
}

bool PeopleNeedMenu::BoolFoodIdNeed(int dish) const {
    // -1 must be refused, since it would match a served or unused line.
    return dish != -1 && std::find(std::begin(FoodId), std::end(FoodId), dish) != std::end(FoodId);
}

Vec2 PeopleNeedMenu::ShortFoodVec2Return(int dish) {
    const int line =
        static_cast<int>(std::find(std::begin(FoodId), std::end(FoodId), dish) - std::begin(FoodId));
    if (dish == -1 || line >= kLineCount || !FoodNode[line] || !NeedBg)
        return Vec2();
    Node* node = FoodNode[line];
    const Vec2 world = NeedBg->convertToWorldSpace(node->getPosition());
    const Vec2 floor(world.x + (SceneGame::kFloorWidth - VisibleSize.width) * 0.5f, world.y);
    // Marked before the animation starts, so a second dish of the same kind goes to the next line
    // holding it and not to this one.
    FoodId[line] = -1;
    --FoodNum;
    node->stopAllActions();
    node->runAction(Sequence::create(ScaleTo::create(kServedShrinkSeconds, 0),
                                     CallFunc::create([this, line] { CreateTrueLogoAct(line); }),
                                     DelayTime::create(kTickWaitSeconds)));
    unschedule(kCloseRanksKey);
    // Restarted by each served dish, so quick servings close up once, 1.25 s after the last. That
    // is just past the 0.4 s shrink and 0.8 s wait.
    scheduleOnce([this](float dt) { CollatingFoodPost(dt); }, kCloseRanksDelay, kCloseRanksKey);
    return floor;
}

void PeopleNeedMenu::CreateTrueLogoAct(int line) {
    Node* node = FoodNode[line];
    if (!node || !NeedBg)
        return;
    // Hidden rather than removed, because FoodNode still points to it and its position places the
    // tick.
    node->setVisible(false);
    Sprite* tick = GameControl::CreateSpriteWith(kTickPicture, NeedBg, kTickZOrder, node->getPosition(),
                                                 kTickScale, kCentre);
    McAnimation::ActNeedFoodTrueShow(tick, kTickScale);
}

int PeopleNeedMenu::DockFoodsMoney() const {
    int sum = 0;
    for (int dish : FoodId)
        if (dish >= 0 && dish < kDishArraySize)
            sum += DataStructGameScene.DishPrice[dish];
    return sum;
}
