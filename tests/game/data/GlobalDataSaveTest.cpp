/*
 * Fills the fixture's resource folder with tables whose numbers encode item and level, and checks
 * what GlobalDataSave puts into the global game records from those tables and the saved store. A
 * typical test saves levels or a day through GameControl, runs InitGameSceneInfoData and compares
 * the records with values worked out from the table formulas. Damaged or absent tables are checked
 * through zeros in the records and through the captured log. The records are globals, so a test
 * that loads several times, or runs without the fixture, must reset or overwrite what it compares.
 */
#include "data/GlobalDataSave.h"
#include "DataFixture.h"
#include "data/GameControl.h"
#include "data/SaveKeys.h"

#include <climits>
#include <sstream>

using namespace SaveKeys;

namespace {

// Tables whose cells say where they come from: food i at level L costs 1000*i + 10*L and sells
// for 100*i + L; it opens on day i + 1 (food 4 on day 5). Appliance i at level L: places L,
// cooking 10 s less L percent, keeps 20 + L s, costs 500*i + L, opens on day 2*i. Decoration i
// at level L: value 10*i + L, cost 300*i + L.
std::string foodTable() {
    // Rows end in \r\n but the header ends in \n, so the last cell, the open day, carries a
    // carriage return that must not spoil the number. Food 3 at level 4 gives "3,4,3040,304,4".
    std::ostringstream out;
    out << "id,level,cost,price,open\n";
    for (int i = 0; i < 15; ++i)
        for (int level = 1; level <= 9; ++level)
            out << i << "," << level << "," << 1000 * i + 10 * level << "," << 100 * i + level << "," << i + 1
                << "\r\n";
    return out.str();
}

std::string kitchenTable() {
    // The header is followed by an empty line on purpose: the reader has to pass over it, and the
    // row numbers in the log do not count it. Appliance 2 at level 7 gives "2,7,1007,4,7,10,7,27".
    std::ostringstream out;
    out << "id,level,cost,open,places,time,cut,keep\n\n";
    for (int i = 0; i < 8; ++i)
        for (int level = 1; level <= 9; ++level)
            out << i << "," << level << "," << 500 * i + level << "," << 2 * i << "," << level << ",10,"
                << level << "," << 20 + level << "\n";
    return out.str();
}

// The table's text without its row `row` (the header is row 0; empty lines do not count).
std::string withoutRow(const std::string& table, int row) {
    std::istringstream in(table);
    std::string out, line;
    for (int at = 0; std::getline(in, line);) {
        // Empty lines are copied before the counter is touched, so the blank line under the
        // kitchen header does not shift the numbering: row 2 is still appliance 0 at level 2.
        if (line.empty()) {
            out += "\n";
            continue;
        }
        if (at++ != row)
            out += line + "\n";
    }
    return out;
}

std::string decorateTable() {
    std::ostringstream out;
    out << "id,level,cost,value\n";
    // Decorations have ten rows, starting at level 0, where foods and appliances have nine
    // starting at level 1. Item i at level L is therefore row 10*i + L + 1 here (item 7 at level 0
    // is row 71), but row 9*i + L in the other two tables.
    for (int i = 0; i < 8; ++i)
        for (int level = 0; level <= 9; ++level)
            out << i << "," << level << "," << 300 * i + level << "," << 10 * i + level << "\n";
    return out.str();
}

} // namespace

class GlobalDataSaveTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        writeTables();
    }

    // Kept apart from SetUp so that a test which damages one table can put all four back before
    // its next case.
    void writeTables() {
        resources_.write(GlobalDataSave::kFoodTable, foodTable());
        resources_.write(GlobalDataSave::kKitchenTable, kitchenTable());
        resources_.write(GlobalDataSave::kDecorateTable, decorateTable());
        resources_.write(GlobalDataSave::kSettingTable, "name,value\ndeveloper,0\n");
    }
};

