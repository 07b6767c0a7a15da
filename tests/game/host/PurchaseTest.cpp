// Purchases: the request, the owed payout, the wait shield, and the payout exactly once
// whatever the host reports and whenever.
#include "HostFixture.h"

#include "data/GlobalDataSave.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "data/SceneGoodsInfoData.h"
#include "host/AdAndAnalysis.h"
#include "host/PurchaseQueue.h"

#include "engine/platform/StoreFile.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <random>

namespace {

class PurchaseTest : public HostFixture {
protected:
    int savedMoney() { return store().getIntegerForKey(SaveKeys::kGameMoneyValue, 0); }
    bool payoutOwed() { return store().getBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false); }
    static engine::StoreEntry intEntry(int value) {
        return {engine::StoreEntry::Kind::Int, value, false, {}};
    }
    static engine::StoreEntry boolEntry(bool value) { return {engine::StoreEntry::Kind::Bool, 0, value, {}}; }
    // A store file of exactly these entries, as an older version left it, read by a new start.
    void writeOlderSave(const engine::StoreEntries& entries) {
        std::ofstream(save_.folder() / engine::UserDefault::kFileName, std::ios::trunc)
            << engine::formatStoreText(entries);
        save_.restart();
    }
    void clearOwed() {
        store().setBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false);
        store().setIntegerForKey(SaveKeys::kPaymentIntOwedNum, 0);
    }
    void setMoney(int money) {
        store().setIntegerForKey(SaveKeys::kGameMoneyValue, money);
        SceneGoodsInfoData.MoneyValue = money;
    }
};

TEST_F(PurchaseTest, ARequestOwesThePayoutSavesThePackAndAsksTheStoreOfItsWay) {
    struct Case {
        int pack;
        int way;
        const char* request; // null: nothing is asked and nothing owed
    } cases[] = {
        {0, 3, "purchase 3 com.fennomarsh.brimwhistle.shop.6000_money"},
        {1, 3, "purchase 3 com.fennomarsh.brimwhistle.shop.41400_money"},
        {2, 0, "purchase 0 com.fennomarsh.brimwhistle.shop.93600_money"},
        {2, 1, "purchase 1 com.fennomarsh.brimwhistle.shop.93600_money"},
        {2, 2, "purchase 2 com.fennomarsh.brimwhistle.shop.93600_money"},
        {3, 3, nullptr},
        {-1, 3, nullptr},
        {1, 4, nullptr},
    };
    for (const Case& c : cases) {
        startScreen(kScreen);
        clearOwed();
        store().setIntegerForKey(SaveKeys::kGamePayShopCommodityId, 0);
        host().clearRequests();
        GameControl::PayGameGoodsId(c.pack, c.way);
        SCOPED_TRACE(c.pack * 10 + c.way);
        if (!c.request) {
            EXPECT_TRUE(host().requests().empty());
            EXPECT_FALSE(payoutOwed());
            EXPECT_EQ(shield(), nullptr);
            continue;
        }
        EXPECT_EQ(host().requests(), std::vector<std::string>{c.request});
        EXPECT_TRUE(payoutOwed());
        EXPECT_EQ(store().getIntegerForKey(SaveKeys::kGamePayShopCommodityId, -1), c.pack);
        ASSERT_NE(shield(), nullptr);
        EXPECT_EQ(shield()->getLocalZOrder(), 100);
    }
}

TEST_F(PurchaseTest, AStoreThatNeverAnswersLeavesTheShieldForThirtySeconds) {
    GameControl::PayGameGoodsId(0, 3);
    harness_->advance(29.9f);
    EXPECT_NE(shield(), nullptr);
    harness_->advance(0.15f);
    EXPECT_EQ(shield(), nullptr);
}

