// The guided first order of days 1 to 3, played through real touches at the kitchen's touch
// rectangles: each step takes only its own kind of touch, the marks sit on what they point at,
// and the end lets the day go on. Serving a dish and throwing the day-3 bowl away belong to the
// serving code; at those steps the test advances the tutorial as that code does after the act.
#include "../floor/FloorScenario.h"

#include "engine/platform/Image.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "floor/TeacheScene.h"
#include "kitchen/GameScene_0_Rice.h"
#include "support/RenderCapture.h"
#include "ui/McAudio.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kRice = GameScene_0_Rice::TeachRice;
constexpr int kPineapple = GameScene_0_Rice::TeachPineapple;
constexpr int kServePlate = GameScene_0_Rice::TeachServePlate;
constexpr int kRadish = GameScene_0_Rice::TeachRadish;
constexpr int kTrash = GameScene_0_Rice::TeachTrash;
constexpr int kGruel = GameScene_0_Rice::TeachGruel;
constexpr int kCrab = GameScene_0_Rice::TeachCrab;
constexpr int kToStove = GameScene_0_Rice::TeachToStove;
constexpr int kServeStove = GameScene_0_Rice::TeachServeStove;
constexpr int kNone = TeacheScene::kNoTouch;

// One waiting step: the step, the kind it takes, where its mark stands (floor coordinates).
struct Wait {
    int step;
    int kind;
    Vec2 mark;
};

struct DayScript {
    int day;
    int firstStep;
    int dish;
    std::vector<Wait> waits;
    int endStep;
};

const DayScript kDayOne{
    1, 0, 0, {{2, kRice, {784, 98}}, {4, kPineapple, {660, 85}}, {6, kServePlate, {833, 266}}}, 8};
const DayScript kDayTwo{2,
                        10,
                        1,
                        {{12, kRice, {784, 98}},
                         {14, kPineapple, {660, 85}},
                         {16, kRadish, {671, 191}},
                         {18, kServePlate, {833, 266}}},
                        20};
const DayScript kDayThree{3,
                          30,
                          4,
                          {{32, kTrash, {833, 266}},
                           {34, kGruel, {895, 96}},
                           {36, kCrab, {1013, 89}},
                           {38, kToStove, {833, 266}},
                           {40, kNone, {1140, 110}},
                           {42, kServeStove, {1140, 110}}},
                          44};

void PrintTo(const DayScript& script, std::ostream* out) {
    *out << "day " << script.day;
}

class Tutorial : public FloorScenario {
protected:
    SceneGame* startTutorialDay(int day, int language = 2) {
        DayStart start;
        start.day = day;
        start.editSave = [language](UserDefault& store) {
            store.setIntegerForKey(SaveKeys::kIntSettingLanguage, language);
        };
        if (!GlobalDataSave::BoolStoryDay(day))
            return startDay(start);
        // Days 1 and 3 open on their story, which hands over to the day as this does.
        if (!openHome(start))
            return nullptr;
        GlobalDataSave::NewGameInitValue();
        Director::getInstance()->replaceScene(SceneGame::scene());
        if (!advanceUntilLayer<SceneGame>(2))
            return nullptr;
        game_ = runningLayer<SceneGame>();
        dayStart_ = harness().elapsedSeconds();
        return game_;
    }
    GameScene_0_Rice& kitchen() const { return *game_->KitchenLayer; }
    TeacheScene& teach() const { return *kitchen().TeachLayer; }

    // Steps until the tutorial stands on this step; false when maxSeconds pass first.
    bool waitForStep(int step, float maxSeconds) {
        return harness().advanceUntil([this, step] { return teach().TeachStep == step; }, maxSeconds);
    }