TEST_F(GlobalDataSaveTest, AnEmptyStoreLoadsAFirstDay) {
    GlobalDataSave::InitGameSceneInfoData();
    EXPECT_EQ(DataStructGameScene.DayNum, 1);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 0);
    EXPECT_EQ(DataGoodsInfo.RestaurantLevel, 0);
    EXPECT_EQ(PublicDataBase.LanguageId, 2);
    EXPECT_TRUE(PublicDataBase.SettingSwitch[0]);
    EXPECT_TRUE(PublicDataBase.SettingSwitch[1]);
    EXPECT_TRUE(PublicDataBase.SettingSwitch[2]);
    EXPECT_FALSE(PublicDataBase.SettingSwitch[3]);
    EXPECT_EQ(PublicDataBase.TrashTapNum, 2);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(SceneGoodsInfoData.FoodsLevel[i], 1);
        EXPECT_EQ(SceneGoodsInfoData.FoodsTextureLv[i], 0);
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(SceneGoodsInfoData.KitsLevel[i], 1);
    // Without a save, decorations 0, 1 and 3 start at level 1 and the rest at level 0, unlike
    // foods and appliances, which all start at level 1.
    const int decor[8] = {1, 1, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(SceneGoodsInfoData.DecorLevel[i], decor[i]) << i;
    EXPECT_FALSE(SceneGoodsInfoData.ToolOwned[0]);
    EXPECT_FALSE(SceneGoodsInfoData.ToolOwned[1]);
    EXPECT_EQ(SceneGoodsInfoData.FoodsLevel[15], 0); // spare entries stay 0
    // The defaults above are supplied while reading. If loading wrote them back, the store would
    // no longer be empty here.
    EXPECT_TRUE(store().entries().empty());          // loading writes nothing
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(GlobalDataSaveTest, LoadsSavedLevelsAndTheirDerivedValues) {
    // The item's id goes into the second index place, behind a 0 shared by the three kinds of
    // level; the last place is unused and gets -1.
    auto save = [](const char* key, int value, int id) {
        GameControl::SetIntDataInfoValue(key, value, 0, id, -1);
    };
    save(kIntSceneFoodsLevel, 4, 3);
    save(kIntSceneKitsLevel, 7, 2);
    save(kIntSceneDecorLevel, 9, 5);
    GameControl::SetBoolDataInfoValue(kBoolSceneTool, true, 0, 1, -1);
    GameControl::SetBoolDataInfoValue(kBoolSettingFunction, true, 3, -1, -1);
    GameControl::SetIntDataInfoValue(kGameTimeDayInt, 6, -1, -1, -1);
    GameControl::SetIntDataInfoValue(kGameMoneyValue, 1234, -1, -1, -1);
    GameControl::SetIntDataInfoValue(kGameSceneIdLevel, 2, 0, -1, -1);
    save_.restart(); // the next start of the game reads them from the file
    GlobalDataSave::InitGameSceneInfoData();

    EXPECT_EQ(PublicDataBase.TrashTapNum, 3);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1234);
    EXPECT_EQ(DataGoodsInfo.RestaurantLevel, 2);
    EXPECT_TRUE(SceneGoodsInfoData.ToolOwned[1]);
    // Picture tiers are not saved but worked out from the levels: level 4 gives tier 1, levels 7
    // and 9 give tier 2.
    EXPECT_EQ(SceneGoodsInfoData.FoodsTextureLv[3], 1);
    EXPECT_EQ(SceneGoodsInfoData.KitsTextureLv[2], 2);
    EXPECT_EQ(SceneGoodsInfoData.DecorTextureLv[5], 2);

    // Food 3 is at level 4: price 100*3 + 4 = 304 and cost 1000*3 + 10*4 = 3040. Food 0 has no
    // saved level, so it is read at level 1 and sells for 1.
    EXPECT_EQ(DataGoodsInfo.FoodsPrice[3], 304);
    EXPECT_EQ(DataGoodsInfo.FoodsUpCost[3], 3040);
    EXPECT_EQ(DataGoodsInfo.FoodsPrice[0], 1);
    EXPECT_EQ(DataGoodsInfo.FoodsOpenDay[3], 4);
    // Appliance 2 at level 7: 7 places, 7 percent off the cooking time, 20 + 7 s of keeping, cost
    // 500*2 + 7 and opening on day 2*2.
    const KitsInfoRecord& kit = DataGoodsInfo.KitsInfo[2];
    EXPECT_EQ(kit.KitsSum, 7);
    EXPECT_EQ(kit.KitsTimeCut, 7);
    EXPECT_EQ(kit.KitsKeepTime, 27);
    EXPECT_EQ(kit.KitsUpCost, 1007);
    EXPECT_EQ(kit.KitsOpenDay, 4);
    // The stored time already has the cut taken off: 10 s less 7 percent is 9.3 s.
    EXPECT_FLOAT_EQ(DataGoodsInfo.KitsCookTime[2], 10.0f * (1.0f - 0.07f));
    // Decoration 5 at level 9 has value 10*5 + 9 = 59 and cost 300*5 + 9 = 1509.
    EXPECT_EQ(DataGoodsInfo.DecorValue[5], 59);
    EXPECT_EQ(DataGoodsInfo.DecorUpCost[5], 1509);
    EXPECT_EQ(DataGoodsInfo.DecorValue[2], 20); // level 0: not owned, its own row
    // Day 6: foods 0..5 and appliances 0..3 are open.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(DataGoodsInfo.FoodsOpen[i], i <= 5) << i;
    // Appliance 3 opens on day 6, the very day loaded, so the opening day itself counts as open;
    // appliance 4 waits for day 8.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(DataGoodsInfo.KitsOpen[i], i <= 3) << i;
}

