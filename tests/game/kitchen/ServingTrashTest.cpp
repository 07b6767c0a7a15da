// Serving and throwing away through real taps: the flying copy, the emptied places, the losses
// of every kind of place and the restarts after a throw.
#include "KitchenScenario.h"

#include "engine/scene/Label.h"
#include "engine/scene/ui/Button.h"
#include "floor/PeopleNeedFood.h"
#include "floor/PeopleNeedMenu.h"
#include "floor/SceneGameStatus.h"
#include "kitchen/GameFoodMenuMoveCom.h"

#include <climits>
#include <set>
#include <string>

using namespace engine;

namespace {

class ServingTrash : public KitchenScenario {
protected:
    void startKitchen(int level, int trashTaps, bool refillTool = false) {
        startDay([=] {
            everyStationOpen(level, 0);
            SceneGoodsInfoData.ToolOwned[1] = refillTool;
            PublicDataBase.TrashTapNum = trashTaps;
        });
        harness().advance(0.1f);
        game_ = runningLayer<SceneGame>();
    }
    void taps(const Node* rect, int n) {
        for (int i = 0; i < n; ++i)
            tap(rect);
    }
    // A gruel pot with crab (dish 4) from the pot to stove slot 0.
    void crabGruelOnStove() {
        GameScene_0_Rice& k = kitchen();
        tap(k.GruelPot.MainTouch);
        tap(k.Piles.ItemTouch[3]);
        ASSERT_EQ(k.AssemblyPlate.Dish, 4);
        tap(k.AssemblyPlate.MainTouch);
        ASSERT_EQ(k.Stove.ItemState[0], CookState::Cooking);
    }
    // The first customer's order, once it takes dishes, made to want the dish first.
    PeopleNeedFood* customerWanting(int dish) {
        EXPECT_TRUE(harness().advanceUntil(
            [this] { return game_->PeopleNeed[0] && game_->PeopleNeed[0]->AcceptFood; }, 12));
        PeopleNeedFood* need = game_->PeopleNeed[0];
        if (need)
            need->NeedMenu->FoodId[0] = dish;
        return need;
    }
    // The labels on the day scene showing the text.
    int labelsWith(const std::string& text) const {
        int n = 0;
        for (Node* child : game_->getChildren())
            if (auto* label = dynamic_cast<Label*>(child); label && label->getString() == text)
                ++n;
        return n;
    }
    static std::multiset<std::string> pictures(const Node* node) {
        std::multiset<std::string> names;
        if (auto* sprite = dynamic_cast<const Sprite*>(node))
            names.insert(sprite->getPictureName());
        for (Node* child : node->getChildren())
            names.merge(pictures(child));
        return names;
    }
    // Restaurant level 2, trash by three taps, and the stove's first pot of crab gruel burnt.
    bool burntPotOnStove() {
        startKitchen(2, 3);
        crabGruelOnStove();
        return harness().advanceUntil([this] { return kitchen().Stove.ItemState[0] == CookState::Burnt; },
                                      20);
    }
    SceneGame* game_ = nullptr;
};

TEST_F(ServingTrash, ABurntStovePotGoesWithThreeQuickTapsAndCostsItsDish) {
    ASSERT_TRUE(burntPotOnStove());
    GameScene_0_Rice& k = kitchen();
    SceneGoodsInfoData.MoneyValue = 100;
    const int price = DataStructGameScene.DishPrice[4];
    ASSERT_GT(price, 0);
    taps(k.Stove.ItemTouch[0], 2);
    harness().advance(1); // the series lapses
    EXPECT_EQ(k.Stove.ItemState[0], CookState::Burnt) << "two taps do nothing visible";
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 100);
    taps(k.Stove.ItemTouch[0], 3);
    EXPECT_EQ(k.Stove.ItemState[0], CookState::Idle);
    EXPECT_EQ(k.Stove.ItemSprite[0], nullptr);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 100 - price);
    EXPECT_EQ(DataStructGameScene.DayTrashLoss, -price);
    EXPECT_EQ(labelsWith(std::string("-").append(std::to_string(price))), 1);
    EXPECT_EQ(game_->StatusBar->MoneyText->getString(), std::to_string(100 - price));
    EXPECT_EQ(played(McAudio::kTrash), 1u);
}

// The day's trash loss has no floor of its own but the smallest int: it stops there.
TEST_F(ServingTrash, TheTrashLossStopsAtTheSmallestInt) {
    ASSERT_TRUE(burntPotOnStove());
    GameScene_0_Rice& k = kitchen();
    SceneGoodsInfoData.MoneyValue = 1;
    DataStructGameScene.DayTrashLoss = INT_MIN + 1;
    taps(k.Stove.ItemTouch[0], 3);
    EXPECT_EQ(k.Stove.ItemState[0], CookState::Idle);
    EXPECT_EQ(DataStructGameScene.DayTrashLoss, INT_MIN);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 0);
}

