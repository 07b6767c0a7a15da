/*
 * Checks the layer that reads and writes saved values under keys built from templates, and the
 * time and day-change helpers that keep their moments in the same store. A template and up to
 * three ids go in, and the tests then look at the store, the save file or the captured log to see
 * what came of it. The clock moves only when a test moves it, so elapsed times are exact. Within a
 * test the steps build on each other: later expectations count on values and clock moves left by
 * earlier ones.
 */
#include "data/GameControl.h"
#include "DataFixture.h"
#include "data/SaveKeys.h"

using namespace SaveKeys;

namespace {

// One call pattern with its expected outcome. An id of -1 means "not given", and a key is accepted
// only if the given ids come first and fill the slots exactly.
struct KeyCase {
    const char* key;
    int id1, id2, id3;
    const char* formatted; // nullptr: refused
    // Number of %d in the template, which is also the number the refusal line in the log ends
    // with.
    int slots;
};

// Refused rows cover too few ids, too many, and a gap: with one slot, the ids -1, 2 are refused
// although one id is given. Four slots can never be filled, since there are only three ids.
const KeyCase kKeyCases[] = {
    {"Game_Money_Value", -1, -1, -1, "Game_Money_Value", 0},
    {"Int_Setting_Language", -1, -1, -1, "Int_Setting_Language", 0},
    {"Bool_Setting_%d_Function", 3, -1, -1, "Bool_Setting_3_Function", 1},
    {"Int_Scene_%d_Foods_%d_Level", 0, 14, -1, "Int_Scene_0_Foods_14_Level", 2},
    {"A_%d_B_%d_C_%d", 1, 22, 333, "A_1_B_22_C_333", 3},
    {"Int_Scene_%d_Foods_%d_Level", 0, -1, -1, nullptr, 2},
    {"Game_Money_Value", 3, -1, -1, nullptr, 0},
    {"Bool_Setting_%d_Function", -1, -1, -1, nullptr, 1},
    {"Bool_Setting_%d_Function", -1, 2, -1, nullptr, 1},
    {"Int_Scene_%d_Foods_%d_Level", 0, 1, 2, nullptr, 2},
    {"A_%d_B_%d_C_%d", 1, 2, -1, nullptr, 3},
    {"Game_Money_Value", -1, -1, 5, nullptr, 0},
    {"Four_%d%d%d%d", 1, 2, 3, nullptr, 4},
    // Anything else in a template is plain text: no printf conversion ever sees it.
    {"Odd_%s_%n_%x_%d", 7, -1, -1, "Odd_%s_%n_%x_7", 1},
    {"Pct_%%d", 5, -1, -1, "Pct_%5", 1},
};

} // namespace

class GameControlTest : public DataFixture {};

TEST_F(GameControlTest, KeyShapesReadWriteOrRefuseWithTheLogLine) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.id1) + "," + std::to_string(c.id2) + "," +
                     std::to_string(c.id3));
        // Each case gets its own empty store in a folder named by its index, so the entry counts
        // below see this case alone.
        store().reset();
        store().open((save_.folder() / std::to_string(&c - kKeyCases)).string());
        log_.clear();
        const std::string logLine = std::string(c.key) + " ==== " + std::to_string(c.slots);

        // An accepted key with nothing stored returns the caller's default, 7 or true. A refused
        // key returns 0 or false whatever the default is.
        EXPECT_EQ(GameControl::GetIntDataInfoValue(c.key, 7, c.id1, c.id2, c.id3), c.formatted ? 7 : 0);
        EXPECT_EQ(GameControl::GetBoolDataInfoValue(c.key, true, c.id1, c.id2, c.id3),
                  c.formatted != nullptr);
        GameControl::SetIntDataInfoValue(c.key, 41, c.id1, c.id2, c.id3);
        // Adding takes only two ids, so cases with a third id skip it and keep 41 instead of
        // reaching 42.
        if (c.id3 == -1)
            GameControl::SetAddIntDataInfoValue(c.key, 1, c.id1, c.id2);
        if (c.formatted) {
            EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
            EXPECT_EQ(store().getIntegerForKey(c.formatted, 0), c.id3 == -1 ? 42 : 41);
            // One entry after two reads and the writes: the reads stored nothing, and the add hit
            // the same key as the set.
            EXPECT_EQ(store().entries().size(), 1u);
            GameControl::SetBoolDataInfoValue(c.key, false, c.id1, c.id2, c.id3);
            // The default is true here, so a false can only come from the stored value.
            EXPECT_FALSE(store().getBoolForKey(c.formatted, true));
        } else {
            // Every refused call logs once: two reads, one set and, without a third id, one add
            // make 4.
            EXPECT_EQ(log_.count(logLine), c.id3 == -1 ? 4u : 3u);
            EXPECT_TRUE(store().entries().empty());
        }
    }
}

TEST_F(GameControlTest, ThreeSlotTemplatesCannotBeAddedTo) {
    GameControl::SetAddIntDataInfoValue("A_%d_B_%d_C_%d", 1, 1, 2);
    EXPECT_TRUE(log_.contains("A_%d_B_%d_C_%d ==== 3"));
    EXPECT_TRUE(store().entries().empty());
    // Adding to a key that was never stored counts from 0, so the result is 1.
    GameControl::SetAddIntDataInfoValue(kIntStoryMainIndex, 1, -1, -1);
    EXPECT_EQ(GameControl::GetIntDataInfoValue(kIntStoryMainIndex, 0, -1, -1, -1), 1);
}

