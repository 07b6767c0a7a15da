/*
 * Fills the global records from the saved values and the balance tables, then keeps them in step
 * as levels, money and the day change. A saved level picks the table row from which an item's
 * price, cost or cooking time is read, so levels have to be in the records before any table is
 * read. The same code keeps the order lists of the day, decides which days carry a story and fades
 * to the scene a day starts with, through makers handed in from outside. An unreadable or refused
 * table is logged and reads as zeros instead of stopping the game.
 */
#include "data/GlobalDataSave.h"

#include "data/CSVFile.h"
#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TransitionFade.h"
#include "ui/McAudio.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Fills the id places that a key's template has no slot for.
constexpr int kNoId = -1;

// Table layout: foods and appliances own nine rows each (one per level 1..9), decorations ten
// (levels 0..9), after the header row. Column 0 names the item, column 1 the row's level.
constexpr int kRowsPerItem = 9;
constexpr int kRowsPerDecor = 10;
constexpr int kNameColumn = 0;
constexpr int kLevelColumn = 1;
constexpr int kUpCostColumn = 2;
// Column 3 is the price for foods, the opening day for appliances and the value for decorations,
// so a column constant fits only its own table.
constexpr int kFoodPriceColumn = 3;
constexpr int kFoodOpenDayColumn = 4;
constexpr int kKitOpenDayColumn = 3;
constexpr int kKitSumColumn = 4;
constexpr int kKitCookTimeColumn = 5;
constexpr int kKitTimeCutColumn = 6;
constexpr int kKitKeepTimeColumn = 7;
constexpr int kDecorValueColumn = 3;

// Story days: odd days up to here, then every third day.
constexpr int kOddStoryDaysUpTo = 165;
constexpr int kThirdDayAnchor = 190;

// Level 1 of item 0 is row 1, right after the header, and level 3 of item 2 is row 21. Only levels
// 1 to 9 stay inside the item's own rows: level 0 of item 1 would give row 9, the last row of item
// 0.
int itemRow(int id, int level) {
    return kRowsPerItem * id + level;
}
// Levels start at 0 here, so the added 1 steps over the header: level 4 of item 2 is row 25.
int decorRow(int id, int level) {
    return kRowsPerDecor * id + level + 1;
}

// Empty cells and cells outside the table read as 0, and atoi stops at a trailing "\r", so the
// last column needs no trimming.
int cellInt(const CSVFile& table, int row, int col) {
    return std::atoi(table.getData(row, col));
}

struct TableShape {
    int items;
    int rowsPerItem;
    int firstLevel;
};

constexpr TableShape kFoodShape{kFoodCount, kRowsPerItem, 1};
constexpr TableShape kKitShape{kKitCount, kRowsPerItem, 1};
constexpr TableShape kDecorShape{kDecorCount, kRowsPerDecor, 0};

