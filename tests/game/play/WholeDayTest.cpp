// Whole days played by the scripted player from the home screen's start button to the results,
// through the real touch dispatch only.
#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"
#include "floor/PeopleClass.h"
#include "floor/PeopleNeedFood.h"
#include "floor/PeopleNeedMenu.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "floor/SceneGameStatus.h"
#include "kitchen/GameScene_0_Level.h"
#include "player/ScriptedPlayer.h"
#include "support/GameScenario.h"
#include "support/SaveSetup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

class WholeDay : public GameScenario {
protected:
    static constexpr int kOrdinaryDay = 4;
    static constexpr int kStartMoney = 100000;
    static constexpr unsigned kSeed = 4;
    static constexpr int kLongDayDecorValue =
        250; // a day of three minutes // far above any loss: no clamp hides a sum

    // What the day showed while it was played.
    struct DayRecord {
        int startMoney = 0;
        // Stays -1, like customersAtClosing, when the closing was not seen, so the checks fail
        // instead of passing on a zero.
        int moneyAtClosing = -1;
        // The day's totals at the closing label (the results close the day and clear them).
        int income = 0, trashLoss = 0, leaveLoss = 0;
        int closings = 0;
        // Worked out from the orders' money, not from coin nodes on the screen.
        int coinFlights = 0; // the order money that flew as coins, at the day's rate
        int customersAtClosing = -1;
        double gameSeconds = 0;
        std::set<int> ordered;
        std::set<int> served; // order lines the player's taps filled
        int servedLines = 0;
        int copiesLikeTheirLine = 0; // flying copies drawn as the bubble line they went to
    };

