/*
 * Holds a table from full store key to the kind and range its value may have, built on first use
 * and then just read. buildRules fills it, with helpers that expand one key template into a key
 * per id; Find looks a key up, and Problem uses Find to turn a broken rule into text. The
 * device-only mark is carried in the rule but not judged by Problem: a caller that cares, such as
 * the cloud import, reads it through Find.
 */
#include "host/SaveKeyRules.h"

#include "data/GameIds.h"
#include "data/KeyTemplate.h"
#include "data/SaveKeys.h"
#include "data/StoryProgress.h"
#include "host/AdAndAnalysis.h"
#include "host/PurchaseQueue.h"
#include "progression/GoodsUpRules.h"
#include "progression/PlotChapter.h"
#include "ui/Language.h"

#include <map>

using engine::StoreEntry;

namespace {

using Kind = StoreEntry::Kind;
using Rules = std::map<std::string, SaveKeyRules::Rule, std::less<>>;

// One past the last main story's index; the rule for the main story index has it as its highest
// value, so that value is accepted too.
constexpr int kMainStories = StoryProgress::kLastMainIndex + 1;
constexpr int kLastDayOfYear = 365; // the day of the year counts from 0
constexpr int kHighestPack = AdAndAnalysis::kProductCount - 1;

SaveKeyRules::Rule integer(int min = INT_MIN, int max = INT_MAX) {
    return {Kind::Int, min, max, false};
}
SaveKeyRules::Rule boolean() {
    return {Kind::Bool, INT_MIN, INT_MAX, false};
}
// Works on its own copy, so it can wrap any rule and leaves the kind and range as they were.
SaveKeyRules::Rule deviceOnly(SaveKeyRules::Rule rule) {
    rule.deviceOnly = true;
    return rule;
}

// Keys of items of the restaurant: the scene id first, then the item id.
void addPerItem(Rules& rules, const char* keyTemplate, int count, const SaveKeyRules::Rule& rule) {
    for (int id = 0; id < count; ++id)
        rules[FillKeySlots(keyTemplate, {kSceneId, id})] = rule;
}
void addPerId(Rules& rules, const char* keyTemplate, int count, const SaveKeyRules::Rule& rule) {
    for (int id = 0; id < count; ++id)
        rules[FillKeySlots(keyTemplate, {id})] = rule;
}

Rules buildRules() {
    using namespace SaveKeys;
    Rules rules;
    rules[kGameMoneyValue] = integer(0);
    rules[kGameTimeDayInt] = integer(kDefaultDayNum);
    rules[FillKeySlots(kGameSceneIdLevel, {kSceneId})] = integer(0, GoodsUpRules::kMaxRestaurantLevel);
    addPerItem(rules, kIntSceneFoodsLevel, kFoodCount, integer(1, kMaxGoodsLevel));
    addPerItem(rules, kBoolSceneFoodsClear, kFoodCount, boolean());
    addPerItem(rules, kIntSceneKitsLevel, kKitCount, integer(1, kMaxGoodsLevel));
    addPerItem(rules, kIntSceneDecorLevel, kDecorCount, integer(0, kMaxGoodsLevel));
    addPerItem(rules, kBoolSceneTool, kToolCount, boolean());
    rules[kIntSettingLanguage] = integer(0, kLanguageCount - 1);
    addPerId(rules, kBoolSettingFunction, kSettingSwitchCount, boolean());
    rules[kIntSaveUpVersionsId] = integer(0, 1);
    rules[kBoolGamePlayCg] = boolean();
    rules[kBoolTeachMenu] = boolean();
    rules[kSelvarineSaveData] = boolean();
    rules[kIntStoryMainIndex] = integer(0, kMainStories);
    addPerId(rules, kIntStorySavePlan, PlotChapter::kStoryCount, integer(0));
    rules[kIntStoryEndIndex] = integer(0);
    // An integer despite the key's name: it holds a day of the year, and a boolean entry here is
    // reported as the wrong kind.
    rules[kGameTimeBoolNewDay] = integer(0, kLastDayOfYear);
    rules[kAdsInsertDayPlayNum] = integer(0);
    rules[kAdsVideoDayPlayNum] = integer(0);
    rules[kGameTimeVideoWaitTime] = integer();
    rules[kScreenTimeIntSetPeopleKind] = integer();
    // What the store owes this device for its purchase requests.
    rules[kPaymentBoolBuyAwardGrant] = deviceOnly(boolean());
    rules[kGamePayShopCommodityId] = deviceOnly(integer(0, kHighestPack));
    rules[kPaymentIntOwedNum] = deviceOnly(integer(0, PurchaseQueue::kCapacity));
    addPerId(rules, kPaymentIntOwedPack, PurchaseQueue::kCapacity, deviceOnly(integer(0, kHighestPack)));
    return rules;
}

const Rules& rules() {
    // Built once, at the first lookup, and not changed after, so the pointers Find hands out stay
    // good.
    static const Rules all = buildRules();
    return all;
}

} // namespace

const SaveKeyRules::Rule* SaveKeyRules::Find(std::string_view key) {
    const auto found = rules().find(key);
    return found == rules().end() ? nullptr : &found->second;
}

std::string SaveKeyRules::Problem(std::string_view key, const StoreEntry& entry) {
    const Rule* rule = Find(key);
    // An unknown key is no problem here, so the import writes such an entry as it stands.
    if (!rule)
        return {};
    // The kind comes first, since an integer range says nothing about a boolean.
    if (entry.kind != rule->kind)
        return std::string("holds ") + KindName(entry.kind) + ", not " + KindName(rule->kind);
    // Both ends are allowed: day 365 passes, while 366 gives "is 366, outside 0..365".
    if (entry.kind == Kind::Int && (entry.intValue < rule->min || entry.intValue > rule->max))
        return "is " + std::to_string(entry.intValue) + ", outside " + std::to_string(rule->min) + ".." +
               std::to_string(rule->max);
    return {};
}

const char* SaveKeyRules::KindName(StoreEntry::Kind kind) {
    switch (kind) {
    case Kind::Int:
        return "int";
    case Kind::Bool:
        return "boolean";
    default:
        return "another type";
    }
}
