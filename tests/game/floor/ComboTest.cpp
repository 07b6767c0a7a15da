// The combo meter of the status bar, driven by real serves.
#include "FloorScenario.h"

#include <gtest/gtest.h>

namespace {

class Combo : public FloorScenario {
protected:
    // Waits for two orders so that there are dishes enough for a run of serves. Money and recorded
    // sounds are cleared last, so the tests count from the first serve on.
    void SetUp() override {
        FloorScenario::SetUp();
        DayStart start;
        start.fullOrders = true;
        ASSERT_NE(startDay(start), nullptr);
        ASSERT_TRUE(waitForOrder(0, 12));
        ASSERT_TRUE(waitForOrder(1, 6));
        SceneGoodsInfoData.MoneyValue = 0;
        audio().clearCalls();
    }
    SceneGameStatus& bar() { return *game_->StatusBar; }
    // Serves an open dish of the first order that has one.
    void serve() {
        // Takes the lowest slot with an open dish. Running out fails the test at once, since a
        // missing serve would make the later combo numbers meaningless.
        for (int slot = 0; slot < SceneGame::kSlotCount; ++slot)
            if (openDish(slot) != -1) {
                serveOpenDish(slot);
                return;
            }
        FAIL() << "no open dish";
    }
    size_t played(const char* sound) {
        return audio().count(std::string("playEffect sfx/GameSound/SoundOgg/") + sound + ".ogg");
    }
};

TEST_F(Combo, FiveQuickServesPayFiveFiveAndTwentyAndLightTheMeter) {
    struct Step {
        int money;
        int text; // the combo text shown, -1 none
    };
    // Money is the running sum: the first two serves pay nothing, the third and fourth 5 each, the
    // fifth 20, which makes 30.
    const Step steps[] = {{0, -1}, {0, -1}, {5, 0}, {10, 1}, {30, 2}};
    for (const Step& step : steps) {
        serve();
        SCOPED_TRACE(bar().ComboNum);
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, step.money);
        if (step.text >= 0)
            EXPECT_TRUE(bar().ComboText[step.text]->isVisible());
        else
            for (engine::Label* text : bar().ComboText)
                EXPECT_FALSE(text->isVisible());
        // Half a second is well inside the 2 s decay, so the streak goes on. It also runs after
        // the fifth serve, and with the 1.55 s below makes 2.05 s.
        harness().advance(0.5f);
    }
    EXPECT_EQ(played("Combo_0"), 1u);
    EXPECT_EQ(played("Combo_1"), 1u);
    EXPECT_EQ(played("Combo_2"), 1u);
    EXPECT_EQ(DataStructGameScene.DayIncome, 30);
    EXPECT_TRUE(bar().ComboFull);
    EXPECT_TRUE(bar().ComboGlow->isVisible());
    EXPECT_FLOAT_EQ(bar().ComboBar->getPercentage(), 100);
    EXPECT_EQ(bar().ComboFrame->getOpacity(), 0) << "the frame fades out while the meter is full";

    harness().advance(1.55f); // 2 s after the fifth serve
    EXPECT_FALSE(bar().ComboFull);
    EXPECT_EQ(bar().ComboNum, 0);
    EXPECT_FLOAT_EQ(bar().ComboBar->getPercentage(), 0);
    // The meter is already empty, but the frame needs this further half second to fade back in.
    harness().advance(0.55f);
    EXPECT_EQ(bar().ComboFrame->getOpacity(), 255) << "the frame is back";
    EXPECT_FALSE(bar().ComboGlow->isVisible());
}

TEST_F(Combo, AServeDuringAFullMeterPaysTwentyAgain) {
    for (int i = 0; i < 5; ++i) {
        serve();
        harness().advance(0.2f);
    }
    ASSERT_TRUE(bar().ComboFull);
    // Taken after the fifth serve, so the sixth serve's 20 is measured alone.
    const int before = SceneGoodsInfoData.MoneyValue;
    serve();
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, before + 20);
    EXPECT_TRUE(bar().ComboText[2]->isVisible());
    EXPECT_EQ(played("Combo_2"), 2u);
}

// The full meter empties at the decay step 2 s after the serve that filled it; a serve while
// it is full pays but does not put that step off.
TEST_F(Combo, AFullMeterEmptiesTwoSecondsAfterItFilledWhateverIsServedMeanwhile) {
    constexpr float kServeWhileFull = 1.5f;
    for (int i = 0; i < 4; ++i) {
        serve();
        harness().advance(0.2f);
    }
    // The fifth serve stands outside the loop so that no time passes after it, and the seconds
    // below count from the moment the meter filled.
    serve();
    ASSERT_TRUE(bar().ComboFull);
    harness().advance(kServeWhileFull);
    const int before = SceneGoodsInfoData.MoneyValue;
    serve();
    ASSERT_EQ(SceneGoodsInfoData.MoneyValue, before + 20) << "the serve found the meter full";

    // 2 - 1.5 - 0.05 leaves 0.45 s, so the meter is checked 1.95 s after filling and again at 2.05
    // s. Had the extra serve restarted the wait, the meter would stay full until 3.5 s.
    harness().advance(SceneGameStatus::kComboDecaySeconds - kServeWhileFull - 0.05f);
    EXPECT_TRUE(bar().ComboFull) << "not yet 2 s since the meter filled";
    harness().advance(0.1f);
    EXPECT_FALSE(bar().ComboFull) << "2 s after it filled, whatever was served since";
    EXPECT_EQ(bar().ComboNum, 0);
    EXPECT_FLOAT_EQ(bar().ComboBar->getPercentage(), 0);
}

TEST_F(Combo, TwoServesThreeSecondsApartStartTheStreakAgain) {
    serve();
    EXPECT_EQ(bar().ComboNum, 1);
    harness().advance(2.05f);
    EXPECT_EQ(bar().ComboNum, 0) << "the first decay";
    EXPECT_FLOAT_EQ(bar().ComboPercent, 0);
    // 2.05 + 0.95 makes the 3 s between the serves. The second serve counts as 1 again, where an
    // unbroken streak would show 2.
    harness().advance(0.95f);
    serve();
    EXPECT_EQ(bar().ComboNum, 1);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 0);
}

} // namespace