// A cell as the table's author wrote it: without the "\r" of a line that ended in "\r\n".
std::string cellText(const CSVFile& table, int row, int col) {
    std::string text = table.getData(row, col);
    // Trailing spaces go as well, so they cannot make two rows of one item look like different
    // names.
    while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The readers find an item's level by its row number, so one row missing or too many would
// shift every later row silently. Each row must hold the level expected there, each item's
// rows one name, and a new item a name of its own. The first row that is not so, described
// for the log; nothing when the table has its shape.
std::optional<std::string> shapeFault(const CSVFile& table, const TableShape& shape) {
    std::string itemName;
    for (int item = 0; item < shape.items; ++item) {
        for (int step = 0; step < shape.rowsPerItem; ++step) {
            // Has to agree with itemRow and decorRow: item 2 at step 3 is food row 22 with level
            // 4, or decoration row 24 with level 3.
            const int row = 1 + item * shape.rowsPerItem + step;
            const int level = shape.firstLevel + step;
            std::string expected = "level " + std::to_string(level) + " of item " + std::to_string(item);
            if (step > 0)
                expected += " (\"" + itemName + "\")";
            const std::string where = "row " + std::to_string(row) + ": " + expected + " expected";
            // Tested before the cells are read, because cells past the end read as "" and would be
            // reported as a wrong row instead of a short table.
            if (row >= table.getRowCount())
                return where + ", the table ends";
            const std::string name = cellText(table, row, kNameColumn);
            const std::string levelText = cellText(table, row, kLevelColumn);
            const std::string found = ", found \"" + name + "," + levelText + "\"";
            // The level is compared as text, so "03" is refused although atoi would read it as 3.
            if (levelText != std::to_string(level) || (step > 0 && name != itemName))
                return where + found;
            // At step 0 itemName still holds the name of the item before, which exposes an item
            // that has more rows than it should.
            if (step == 0 && item > 0 && name == itemName)
                return where + found + ", the name of item " + std::to_string(item - 1);
            itemName = name;
        }
    }
    return std::nullopt;
}

// A table that cannot be read gives an empty table: every cell reads as 0.
bool readTable(CSVFile& table, const char* path) {
    if (table.openFile(path))
        return true;
    engine::logWarning("game data: cannot read %s", path);
    return false;
}

CSVFile openTable(const char* path) {
    CSVFile table;
    readTable(table, path);
    return table;
}

// An upgrade table whose rows are not where its readers look is refused like an unreadable one.
CSVFile openUpgradeTable(const char* path, const TableShape& shape) {
    CSVFile table;
    // The failure is already logged; checking the shape of an empty table would report it a second
    // time.
    if (!readTable(table, path))
        return table;
    if (auto fault = shapeFault(table, shape)) {
        engine::logError("game data: %s %s; the table is refused", path, fault->c_str());
        // Returns a new, empty table, so no reader can pick up values from shifted rows.
        return CSVFile();
    }
    // Foods need 15 x 9 = 135 rows after the header, so a table of 138 rows has 2 extra. They only
    // earn a warning, since the rows before them are in their places.
    const int extra = table.getRowCount() - 1 - shape.items * shape.rowsPerItem;
    if (extra > 0)
        engine::logWarning("game data: %s: %d rows after the last item are not read", path, extra);
    return table;
}

bool validId(int id, int count) {
    return id >= 0 && id < count;
}
bool validKind(int kind) {
    return kind >= 0 && kind < kMenuKindArraySize;
}

// Reads the row of the food's current level in the records, so a changed level must be stored
// there first.
void readFood(const CSVFile& table, int food) {
    int row = itemRow(food, SceneGoodsInfoData.FoodsLevel[food]);
    DataGoodsInfo.FoodsPrice[food] = cellInt(table, row, kFoodPriceColumn);
    DataGoodsInfo.FoodsUpCost[food] = cellInt(table, row, kUpCostColumn);
}

void readKit(const CSVFile& table, int kit) {
    int row = itemRow(kit, SceneGoodsInfoData.KitsLevel[kit]);
    KitsInfoRecord& info = DataGoodsInfo.KitsInfo[kit];
    info.KitsUpCost = cellInt(table, row, kUpCostColumn);
    info.KitsSum = cellInt(table, row, kKitSumColumn);
    info.KitsTimeCut = cellInt(table, row, kKitTimeCutColumn);
    info.KitsKeepTime = cellInt(table, row, kKitKeepTimeColumn);
    float baseTime = static_cast<float>(std::atof(table.getData(row, kKitCookTimeColumn)));
    // The saving is a percentage of the base time: 10 seconds with a cut of 20 gives 10 x (1 -
    // 0.2) = 8 seconds.
    DataGoodsInfo.KitsCookTime[kit] = baseTime * (1.0f + static_cast<float>(info.KitsTimeCut) / -100.0f);
}

void readDecor(const CSVFile& table, int decor) {
    int row = decorRow(decor, SceneGoodsInfoData.DecorLevel[decor]);
    DataGoodsInfo.DecorUpCost[decor] = cellInt(table, row, kUpCostColumn);
    DataGoodsInfo.DecorValue[decor] = cellInt(table, row, kDecorValueColumn);
}

int readLevel(const char* key, int defaultValue, int id) {
    return GameControl::GetIntDataInfoValue(key, defaultValue, kSceneId, id, kNoId);
}

// Days count from 1 up to the largest int the store keeps.
constexpr int kLastDay = std::numeric_limits<int>::max();

// Corrects only the value in memory; the store keeps the old day until NewDayTimeDataUp writes the
// next one.
int firstDayAtLeast(int savedDay) {
    if (savedDay >= SaveKeys::kDefaultDayNum)
        return savedDay;
    engine::logWarning("game data: the saved day %d is below day 1; the game starts at day 1", savedDay);
    return SaveKeys::kDefaultDayNum;
}

// A local static is built on first use, so the makers exist for whichever caller comes first,
// whatever the order in which global objects are initialized.
NextDayScenes& nextDayScenes() {
    static NextDayScenes scenes;
    return scenes;
}
const engine::GlobalReset kResetNextDayScenes{engine::ResetStage::Run, "next day scene makers",
                                              [] { nextDayScenes() = {}; }};

// With no maker set, or one that returns null, the current scene stays on screen and only the log
// tells.
void fadeTo(const std::function<engine::Scene*()>& makeScene, const char* which) {
    engine::Scene* scene = makeScene ? makeScene() : nullptr;
    if (!scene) {
        engine::logError("game data: no %s scene to start the day with", which);
        return;
    }
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(GlobalDataSave::kSceneFadeSeconds, scene));
}

} // namespace