TEST_F(GameControlTest, ValuesSetInOneScopeLandInOneWrite) {
    GameControl::SetIntDataInfoValue(kGameMoneyValue, 100, -1, -1, -1);
    // The file as it stands after the 100 was saved outside any scope; it must not change until
    // the scope closes.
    const std::string before = save_.fileText();
    {
        GameControl::DataInfoCommitScope together;
        GameControl::SetAddIntDataInfoValue(kGameMoneyValue, -40, -1, -1);
        GameControl::SetIntDataInfoValue("Int_Scene_%d_Foods_%d_Level", 2, 0, 3, -1);
        // Reads inside the scope already see the pending value, 100 - 40 = 60, though the file
        // still holds the old one.
        EXPECT_EQ(GameControl::GetIntDataInfoValue(kGameMoneyValue, 0, -1, -1, -1), 60);
        EXPECT_EQ(save_.fileText(), before);
    }
    // Reading again after a restart proves that both values reached the file when the scope ended.
    save_.restart();
    EXPECT_EQ(GameControl::GetIntDataInfoValue(kGameMoneyValue, 0, -1, -1, -1), 60);
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Int_Scene_%d_Foods_%d_Level", 0, 0, 3, -1), 2);
}

TEST_F(GameControlTest, SettingSwitchDefaultsOnAnEmptyStore) {
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(
            GameControl::GetBoolDataInfoValue(kBoolSettingFunction, kDefaultSettingSwitch[i], i, -1, -1),
            i < 3);
    // Asking with a default must not save that default.
    EXPECT_TRUE(store().entries().empty());
}

TEST_F(GameControlTest, ElapsedTimeStartsAtZeroAndRestartsTheClock) {
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime(kGameTimeVideoWaitTime), 0);
    EXPECT_TRUE(store().entries().empty()); // reading alone stores nothing
    // This call returns the elapsed seconds and also stores the present moment, while
    // GetSaveNameTimeDiffTime only reads. That is why 5 can be read twice below and the third
    // answer is 0.
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec(kGameTimeVideoWaitTime), 0);
    clock_->advance(5);
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime(kGameTimeVideoWaitTime), 5);
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec(kGameTimeVideoWaitTime), 5);
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec(kGameTimeVideoWaitTime), 0);
    clock_->advance(12);
    GameControl::TimeSetNowTime(kGameTimeVideoWaitTime);
    // 5 + 12 seconds have passed since the start.
    EXPECT_EQ(store().getIntegerForKey(kGameTimeVideoWaitTime, 0), kStartTime + 17);
}

TEST_F(GameControlTest, MomentsAreCutToThirtyTwoBitsWithoutOverflowingTheDifference) {
    clock_->set(int64_t{1} << 32 | 100); // the cut keeps the low 32 bits
    GameControl::TimeSetNowTime("T");
    EXPECT_EQ(store().getIntegerForKey("T", 0), 100);
    store().setIntegerForKey("T", INT32_MIN);
    clock_->set(INT32_MAX);
    // The true difference is 4294967295, which does not fit in 32 bits, so the result stops at
    // INT32_MAX.
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("T"), INT32_MAX);
}

TEST_F(GameControlTest, TimeHelpersRefuseKeysWithSlots) {
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("Time_%d_%d"), 0);
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Time_%d_%d"), 0);
    GameControl::TimeSetNowTime("Time_%d_%d");
    EXPECT_EQ(log_.count("Time_%d_%d ==== 2"), 3u);
    EXPECT_TRUE(store().entries().empty());
}

TEST_F(GameControlTest, NewDayKeepsCountersOnTheSameDayOfTheYearAndZeroesThemOnAnother) {
    // A first start counts as the same day, with counters 0.
    GameControl::TimeBoolNewDay();
    // Days count from 0: 31 in January and 28 in February put 1 March at 59. The default -1 shows
    // that the day was really stored.
    EXPECT_EQ(store().getIntegerForKey(kGameTimeBoolNewDay, -1), 59);
    EXPECT_EQ(PublicDataBase.AdsVideoDayPlayNum, 0);

    // The counters are written to the store, not to the record, so the next call has to load them.
    store().setIntegerForKey(kAdsInsertDayPlayNum, 2);
    store().setIntegerForKey(kAdsVideoDayPlayNum, 4);
    clock_->advance(6 * 3600); // still 1 March
    GameControl::TimeBoolNewDay();
    EXPECT_EQ(PublicDataBase.AdsInsertDayPlayNum, 2);
    EXPECT_EQ(PublicDataBase.AdsVideoDayPlayNum, 4);

    clock_->advance(365 * 86400); // the same day of the next year counts as the same day
    GameControl::TimeBoolNewDay();
    EXPECT_EQ(PublicDataBase.AdsVideoDayPlayNum, 4);

    // 2 March is day 60, a different day, so the counters become 0 both in the record and in the
    // store.
    clock_->advance(86400);
    GameControl::TimeBoolNewDay();
    EXPECT_EQ(PublicDataBase.AdsInsertDayPlayNum, 0);
    EXPECT_EQ(PublicDataBase.AdsVideoDayPlayNum, 0);
    EXPECT_EQ(store().getIntegerForKey(kAdsInsertDayPlayNum, -1), 0);
    EXPECT_EQ(store().getIntegerForKey(kAdsVideoDayPlayNum, -1), 0);
    EXPECT_EQ(store().getIntegerForKey(kGameTimeBoolNewDay, -1), 60);
}