TEST_F(PurchaseTest, SuccessPaysTheOwedPackOnceInTheStoreAndInMemory) {
    // Pack 1 is asked for; a report of another pack finds nothing of its own owed.
    struct Case {
        bool requested;
        int reportedPack; // -2: the report without a pack (the saved one is paid)
        int paid;
    } cases[] = {
        {true, 1, 41400}, {true, -2, 41400}, {true, 0, 0},  {true, 2, 0},
        {true, 3, 0},     {true, -1, 0},     {false, 1, 0},
    };
    for (const Case& c : cases) {
        startScreen(kScreen);
        clearOwed();
        setMoney(500);
        if (c.requested)
            GameControl::PayGameGoodsId(1, 3);
        SCOPED_TRACE(c.reportedPack);
        for (int report = 0; report < 2; ++report) {
            c.reportedPack == -2 ? AdAndAnalysis::buyItemSuccessHandler()
                                 : AdAndAnalysis::ChanneItemSuccessHandler(c.reportedPack);
            EXPECT_EQ(savedMoney(), 500 + c.paid);
            EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 500 + c.paid);
        }
        EXPECT_EQ(payoutOwed(), c.requested && c.paid == 0);
        if (!c.requested)
            continue;
        harness_->advance(0.5f - 1.0f / 30);
        EXPECT_NE(shield(), nullptr);
        harness_->advance(1.0f / 30);
        EXPECT_EQ(shield(), nullptr);
    }
}

TEST_F(PurchaseTest, AFailureKeepsThePayoutOwedForALateSuccess) {
    setMoney(0);
    GameControl::PayGameGoodsId(2, 3);
    AdAndAnalysis::buyItemFailHandler();
    EXPECT_TRUE(harness_->log().contains("----------- buyItemFailHandler 1"));
    EXPECT_TRUE(payoutOwed());
    harness_->advance(1.5f - 1.0f / 30);
    EXPECT_NE(shield(), nullptr);
    harness_->advance(1.0f / 30);
    EXPECT_EQ(shield(), nullptr);
    AdAndAnalysis::buyItemSuccessHandler();
    EXPECT_EQ(savedMoney(), 93600);
}

TEST_F(PurchaseTest, ASuccessAfterARestartIsPaidFromTheSavedRequest) {
    setMoney(100);
    GameControl::PayGameGoodsId(0, 3);
    save_.restart();
    ResetGameRecords();
    GlobalDataSave::NewGameInitValue();
    startScreen(kScreen);
    AdAndAnalysis::buyItemSuccessHandler();
    EXPECT_EQ(savedMoney(), 6100);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 6100);
}