void GlobalDataSave::InitGameSceneInfoData() {
    using namespace SaveKeys;
    SceneGoodsInfoData.MoneyValue =
        GameControl::GetIntDataInfoValue(kGameMoneyValue, kDefaultMoney, kNoId, kNoId, kNoId);
    DataGoodsInfo.RestaurantLevel =
        GameControl::GetIntDataInfoValue(kGameSceneIdLevel, kDefaultRestaurantLevel, kSceneId, kNoId, kNoId);
    DataStructGameScene.DayNum = firstDayAtLeast(
        GameControl::GetIntDataInfoValue(kGameTimeDayInt, kDefaultDayNum, kNoId, kNoId, kNoId));
    PublicDataBase.LanguageId =
        GameControl::GetIntDataInfoValue(kIntSettingLanguage, kDefaultLanguageId, kNoId, kNoId, kNoId);

    for (int i = 0; i < kSettingSwitchCount; ++i)
        PublicDataBase.SettingSwitch[i] = GameControl::GetBoolDataInfoValue(
            kBoolSettingFunction, kDefaultSettingSwitch[i], i, kNoId, kNoId);
    // 3 with switch 3 on and 2 with it off; it reads the switches filled by the loop above.
    PublicDataBase.TrashTapNum = 2 + (PublicDataBase.SettingSwitch[3] ? 1 : 0);

    for (int i = 0; i < kFoodCount; ++i) {
        SceneGoodsInfoData.FoodsLevel[i] = readLevel(kIntSceneFoodsLevel, kDefaultItemLevel, i);
        UpDataGoodsTexture(0, i);
    }
    for (int i = 0; i < kKitCount; ++i) {
        SceneGoodsInfoData.KitsLevel[i] = readLevel(kIntSceneKitsLevel, kDefaultItemLevel, i);
        UpDataGoodsTexture(1, i);
    }
    for (int i = 0; i < kDecorCount; ++i) {
        SceneGoodsInfoData.DecorLevel[i] = readLevel(kIntSceneDecorLevel, kDefaultDecorLevel[i], i);
        UpDataGoodsTexture(2, i);
    }
    for (int i = 0; i < kToolCount; ++i)
        SceneGoodsInfoData.ToolOwned[i] =
            GameControl::GetBoolDataInfoValue(kBoolSceneTool, false, kSceneId, i, kNoId);

    // These need the levels loaded above. UpDataGoodsOpen goes last because it compares the day
    // with the opening days that the food and appliance tables have just supplied.
    UpDataFoodsInfoAll();
    UpDataKitchenInfoAll();
    UpDataDecorateInfoAll();
    UpDataGoodsOpen();
}

void GlobalDataSave::UpDataFoodsInfoAll() {
    CSVFile table = openUpgradeTable(kFoodTable, kFoodShape);
    for (int i = 0; i < kFoodCount; ++i) {
        readFood(table, i);
        // The opening day belongs to the item, not to a level, so it is taken from the level 1 row
        // whatever the current level is. UpDataFoodsInfo therefore leaves it alone.
        DataGoodsInfo.FoodsOpenDay[i] = cellInt(table, itemRow(i, 1), kFoodOpenDayColumn);
    }
}