    // The touch rectangle and press flag of each gated target; the plate serves three kinds.
    struct Target {
        std::vector<int> kinds;
        const Node* rect;
        int pressFlag; // -1: the row sets none
    };
    std::vector<Target> targets() const {
        GameScene_0_Rice& k = kitchen();
        return {{{kRice}, k.RiceCooker.MainTouch, 0},
                {{kPineapple}, k.Piles.ItemTouch[0], 1},
                {{kRadish}, k.Piles.ItemTouch[1], 2},
                {{kGruel}, k.GruelPot.MainTouch, 4},
                {{kCrab}, k.Piles.ItemTouch[3], 5},
                {{kServePlate, kTrash, kToStove}, k.AssemblyPlate.MainTouch, -1},
                {{kServeStove}, k.Stove.ItemTouch[0], 12}};
    }

    // What the kitchen's gated stations hold, to see that a refused touch changed nothing.
    std::vector<int> stations() const {
        GameScene_0_Rice& k = kitchen();
        std::vector<int> state{static_cast<int>(k.RiceCooker.CookState),
                               k.RiceCooker.Count,
                               static_cast<int>(k.GruelPot.CookState),
                               k.GruelPot.Count,
                               k.AssemblyPlate.Dish,
                               k.AssemblyPlate.Holding,
                               k.PlateHoldsRice,
                               static_cast<int>(k.Stove.ItemState[0]),
                               static_cast<int>(k.Stove.ItemState[1])};
        for (bool flag : k.AssemblyPlate.ItemFlag)
            state.push_back(flag);
        return state;
    }

    // Presses every gated target that does not take `kind` and checks that nothing reacts.
    void expectOnlyKindPasses(int kind) {
        for (const Target& target : targets()) {
            if (!target.rect ||
                std::find(target.kinds.begin(), target.kinds.end(), kind) != target.kinds.end())
                continue;
            SCOPED_TRACE(target.kinds.front());
            const int step = teach().TeachStep;
            const std::vector<int> before = stations();
            const size_t clicks = played(McAudio::kClickFood);
            harness().touchDown(7, target.rect->getWorldCenter());
            harness().step();
            if (target.pressFlag >= 0) {
                EXPECT_FALSE(kitchen().PressFlag[target.pressFlag]);
            }
            harness().touchUp(7, target.rect->getWorldCenter());
            harness().step();
            EXPECT_EQ(teach().TeachStep, step);
            EXPECT_EQ(stations(), before);
            EXPECT_EQ(played(McAudio::kClickFood), clicks);
        }
    }

    // The act of a waiting step as the player (or, for serving and the trash, the serving code)
    // does it; on the stove step the pot finishing does it.
    void act(const Wait& wait) {
        GameScene_0_Rice& k = kitchen();
        switch (wait.kind) {
        case kRice:
            harness().tapNode(k.RiceCooker.MainTouch);
            EXPECT_TRUE(
                harness().advanceUntil([&k] { return k.AssemblyPlate.Holding && k.PlateHoldsRice; }, 1))
                << "a bowl of rice on the plate";
            break;
        case kPineapple:
            harness().tapNode(k.Piles.ItemTouch[0]);
            break;
        case kRadish:
            harness().tapNode(k.Piles.ItemTouch[1]);
            break;
        case kGruel:
            harness().tapNode(k.GruelPot.MainTouch);
            EXPECT_TRUE(
                harness().advanceUntil([&k] { return k.AssemblyPlate.Holding && !k.PlateHoldsRice; }, 1))
                << "a pot of gruel on the plate";
            break;
        case kCrab:
            harness().tapNode(k.Piles.ItemTouch[3]);
            break;
        case kToStove:
            harness().tapNode(k.AssemblyPlate.MainTouch);
            break;
        case kTrash:
            k.ClearAssemblyPlate();
            teach().AddTeachStep();
            break;
        case kServePlate:
        case kServeStove:
            teach().AddTeachStep();
            break;
        default:
            break;
        }
    }