// The bowl's loss adds the rice to the dish price; the money stops at 0, the day's loss does not.
TEST_F(ServingTrash, ARiceBowlCostsTheRiceAndItsDish) {
    struct Case {
        bool pineapple;
        int money;
    };
    // The third case has less money than the bowl costs: from 1 the money ends at 0, while the
    // day's loss still holds the full amount.
    for (Case c : {Case{false, 1000}, Case{true, 1000}, Case{true, 1}}) {
        SCOPED_TRACE(testing::Message() << "pineapple " << c.pineapple << ", money " << c.money);
        startKitchen(0, 2);
        GameScene_0_Rice& k = kitchen();
        if (c.pineapple) { // the one shelf place is taken first, so the bowl cannot park
            tap(k.RiceCooker.MainTouch);
            tap(k.Piles.ItemTouch[0]);
            tap(k.AssemblyPlate.MainTouch);
            ASSERT_TRUE(k.DishShelf.ItemFlag[0]);
            harness().advance(0.5f);
        }
        tap(k.RiceCooker.MainTouch);
        if (c.pineapple)
            tap(k.Piles.ItemTouch[0]);
        ASSERT_TRUE(k.AssemblyPlate.Holding);
        SceneGoodsInfoData.MoneyValue = c.money;
        const int loss = DataGoodsInfo.FoodsPrice[0] + (c.pineapple ? DataStructGameScene.DishPrice[0] : 0);
        // The first tap of the series also acts as an ordinary tap on the plate. With the shelf
        // full, the pineapple bowl is still there for the second tap to throw.
        taps(k.AssemblyPlate.MainTouch, 2);
        EXPECT_FALSE(k.AssemblyPlate.Holding);
        EXPECT_EQ(DataStructGameScene.DayTrashLoss, -loss);
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, std::max(0, c.money - loss));
        // The next pass compares the loss with one bowl only, so it depends on a fresh day that
        // starts without the loss of this one.
        quit();
    }
}

TEST_F(ServingTrash, ABurntBambooBatchRestartsTheOvenWithTheRefillTool) {
    for (bool tool : {true, false}) {
        SCOPED_TRACE(tool ? "refill tool" : "no tool");
        startKitchen(2, 2, tool);
        GameScene_0_Rice& k = kitchen();
        if (!tool)
            tap(k.BambooOven.MainTouch);
        ASSERT_TRUE(harness().advanceUntil([&] { return k.BambooOven.CookState == CookState::Burnt; }, 25));
        SceneGoodsInfoData.MoneyValue = 1000;
        taps(k.BambooOven.MainTouch, 2);
        EXPECT_EQ(DataStructGameScene.DayTrashLoss, -3 * DataStructGameScene.DishPrice[8]);
        EXPECT_EQ(k.BambooOven.CookState, tool ? CookState::Cooking : CookState::Idle)
            << "the steamer is empty";
        EXPECT_EQ(k.RefillSign[GameScene_0_Level::RefillBamboo]->isVisible(), !tool);
        quit();
    }
}

TEST_F(ServingTrash, AServedStovePotFliesToItsBubbleAndNeverBurns) {
    startKitchen(2, 2);
    GameScene_0_Rice& k = kitchen();
    crabGruelOnStove();
    PeopleNeedFood* need = customerWanting(4);
    ASSERT_NE(need, nullptr);
    ASSERT_TRUE(harness().advanceUntil([&] { return k.Stove.ItemState[0] == CookState::Finished; }, 10));
    const size_t burns = played(McAudio::kFoodIceBad);
    // The bubble draws its lines with this builder (its line was drawn before the order changed).
    const std::multiset<std::string> ordered =
        pictures(RefPtr<Sprite>(GameFoodMenuMoveCom::SceneFoodSpriteRice(4)).get());
    const size_t floorChildren = game_->FloorLayer->getChildrenCount();
    tap(k.Stove.ItemTouch[0]);
    EXPECT_EQ(k.Stove.ItemState[0], CookState::Idle);
    EXPECT_EQ(k.Stove.ItemSprite[0], nullptr);
    EXPECT_EQ(need->NeedMenu->FoodId[0], -1) << "the line is served";
    EXPECT_EQ(played(McAudio::kMoveFood), 1u);
    // The flying copy: the dish's picture on the floor, the same parts as the bubble shows.
    ASSERT_EQ(game_->FloorLayer->getChildrenCount(), floorChildren + 1);
    RefPtr<Node> copy;
    for (Node* child : game_->FloorLayer->getChildren())
        if (child->getLocalZOrder() == GameScene_0_Level::kFlyingDishZOrder &&
            !dynamic_cast<ui::Button*>(child))
            copy = RefPtr<Node>(child);
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_EQ(pictures(copy.get()), ordered);
    harness().advance(0.45f);
    EXPECT_EQ(copy->getParent(), nullptr) << "the copy lives 0.4 s";
    EXPECT_NEAR(copy->getScale(), GameScene_0_Level::kFlyingDishEndScale, 1e-3);
    harness().advance(20);
    EXPECT_EQ(played(McAudio::kFoodIceBad), burns) << "the pending burn never fires";
    EXPECT_EQ(k.Stove.ItemState[0], CookState::Idle);
}

} // namespace