// Refreshes one food after its level has changed in the records. The whole table is opened and
// checked again on each call, and an id outside the foods does nothing.
void GlobalDataSave::UpDataFoodsInfo(int food) {
    if (validId(food, kFoodCount))
        readFood(openUpgradeTable(kFoodTable, kFoodShape), food);
}

void GlobalDataSave::UpDataKitchenInfoAll() {
    CSVFile table = openUpgradeTable(kKitchenTable, kKitShape);
    for (int i = 0; i < kKitCount; ++i) {
        readKit(table, i);
        // As with foods, read from the level 1 row and left untouched by UpDataKitchenInfo.
        DataGoodsInfo.KitsInfo[i].KitsOpenDay = cellInt(table, itemRow(i, 1), kKitOpenDayColumn);
    }
}

void GlobalDataSave::UpDataKitchenInfo(int kit) {
    if (validId(kit, kKitCount))
        readKit(openUpgradeTable(kKitchenTable, kKitShape), kit);
}

void GlobalDataSave::UpDataDecorateInfoAll() {
    CSVFile table = openUpgradeTable(kDecorateTable, kDecorShape);
    for (int i = 0; i < kDecorCount; ++i)
        readDecor(table, i);
}

void GlobalDataSave::UpDataDecorateInfo(int decor) {
    if (validId(decor, kDecorCount))
        readDecor(openUpgradeTable(kDecorateTable, kDecorShape), decor);
}

// Kind 0 is foods, 1 appliances and 2 decorations; any other kind is ignored.
void GlobalDataSave::UpDataGoodsTexture(int kind, int id) {
    if (!validId(id, kGoodsArraySize))
        return;
    int* levels = nullptr;
    int* tiers = nullptr;
    switch (kind) {
    case 0:
        levels = SceneGoodsInfoData.FoodsLevel, tiers = SceneGoodsInfoData.FoodsTextureLv;
        break;
    case 1:
        levels = SceneGoodsInfoData.KitsLevel, tiers = SceneGoodsInfoData.KitsTextureLv;
        break;
    case 2:
        levels = SceneGoodsInfoData.DecorLevel, tiers = SceneGoodsInfoData.DecorTextureLv;
        break;
    default:
        return;
    }
    // A level outside 0..9 leaves the former tier in place. Inside it, going from level 5 to 6
    // moves the tier from 1 to 2.
    if (levels[id] >= 0 && levels[id] <= kMaxGoodsLevel)
        tiers[id] = GoodsTextureTier(levels[id]);
}

// An item with opening day 5 is shut on day 4 and open from day 5 on. The flags are stored, not
// worked out on demand, so this must run again whenever the day or the opening days change.
void GlobalDataSave::UpDataGoodsOpen() {
    const int day = DataStructGameScene.DayNum;
    for (int i = 0; i < kFoodCount; ++i)
        DataGoodsInfo.FoodsOpen[i] = day >= DataGoodsInfo.FoodsOpenDay[i];
    for (int i = 0; i < kKitCount; ++i)
        DataGoodsInfo.KitsOpen[i] = day >= DataGoodsInfo.KitsInfo[i].KitsOpenDay;
}

// Only a cell that reads as 1 turns the mode on; a missing table or cell reads as 0 and leaves it
// off.
void GlobalDataSave::InitSettingData() {
    PublicDataBase.DeveloperMode = cellInt(openTable(kSettingTable), 1, 1) == 1;
}

void GlobalDataSave::InitNeedMenuData() {
    SceneGoodsInfoData.NeedMenuKindSum = 0;
    for (int kind = 0; kind < kMenuKindArraySize; ++kind) {
        SceneGoodsInfoData.MenuShowNum[kind] = 0;
        SceneGoodsInfoData.NeedMenuIdNum[kind] = 0;
        for (int& dish : SceneGoodsInfoData.NeedMenuId[kind])
            dish = 0;
    }
}

// Appends to the kind's list. The count never passes kMenuListSize: once 100 dishes are in,
// further ones are logged and dropped. Duplicates are kept.
void GlobalDataSave::NeedMenuKindNeedId(int kind, int dish) {
    if (!validKind(kind))
        return;
    int& count = SceneGoodsInfoData.NeedMenuIdNum[kind];
    if (count >= kMenuListSize) {
        engine::logWarning("game data: order list %d is full, dish %d left out", kind, dish);
        return;
    }
    SceneGoodsInfoData.NeedMenuId[kind][count++] = dish;
}

