// The numbers of one working day: its length, the time between arrivals, the customers'
// patience, how many customers come and the money rate. They follow from the effect values of
// the eight decorations and from the story effect chosen for the day. SceneGame::InitGameData
// stores them in SceneGoodsInfoData; the content checks run them over the shipped tables.
#pragma once

#include <array>

constexpr int kDayDecorationCount = 8;
// A day has room for this many orders: more customers are never let in.
constexpr int kMaxDayOrders = 100;

// The three adjustments a story effect makes to a day.
struct DayEffect {
    float patienceFactor = 1.0f;
    float intervalCut = 0.0f; // seconds taken off the arrival interval
    float moneyBase = 1.0f;
};

struct DayValues {
    int dayTimeSec = 0;
    float peopleCreateInterval = 0.0f;
    float peoplePatience = 0.0f; // whole seconds
    int peopleSumNum = 0;
    float moneyRate = 0.0f;
};

// The effect of the day's story: BuffKind, and for kind 6 the old man's BuffRandom (0..5).
// Kinds and picks without an effect on the day give the neutral effect.
DayEffect DayEffectForBuff(int buffKind, int buffRandom);

// The day's values from DecorValue[0..7] (single precision, truncated where a whole number is kept).
// Values that tables or a save push out of their ranges are held there and logged: a day of at
// most an hour, arrivals at least 0.5 s apart, patience of 1 s or more, at most kMaxDayOrders
// customers, a money rate not below 0.
DayValues ComputeDayValues(const std::array<int, kDayDecorationCount>& decorValue, const DayEffect& effect);

// The customers a day brings: its arrival ticks before the clock runs out (one every
// peopleCreateInterval seconds, the first firstArrival seconds after the start). With few places
// and a slow kitchen some of them still wait at the door when the day ends, and never come in.
int ArrivalsBeforeClose(const DayValues& day, float firstArrival);
