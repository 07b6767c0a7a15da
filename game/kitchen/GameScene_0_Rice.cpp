/*
 * Sets up the house kitchen for one day and links it to the tutorial. init runs the set-up steps
 * in a fixed order: records and prices first, then the tutorial layer, the table, the scenery and
 * the stations, and touch input last. The scenery hangs on one background sprite, so its positions
 * and z-orders are relative to that picture. The tutorial layer and the night timer meet in the
 * TeachRunning flag of the day scene. Touch routing comes back here through TeachTouchStep and
 * AddTeachStep to ask about and advance the tutorial.
 */
#include "kitchen/GameScene_0_Rice.h"

#include "data/GameRecords.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "floor/SceneGame.h"
#include "floor/TeacheScene.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/FrameName.h"
#include "kitchen/KitchenInput.h"
#include "kitchen/KitchenPictures.h"
#include "ui/GameControlSprites.h"

#include <array>

using namespace engine;
using namespace KitchenLayout;
using namespace KitchenPictures;

namespace {

const Vec2 kCentre{0.5f, 0.5f};

#define DECOR "SceneGame/Scene_0_House/Decorate/"
constexpr const char* kBackgroundPicture = DECOR "Bg_Node_Base.png";
constexpr const char* kNightPicture = DECOR "Bg_Node_Base_Night.png";
constexpr const char* kDecorationPicture = DECOR "Decorate_Id_%d_Lv_%d.png";
constexpr const char* kLevelPicture = DECOR "Bg_Node_Lv_%d.png";
#undef DECOR
constexpr const char* kTopShadowPicture = "SceneGame/Scene_0_House/Scene_Top_Shadow.png";

const Vec2 kBackgroundPos{780, 603};
constexpr int kBackgroundZOrder = -1;
const Vec2 kNightPos{780, 117};
const Vec2 kLevelPos{780, 56};
constexpr int kLevelZOrder = 4;
const Vec2 kTopShadowPos{780, 190};
constexpr int kTopShadowZOrder = 20;
constexpr int kCoverZOrder = 30;
// The night fades in over a third of the day, less five seconds, from half the day on.
constexpr float kNightStartShare = 0.5f;
constexpr float kNightFadeShare = 1.0f / 3;
constexpr float kNightFadeCut = 5;
constexpr const char* kNightKey = "AutoBeginNight";

// A decoration: its id, z-order, whether it is a file picture, whether it shows only when owned,
// and its position by picture tier.
struct Decoration {
    int id;
    int z;
    bool file;
    bool ownedOnly;
    std::array<Vec2, 3> pos;
};
// Rows run by rising z-order, not by id, so a row's index is not its id. Z-order 4 is left out
// because the restaurant level picture takes it, between decorations 1 and 3.
constexpr std::array<Decoration, 8> kDecorations{{
    {0, 2, true, false, {{{780, -25}, {780, -25}, {780, -25}}}},
    {1, 3, true, false, {{{780, 66}, {780, 66}, {780, 66}}}},
    {3, 5, false, false, {{{780, 158}, {780, 158}, {780, 158}}}},
    {4, 6, false, true, {{{780, -40}, {780, -40}, {780, -40}}}},
    {5, 7, false, true, {{{227, 141}, {227, 141}, {227, 130}}}},
    {7, 9, false, true, {{{1334, 168}, {1334, 155}, {1293, 128}}}},
    {2, 10, false, true, {{{780, 20}, {780, 20}, {780, 22}}}},
    {6, 11, false, true, {{{780, 193}, {780, 170}, {780, 180}}}},
}};

} // namespace

GameScene_0_Rice* GameScene_0_Rice::create(SceneGame* scene) {
    return makeAutoreleased<GameScene_0_Rice>(scene);
}

bool GameScene_0_Rice::init(SceneGame* scene) {
    if (!scene || !Layer::init())
        return false;
    Game = scene;
    KitchenInput::ReportOutOfRange();
    InitClearGoods();
    InitCreateInfo(scene, SceneHouse_0);
    // Must come before CreateInitScene, which reads the running flag set here to decide whether
    // the night timer starts now.
    CreateTeachLayer();
    ReadMenuFoodsPriceInit();
    CreateGameSceneTable();
    CreateInitScene();
    CreateTableGoodsInit();
    // Set after the stations, so that batches the refill tool starts during the set-up cook at 1.0.
    const int buff = DataStructGameScene.BuffKind;
    // Kind 0 is a real effect, the fast one at 0.6, so a zero here does not mean "no effect". Kind
    // 7 gives 1.4 and other values give 1.0.
    CookTimeRate = buff == kSlowBuff ? kSlowCookRate : buff == kFastBuff ? kFastCookRate : 1.0f;
    // Last, so that no touch reaches the kitchen before its stations are set up.
    touchDispatcher();
    return true;
}

void GameScene_0_Rice::InitClearGoods() {
    // Both arrays need at least 20 entries.
    for (int i = 0; i < 20; ++i)
        FoodsOpenCopy[i] = DataGoodsInfo.FoodsOpen[i];
}