TEST_F(GlobalDataSaveTest, SingleItemUpdatesRereadOnlyTheLevelRow) {
    GlobalDataSave::InitGameSceneInfoData();
    // 77 is an open day that no table row holds. It survives the single-item updates below unless
    // they reload the open day as well, which would put back 2 for both items.
    DataGoodsInfo.FoodsOpenDay[1] = 77;
    DataGoodsInfo.KitsInfo[1].KitsOpenDay = 77;
    SceneGoodsInfoData.FoodsLevel[1] = 9;
    SceneGoodsInfoData.KitsLevel[1] = 9;
    SceneGoodsInfoData.DecorLevel[1] = 3;
    GlobalDataSave::UpDataFoodsInfo(1);
    GlobalDataSave::UpDataKitchenInfo(1);
    GlobalDataSave::UpDataDecorateInfo(1);
    // The first argument picks the kind, 2 for decorations and 1 for appliances, and the second is
    // the item. Level 3 moves decoration 1 to tier 1.
    GlobalDataSave::UpDataGoodsTexture(2, 1);
    // Food 1 at level 9 sells for 100 + 9, appliance 1 at level 9 costs 500 + 9, and decoration 1
    // at level 3 has value 10 + 3.
    EXPECT_EQ(DataGoodsInfo.FoodsPrice[1], 109);
    EXPECT_EQ(DataGoodsInfo.FoodsOpenDay[1], 77);
    EXPECT_EQ(DataGoodsInfo.KitsInfo[1].KitsUpCost, 509);
    EXPECT_EQ(DataGoodsInfo.KitsInfo[1].KitsOpenDay, 77);
    EXPECT_EQ(DataGoodsInfo.DecorValue[1], 13);
    EXPECT_EQ(SceneGoodsInfoData.DecorTextureLv[1], 1);
    EXPECT_EQ(DataGoodsInfo.FoodsPrice[2], 201); // others untouched
    // Food ids end at 14 and 3 is not a known kind. No expectation follows: the calls just have to
    // return without harm.
    GlobalDataSave::UpDataFoodsInfo(15);         // ids beyond the catalogue do nothing
    GlobalDataSave::UpDataGoodsTexture(3, 0);
}

TEST_F(GlobalDataSaveTest, PictureTiersFollowTheLevel) {
    // Indexed by level: 0 to 2 give tier 0, 3 to 5 give tier 1 and 6 to 9 give tier 2, so the last
    // band is one level longer.
    const int tiers[10] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
    for (int level = 0; level <= 9; ++level) {
        SceneGoodsInfoData.KitsLevel[0] = level;
        GlobalDataSave::UpDataGoodsTexture(1, 0);
        EXPECT_EQ(SceneGoodsInfoData.KitsTextureLv[0], tiers[level]) << level;
    }
    // The loop ended at level 9 with tier 2. A fallback to tier 0 for level 10 would therefore
    // show in the check below.
    SceneGoodsInfoData.KitsLevel[0] = 10; // out of range: the tier stays
    GlobalDataSave::UpDataGoodsTexture(1, 0);
    EXPECT_EQ(SceneGoodsInfoData.KitsTextureLv[0], 2);
}

