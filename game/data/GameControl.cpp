/*
 * Turns key templates and ids into store keys and reads or writes values under them. The get, set
 * and add helpers all pass through FormatDataKey, so a call whose ids do not match the template
 * never touches the store. The time helpers use the key as it stands and check it with isPlainKey
 * instead. They share nowSeconds, and differences are taken in 64 bits and clamped, so they cannot
 * overflow.
 */
#include "data/GameControl.h"

#include "data/KeyTemplate.h"

#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/UserDefault.h"

#include <cstring>
#include <limits>
#include <string_view>

namespace {

constexpr int kNoId = -1;

engine::UserDefault& store() {
    return engine::UserDefault::getInstance();
}

// A null key is logged as empty text, since "%s" must not be given a null pointer.
void logRefusedKey(const char* key, int slots) {
    engine::log("%s ==== %d", key ? key : "", slots);
}

// Moments are kept as seconds since 1970 cut to a signed 32-bit value.
int nowSeconds() {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(engine::Clock::now().seconds)));
}

int clampToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A plain key for the time helpers; one with slots is refused like a misfitting template.
bool isPlainKey(const char* key) {
    int slots = GameControl::CountKeySlots(key);
    if (slots == 0 && key)
        return true;
    logRefusedKey(key, slots);
    return false;
}

} // namespace

int GameControl::CountKeySlots(const char* key) {
    return key ? ::CountKeySlots(key) : 0;
}

// Counts the ids given from the left up to the first -1, then insists that the rest are -1 as
// well. Ids 4, -1, 7 count as one given, but the 7 behind the gap makes the call misfit even a
// one-slot template.
std::optional<std::string> GameControl::FormatDataKey(const char* key, int id1, int id2, int id3) {
    const int slots = CountKeySlots(key);
    const int ids[3] = {id1, id2, id3};
    int given = 0;
    while (given < 3 && ids[given] != kNoId)
        ++given;
    bool fits = given == slots;
    for (int i = given; i < 3; ++i)
        fits = fits && ids[i] == kNoId;
    if (!fits || !key) {
        logRefusedKey(key, slots);
        return std::nullopt;
    }
    // Only as many ids as the template has slots are used.
    return FillKeySlots(key, {id1, id2, id3});
}

// The default value answers only for a key absent from the store; a refused key reads 0 whatever
// default was passed.
int GameControl::GetIntDataInfoValue(const char* key, int defaultValue, int id1, int id2, int id3) {
    auto formatted = FormatDataKey(key, id1, id2, id3);
    return formatted ? store().getIntegerForKey(*formatted, defaultValue) : 0;
}

void GameControl::SetIntDataInfoValue(const char* key, int value, int id1, int id2, int id3) {
    if (auto formatted = FormatDataKey(key, id1, id2, id3))
        store().setIntegerForKey(*formatted, value);
}

bool GameControl::GetBoolDataInfoValue(const char* key, bool defaultValue, int id1, int id2, int id3) {
    auto formatted = FormatDataKey(key, id1, id2, id3);
    return formatted ? store().getBoolForKey(*formatted, defaultValue) : false;
}

void GameControl::SetBoolDataInfoValue(const char* key, bool value, int id1, int id2, int id3) {
    if (auto formatted = FormatDataKey(key, id1, id2, id3))
        store().setBoolForKey(*formatted, value);
}

void GameControl::SetAddIntDataInfoValue(const char* key, int amount, int id1, int id2) {
    auto formatted = FormatDataKey(key, id1, id2, kNoId);
    if (!formatted)
        return;
    // Widened before adding, so a sum past the int range is clamped to its limit instead of
    // overflowing.
    int64_t sum = int64_t{store().getIntegerForKey(*formatted, 0)} + amount;
    store().setIntegerForKey(*formatted, clampToInt(sum));
}

int GameControl::TimeGetNowTimeDiffTimeSec(const char* key) {
    if (!isPlainKey(key))
        return 0;
    int now = nowSeconds();
    // An absent key defaults to now, which makes the first difference 0. The old moment must be
    // read before the next line overwrites it. The result is negative if the clock has been set
    // back since.
    int stored = store().getIntegerForKey(key, now);
    store().setIntegerForKey(key, now);
    return clampToInt(int64_t{now} - stored);
}

int GameControl::GetSaveNameTimeDiffTime(const char* key) {
    if (!isPlainKey(key))
        return 0;
    int now = nowSeconds();
    return clampToInt(int64_t{now} - store().getIntegerForKey(key, now));
}

void GameControl::TimeSetNowTime(const char* key) {
    if (isPlainKey(key))
        store().setIntegerForKey(key, nowSeconds());
}

// Compares the stored day of the year with today's. An absent day counts as today, so the saved
// counters are kept then. On a change both the record and the store are zeroed, which keeps the
// two in step.
void GameControl::TimeBoolNewDay() {
    const int today = engine::Clock::localDayOfYear();
    if (store().getIntegerForKey(SaveKeys::kGameTimeBoolNewDay, today) == today) {
        PublicDataBase.AdsInsertDayPlayNum = store().getIntegerForKey(SaveKeys::kAdsInsertDayPlayNum, 0);
        PublicDataBase.AdsVideoDayPlayNum = store().getIntegerForKey(SaveKeys::kAdsVideoDayPlayNum, 0);
    } else {
        PublicDataBase.AdsInsertDayPlayNum = 0;
        PublicDataBase.AdsVideoDayPlayNum = 0;
        store().setIntegerForKey(SaveKeys::kAdsInsertDayPlayNum, 0);
        store().setIntegerForKey(SaveKeys::kAdsVideoDayPlayNum, 0);
    }
    // Written in both cases, so a first run also leaves a day to compare with next time.
    store().setIntegerForKey(SaveKeys::kGameTimeBoolNewDay, today);
}
