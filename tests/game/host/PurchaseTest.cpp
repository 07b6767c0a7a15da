// Purchases: the request, the owed payout, the wait shield, and the payout exactly once
// whatever the host reports and whenever.
#include "HostFixture.h"

#include "data/GlobalDataSave.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "data/SceneGoodsInfoData.h"
#include "host/AdAndAnalysis.h"

#include <climits>
#include <random>

namespace {

class PurchaseTest : public HostFixture {
protected:
    int savedMoney() { return store().getIntegerForKey(SaveKeys::kGameMoneyValue, 0); }
    bool payoutOwed() { return store().getBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false); }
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
        store().setBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false);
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
    struct Case {
        bool requested;
        int reportedPack; // -2: the report without a pack (the saved one is paid)
        int paid;
    } cases[] = {
        {true, 1, 41400}, {true, -2, 41400}, {true, 0, 6000}, {true, 2, 93600},
        {true, 3, 0},     {true, -1, 0},     {false, 1, 0},
    };
    for (const Case& c : cases) {
        startScreen(kScreen);
        store().setBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false);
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

TEST_F(PurchaseTest, MoneyNeverWrapsPastTheLargestInt) {
    setMoney(INT_MAX - 10);
    GameControl::PayGameGoodsId(2, 3);
    AdAndAnalysis::buyItemSuccessHandler();
    EXPECT_EQ(savedMoney(), INT_MAX);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, INT_MAX);
}

// Random lives of one install: purchases answered by success (sometimes twice), failure,
// late success or never, the answers landing before or after restarts, while the day earns
// money in memory and saves it, and the upgrade screen spends and saves. Every purchase that
// the store reported as a success is paid exactly once, and the store and memory agree.
TEST_F(PurchaseTest, RandomOrdersOfAnswersAndRestartsPayEachPurchaseOnce) {
    constexpr int kRuns = 100;
    constexpr int kStepsPerRun = 50;
    for (int run = 0; run < kRuns; ++run) {
        std::mt19937 random(static_cast<unsigned>(run));
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        store().setBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false);
        setMoney(1000);
        long long expectedSaved = 1000; // what the store must hold
        long long expectedMemory = 1000;
        int outstandingPack = -1; // the request the store has yet to answer
        bool answered = false;    // it has been reported a success already
        for (int step = 0; step < kStepsPerRun; ++step) {
            switch (random() % 7) {
            case 0: // the player buys (only when the last request is settled or given up)
                if (outstandingPack == -1 || answered || chance(20)) {
                    outstandingPack = static_cast<int>(random() % 3);
                    answered = false;
                    GameControl::PayGameGoodsId(outstandingPack, 3);
                }
                break;
            case 1: // the store reports success, with or without the pack
            case 2:
                if (outstandingPack != -1) {
                    chance(50) ? AdAndAnalysis::buyItemSuccessHandler()
                               : AdAndAnalysis::ChanneItemSuccessHandler(outstandingPack);
                    if (!answered) {
                        const int amount = PublicDataBase.ShopPackMoney[outstandingPack];
                        expectedSaved += amount;
                        expectedMemory += amount;
                        answered = true;
                    }
                }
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
            case 6: // the app ends and starts again: unsaved earnings go, the request stays
                save_.restart();
                ResetGameRecords();
                GlobalDataSave::NewGameInitValue();
                expectedMemory = expectedSaved;
                break;
            }
            ASSERT_EQ(savedMoney(), expectedSaved) << "run " << run << " step " << step;
            ASSERT_EQ(SceneGoodsInfoData.MoneyValue, expectedMemory) << "run " << run << " step " << step;
        }
    }
}

} // namespace