TEST_F(GlobalDataSaveTest, MissingTablesGiveZerosAndALogLine) {
    std::filesystem::remove_all(resources_.path() / "DataCsv");
    GlobalDataSave::InitGameSceneInfoData();
    EXPECT_EQ(DataGoodsInfo.FoodsPrice[0], 0);
    EXPECT_FLOAT_EQ(DataGoodsInfo.KitsCookTime[0], 0.0f);
    // With no table the open day is 0, which day 1 has already passed, so a missing table leaves
    // its items open instead of locked.
    EXPECT_TRUE(DataGoodsInfo.FoodsOpen[0]); // open day 0
    EXPECT_TRUE(log_.contains("cannot read DataCsv/Upgrade/Food_Data_0.csv"));
}

// A missing row would shift every later row of the table: appliance 0 at level 2 would get
// level 3's times. The readers know where each item's levels lie, so a table whose rows are
// not the ones expected, in order, is refused whole (zeros, as for an unreadable table) with
// a log line naming the file and the first row that is wrong.
TEST_F(GlobalDataSaveTest, ATableWhoseRowsAreNotTheExpectedOnesIsRefusedAndNamed) {
    // Exchanges two rows. The second search starts behind the copy of b just put in, or it would
    // find that copy and undo the swap. Both texts must be in the table, a before b, with their
    // line breaks included so that part of a longer row cannot match.
    auto swapped = [](std::string table, const std::string& a, const std::string& b) {
        const size_t at = table.find(a);
        table.replace(at, a.size(), b);
        const size_t bt = table.find(b, at + b.size());
        table.replace(bt, b.size(), a);
        return table;
    };
    auto replaced = [](std::string table, const std::string& a, const std::string& b) {
        return table.replace(table.find(a), a.size(), b);
    };
    // The start text begins with the line break before the row, so adding 1 lands on the row's
    // first character. The row is copied with its own line ending, which keeps \r\n in the food
    // table.
    auto rowTwice = [](const std::string& table, const std::string& start) {
        const size_t from = table.find(start) + 1, end = table.find('\n', from) + 1;
        return table.substr(0, end) + table.substr(from, end - from) + table.substr(end);
    };
    std::string decorWithoutItem7 = decorateTable();
    // Erases from item 7's first row to the end of the text, leaving 70 data rows, so the table
    // runs out where row 71 is due.
    decorWithoutItem7.erase(decorWithoutItem7.find("\n7,0,") + 1);
    std::string foodItem0Twice = foodTable();
    const size_t item0 = foodItem0Twice.find('\n') + 1, item1 = foodItem0Twice.find("\n1,1,") + 1;
    // Puts a second copy of food 0's nine rows in front of food 1. Row 10 then reads "0,1" where
    // level 1 of item 1 is due.
    foodItem0Twice.insert(item1, foodItem0Twice.substr(item0, item1 - item0));
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        const char* logged;
    };
    // The row numbers follow from the table's layout. Doubling food 1's level 2, which is row 9 +
    // 2 = 11, puts the copy in row 12, where level 3 is due. Swapping level 4 of decorations 0 and
    // 1 goes wrong first at row 5, since decorations start at level 0.
    const Case cases[] = {
        {"appliance 0's level 2 missing", GlobalDataSave::kKitchenTable, withoutRow(kitchenTable(), 2),
         "DataCsv/Upgrade/Kitchen_Data_0.csv row 2: level 2 of item 0 (\"0\") expected, found \"0,3\""},
        {"a row twice", GlobalDataSave::kFoodTable, rowTwice(foodTable(), "\n1,2,"),
         "DataCsv/Upgrade/Food_Data_0.csv row 12: level 3 of item 1 (\"1\") expected, found \"1,2\""},
        {"two items' rows swapped", GlobalDataSave::kDecorateTable,
         swapped(decorateTable(), "\n0,4,4,4\n", "\n1,4,304,14\n"),
         "DataCsv/Upgrade/Decorate_Data_0.csv row 5: level 4 of item 0 (\"0\") expected, found \"1,4\""},
        {"an item's rows missing", GlobalDataSave::kDecorateTable, decorWithoutItem7,
         "DataCsv/Upgrade/Decorate_Data_0.csv row 71: level 0 of item 7 expected, the table ends"},
        {"an item's rows twice", GlobalDataSave::kFoodTable, foodItem0Twice,
         "DataCsv/Upgrade/Food_Data_0.csv row 10: level 1 of item 1 expected, found \"0,1\", the name of "
         "item 0"},
        {"a level the table does not have", GlobalDataSave::kFoodTable,
         replaced(foodTable(), "\n0,1,", "\n0,0,"),
         "DataCsv/Upgrade/Food_Data_0.csv row 1: level 1 of item 0 expected, found \"0,0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before loaded, so a value found below was read in this pass. The
        // tables are then all restored before one is damaged.
        ResetGameRecords();
        writeTables();
        resources_.write(c.file, c.text);
        // These levels give values other than 0 from a whole table: appliance 0 a cut of 2, food 1
        // a price of 105, decoration 0 a value of 4. A 0 below therefore means refusal, not a low
        // level.
        GameControl::SetIntDataInfoValue(kIntSceneKitsLevel, 2, 0, 0, -1);
        GameControl::SetIntDataInfoValue(kIntSceneFoodsLevel, 5, 0, 1, -1);
        GameControl::SetIntDataInfoValue(kIntSceneDecorLevel, 4, 0, 0, -1);
        // A capture of its own for this pass, so that the refusal logged for an earlier table
        // cannot satisfy the checks.
        engine::LogCapture log;
        GlobalDataSave::InitGameSceneInfoData();
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(log.contains("; the table is refused"));
        // Wrapping the name in std::string compares the text of the paths, not the addresses of
        // two character arrays.
        if (std::string(c.file) == GlobalDataSave::kKitchenTable) {
            EXPECT_EQ(DataGoodsInfo.KitsInfo[0].KitsTimeCut, 0);
            EXPECT_FLOAT_EQ(DataGoodsInfo.KitsCookTime[0], 0.0f);
            EXPECT_EQ(DataGoodsInfo.FoodsPrice[1], 105); // the other tables are read
        } else if (std::string(c.file) == GlobalDataSave::kFoodTable) {
            EXPECT_EQ(DataGoodsInfo.FoodsPrice[1], 0);
            EXPECT_EQ(DataGoodsInfo.KitsInfo[0].KitsTimeCut, 2);
        } else {
            EXPECT_EQ(DataGoodsInfo.DecorValue[0], 0);
            EXPECT_EQ(DataGoodsInfo.FoodsPrice[1], 105);
        }
    }
}

