// The desktop's simulated host: it answers after the chosen delay as told, and says that
// nothing is charged.
#include "DesktopHost.h"

#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "host/AdAndAnalysis.h"
#include "host/GameControlHost.h"
#include "support/FreshProcess.h"
#include "support/Harness.h"
#include "support/SaveSandbox.h"

#include <gtest/gtest.h>

namespace {

// Drives the simulated host through the game's own purchase and advert calls, inside a sandboxed
// save with a headless director running an empty scene. Each test installs the host with an answer
// and a delay, makes a request, moves the clock or the frames on, and then reads the outcome from
// the stored save values.
class DesktopHostTest : public FreshProcessTest {
protected:
    void SetUp() override { harness_.runScene(engine::Scene::create()); }
    int money() { return engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kGameMoneyValue, 0); }

    // Declared before the harness, so the sandbox is in place when the harness is built and
    // outlasts it on teardown.
    testing_support::SaveSandbox save_;
    HeadlessHarness harness_;
};

TEST_F(DesktopHostTest, AnswersPurchasesAfterTheDelayAsTold) {
    struct Case {
        const char* answer;
        int paid;
        bool owedAfter;
    } cases[] = {{"succeed", 6000, false}, {"fail", 0, true}, {"never", 0, true}};
    for (const Case& c : cases) {
        // The save is shared by all the cases, so a payment from the one before must not count
        // here.
        engine::UserDefault::getInstance().setIntegerForKey(SaveKeys::kGameMoneyValue, 0);
        ASSERT_TRUE(DesktopHost::install(c.answer, 500));
        GameControl::PayGameGoodsId(0, 3);
        EXPECT_TRUE(harness_.log().contains("simulated host: purchase 3 "
                                            "com.fennomarsh.brimwhistle.shop.6000_money (nothing is charged, "
                                            "no advert is shown)"));
        // The two steps straddle the 500 ms delay: nothing may be paid at 0.45 s, and the answer
        // must have arrived by 0.55 s.
        harness_.advance(0.45f);
        EXPECT_EQ(money(), 0) << c.answer;
        harness_.advance(0.1f);
        EXPECT_EQ(money(), c.paid) << c.answer;
        EXPECT_EQ(
            engine::UserDefault::getInstance().getBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false),
            c.owedAfter)
            << c.answer;
        harness_.advance(31);
    }
    EXPECT_FALSE(DesktopHost::install("maybe", 500));
}

TEST_F(DesktopHostTest, AVideoIsCountedAndEndsTheWait) {
    ASSERT_TRUE(DesktopHost::install("succeed", 0));
    // Starting from zero lets the last check take any other value as proof that the video set the
    // wait time.
    engine::UserDefault::getInstance().setIntegerForKey(SaveKeys::kGameTimeVideoWaitTime, 0);
    AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
    harness_.step(2);
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kAdsVideoDayPlayNum, 0), 1);
    EXPECT_NE(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kGameTimeVideoWaitTime, 0), 0);
}

} // namespace
