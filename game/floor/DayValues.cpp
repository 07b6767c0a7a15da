#include "floor/DayValues.h"

#include <iterator>

namespace {

constexpr float kBaseDaySeconds = 20.0f;
constexpr float kDaySecondsPerValue = 0.36f;
constexpr float kBaseInterval = 4.0f;
constexpr float kIntervalCutPerValue = 1.5f / 100.0f;
constexpr float kBasePatience = 16.0f;
constexpr float kExtraCustomers = 6.0f;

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

DayValues ComputeDayValues(const std::array<int, kDayDecorationCount>& d, const DayEffect& effect) {
    DayValues day;
    day.dayTimeSec =
        static_cast<int>(kBaseDaySeconds + kDaySecondsPerValue * static_cast<float>(d[0] + d[1]));
    day.peopleCreateInterval =
        kBaseInterval - (effect.intervalCut + static_cast<float>(d[2] + d[3]) * kIntervalCutPerValue);
    day.peoplePatience = static_cast<float>(static_cast<int>(
        effect.patienceFactor * (1.0f + static_cast<float>(d[6] + d[7]) / 100.0f) * kBasePatience));
    day.peopleSumNum =
        static_cast<int>(static_cast<float>(day.dayTimeSec) / day.peopleCreateInterval + kExtraCustomers);
    day.moneyRate = effect.moneyBase + static_cast<float>(d[4] + d[5]) / 100.0f;
    return day;
}