// Rows after the last item shift nothing: they are not read, and said so.
TEST_F(GlobalDataSaveTest, RowsBeyondTheLastItemAreLeftUnread) {
    // Foods end at id 14, so these two rows belong to no item. The last real food must still be
    // read: 100*14 + 1 = 1401.
    resources_.write(GlobalDataSave::kFoodTable, foodTable() + "15,1,5,5,5\n15,2,5,5,5\n");
    GlobalDataSave::InitGameSceneInfoData();
    EXPECT_EQ(DataGoodsInfo.FoodsPrice[14], 1401);
    EXPECT_TRUE(log_.contains("DataCsv/Upgrade/Food_Data_0.csv: 2 rows after the last item are not read"));
    EXPECT_FALSE(log_.contains("refused"));
}

TEST_F(GlobalDataSaveTest, DeveloperModeOnlyForOne) {
    // The explicit pair in the first entry gives the list its type. "1\r" is the cell as a \r\n
    // file leaves it and still counts as on; the empty cell comes right after it, so a flag left
    // over from the pass before would show.
    for (auto [cell, on] : {std::pair{"1", true}, {"0", false}, {"2", false}, {"1\r", true}, {"", false}}) {
        resources_.write(GlobalDataSave::kSettingTable, std::string("name,value\ndeveloper,") + cell + "\n");
        GlobalDataSave::InitSettingData();
        EXPECT_EQ(PublicDataBase.DeveloperMode, on) << cell;
    }
}