// A store slower than the wait shield: the player buys again while the first request is still
// open, and every request that the store answers pays its own pack, whatever the order.
TEST_F(PurchaseTest, EveryRequestAnsweredPaysItsOwnPackOnce) {
    struct Case {
        const char* name;
        std::vector<int> bought;
        std::vector<int> answers; // the pack of each success; -2 for a report without one
        int paid;
    } cases[] = {
        {"a second buy after the shield, both answered", {0, 2}, {0, 2}, 6000 + 93600},
        {"answered in the other order", {0, 2}, {2, 0}, 6000 + 93600},
        {"both answered without their packs", {0, 2}, {-2, -2}, 6000 + 93600},
        {"0, 2, 0 with three answers", {0, 2, 0}, {0, 2, 0}, 6000 + 93600 + 6000},
        {"0, 2, 0 with three answers, the first late", {0, 2, 0}, {2, 0, 0}, 6000 + 93600 + 6000},
        {"one request answered three times", {1}, {1, 1, -2}, 41400},
        {"two requests, one answered twice", {0, 0}, {0, 0, 0}, 12000},
        {"an answer for a pack nobody asked for", {0}, {1, 0}, 6000},
        {"nothing asked for", {}, {0, 1, 2, -2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startScreen(kScreen);
        clearOwed();
        setMoney(0);
        for (int pack : c.bought) {
            GameControl::PayGameGoodsId(pack, 3);
            harness_->advance(31.0f); // the shield has gone: the player may buy again
        }
        for (int pack : c.answers)
            pack == -2 ? AdAndAnalysis::buyItemSuccessHandler()
                       : AdAndAnalysis::ChanneItemSuccessHandler(pack);
        EXPECT_EQ(savedMoney(), c.paid);
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, c.paid);
        EXPECT_FALSE(payoutOwed());
    }
}

// What is owed lives in the store: requests made before a restart are paid after it, in any
// order, and only once.
TEST_F(PurchaseTest, RequestsOwedBeforeARestartArePaidAfterIt) {
    setMoney(0);
    GameControl::PayGameGoodsId(0, 3);
    harness_->advance(31.0f);
    GameControl::PayGameGoodsId(2, 3);
    save_.restart();
    ResetGameRecords();
    GlobalDataSave::NewGameInitValue();
    startScreen(kScreen);
    AdAndAnalysis::ChanneItemSuccessHandler(2);
    save_.restart();
    ResetGameRecords();
    GlobalDataSave::NewGameInitValue();
    startScreen(kScreen);
    AdAndAnalysis::ChanneItemSuccessHandler(2);
    AdAndAnalysis::ChanneItemSuccessHandler(0);
    AdAndAnalysis::ChanneItemSuccessHandler(0);
    EXPECT_EQ(savedMoney(), 6000 + 93600);
    EXPECT_FALSE(payoutOwed());
}

// Requests never answered pile up only so far: past the queue's size the oldest is given up
// (the store refused or dropped it long ago), with a log line, and the newer ones are still paid.
TEST_F(PurchaseTest, BeyondTheQueuesSizeTheOldestOwedRequestIsGivenUp) {
    setMoney(0);
    GameControl::PayGameGoodsId(2, 3);
    for (int i = 0; i < PurchaseQueue::kCapacity; ++i)
        GameControl::PayGameGoodsId(0, 3);
    EXPECT_TRUE(
        harness_->log().contains("purchase: 16 payouts are owed already; the oldest, pack 2, is given up"));
    EXPECT_EQ(PurchaseQueue::OwedPacks(), std::vector<int>(PurchaseQueue::kCapacity, 0));
    AdAndAnalysis::ChanneItemSuccessHandler(2);
    EXPECT_EQ(savedMoney(), 0);
    for (int i = 0; i < PurchaseQueue::kCapacity + 1; ++i)
        AdAndAnalysis::buyItemSuccessHandler();
    EXPECT_EQ(savedMoney(), PurchaseQueue::kCapacity * 6000);
    EXPECT_FALSE(payoutOwed());
}

// A save written before owed requests were kept one by one: its flag still pays its one pack.
TEST_F(PurchaseTest, AnOlderSaveWithTheFlagSetPaysItsOnePack) {
    struct Case {
        int savedPack;
        int reported; // -2: without a pack
        int paidByTheReport;
        int paidInAll; // after further reports with and without the saved pack
    } cases[] = {{2, -2, 93600, 93600}, {2, 2, 93600, 93600}, {1, 0, 0, 41400}, {7, -2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedPack * 10 + c.reported);
        writeOlderSave({{SaveKeys::kGameMoneyValue, intEntry(100)},
                        {SaveKeys::kPaymentBoolBuyAwardGrant, boolEntry(true)},
                        {SaveKeys::kGamePayShopCommodityId, intEntry(c.savedPack)}});
        ResetGameRecords();
        GlobalDataSave::NewGameInitValue();
        startScreen(kScreen);
        c.reported == -2 ? AdAndAnalysis::buyItemSuccessHandler()
                         : AdAndAnalysis::ChanneItemSuccessHandler(c.reported);
        EXPECT_EQ(savedMoney(), 100 + c.paidByTheReport);
        AdAndAnalysis::buyItemSuccessHandler();
        AdAndAnalysis::ChanneItemSuccessHandler(c.savedPack);
        AdAndAnalysis::buyItemSuccessHandler();
        EXPECT_EQ(savedMoney(), 100 + c.paidInAll);
        EXPECT_TRUE(PurchaseQueue::OwedPacks().empty());
    }
}

TEST_F(PurchaseTest, MoneyNeverWrapsPastTheLargestInt) {
    setMoney(INT_MAX - 10);
    GameControl::PayGameGoodsId(2, 3);
    AdAndAnalysis::buyItemSuccessHandler();
    EXPECT_EQ(savedMoney(), INT_MAX);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, INT_MAX);
}