    // Collects the picture names of a node and everything below it. Two nodes compare equal when
    // they show the same pictures the same number of times, wherever these are placed.
    static std::multiset<std::string> pictures(const engine::Node* node) {
        std::multiset<std::string> names;
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(node))
            names.insert(sprite->getPictureName());
        for (engine::Node* child : node->getChildren())
            names.merge(pictures(child));
        return names;
    }
    // The dish copies flying over the floor now.
    static std::set<const engine::Node*> flyingCopies(const SceneGame& day) {
        std::set<const engine::Node*> copies;
        // Flying dishes are direct children of the floor at one z-order. Buttons can share that
        // order and are left out.
        for (engine::Node* child : day.FloorLayer->getChildren())
            if (child->getLocalZOrder() == GameScene_0_Level::kFlyingDishZOrder &&
                !dynamic_cast<engine::ui::Button*>(child))
                copies.insert(child);
        return copies;
    }

    void prepare(int level, unsigned seed = kSeed) {
        editSave([level](engine::UserDefault& store) {
            testing_support::WriteReturningPlayer(store, kOrdinaryDay);
            store.setIntegerForKey(SaveKeys::kGameMoneyValue, kStartMoney);
            testing_support::WriteItemLevels(store, level, level == 1 ? 0 : level);
        });
        std::srand(seed);
        launch({1280, 720});
        ASSERT_TRUE(advanceUntilLayer<SceneLoadingData>(10));
    }

    // Plays until the results show; watches the day on the way.
    DayRecord play(ScriptedPlayer& player, float maxSeconds) {
        DayRecord r;
        r.startMoney = SceneGoodsInfoData.MoneyValue;
        // The previous frame's state of each slot. Orders served and bubbles gone are found as
        // differences between two frames.
        int lastOrderMoney[SceneGame::kSlotCount] = {};
        int lastLines[SceneGame::kSlotCount][PeopleNeedMenu::kLineCount] = {};
        const PeopleNeedFood* lastNeed[SceneGame::kSlotCount] = {};
        double dayStart = -1;
        // Holds addresses for comparison; they are not followed, since last frame's nodes may be
        // gone.
        std::set<const engine::Node*> copiesBefore;
        bool closing = false;
        const bool done = harness().advanceUntil(
            [&] {
                player.beforeFrame();
                SceneGame* day = runningLayer<SceneGame>();
                if (!day)
                    return player.reachedResults();
                // The clock starts on the first frame of the day itself, so the home screen and
                // loading do not count.
                if (dayStart < 0)
                    dayStart = harness().elapsedSeconds();
                const std::set<const engine::Node*> copies = flyingCopies(*day);
                for (int slot = 0; slot < SceneGame::kSlotCount; ++slot) {
                    const PeopleNeedFood* need = day->PeopleNeed[slot];
                    // A changed bubble means the old order is over. Its money comes from the last
                    // frame's copy, as the old object may no longer exist. The fraction is dropped
                    // per order: at a rate of 1.5, two orders of 15 give 22 + 22 = 44, not 45.
                    if (lastNeed[slot] && need != lastNeed[slot])
                        r.coinFlights += static_cast<int>(SceneGoodsInfoData.MoneyRate *
                                                          static_cast<float>(lastOrderMoney[slot]));
                    const bool same = need && need == lastNeed[slot];
                    lastNeed[slot] = need;
                    lastOrderMoney[slot] = need ? need->OrderMoney : 0;
                    if (!need || !need->NeedMenu)
                        continue;
                    for (int line = 0; line < PeopleNeedMenu::kLineCount; ++line) {
                        const int dish = need->NeedMenu->FoodId[line];
                        // -1 marks a line with no open dish, so a dish turning to -1 in the same
                        // bubble has just been served.
                        if (same && dish == -1 && lastLines[slot][line] != -1) {
                            r.served.insert(lastLines[slot][line]);
                            ++r.servedLines;
                            // A copy that was not there on the last frame belongs to a dish served
                            // now.
                            for (const engine::Node* copy : copies)
                                if (!copiesBefore.count(copy) && need->NeedMenu->FoodNode[line] &&
                                    pictures(copy) == pictures(need->NeedMenu->FoodNode[line]))
                                    ++r.copiesLikeTheirLine;
                        }
                        if (dish != -1)
                            r.ordered.insert(dish);
                        lastLines[slot][line] = dish;
                    }
                }
                // Updated after the slots are checked, or no copy would look new.
                copiesBefore = copies;
                // The flag keeps the totals of the first closing frame from being overwritten on
                // later ones.
                if (day->GameOverBegin && !closing) {
                    closing = true;
                    ++r.closings;
                    r.moneyAtClosing = SceneGoodsInfoData.MoneyValue;
                    r.income = DataStructGameScene.DayIncome;
                    r.trashLoss = DataStructGameScene.DayTrashLoss;
                    r.leaveLoss = DataStructGameScene.DayLeaveLoss;
                    r.customersAtClosing = 0;
                    for (const PeopleClass* c : day->PeopleSlot)
                        r.customersAtClosing += c && !c->IsFree ? 1 : 0;
                    r.gameSeconds = harness().elapsedSeconds() - dayStart;
                }
                // While the day's scene runs the wait goes on; it ends through reachedResults
                // above or the time limit.
                return false;
            },
            maxSeconds);
        // ASSERT needs a void function, so a timeout is reported here and the record is still
        // returned.
        EXPECT_TRUE(done) << "the results did not show";
        return r;
    }

    void expectSoundDay(const DayRecord& r) {
        EXPECT_EQ(r.closings, 1) << "the day ends once";
        EXPECT_EQ(r.customersAtClosing, 0) << "no customer is left on the floor";
        const int income = r.income;
        // Losses are stored as negative amounts: 100000 with income 300, trash -20 and leaving -30
        // must close at 100250.
        EXPECT_EQ(r.moneyAtClosing - r.startMoney, income + r.trashLoss + r.leaveLoss);
        // The income is the coins plus the combo bonuses (5, 5 and 20 for streaks of 3, 4, 5).
        const int bonuses = income - r.coinFlights;
        // What the coins do not explain must be whole combo bonuses. 5 + 5 + 20 = 30 divides by 5,
        // while a coin sum off by one leaves 29 or 31 and fails.
        EXPECT_GE(bonuses, 0);
        EXPECT_EQ(bonuses % SceneGameStatus::kComboBonus[0], 0);
        EXPECT_GT(r.coinFlights, 0) << "customers were served";
    }
};