    // Plays the day's script to its end, checking the gate and the marks at every step.
    void playScript(const DayScript& script) {
        ASSERT_TRUE(waitForStep(script.waits.front().step, 10)) << "the tutorial order shows";
        for (const Wait& wait : script.waits) {
            SCOPED_TRACE(wait.step);
            ASSERT_EQ(teach().TeachStep, wait.step);
            harness().advance(1.5f); // the marks have come in
            expectMarkAt(wait.mark, wait.kind);
            shoot(
                ("tutorial_day" + std::to_string(script.day) + "_step" + std::to_string(wait.step)).c_str());
            for (int kind = kRice; kind <= kServeStove; ++kind)
                EXPECT_EQ(teach().TeachTouchStep(kind), kind == wait.kind) << kind;
            expectOnlyKindPasses(wait.kind);
            if (wait.kind == kNone) {
                EXPECT_TRUE(waitForStep(wait.step + 2, 30)) << "the stove finishing moves on";
                continue;
            }
            act(wait);
            EXPECT_EQ(teach().TeachStep, wait.step + 2);
        }
        EXPECT_EQ(teach().TeachStep, script.endStep);
    }

    // The target spot lies at the mark, and on the target's touch rectangle.
    void expectMarkAt(const Vec2& mark, int kind) const {
        ASSERT_NE(teach().ShowyNode[TeacheScene::kTargetSpot], nullptr);
        EXPECT_EQ(teach().ShowyNode[TeacheScene::kTargetSpot]->getPosition(), mark);
        if (teach().CircleNode) {
            EXPECT_EQ(teach().CircleNode->getPosition(), mark);
        }
        const Vec2 world = teach().TeachRoot->convertToWorldSpace(mark);
        EXPECT_EQ(world, game_->FloorLayer->convertToWorldSpace(mark))
            << "the marks use the floor's coordinates";
        const Node* rect = rectOf(kind);
        ASSERT_NE(rect, nullptr);
        const Vec2 centre = rect->getWorldCenter();
        const Size size = rect->getBoundingBox().size;
        EXPECT_LE(std::abs(world.x - centre.x), size.width * 0.5f + kMarkSlack) << "over the target";
        EXPECT_LE(std::abs(world.y - centre.y), size.height * 0.5f + kMarkSlack) << "over the target";
    }
    // The touch rectangle a kind's mark points at (the stove's first slot for the wait on the stove).
    const Node* rectOf(int kind) const {
        for (const Target& target : targets())
            if (std::find(target.kinds.begin(), target.kinds.end(), kind) != target.kinds.end())
                return target.rect;
        return kitchen().Stove.ItemTouch[0];
    }
    static constexpr float kMarkSlack = 20;

    size_t played(int sound) { return audio().count("playEffect " + McAudio::EffectPath(sound)); }
};

class TutorialDay : public Tutorial, public ::testing::WithParamInterface<DayScript> {};

TEST_P(TutorialDay, EachStepTakesOnlyItsOwnTouchAndTheEndLetsTheDayGoOn) {
    const DayScript& script = GetParam();
    ASSERT_NE(startTutorialDay(script.day), nullptr);
    EXPECT_TRUE(teach().TeachActive);
    EXPECT_EQ(teach().TeachStep, script.firstStep);
    EXPECT_EQ(game_->TeachDishId, script.dish);
    expectOnlyKindPasses(kNone);
    playScript(script);
    EXPECT_FALSE(teach().TeachActive);
    EXPECT_FALSE(game_->TeachRunning);
    EXPECT_EQ(teach().TeachRoot, nullptr);
    EXPECT_EQ(teach().getParent(), game_) << "the layer stays, without marks, until the day ends";
}

INSTANTIATE_TEST_SUITE_P(DaysOneToThree, TutorialDay, ::testing::Values(kDayOne, kDayTwo, kDayThree),
                         [](const auto& info) { return "Day" + std::to_string(info.param.day); });

