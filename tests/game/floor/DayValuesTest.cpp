#include "floor/DayValues.h"

#include <gtest/gtest.h>

namespace {

constexpr std::array<int, kDayDecorationCount> kNoDecorations{};

TEST(DayValues, WithoutDecorationsOrEffectTheDayIsTheBaseDay) {
    const DayValues day = ComputeDayValues(kNoDecorations, DayEffectForBuff(-1, -1));
    EXPECT_EQ(day.dayTimeSec, 20);
    EXPECT_FLOAT_EQ(day.peopleCreateInterval, 4.0f);
    EXPECT_FLOAT_EQ(day.peoplePatience, 16.0f);
    // Day length over interval plus 6: 20 / 4 + 6 = 11.
    EXPECT_EQ(day.peopleSumNum, 11);
    EXPECT_FLOAT_EQ(day.moneyRate, 1.0f);
}

// buffRandom varies only for kind 6 in the table; the other kinds pass -1.
struct EffectCase {
    int buffKind;
    int buffRandom;
    float patience;
    float interval;
    int customers;
    float moneyRate;
};

TEST(DayValues, StoryEffectsAdjustPatienceIntervalAndMoney) {
    // A longer interval costs a customer: for pick 6/1, 20 / 4.5 + 6 = 10.4, cut to 10.
    const EffectCase cases[] = {
        {2, -1, 20.0f, 4.0f, 11, 1.0f}, // 1.3 x 16 = 20.8, kept whole
        {3, -1, 16.0f, 3.5f, 11, 1.0f}, // 20 / 3.5 + 6 = 11.7
        {4, -1, 9.0f, 4.0f, 11, 1.0f},  // 0.6 x 16 = 9.6
        {6, 0, 16.0f, 3.5f, 11, 1.0f},  {6, 1, 16.0f, 4.5f, 10, 1.0f},  {6, 2, 16.0f, 4.0f, 11, 1.3f},
        {6, 3, 16.0f, 4.0f, 11, 0.7f},  {6, 4, 20.0f, 4.0f, 11, 1.0f},  {6, 5, 11.0f, 4.0f, 11, 1.0f},
        {6, 9, 16.0f, 4.0f, 11, 1.0f},                                  // no such pick: no effect
        {0, -1, 16.0f, 4.0f, 11, 1.0f}, {7, -1, 16.0f, 4.0f, 11, 1.0f}, // effects on cooking only
    };
    for (const EffectCase& c : cases) {
        const DayValues day = ComputeDayValues(kNoDecorations, DayEffectForBuff(c.buffKind, c.buffRandom));
        SCOPED_TRACE(testing::Message() << "effect " << c.buffKind << "/" << c.buffRandom);
        EXPECT_FLOAT_EQ(day.peoplePatience, c.patience);
        EXPECT_FLOAT_EQ(day.peopleCreateInterval, c.interval);
        EXPECT_EQ(day.peopleSumNum, c.customers);
        EXPECT_FLOAT_EQ(day.moneyRate, c.moneyRate);
    }
}

TEST(DayValues, DecorationsWorkInPairs) {
    // floor + lanterns lengthen the day, sign + board shorten the interval, tables + plants
    // raise the money rate, chimes + cat the patience.
    const DayValues day = ComputeDayValues({100, 50, 20, 20, 30, 10, 25, 25}, DayEffect{});
    EXPECT_EQ(day.dayTimeSec, 74);                   // 20 + 0.36 x 150
    EXPECT_FLOAT_EQ(day.peopleCreateInterval, 3.4f); // 4 - 40 x 0.015
    EXPECT_EQ(day.peopleSumNum, 27);                 // 74 / 3.4 + 6 = 27.8
    // Tables and plants give 30 + 10 = 40 points, which add 0.4 to the base rate of 1.
    EXPECT_NEAR(day.moneyRate, 1.4f, 1e-6f);
    EXPECT_FLOAT_EQ(day.peoplePatience, 24.0f); // 1.5 x 16
}

// Every step in single precision, each one rounded: the same day on every processor. Here a fused
// multiply-add (what arm64 compilers do unless told not to) keeps 130 x 0.015 unrounded, the
// interval comes out 1.5499999 instead of 1.5500002, and the day gets a 26th customer.
TEST(DayValues, ACountOnTheEdgeOfAWholeNumberTruncatesAsWritten) {
    const DayValues day = ComputeDayValues({31, 0, 130, 0, 0, 0, 0, 0}, DayEffectForBuff(3, -1));
    EXPECT_EQ(day.dayTimeSec, 31);                    // 20 + 0.36 x 31 = 31.16
    EXPECT_EQ(day.peopleCreateInterval, 1.55000019f); // 4 - (0.5 + 130 x 0.015)
    EXPECT_EQ(day.peopleSumNum, 25);                  // 31 / 1.5500002 + 6 = 25.999998
}

} // namespace
