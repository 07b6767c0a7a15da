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

namespace {

constexpr int kNoId = -1;

// Table layout: foods and appliances own nine rows each (one per level 1..9), decorations ten
// (levels 0..9), after the header row.
constexpr int kRowsPerItem = 9;
constexpr int kRowsPerDecor = 10;
constexpr int kUpCostColumn = 2;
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

int itemRow(int id, int level) {
    return kRowsPerItem * id + level;
}
int decorRow(int id, int level) {
    return kRowsPerDecor * id + level + 1;
}

int cellInt(const CSVFile& table, int row, int col) {
    return std::atoi(table.getData(row, col));
}

CSVFile openTable(const char* path) {
    CSVFile table;
    if (!table.openFile(path))
        engine::logWarning("game data: cannot read %s", path);
    return table;
}

bool validId(int id, int count) {
    return id >= 0 && id < count;
}
bool validKind(int kind) {
    return kind >= 0 && kind < kMenuKindArraySize;
}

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

NextDayScenes& nextDayScenes() {
    static NextDayScenes scenes;
    return scenes;
}
const engine::GlobalReset kResetNextDayScenes{engine::ResetStage::Run, "next day scene makers",
                                              [] { nextDayScenes() = {}; }};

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
    DataStructGameScene.DayNum =
        GameControl::GetIntDataInfoValue(kGameTimeDayInt, kDefaultDayNum, kNoId, kNoId, kNoId);
    PublicDataBase.LanguageId =
        GameControl::GetIntDataInfoValue(kIntSettingLanguage, kDefaultLanguageId, kNoId, kNoId, kNoId);

    for (int i = 0; i < kSettingSwitchCount; ++i)
        PublicDataBase.SettingSwitch[i] = GameControl::GetBoolDataInfoValue(
            kBoolSettingFunction, kDefaultSettingSwitch[i], i, kNoId, kNoId);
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

    UpDataFoodsInfoAll();
    UpDataKitchenInfoAll();
    UpDataDecorateInfoAll();
    UpDataGoodsOpen();
}

void GlobalDataSave::UpDataFoodsInfoAll() {
    CSVFile table = openTable(kFoodTable);
    for (int i = 0; i < kFoodCount; ++i) {
        readFood(table, i);
        DataGoodsInfo.FoodsOpenDay[i] = cellInt(table, itemRow(i, 1), kFoodOpenDayColumn);
    }
}

void GlobalDataSave::UpDataFoodsInfo(int food) {
    if (validId(food, kFoodCount))
        readFood(openTable(kFoodTable), food);
}

void GlobalDataSave::UpDataKitchenInfoAll() {
    CSVFile table = openTable(kKitchenTable);
    for (int i = 0; i < kKitCount; ++i) {
        readKit(table, i);
        DataGoodsInfo.KitsInfo[i].KitsOpenDay = cellInt(table, itemRow(i, 1), kKitOpenDayColumn);
    }
}

void GlobalDataSave::UpDataKitchenInfo(int kit) {
    if (validId(kit, kKitCount))
        readKit(openTable(kKitchenTable), kit);
}

void GlobalDataSave::UpDataDecorateInfoAll() {
    CSVFile table = openTable(kDecorateTable);
    for (int i = 0; i < kDecorCount; ++i)
        readDecor(table, i);
}

void GlobalDataSave::UpDataDecorateInfo(int decor) {
    if (validId(decor, kDecorCount))
        readDecor(openTable(kDecorateTable), decor);
}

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
    if (levels[id] >= 0 && levels[id] <= kMaxGoodsLevel)
        tiers[id] = GoodsTextureTier(levels[id]);
}

void GlobalDataSave::UpDataGoodsOpen() {
    const int day = DataStructGameScene.DayNum;
    for (int i = 0; i < kFoodCount; ++i)
        DataGoodsInfo.FoodsOpen[i] = day >= DataGoodsInfo.FoodsOpenDay[i];
    for (int i = 0; i < kKitCount; ++i)
        DataGoodsInfo.KitsOpen[i] = day >= DataGoodsInfo.KitsInfo[i].KitsOpenDay;
}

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

bool GlobalDataSave::BoolMenuShow(int kind, int limit) {
    return validKind(kind) && SceneGoodsInfoData.MenuShowNum[kind] < limit;
}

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
    SceneGoodsInfoData.MoneyValue = GameControl::GetIntDataInfoValue(
        SaveKeys::kGameMoneyValue, SaveKeys::kDefaultMoney, kNoId, kNoId, kNoId);
}

void GlobalDataSave::UpDataGameMoneyValue() {
    GameControl::SetIntDataInfoValue(SaveKeys::kGameMoneyValue, SceneGoodsInfoData.MoneyValue, kNoId, kNoId,
                                     kNoId);
}

void GlobalDataSave::NewDayTimeDataUp() {
    ++DataStructGameScene.DayNum;
    GameControl::SetIntDataInfoValue(SaveKeys::kGameTimeDayInt, DataStructGameScene.DayNum, kNoId, kNoId,
                                     kNoId);
    UpDataGoodsOpen();
}

bool GlobalDataSave::BoolStoryDay(int dayNum) {
    if (dayNum <= 0)
        return false;
    if (dayNum <= kOddStoryDaysUpTo)
        return dayNum % 2 == 1;
    return (dayNum - kThirdDayAnchor) % 3 == 0;
}

void GlobalDataSave::SetNextDayScenes(NextDayScenes scenes) {
    nextDayScenes() = std::move(scenes);
}

void GlobalDataSave::NewBeginGameScene(int playMapMusic) {
    const NextDayScenes& scenes = nextDayScenes();
    if (BoolStoryDay(DataStructGameScene.DayNum)) {
        if (playMapMusic == 1)
            McAudio::playBGM(McAudio::kBgmMap);
        fadeTo(scenes.storyScene, "story");
        return;
    }
    NewGameInitValue();
    fadeTo(scenes.dayScene, "day");
}