TEST_F(GlobalDataSaveTest, OpenDaysChangeWhenTheDayAdvances) {
    GameControl::SetIntDataInfoValue(kGameTimeDayInt, 4, -1, -1, -1);
    GlobalDataSave::InitGameSceneInfoData();
    EXPECT_FALSE(DataGoodsInfo.FoodsOpen[4]); // opens on day 5
    EXPECT_TRUE(DataGoodsInfo.FoodsOpen[3]);
    // 999 is put in memory but never saved. It must neither be replaced by a reload nor be written
    // out, which is why the store below still answers with the default -1.
    SceneGoodsInfoData.MoneyValue = 999; // not touched by the new day
    GlobalDataSave::NewDayTimeDataUp();
    EXPECT_EQ(DataStructGameScene.DayNum, 5);
    EXPECT_EQ(store().getIntegerForKey(kGameTimeDayInt, 0), 5);
    EXPECT_TRUE(DataGoodsInfo.FoodsOpen[4]);
    EXPECT_FALSE(DataGoodsInfo.FoodsOpen[5]);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 999);
    EXPECT_EQ(store().getIntegerForKey(kGameMoneyValue, -1), -1);
}

// The day counter at its ends: a saved day below 1 starts as day 1, and the last day the
// store keeps stays the day, each said in the log, instead of wrapping to a negative day.
TEST_F(GlobalDataSaveTest, TheDayCounterStaysWithinItsRange) {
    // The next field is the day after one advance. INT_MAX - 1 may still step to INT_MAX without a
    // word, while INT_MAX stays where it is and is logged.
    struct Case {
        int saved;
        int loaded;
        int next;
        const char* logged; // null: nothing said
    } cases[] = {
        {0, 1, 2, "game data: the saved day 0 is below day 1; the game starts at day 1"},
        {-5, 1, 2, "game data: the saved day -5 is below day 1; the game starts at day 1"},
        {INT_MIN, 1, 2, "game data: the saved day -2147483648 is below day 1; the game starts at day 1"},
        {1, 1, 2, nullptr},
        {INT_MAX - 1, INT_MAX - 1, INT_MAX, nullptr},
        {INT_MAX, INT_MAX, INT_MAX,
         "game data: day 2147483647 is the last day the store keeps; the day stays there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The fixture's log lives through the whole loop; without clearing it, the messages of the
        // first cases would fail the silent ones.
        log_.clear();
        GameControl::SetIntDataInfoValue(kGameTimeDayInt, c.saved, -1, -1, -1);
        GlobalDataSave::InitGameSceneInfoData();
        EXPECT_EQ(DataStructGameScene.DayNum, c.loaded);
        GlobalDataSave::NewDayTimeDataUp();
        EXPECT_EQ(DataStructGameScene.DayNum, c.next);
        EXPECT_EQ(store().getIntegerForKey(kGameTimeDayInt, 0), c.next);
        if (c.logged)
            EXPECT_TRUE(log_.contains(c.logged));
        else
            EXPECT_FALSE(log_.contains("game data: the saved day") ||
                         log_.contains("the last day the store keeps"));
    }
}

TEST_F(GlobalDataSaveTest, NewGameDropsUnsavedMoneyAndResetsTheDay) {
    SceneGoodsInfoData.MoneyValue = 500;
    GlobalDataSave::UpDataGameMoneyValue();
    // Memory now holds 750 and the store 500. The new game takes the stored amount, so the last
    // 250 are lost.
    SceneGoodsInfoData.MoneyValue += 250; // earned but never saved
    DataStructGameScene = {5, 3, 3, 2, false, 10, -20, -30, -40, {}};
    GlobalDataSave::NewGameInitValue();
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 500);
    // No day was saved in this test, and a reload from the store would give day 1. The 5 shows
    // that the day number in memory is kept while the rest of the day's record is reset.
    EXPECT_EQ(DataStructGameScene.DayNum, 5);
    EXPECT_EQ(DataStructGameScene.StoryId, -1);
    EXPECT_EQ(DataStructGameScene.BuffKind, -1);
    EXPECT_EQ(DataStructGameScene.BuffRandom, -1);
    EXPECT_TRUE(DataStructGameScene.BuffGood);
    EXPECT_EQ(DataStructGameScene.DayIncome + DataStructGameScene.DayStoryMoney +
                  DataStructGameScene.DayTrashLoss + DataStructGameScene.DayLeaveLoss,
              0);
    EXPECT_EQ(DataStructGameScene.DayTrashLoss, 0);
}