TEST_F(WholeDay, TheGoodPlayerPlaysAnOrdinaryDayToTheResults) {
    prepare(1);
    ScriptedPlayer player(ScriptedPlayer::Policy::Good);
    const DayRecord r = play(player, 240);
    expectSoundDay(r);
    EXPECT_TRUE(runningLayer<SceneGameOver>() != nullptr);
    std::printf("[ day ] ordinary day: %.1f game s, %llu taps, income %d, trash %d, leaving %d\n",
                r.gameSeconds, static_cast<unsigned long long>(player.taps()), r.income, r.trashLoss,
                r.leaveLoss);
}

TEST_F(WholeDay, TheGoodPlayerPlaysADayWithEveryItemAtItsHighestLevel) {
    prepare(9);
    ScriptedPlayer player(ScriptedPlayer::Policy::Good);
    const DayRecord r = play(player, 600);
    expectSoundDay(r);
    std::printf("[ day ] highest levels: %.1f game s, %llu taps, income %d, trash %d, leaving %d\n",
                r.gameSeconds, static_cast<unsigned long long>(player.taps()), r.income, r.trashLoss,
                r.leaveLoss);
}

// Every dish that some restaurant level and set of open foods puts on the menu is cooked and
// served by the player's taps on some day. Orders are drawn at random, so each restaurant level
// plays three long days, each on its own seed: one day alone can leave a dish of its menu
// unordered (a day at restaurant level 2 orders 26 to 29 of its dishes).
TEST_F(WholeDay, TheGoodPlayerServesEveryDishTheMenuOffers) {
    constexpr int kDaysPerLevel = 3;
    std::set<int> offered, ordered, served;
    for (int played = 0; played < 3 * kDaysPerLevel; ++played) {
        const int level = played / kDaysPerLevel;
        SCOPED_TRACE(level);
        prepare(9, kSeed + static_cast<unsigned>(played % kDaysPerLevel));
        for (bool& open : DataGoodsInfo.FoodsOpen)
            open = true;
        DataGoodsInfo.RestaurantLevel = level;
        DataGoodsInfo.DecorValue[0] = DataGoodsInfo.DecorValue[1] = kLongDayDecorValue;
        ScriptedPlayer player(ScriptedPlayer::Policy::Good);
        const DayRecord r = play(player, 900);
        for (int kind = 0; kind < 5; ++kind)
            offered.insert(SceneGoodsInfoData.NeedMenuId[kind],
                           SceneGoodsInfoData.NeedMenuId[kind] + SceneGoodsInfoData.NeedMenuIdNum[kind]);
        served.insert(r.served.begin(), r.served.end());
        ordered.insert(r.ordered.begin(), r.ordered.end());
        EXPECT_GT(r.servedLines, 0);
        EXPECT_EQ(r.copiesLikeTheirLine, r.servedLines) << "each dish flies as its bubble line shows it";
        EXPECT_EQ(r.closings, 1);
        quit();
    }
    for (int dish : offered)
        EXPECT_TRUE(served.count(dish))
            << "dish " << dish << " was never served" << (ordered.count(dish) ? "" : " (nor ordered)");
    EXPECT_EQ(offered.size(), 34u) << "every dish id is on some menu";
}

// Asks for no earnings, just that the day closes with an empty floor and the money not below zero.
TEST_F(WholeDay, TheCarelessPlayerStillReachesTheResults) {
    prepare(1);
    ScriptedPlayer player(ScriptedPlayer::Policy::Careless, 3);
    const DayRecord r = play(player, 240);
    EXPECT_EQ(r.closings, 1);
    EXPECT_EQ(r.customersAtClosing, 0);
    EXPECT_GE(SceneGoodsInfoData.MoneyValue, 0);
}

} // namespace
