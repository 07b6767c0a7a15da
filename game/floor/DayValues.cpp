#include "floor/DayValues.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float kBaseDaySeconds = 20.0f;
constexpr float kDaySecondsPerValue = 0.36f;
constexpr float kBaseInterval = 4.0f;
constexpr float kIntervalCutPerValue = 1.5f / 100.0f;
constexpr float kBasePatience = 16.0f;
constexpr float kExtraCustomers = 6.0f;

// Bounds that keep a day sound whatever the tables or the save say: a day that ends, arrivals
// that are spaced, and no more customers than the day has orders for.
constexpr float kMinDaySeconds = 0;
constexpr float kMaxDaySeconds = 3600;
constexpr float kMinInterval = 0.5f;
constexpr float kMinPatience = 1;
constexpr float kMaxPatience = 3600;
constexpr float kMinMoneyRate = 0;

// The value held to [low, high], logged with its name when it lay outside.
float held(const char* name, float value, float low, float high) {
    if (value >= low && value <= high)
        return value;
    const float kept = value < low ? low : high; // NaN is held to the low end
    engine::logWarning("day values: %s %g out of range, held to %g", name, static_cast<double>(value),
                       static_cast<double>(kept));
    return kept;
}

// Story 6's old man picks one of these for the day.
constexpr DayEffect kOldManEffects[] = {
    {1.0f, 0.5f, 1.0f}, {1.0f, -0.5f, 1.0f}, {1.0f, 0.0f, 1.3f},
    {1.0f, 0.0f, 0.7f}, {1.3f, 0.0f, 1.0f},  {0.7f, 0.0f, 1.0f},
};

} // namespace

DayEffect DayEffectForBuff(int buffKind, int buffRandom) {
    switch (buffKind) {
    case 2:
        return {1.3f, 0.0f, 1.0f};
    case 3:
        return {1.0f, 0.5f, 1.0f};
    case 4:
        return {0.6f, 0.0f, 1.0f};
    case 6:
        if (buffRandom >= 0 && buffRandom < static_cast<int>(std::size(kOldManEffects)))
            return kOldManEffects[buffRandom];
        return {};
    default:
        return {};
    }
}

int ArrivalsBeforeClose(const DayValues& day, float firstArrival) {
    const float open = static_cast<float>(day.dayTimeSec) - firstArrival;
    if (open <= 0 || day.peopleCreateInterval <= 0)
        return 0;
    return static_cast<int>(std::ceil(open / day.peopleCreateInterval));
}

DayValues ComputeDayValues(const std::array<int, kDayDecorationCount>& d, const DayEffect& effect) {
    auto value = [&d](int i) { return static_cast<float>(d[i]); };
    DayValues day;
    day.dayTimeSec =
        static_cast<int>(held("day length", kBaseDaySeconds + kDaySecondsPerValue * (value(0) + value(1)),
                              kMinDaySeconds, kMaxDaySeconds));
    day.peopleCreateInterval =
        held("arrival interval",
             kBaseInterval - (effect.intervalCut + (value(2) + value(3)) * kIntervalCutPerValue),
             kMinInterval, kMaxDaySeconds);
    day.peoplePatience = static_cast<float>(static_cast<int>(
        held("patience", effect.patienceFactor * (1.0f + (value(6) + value(7)) / 100.0f) * kBasePatience,
             kMinPatience, kMaxPatience)));
    day.peopleSumNum = static_cast<int>(
        held("customers", static_cast<float>(day.dayTimeSec) / day.peopleCreateInterval + kExtraCustomers, 0,
             static_cast<float>(kMaxDayOrders)));
    day.moneyRate =
        held("money rate", effect.moneyBase + (value(4) + value(5)) / 100.0f, kMinMoneyRate, 1e6f);
    return day;
}