TEST_F(Tutorial, TheFirstStepDimsLightsTheOrderAndCirclesTheCooker) {
    ASSERT_NE(startTutorialDay(1), nullptr);
    ASSERT_TRUE(waitForStep(2, 10));
    const size_t circles = played(McAudio::kTeachCircle);
    harness().advance(1.5f);
    ASSERT_NE(teach().GetDimLayer(), nullptr);
    EXPECT_EQ(teach().GetDimLayer()->getOpacity(), ShadowLayer::kDimOpacity);
    Sprite* order = teach().ShowyNode[TeacheScene::kOrderSpot];
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getPosition(), Vec2(795, 545));
    EXPECT_FLOAT_EQ(order->getScale(), 1.4f);
    EXPECT_EQ(order->getOpacity(), 255);
    for (Sprite* spot : {order, teach().ShowyNode[TeacheScene::kTargetSpot]}) {
        EXPECT_EQ(spot->getTag(), TeacheScene::kTag);
        EXPECT_EQ(spot->getBlendFunc().src, BlendFunc::DstColor);
        EXPECT_EQ(spot->getBlendFunc().dst, BlendFunc::One);
        ASSERT_EQ(spot->getChildrenCount(), 1u);
        auto* inner = static_cast<Sprite*>(spot->getChildren().front());
        EXPECT_EQ(inner->getOpacity(), 150);
        EXPECT_EQ(inner->getBlendFunc().src, BlendFunc::DstColor);
    }
    EXPECT_FLOAT_EQ(teach().ShowyNode[TeacheScene::kTargetSpot]->getScale(), 0.8f);
    ASSERT_NE(teach().CircleNode, nullptr);
    EXPECT_TRUE(teach().CircleNode->isVisible());
    EXPECT_FLOAT_EQ(teach().CircleNode->getScale(), 0.8f);
    EXPECT_EQ(played(McAudio::kTeachCircle), circles + 1);
    // The order spot lights the customer's bubble.
    ASSERT_NE(need(0), nullptr);
    const Rect bubble = need(0)->NeedBg->getBoundingBox();
    const Vec2 bubbleCentre =
        need(0)->NeedBg->getParent()->convertToWorldSpace(Vec2(bubble.midX(), bubble.midY()));
    const Rect spot = order->getBoundingBox();
    const Vec2 spotCorner = teach().MarkNode->convertToWorldSpace(spot.origin);
    EXPECT_TRUE(Rect(spotCorner, spot.size).containsPoint(bubbleCentre)) << "the spot lies on the bubble";
    shoot("tutorial_day1_first_step");
}

// The light of a spot keeps what lies under it readable on the software renderer (what every
// screenshot and a machine without a GPU draw with): the same picture as without the tutorial,
// darker or brighter but never washed out, and brighter than the dimmed rest.
TEST_F(Tutorial, TheOrderSpotLightsTheBubbleReadablyAndBrighterThanTheDim) {
    ASSERT_NE(startTutorialDay(1), nullptr);
    ASSERT_TRUE(waitForStep(2, 10));
    harness().advance(1.5f);
    Scene* scene = Director::getInstance()->getRunningScene();
    const Size size = Director::getInstance()->getVisibleSize();
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    const Image lit = testing_support::renderNode(scene, width, height);
    teach().setVisible(false);
    const Image plain = testing_support::renderNode(scene, width, height);
    teach().setVisible(true);
    shoot("tutorial_day1_order_light");

    auto luminance = [](const testing_support::Rgba& p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; };
    const Vec2 centre = teach().MarkNode->convertToWorldSpace(Vec2(795, 545));
    constexpr int kHalf = 40; // inside the spot's brightest part (its radius is 140 at scale 1.4)
    std::vector<double> under, bare;
    int washedOut = 0;
    for (int y = -kHalf; y <= kHalf; y += 2)
        for (int x = -kHalf; x <= kHalf; x += 2) {
            const testing_support::Rgba a =
                testing_support::pixelAt(lit, int(centre.x) + x, int(centre.y) + y);
            const testing_support::Rgba b =
                testing_support::pixelAt(plain, int(centre.x) + x, int(centre.y) + y);
            under.push_back(luminance(a));
            bare.push_back(luminance(b));
            if (a.r >= 250 && a.g >= 250 && a.b >= 250 && !(b.r >= 250 && b.g >= 250 && b.b >= 250))
                ++washedOut;
        }
    auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v)
            sum += x;
        return sum / double(v.size());
    };
    const double underMean = mean(under), bareMean = mean(bare);
    double cov = 0, varUnder = 0, varBare = 0;
    for (size_t i = 0; i < under.size(); ++i) {
        cov += (under[i] - underMean) * (bare[i] - bareMean);
        varUnder += (under[i] - underMean) * (under[i] - underMean);
        varBare += (bare[i] - bareMean) * (bare[i] - bareMean);
    }
    ASSERT_GT(varBare, 0) << "the bubble has something to read";
    EXPECT_EQ(washedOut, 0) << "no pixel turned white";
    EXPECT_GT(cov / std::sqrt(varUnder * varBare), 0.95) << "the same picture under the light";
    EXPECT_GT(std::sqrt(varUnder / varBare), 0.4) << "its contrast kept";
    // The dimmed rest: a stretch of the floor far from both spots.
    const Vec2 far = teach().MarkNode->convertToWorldSpace(Vec2(300, 400));
    const double dimmed = luminance(testing_support::pixelAt(lit, int(far.x), int(far.y)));
    const double dimmedBare = luminance(testing_support::pixelAt(plain, int(far.x), int(far.y)));
    ASSERT_GT(dimmedBare, 0);
    EXPECT_GT(underMean / bareMean, 1.5 * dimmed / dimmedBare) << "lit brighter than the dim";
}

