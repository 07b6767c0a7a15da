#include "SaveCheck.h"

#include "data/DataGoodsInfo.h"
#include "data/DataStructGameScene.h"
#include "data/GameIds.h"
#include "data/GameRecords.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "data/SceneGoodsInfoData.h"
#include "host/PurchaseQueue.h"

#include <climits>
#include <cstdio>
#include <map>

using engine::StoreEntries;
using engine::StoreEntry;

namespace {

constexpr int kStoryCount = 8;
constexpr int kLanguageCount = 4;
constexpr int kHighestRestaurantLevel = 2;
constexpr int kMainStories = 80;
constexpr int kProductCount = 3;
constexpr int kDaysInYear = 366;
constexpr int kTrashTwoTaps = 2;
constexpr int kTrashThreeTaps = 3;

struct KeyRule {
    StoreEntry::Kind kind = StoreEntry::Kind::Int;
    int min = INT_MIN;
    int max = INT_MAX;
};

std::string format(const char* keyTemplate, int id) {
    char key[96];
    std::snprintf(key, sizeof key, keyTemplate, kSceneId, id);
    return key;
}

std::string formatOne(const char* keyTemplate, int id) {
    char key[96];
    std::snprintf(key, sizeof key, keyTemplate, id);
    return key;
}

std::map<std::string, KeyRule> buildCatalogue() {
    using Kind = StoreEntry::Kind;
    std::map<std::string, KeyRule> rules;
    rules[SaveKeys::kGameMoneyValue] = {Kind::Int, 0};
    rules[SaveKeys::kGameTimeDayInt] = {Kind::Int, 1};
    rules[formatOne(SaveKeys::kGameSceneIdLevel, kSceneId)] = {Kind::Int, 0, kHighestRestaurantLevel};
    for (int id = 0; id < kFoodCount; ++id) {
        rules[format(SaveKeys::kIntSceneFoodsLevel, id)] = {Kind::Int, 1, kMaxGoodsLevel};
        rules[format(SaveKeys::kBoolSceneFoodsClear, id)] = {Kind::Bool};
    }
    for (int id = 0; id < kKitCount; ++id)
        rules[format(SaveKeys::kIntSceneKitsLevel, id)] = {Kind::Int, 1, kMaxGoodsLevel};
    for (int id = 0; id < kDecorCount; ++id)
        rules[format(SaveKeys::kIntSceneDecorLevel, id)] = {Kind::Int, 0, kMaxGoodsLevel};
    for (int id = 0; id < kToolCount; ++id)
        rules[format(SaveKeys::kBoolSceneTool, id)] = {Kind::Bool};
    rules[SaveKeys::kIntSettingLanguage] = {Kind::Int, 0, kLanguageCount - 1};
    for (int id = 0; id < kSettingSwitchCount; ++id)
        rules[formatOne(SaveKeys::kBoolSettingFunction, id)] = {Kind::Bool};
    rules[SaveKeys::kIntSaveUpVersionsId] = {Kind::Int, 0, 1};
    rules[SaveKeys::kBoolGamePlayCg] = {Kind::Bool};
    rules[SaveKeys::kBoolTeachMenu] = {Kind::Bool};
    rules[SaveKeys::kSelvarineSaveData] = {Kind::Bool};
    rules[SaveKeys::kIntStoryMainIndex] = {Kind::Int, 0, kMainStories};
    for (int id = 0; id < kStoryCount; ++id)
        rules[formatOne(SaveKeys::kIntStorySavePlan, id)] = {Kind::Int, 0};
    rules[SaveKeys::kIntStoryEndIndex] = {Kind::Int, 0};
    rules[SaveKeys::kGameTimeBoolNewDay] = {Kind::Int, 0, kDaysInYear - 1};
    rules[SaveKeys::kAdsInsertDayPlayNum] = {Kind::Int, 0};
    rules[SaveKeys::kAdsVideoDayPlayNum] = {Kind::Int, 0};
    rules[SaveKeys::kGameTimeVideoWaitTime] = {Kind::Int};
    rules[SaveKeys::kPaymentBoolBuyAwardGrant] = {Kind::Bool};
    rules[SaveKeys::kGamePayShopCommodityId] = {Kind::Int, 0, kProductCount - 1};
    rules[SaveKeys::kPaymentIntOwedNum] = {Kind::Int, 0, PurchaseQueue::kCapacity};
    for (int slot = 0; slot < PurchaseQueue::kCapacity; ++slot)
        rules[formatOne(SaveKeys::kPaymentIntOwedPack, slot)] = {Kind::Int, 0, kProductCount - 1};
    rules[SaveKeys::kScreenTimeIntSetPeopleKind] = {Kind::Int};
    return rules;
}

const std::map<std::string, KeyRule>& catalogue() {
    static const std::map<std::string, KeyRule> rules = buildCatalogue();
    return rules;
}

const char* kindName(StoreEntry::Kind kind) {
    switch (kind) {
    case StoreEntry::Kind::Int:
        return "int";
    case StoreEntry::Kind::Bool:
        return "boolean";
    default:
        return "another type";
    }
}

void checkTrashPair(const StoreEntries& entries, std::vector<std::string>& problems) {
    const auto two = entries.find(formatOne(SaveKeys::kBoolSettingFunction, kTrashTwoTaps));
    const auto three = entries.find(formatOne(SaveKeys::kBoolSettingFunction, kTrashThreeTaps));
    if (two != entries.end() && three != entries.end() && two->second.boolValue == three->second.boolValue)
        problems.push_back("the two trash switches are both " +
                           std::string(two->second.boolValue ? "on" : "off"));
}

void checkRange(const char* what, int value, int min, int max, std::vector<std::string>& problems) {
    if (value < min || value > max)
        problems.push_back(std::string(what) + " is " + std::to_string(value) + ", outside " +
                           std::to_string(min) + ".." + std::to_string(max));
}

} // namespace

