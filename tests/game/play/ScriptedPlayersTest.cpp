// The scripted players on whole days: on one and the same day (the same save, the same seeds)
// the average player lands between the good and the careless one; the careless player's random
// taps never pause the day.
#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "floor/PeopleNeedFood.h"
#include "floor/PeopleNeedMenu.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "floor/SceneGameStatus.h"
#include "player/ScriptedPlayer.h"
#include "progression/HomeSettingLayer.h"
#include "support/GameScenario.h"
#include "support/SaveSetup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A day past the tutorial with the bamboo and drinks stations open and every item at level 3,
// so that orders of two and three dishes keep a player busy.
constexpr int kBusyDay = 16;
constexpr int kBusyDayLevel = 3;
constexpr unsigned kBusyDaySeed = 3;
constexpr int kStartMoney = 100000; // far above any loss: no clamp hides a sum
constexpr float kMaxDaySeconds = 300;

struct Day {
    int number = kBusyDay;
    int itemLevel = kBusyDayLevel;
    unsigned seed = kBusyDaySeed; // the game's and the player's
};

class ScriptedPlayers : public GameScenario {
protected:
    struct DayResult {
        bool reachedResults = false;
        int earned = 0;      // the day's money: income less the losses
        int served = 0;      // customers who left with every dish
        int lost = 0;        // customers who left with dishes still open
        bool paused = false; // the pause window showed
    };

    DayResult playDay(ScriptedPlayer::Policy policy, const Day& d = {}) {
        wipeSave();
        editSave([&d](engine::UserDefault& store) {
            testing_support::WriteReturningPlayer(store, d.number);
            testing_support::WriteItemLevels(store, d.itemLevel, d.itemLevel);
            store.setIntegerForKey(SaveKeys::kGameMoneyValue, kStartMoney);
        });
        std::srand(d.seed);
        launch({1280, 720});
        EXPECT_TRUE(advanceUntilLayer<SceneLoadingData>(10));
        ScriptedPlayer player(policy, d.seed);
        DayResult r;
        const PeopleNeedFood* lastNeed[SceneGame::kSlotCount] = {};
        int openLines[SceneGame::kSlotCount] = {};
        r.reachedResults = harness().advanceUntil(
            [&] {
                player.beforeFrame();
                if (const SceneGame* day = runningLayer<SceneGame>()) {
                    countLeavers(*day, lastNeed, openLines, r);
                    r.paused |= pauseWindowShows(*day);
                }
                return player.reachedResults();
            },
            kMaxDaySeconds);
        r.earned = SceneGoodsInfoData.MoneyValue - kStartMoney;
        quit();
        return r;
    }

    static bool pauseWindowShows(const SceneGame& day) {
        for (const engine::Node* child : day.StatusBar->getChildren())
            if (dynamic_cast<const HomeSettingLayer*>(child))
                return true;
        return false;
    }

    // A customer's order is gone when its slot's bubble changes; its last open lines tell how.
    static void countLeavers(const SceneGame& day, const PeopleNeedFood* lastNeed[], int openLines[],
                             DayResult& r) {
        for (int slot = 0; slot < SceneGame::kSlotCount; ++slot) {
            const PeopleNeedFood* need = day.PeopleNeed[slot];
            if (lastNeed[slot] && need != lastNeed[slot])
                ++(openLines[slot] > 0 ? r.lost : r.served);
            lastNeed[slot] = need;
            openLines[slot] = need && need->NeedMenu ? need->NeedMenu->FoodNum : 0;
        }
    }
};

TEST_F(ScriptedPlayers, TheAveragePlayerEarnsLessThanTheGoodOneAndMoreThanTheCarelessOneAndLosesSome) {
    const DayResult good = playDay(ScriptedPlayer::Policy::Good);
    const DayResult average = playDay(ScriptedPlayer::Policy::Average);
    const DayResult careless = playDay(ScriptedPlayer::Policy::Careless);
    for (const DayResult* r : {&good, &average, &careless})
        EXPECT_TRUE(r->reachedResults);
    EXPECT_LT(average.earned, good.earned);
    EXPECT_GT(average.earned, careless.earned);
    EXPECT_GT(average.lost, 0);
    EXPECT_GT(average.served, careless.served);
    std::printf("[ day ] day %d: earned good %d, average %d, careless %d; served/lost good %d/%d, "
                "average %d/%d, careless %d/%d\n",
                kBusyDay, good.earned, average.earned, careless.earned, good.served, good.lost,
                average.served, average.lost, careless.served, careless.lost);
}

// Random taps anywhere on the screen would find the pause button now and then, and the pause
// window's buttons leave the day. A day on which the careless player's taps used to get there:
TEST_F(ScriptedPlayers, TheCarelessPlayerNeverPausesTheDay) {
    const DayResult careless = playDay(ScriptedPlayer::Policy::Careless, {20, 4, 1});
    EXPECT_TRUE(careless.reachedResults);
    EXPECT_FALSE(careless.paused);
    EXPECT_GT(careless.served + careless.lost, 0) << "customers came in";
}

} // namespace