TEST_F(Tutorial, AfterTheEndEveryTouchPassesAndTheRegularCustomersCome) {
    ASSERT_NE(startTutorialDay(1), nullptr);
    playScript(kDayOne);
    const double end = harness().elapsedSeconds();
    for (int kind = kRice; kind <= kServeStove; ++kind)
        EXPECT_TRUE(kitchen().TeachTouchStep(kind)) << kind;
    harness().advance(0.6f);
    EXPECT_EQ(teach().GetDimLayer()->getOpacity(), 0) << "the dim is gone";
    const Vec2 pile = kitchen().Piles.ItemTouch[0]->getWorldCenter();
    harness().touchDown(3, pile);
    harness().step();
    EXPECT_TRUE(kitchen().PressFlag[1]) << "the pineapple pile takes the touch";
    harness().touchUp(3, pile);
    const int served = game_->PeopleSlot[0]->IsFree ? 0 : 1;
    harness().advance(static_cast<float>(end + 2.95 - harness().elapsedSeconds()));
    int busy = 0;
    for (PeopleClass* person : game_->PeopleSlot)
        busy += person->IsFree ? 0 : 1;
    EXPECT_EQ(busy, served) << "nobody new before 3 s";
    harness().advance(0.1f);
    busy = 0;
    for (PeopleClass* person : game_->PeopleSlot)
        busy += person->IsFree ? 0 : 1;
    EXPECT_EQ(busy, served + 1) << "the first regular customer 3 s after the end";
}

TEST_F(Tutorial, OnDayTwoATwentySecondDaysClockRunsTwelveSecondsAfterTheEnd) {
    ASSERT_NE(startTutorialDay(2), nullptr);
    ASSERT_EQ(SceneGoodsInfoData.DayTimeSec, 20);
    playScript(kDayTwo);
    const double end = harness().elapsedSeconds();
    harness().advance(static_cast<float>(end + 11.95 - harness().elapsedSeconds()));
    EXPECT_FALSE(game_->DayEnd);
    EXPECT_LT(game_->StatusBar->ClockBar->getPercentage(), 100);
    harness().advance(0.1f);
    EXPECT_TRUE(game_->DayEnd);
}