// Random lives of one install: purchases made while earlier ones are still open, answered by
// success (sometimes twice, with or without the pack), failure, late success or never, in any
// order, before or after restarts, while the day earns money in memory and saves it, and the
// upgrade screen spends and saves. Each report pays what the owed requests say (one of its
// pack; without a pack, the newest), the store and memory agree at every step, and once every
// request has been answered each has been paid exactly once.
TEST_F(PurchaseTest, RandomOrdersOfAnswersAndRestartsPayEachPurchaseOnce) {
    constexpr int kRuns = 100;
    constexpr int kStepsPerRun = 50;
    for (int run = 0; run < kRuns; ++run) {
        std::mt19937 random(static_cast<unsigned>(run));
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        clearOwed();
        setMoney(1000);
        long long expectedSaved = 1000; // what the store must hold
        long long expectedMemory = 1000;
        long long requestedInAll = 0; // the money of every request made
        long long paidInAll = 0;      // the money every report paid
        std::vector<int> requests;    // every pack asked for in this run
        std::vector<int> owed;        // what the game must still owe, oldest first
        auto report = [&](int pack, bool named) {
            const int before = savedMoney();
            named ? AdAndAnalysis::ChanneItemSuccessHandler(pack) : AdAndAnalysis::buyItemSuccessHandler();
            const int paying = named ? pack : (owed.empty() ? -1 : owed.back());
            const auto found = std::find(owed.begin(), owed.end(), paying);
            if (found == owed.end())
                return;
            owed.erase(found);
            const int amount = PublicDataBase.ShopPackMoney[paying];
            expectedSaved += amount;
            expectedMemory += amount;
            paidInAll += amount;
            EXPECT_EQ(savedMoney() - before, amount);
        };
        for (int step = 0; step < kStepsPerRun; ++step) {
            switch (random() % 7) {
            case 0: // the player buys, whether or not earlier requests were answered
                if (owed.size() < PurchaseQueue::kCapacity) {
                    const int pack = static_cast<int>(random() % 3);
                    GameControl::PayGameGoodsId(pack, 3);
                    requests.push_back(pack);
                    owed.push_back(pack);
                    requestedInAll += PublicDataBase.ShopPackMoney[pack];
                }
                break;
            case 1: // the store reports a success for any request made, answered or not
            case 2:
                if (!requests.empty())
                    report(requests[random() % requests.size()], chance(50));
                break;
            case 3: // a failure report, or a stray report for no pack
                chance(50) ? AdAndAnalysis::buyItemFailHandler() : AdAndAnalysis::ChanneItemSuccessHandler(7);
                break;
            case 4: { // the day earns in memory, and sometimes closes by saving the money
                const int earned = static_cast<int>(random() % 500);
                SceneGoodsInfoData.MoneyValue += earned;
                expectedMemory += earned;
                if (chance(50)) {
                    GlobalDataSave::UpDataGameMoneyValue();
                    expectedSaved = expectedMemory;
                }
                break;
            }
            case 5: // the upgrade screen spends and saves
                if (SceneGoodsInfoData.MoneyValue >= 100) {
                    SceneGoodsInfoData.MoneyValue -= 100;
                    expectedMemory -= 100;
                    GlobalDataSave::UpDataGameMoneyValue();
                    expectedSaved = expectedMemory;
                }
                break;
            case 6: // the app ends and starts again: unsaved earnings go, the requests stay
                save_.restart();
                ResetGameRecords();
                GlobalDataSave::NewGameInitValue();
                expectedMemory = expectedSaved;
                break;
            }
            ASSERT_EQ(savedMoney(), expectedSaved) << "run " << run << " step " << step;
            ASSERT_EQ(SceneGoodsInfoData.MoneyValue, expectedMemory) << "run " << run << " step " << step;
            ASSERT_EQ(PurchaseQueue::OwedPacks(), owed) << "run " << run << " step " << step;
        }
        // At last the store answers every request once (those that were answered already too).
        for (int pack : requests)
            report(pack, true);
        EXPECT_EQ(paidInAll, requestedInAll) << "run " << run;
        EXPECT_FALSE(payoutOwed()) << "run " << run;
    }
}

} // namespace