namespace SaveCheck {

std::vector<std::string> checkFile(const std::string& fileText) {
    if (fileText.empty())
        return {};
    const engine::StoreParse parse = engine::parseStoreText(fileText);
    std::vector<std::string> problems;
    if (!parse.intact)
        problems.push_back("the store file does not read back whole");
    if (parse.refused > 0)
        problems.push_back("the store file holds " + std::to_string(parse.refused) +
                           " entries that cannot be kept");
    for (std::string& problem : checkEntries(parse.entries))
        problems.push_back(std::move(problem));
    return problems;
}

std::vector<std::string> checkEntries(const StoreEntries& entries) {
    std::vector<std::string> problems;
    for (const auto& [key, entry] : entries) {
        const auto rule = catalogue().find(key);
        if (rule == catalogue().end()) {
            problems.push_back("\"" + key + "\" is not a key the game writes");
            continue;
        }
        if (entry.kind != rule->second.kind) {
            problems.push_back("\"" + key + "\" holds " + kindName(entry.kind) + ", not " +
                               kindName(rule->second.kind));
            continue;
        }
        if (entry.kind == StoreEntry::Kind::Int)
            checkRange(("\"" + key + "\"").c_str(), entry.intValue, rule->second.min, rule->second.max,
                       problems);
    }
    checkTrashPair(entries, problems);
    return problems;
}

std::vector<std::string> checkRecords() {
    std::vector<std::string> problems;
    checkRange("MoneyValue", SceneGoodsInfoData.MoneyValue, 0, INT_MAX, problems);
    checkRange("DayNum", DataStructGameScene.DayNum, 1, INT_MAX, problems);
    checkRange("RestaurantLevel", DataGoodsInfo.RestaurantLevel, 0, kHighestRestaurantLevel, problems);
    checkRange("LanguageId", PublicDataBase.LanguageId, 0, kLanguageCount - 1, problems);
    checkRange("TrashTapNum", PublicDataBase.TrashTapNum, kTrashTwoTaps, kTrashThreeTaps, problems);
    for (int id = 0; id < kFoodCount; ++id)
        checkRange(("FoodsLevel[" + std::to_string(id) + "]").c_str(), SceneGoodsInfoData.FoodsLevel[id], 1,
                   kMaxGoodsLevel, problems);
    for (int id = 0; id < kKitCount; ++id)
        checkRange(("KitsLevel[" + std::to_string(id) + "]").c_str(), SceneGoodsInfoData.KitsLevel[id], 1,
                   kMaxGoodsLevel, problems);
    for (int id = 0; id < kDecorCount; ++id)
        checkRange(("DecorLevel[" + std::to_string(id) + "]").c_str(), SceneGoodsInfoData.DecorLevel[id], 0,
                   kMaxGoodsLevel, problems);
    return problems;
}

} // namespace SaveCheck