void GlobalDataSave::NeedMenuAddSumKind() {
    ++SceneGoodsInfoData.NeedMenuKindSum;
}

void GlobalDataSave::SetAddMenuShowNum(int kind) {
    if (validKind(kind))
        ++SceneGoodsInfoData.MenuShowNum[kind];
}

// With a limit of 2 this holds while the count is 0 or 1. An unknown kind is never allowed.
bool GlobalDataSave::BoolMenuShow(int kind, int limit) {
    return validKind(kind) && SceneGoodsInfoData.MenuShowNum[kind] < limit;
}

// Takes one off, stopping at 0, or clears the whole count when decrement is false.
void GlobalDataSave::MenuShowClearNum(int kind, bool decrement) {
    if (!validKind(kind))
        return;
    int& count = SceneGoodsInfoData.MenuShowNum[kind];
    count = decrement ? std::max(0, count - 1) : 0;
}

void GlobalDataSave::NewGameInitValue() {
    DataStructGameScene.StoryId = -1;
    DataStructGameScene.BuffKind = -1;
    DataStructGameScene.BuffRandom = -1;
    DataStructGameScene.BuffGood = true;
    DataStructGameScene.DayIncome = 0;
    DataStructGameScene.DayStoryMoney = 0;
    DataStructGameScene.DayTrashLoss = 0;
    DataStructGameScene.DayLeaveLoss = 0;
    // Money returns to the last saved amount, so a change not yet written by UpDataGameMoneyValue
    // is lost here.
    SceneGoodsInfoData.MoneyValue = GameControl::GetIntDataInfoValue(
        SaveKeys::kGameMoneyValue, SaveKeys::kDefaultMoney, kNoId, kNoId, kNoId);
}

void GlobalDataSave::UpDataGameMoneyValue() {
    GameControl::SetIntDataInfoValue(SaveKeys::kGameMoneyValue, SceneGoodsInfoData.MoneyValue, kNoId, kNoId,
                                     kNoId);
}

void GlobalDataSave::NewDayTimeDataUp() {
    int& day = DataStructGameScene.DayNum;
    // Adding 1 to the largest int would overflow, so the day stays there instead.
    if (day < kLastDay)
        ++day;
    else
        engine::logWarning("game data: day %d is the last day the store keeps; the day stays there", day);
    GameControl::SetIntDataInfoValue(SaveKeys::kGameTimeDayInt, DataStructGameScene.DayNum, kNoId, kNoId,
                                     kNoId);
    // The new day may open foods or appliances, so the flags follow it at once.
    UpDataGoodsOpen();
}

// Days 1, 3, 5 and so on to 165 are story days, then 166, 169, 172 and every third day after. Days
// between 166 and 190 give a negative difference, which is harmless because only a remainder of 0
// counts: 166 - 190 = -24 matches, 167 - 190 = -23 does not.
bool GlobalDataSave::BoolStoryDay(int dayNum) {
    if (dayNum <= 0)
        return false;
    if (dayNum <= kOddStoryDaysUpTo)
        return dayNum % 2 == 1;
    return (dayNum - kThirdDayAnchor) % 3 == 0;
}

// Replaces both makers at once. It has to run before NewBeginGameScene, and again after a Run
// reset, which empties them.
void GlobalDataSave::SetNextDayScenes(NextDayScenes scenes) {
    nextDayScenes() = std::move(scenes);
}

// Starts the day DayNum already holds; advancing it is left to NewDayTimeDataUp. The map music is
// started only on a story day and only when playMapMusic is 1.
void GlobalDataSave::NewBeginGameScene(int playMapMusic) {
    const NextDayScenes& scenes = nextDayScenes();
    if (BoolStoryDay(DataStructGameScene.DayNum)) {
        if (playMapMusic == 1)
            McAudio::playBGM(McAudio::kBgmMap);
        fadeTo(scenes.storyScene, "story");
        return;
    }
    // Reached only on days without a story: the story branch returns earlier and leaves the story,
    // effect and income fields as they are.
    NewGameInitValue();
    fadeTo(scenes.dayScene, "day");
}