// Night belongs to the day's clock: a newcomer who takes long over the tutorial does not play
// the first day in the dark; the night falls half a day after the clock starts.
TEST_F(Tutorial, TheNightFallsHalfADayAfterTheClockStartsNotDuringTheTutorial) {
    ASSERT_NE(startTutorialDay(2), nullptr);
    ASSERT_EQ(SceneGoodsInfoData.DayTimeSec, 20);
    ASSERT_TRUE(waitForStep(12, 10));
    harness().advance(25); // a slow newcomer: longer than a whole day
    EXPECT_EQ(kitchen().NightOverlay->getOpacity(), 0) << "no night while the clock stands";
    playScript(kDayTwo);
    const double end = harness().elapsedSeconds();
    harness().advance(static_cast<float>(end + 9.95 - harness().elapsedSeconds()));
    EXPECT_EQ(kitchen().NightOverlay->getOpacity(), 0) << "still day before half the day";
    // The fade lasts a third of the day less five seconds (1.7 s of a 20 s day).
    harness().advance(0.1f + 20.0f / 3 - 5 + 0.1f);
    EXPECT_EQ(kitchen().NightOverlay->getOpacity(), 255);
}

TEST_F(Tutorial, OnDayThreeAFingerAndTheSpeechPanelShowTheTrashUntilItIsUsed) {
    ASSERT_NE(startTutorialDay(3), nullptr);
    ASSERT_TRUE(waitForStep(32, 10));
    harness().advance(1.5f);
    ASSERT_NE(teach().FingerNode, nullptr);
    EXPECT_EQ(teach().FingerNode->getPosition(), Vec2(953, 226));
    EXPECT_FLOAT_EQ(teach().FingerNode->getScale(), 0.8f);
    ASSERT_NE(teach().ChatNode, nullptr);
    EXPECT_EQ(teach().ChatNode->getPosition(), Vec2(527, 245));
    EXPECT_TRUE(teach().ChatNode->isVisible());
    kitchen().ClearAssemblyPlate();
    teach().AddTeachStep();
    EXPECT_EQ(teach().TeachStep, 34);
    EXPECT_EQ(teach().FingerNode, nullptr);
    ASSERT_NE(teach().ChatNode, nullptr);
    EXPECT_FALSE(teach().ChatNode->isVisible());
}

// The speech panel's text is whole in every language: it keeps to its width and to the panel.
TEST_F(Tutorial, TheSpeechPanelHoldsItsWholeTextInEveryLanguage) {
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        ASSERT_NE(startTutorialDay(3, language), nullptr);
        ASSERT_TRUE(waitForStep(32, 10));
        harness().advance(1.5f);
        ASSERT_NE(teach().ChatNode, nullptr);
        Label* text = nullptr;
        for (Node* child : teach().ChatNode->getChildren())
            if (auto* label = dynamic_cast<Label*>(child))
                text = label;
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->getString().empty());
        const Rect box = text->getBoundingBox();
        const Size panel = teach().ChatNode->getContentSize();
        EXPECT_LE(box.size.width, 290.5f);
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), panel.width);
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxY(), panel.height);
        shoot(("tutorial_day3_chat_language" + std::to_string(language)).c_str());
        quit();
    }
}

TEST_F(Tutorial, DayFourRunsWithoutTheTutorial) {
    ASSERT_NE(startTutorialDay(4), nullptr);
    ASSERT_NE(kitchen().TeachLayer, nullptr);
    EXPECT_FALSE(teach().TeachActive);
    EXPECT_FALSE(game_->TeachRunning);
    for (int kind = kRice; kind <= kServeStove; ++kind)
        EXPECT_TRUE(kitchen().TeachTouchStep(kind)) << kind;
    const int step = teach().TeachStep;
    teach().AddTeachStep();
    EXPECT_EQ(teach().TeachStep, step);
    EXPECT_EQ(teach().TeachRoot, nullptr);
    EXPECT_EQ(teach().GetDimLayer(), nullptr);
    ASSERT_TRUE(waitForCountdown(0, 10)) << "the first customer's patience runs as on any day";
}

} // namespace