void GameScene_0_Rice::ReadMenuFoodsPriceInit() {
    // Cleared first because the loop below makes one SetGoodsPrice call per component; a dish
    // without components gets no call.
    for (int& price : DataStructGameScene.DishPrice)
        price = 0;
    for (int dish = 0; dish < DishCatalogue::kDishCount; ++dish)
        for (int food : DishCatalogue::Components(dish))
            SetGoodsPrice(dish, food);
}

void GameScene_0_Rice::CreateInitScene() {
    // Without a floor layer the background becomes a child of the kitchen itself.
    Node* floor = Game->FloorLayer ? static_cast<Node*>(Game->FloorLayer) : this;
    Background = GameControl::CreateSprite(kBackgroundPicture, floor, kBackgroundZOrder, kBackgroundPos, 1.0f,
                                           kCentre);
    // At z-order 0 in the background the night lies under the level picture and the decorations,
    // so it darkens only the base picture.
    NightOverlay = GameControl::CreateSprite(kNightPicture, Background, 0, kNightPos, 1.0f, kCentre);
    // Invisible until AutoBeginNight fades it in.
    NightOverlay->setOpacity(0);
    // While the tutorial runs the day's clock stands still; the tutorial's end starts both.
    if (!TutorialRunning())
        StartNightTimer();
    CreateDecorations();
    GameControl::CreateSprite(FrameName(kLevelPicture, KitchenInput::RestaurantLevel()), Background,
                              kLevelZOrder, kLevelPos, 1.0f, kCentre);
    GameControl::CreateSprite(kTopShadowPicture, Background, kTopShadowZOrder, kTopShadowPos, 1.0f, kCentre);
    CreateTableCovers();
}

void GameScene_0_Rice::CreateDecorations() {
    for (const Decoration& d : kDecorations) {
        if (d.ownedOnly && SceneGoodsInfoData.DecorLevel[d.id] <= 0)
            continue;
        // The tier is already held to 0..2, so it can index the three positions. Decoration 7 at
        // tier 2, for example, stands at 1293, 128.
        const int tier = KitchenInput::DecorTier(d.id);
        const std::string picture = FrameName(kDecorationPicture, d.id, tier);
        if (d.file)
            GameControl::CreateSprite(picture, Background, d.z, d.pos[tier], 1.0f, kCentre);
        else
            GameControl::CreateSpriteWith(picture, Background, d.z, d.pos[tier], 1.0f, kCentre);
    }
}

void GameScene_0_Rice::CreateTableCovers() {
    const int level = KitchenInput::RestaurantLevel();
    // Level 0 covers the middle and right places, level 1 only the right one, and level 2 none.
    if (level == 0) {
        GameControl::CreateSpriteWith(kTableCoverMiddle, TableNode, kCoverZOrder, TableCoverMiddle, 1.0f,
                                      kCentre);
        GameControl::CreateSpriteWith(kTableCoverRightLevel0, TableNode, kCoverZOrder, TableCoverRight, 1.0f,
                                      kCentre);
    } else if (level == 1) {
        GameControl::CreateSpriteWith(kTableCoverRightLevel1, TableNode, kCoverZOrder, TableCoverRight, 1.0f,
                                      kCentre);
    }
}

void GameScene_0_Rice::StartNightTimer() {
    // Dropping a pending timer makes a repeated call restart the wait. With a day of 120 seconds
    // the night begins 60 seconds after the latest call.
    unschedule(kNightKey);
    scheduleOnce([this](float dt) { AutoBeginNight(dt); },
                 static_cast<float>(SceneGoodsInfoData.DayTimeSec) * kNightStartShare, kNightKey);
}

void GameScene_0_Rice::AutoBeginNight(float) {
    if (!NightOverlay)
        return;
    // A day of 120 seconds gives 120 / 3 - 5 = 35 seconds of fading. Below 15 seconds the result
    // is negative, so the next line uses 0 and the night appears at once.
    const float fade = static_cast<float>(SceneGoodsInfoData.DayTimeSec) * kNightFadeShare - kNightFadeCut;
    NightOverlay->runAction(FadeIn::create(fade > 0 ? fade : 0));
}

bool GameScene_0_Rice::TutorialRunning() const {
    return Game && Game->TeachRunning;
}

// The layer lives on every day, over the floor and outside what a pause stops (its tag); only
// days 1 to 3 start it.
void GameScene_0_Rice::CreateTeachLayer() {
    // If no layer can be made, this method leaves TeachRunning alone, and the two tutorial methods
    // below cope with the null pointer.
    TeachLayer = TeacheScene::create();
    if (!TeachLayer)
        return;
    TeachLayer->setTag(TeacheScene::kTag);
    Game->addChild(TeachLayer, TeacheScene::kZOrder);
    const int day = DataStructGameScene.DayNum;
    if (day >= TeacheScene::kFirstDay && day <= TeacheScene::kLastDay) {
        Game->TeachRunning = true;
        TeachLayer->CreateInitTeach(Game);
    }
}

// Without a tutorial layer every kind of touch is accepted; otherwise the layer decides.
bool GameScene_0_Rice::TeachTouchStep(int kind) const {
    return !TeachLayer || TeachLayer->TeachTouchStep(kind);
}

void GameScene_0_Rice::AddTeachStep() {
    if (TeachLayer)
        TeachLayer->AddTeachStep();
}