TEST(GlobalDataSaveRules, StoryDays) {
    // The answers do not follow odd and even: 165 and 166 are both story days, 167 and 168 are
    // both not. Days below 1 are never story days in this list, and day 1 is.
    const std::pair<int, bool> days[] = {{-3, false},  {0, false},   {1, true},    {2, false},   {15, true},
                                         {16, false},  {17, true},   {164, false}, {165, true},  {166, true},
                                         {167, false}, {168, false}, {169, true},  {170, false}, {172, true}};
    for (auto [day, story] : days)
        EXPECT_EQ(GlobalDataSave::BoolStoryDay(day), story) << day;
}

TEST(GlobalDataSaveRules, OrderListsAndShowCounts) {
    // These are plain tests without the fixture, so the global records have to be cleared here
    // before anything is counted.
    ResetGameRecords();
    GlobalDataSave::NeedMenuKindNeedId(1, 7);
    GlobalDataSave::NeedMenuKindNeedId(1, 9);
    GlobalDataSave::NeedMenuAddSumKind();
    GlobalDataSave::SetAddMenuShowNum(1);
    GlobalDataSave::SetAddMenuShowNum(1);
    EXPECT_EQ(SceneGoodsInfoData.NeedMenuIdNum[1], 2);
    EXPECT_EQ(SceneGoodsInfoData.NeedMenuId[1][1], 9);
    // Two are shown by now. The answer is true while the shown count is below the given limit: 2
    // against 2 is false, 2 against 3 is true.
    EXPECT_FALSE(GlobalDataSave::BoolMenuShow(1, 2));
    EXPECT_TRUE(GlobalDataSave::BoolMenuShow(1, 3));
    GlobalDataSave::MenuShowClearNum(1, true);
    EXPECT_EQ(SceneGoodsInfoData.MenuShowNum[1], 1);
    GlobalDataSave::MenuShowClearNum(1, false);
    EXPECT_EQ(SceneGoodsInfoData.MenuShowNum[1], 0);
    GlobalDataSave::MenuShowClearNum(1, true); // never below 0
    EXPECT_EQ(SceneGoodsInfoData.MenuShowNum[1], 0);

    engine::LogCapture log;
    // The list holds 100 ids. Numbers 0 to 99 stay in their places, and the last five are dropped
    // with one log line for each.
    for (int i = 0; i < 105; ++i)
        GlobalDataSave::NeedMenuKindNeedId(2, i);
    EXPECT_EQ(SceneGoodsInfoData.NeedMenuIdNum[2], 100);
    EXPECT_EQ(SceneGoodsInfoData.NeedMenuId[2][99], 99);
    EXPECT_EQ(log.count("order list 2 is full"), 5u);
    GlobalDataSave::NeedMenuKindNeedId(6, 1); // kinds beyond the record do nothing
    GlobalDataSave::SetAddMenuShowNum(-1);
    // False even with a limit of 100: a kind outside the record is answered without a count being
    // compared.
    EXPECT_FALSE(GlobalDataSave::BoolMenuShow(6, 100));

    GlobalDataSave::InitNeedMenuData();
    EXPECT_EQ(SceneGoodsInfoData.NeedMenuKindSum, 0);
    EXPECT_EQ(SceneGoodsInfoData.NeedMenuIdNum[1], 0);
    // This entry held 50 after the loop above, so the ids themselves are wiped and not merely the
    // counts.
    EXPECT_EQ(SceneGoodsInfoData.NeedMenuId[2][50], 0);
}
