// Three days in a row, played by the scripted player, buying between them on the results'
// upgrade panel through real taps: what was bought shows in the next day, and the save after
// each step holds what the screens showed.
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/ui/Button.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "player/ScriptedPlayer.h"
#include "progression/GoodsUpLayer.h"
#include "support/GameScenario.h"
#include "support/SaveSetup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kFirstDay = 4; // no tutorial
constexpr int kStartMoney = 5000;
// Each evening one level of the next food of the rice station (rice, pineapple, radish), so no
// level cap of the first restaurant level stops the buying.
constexpr int kFoodBoughtAfter[3] = {0, 1, 2};

class DaysLoop : public GameScenario {
protected:
    static std::string foodLevelKey(int food) {
        char key[64];
        std::snprintf(key, sizeof key, SaveKeys::kIntSceneFoodsLevel, 0, food);
        return key;
    }
    int saved(const std::string& key) { return engine::UserDefault::getInstance().getIntegerForKey(key, -1); }
    // Steps until the button is on screen and takes taps (its spring-in done), then taps it.
    bool tapWhenReady(const engine::ui::Button* button) {
        if (!button)
            return false;
        if (!harness().advanceUntil([&] { return button->isVisible() && button->isEnabled(); }, 5))
            return false;
        harness().advance(1.5f);
        harness().tapNode(button);
        harness().step(2);
        return true;
    }
};

TEST_F(DaysLoop, WhatIsBoughtBetweenDaysShowsInTheNextDayAndInTheSave) {
    editSave([](engine::UserDefault& store) {
        testing_support::WriteReturningPlayer(store, kFirstDay);
        store.setIntegerForKey(SaveKeys::kGameMoneyValue, kStartMoney);
    });
    std::srand(9);
    launch({1560, 720});
    int bought = -1, priceBefore = 0;
    for (int evening = 0; evening < 3; ++evening) {
        const int day = kFirstDay + evening;
        ScriptedPlayer player(ScriptedPlayer::Policy::Good, static_cast<unsigned>(day));
        int priceInTheDay = -1;
        ASSERT_TRUE(harness().advanceUntil(
            [&] {
                player.beforeFrame();
                if (bought >= 0 && runningLayer<SceneGame>())
                    priceInTheDay = DataGoodsInfo.FoodsPrice[bought];
                return player.reachedResults();
            },
            600))
            << "day " << day;
        if (bought >= 0) {
            EXPECT_GT(priceInTheDay, priceBefore) << "day " << day << ": what was bought sells dearer";
        }

        // The results saved the day's money and moved on to the next day before any press.
        SceneGameOver* results = runningLayer<SceneGameOver>();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(saved(SaveKeys::kGameTimeDayInt), day + 1);
        EXPECT_EQ(saved(SaveKeys::kGameMoneyValue), SceneGoodsInfoData.MoneyValue);

        // Next, then buy one level of a food on the upgrade panel and play on.
        ASSERT_TRUE(tapWhenReady(results->nextButton())) << "day " << day;
        GoodsUpLayer* panel = results->upPanel();
        ASSERT_NE(panel, nullptr);
        bought = kFoodBoughtAfter[evening];
        priceBefore = DataGoodsInfo.FoodsPrice[bought];
        const int levelBefore = SceneGoodsInfoData.FoodsLevel[bought];
        const int moneyBefore = SceneGoodsInfoData.MoneyValue;
        const int cost = DataGoodsInfo.FoodsUpCost[bought];
        ASSERT_LE(cost, moneyBefore) << "day " << day;
        ASSERT_TRUE(tapWhenReady(panel->card(0, bought).UpButton)) << "day " << day;
        EXPECT_EQ(SceneGoodsInfoData.FoodsLevel[bought], levelBefore + 1) << "day " << day;
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, moneyBefore - cost) << "day " << day;
        EXPECT_EQ(saved(foodLevelKey(bought)), levelBefore + 1) << "day " << day;
        EXPECT_EQ(saved(SaveKeys::kGameMoneyValue), moneyBefore - cost) << "day " << day;
        ASSERT_TRUE(tapWhenReady(panel->playButton())) << "day " << day;
    }
    // The third evening's purchase shows in a fourth day (after its story, if it has one).
    ScriptedPlayer player(ScriptedPlayer::Policy::Good);
    ASSERT_TRUE(harness().advanceUntil(
        [&] {
            player.beforeFrame();
            return runningLayer<SceneGame>() != nullptr;
        },
        120));
    EXPECT_GT(DataGoodsInfo.FoodsPrice[bought], priceBefore);
}

} // namespace
