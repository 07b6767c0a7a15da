// The menu button of the day and the menu card that pauses the whole day behind it.
#include "KitchenScenario.h"

#include "data/GameControl.h"
#include "floor/PeopleNeedFood.h"
#include "floor/SceneGameStatus.h"
#include "kitchen/FoodsMenuHintLayer.h"
#include "kitchen/GameSceneFoodsMenu.h"

using namespace engine;

namespace {

class FoodsMenu : public KitchenScenario {
protected:
    void startKitchen(int level, int buff = -1) {
        startDay([=] {
            everyStationOpen(level, 0);
            DataStructGameScene.BuffKind = buff;
        });
        game_ = runningLayer<SceneGame>();
        for (Node* child : game_->getChildren())
            if (auto* m = dynamic_cast<GameSceneFoodsMenu*>(child))
                menu_ = m;
        ASSERT_NE(menu_, nullptr);
    }
    FoodsMenuHintLayer* panel() const {
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
            if (auto* p = dynamic_cast<FoodsMenuHintLayer*>(child))
                return p;
        return nullptr;
    }
    // The percentage of the first progress bar under the node, -1 without one.
    static float barPercent(const Node* node) {
        if (auto* bar = dynamic_cast<const ProgressTimer*>(node))
            return bar->getPercentage();
        for (Node* child : node->getChildren())
            if (float p = barPercent(child); p >= 0)
                return p;
        return -1;
    }
    SceneGame* game_ = nullptr;
    GameSceneFoodsMenu* menu_ = nullptr;
};

TEST_F(FoodsMenu, TheButtonComesFromLevelOneAndMakesWayForTheDaysEffect) {
    struct Case {
        int level, buff;
        bool button;
        float x;
    };
    for (Case c : {Case{0, -1, false, 0}, Case{1, -1, true, 395}, Case{2, 2, true, 487}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", effect " << c.buff);
        startKitchen(c.level, c.buff);
        EXPECT_EQ(menu_->MenuButton != nullptr, c.button);
        EXPECT_EQ(menu_->MenuTeachCircle != nullptr, c.button) << "no circle without the button";
        if (c.button) {
            EXPECT_EQ(menu_->MenuButton->getPosition(), Vec2(c.x, 677));
            EXPECT_EQ(menu_->MenuTeachCircle->getPosition(), Vec2(c.x, 677));
            EXPECT_EQ(menu_->MenuButton->getParent(), game_->FloorLayer);
        }
        quit();
    }
}

TEST_F(FoodsMenu, TheCircleShowsUntilTheMenuIsOpenedOnceAndNeverComesBack) {
    startKitchen(1);
    Node* circle = menu_->MenuTeachCircle;
    ASSERT_NE(circle, nullptr);
    EXPECT_FALSE(circle->isVisible());
    harness().advance(1.55f);
    EXPECT_TRUE(circle->isVisible());
    EXPECT_EQ(played(McAudio::kTeachCircle), 1u);
    tap(menu_->MenuButton);
    EXPECT_NE(panel(), nullptr);
    EXPECT_EQ(menu_->MenuTeachCircle, nullptr);
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue(SaveKeys::kBoolTeachMenu, true, -1, -1, -1));
    quit();
    startKitchen(1); // a later day of the same install
    EXPECT_NE(menu_->MenuButton, nullptr);
    EXPECT_EQ(menu_->MenuTeachCircle, nullptr);
}

// While the card is open nothing behind it moves: the patience, the clock, a cooking bar; a tap
// on the card keeps it open; a tap outside resumes all of it where it stood.
TEST_F(FoodsMenu, TheCardPausesTheWholeDayUntilATapOutsideIt) {
    startKitchen(2);
    GameScene_0_Rice& k = kitchen();
    ASSERT_TRUE(harness().advanceUntil(
        [this] { return game_->PeopleNeed[0] && game_->PeopleNeed[0]->AcceptFood; }, 12));
    harness().advance(1.5f);
    PeopleNeedFood* need = game_->PeopleNeed[0];
    tap(k.DrinksMachine.MainTouch);
    ASSERT_EQ(k.DrinksMachine.CookState, CookState::Cooking);
    harness().advance(1);
    tap(menu_->MenuButton);
    FoodsMenuHintLayer* card = panel();
    ASSERT_NE(card, nullptr);
    harness().step();
    const float patience = need->WaitTime;
    const float clock = game_->StatusBar->ClockBar->getPercentage();
    const float bar = barPercent(k.BarHolder(GameScene_0_Level::KitDrinks, 0));
    ASSERT_GT(bar, 0);
    harness().advance(5);
    tap(card->Panel); // on the card: stays open
    harness().advance(5);
    EXPECT_TRUE(card->PanelOpen);
    EXPECT_EQ(need->WaitTime, patience);
    EXPECT_EQ(game_->StatusBar->ClockBar->getPercentage(), clock);
    EXPECT_EQ(k.DrinksMachine.CookState, CookState::Cooking) << "the cooking stands still";
    EXPECT_EQ(barPercent(k.BarHolder(GameScene_0_Level::KitDrinks, 0)), bar);
    // Touches on the kitchen do nothing while the card is up.
    tap(k.IceMachine.MainTouch);
    EXPECT_EQ(k.IceMachine.CookState, CookState::Idle);
    harness().tap(1, {5, 5}); // outside
    EXPECT_FALSE(card->PanelOpen);
    // The drinks machine had 3 of its 4 s left when the card opened, and its done delay.
    const float left = secondsUntil([&] { return k.DrinksMachine.CookState != CookState::Cooking; }, 5);
    EXPECT_NEAR(left, 3 + GameSceneCommon::kCookDoneDelay, 2 * kFrame);
    EXPECT_LT(need->WaitTime, patience);
    harness().advance(1);
    EXPECT_EQ(panel(), nullptr) << "the card is gone once closed";
}

} // namespace
