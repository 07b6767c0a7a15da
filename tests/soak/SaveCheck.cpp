/*
 * Looks for values the game should not hold, in the text of a store file, in its parsed entries
 * and in the live records in memory. checkFile() parses the text and hands the entries to
 * checkEntries(), which applies the game's own key rules; checkRecords() stands apart and reads
 * the global data. Problems are gathered as sentences rather than stopping at the first, so an
 * empty list means that nothing was found.
 */
#include "SaveCheck.h"

#include "data/DataGoodsInfo.h"
#include "data/DataStructGameScene.h"
#include "data/GameIds.h"
#include "data/GameRecords.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "data/SceneGoodsInfoData.h"
#include "engine/base/StringFormat.h"
#include "host/SaveKeyRules.h"

#include <climits>

using engine::StoreEntries;

namespace {

constexpr int kTrashTwoTaps = 2;
constexpr int kTrashThreeTaps = 3;

// The highest value the game's rules allow under a key.
int highest(const std::string& key) {
    // A key without a rule gets INT_MAX, which amounts to no upper limit.
    const SaveKeyRules::Rule* rule = SaveKeyRules::Find(key);
    return rule ? rule->max : INT_MAX;
}

void checkTrashPair(const StoreEntries& entries, std::vector<std::string>& problems) {
    const auto two = entries.find(engine::formatString(SaveKeys::kBoolSettingFunction, kTrashTwoTaps));
    const auto three = entries.find(engine::formatString(SaveKeys::kBoolSettingFunction, kTrashThreeTaps));
    // The switches are alternatives, so exactly one should be on. The pair is judged only when
    // both keys are stored; a missing one is no problem.
    if (two != entries.end() && three != entries.end() && two->second.boolValue == three->second.boolValue)
        problems.push_back("the two trash switches are both " +
                           std::string(two->second.boolValue ? "on" : "off"));
}

void checkRange(const char* what, int value, int min, int max, std::vector<std::string>& problems) {
    // Both ends are allowed: with limits 2 and 3, the values 2 and 3 pass and 4 is reported.
    if (value < min || value > max)
        problems.push_back(std::string(what) + " is " + std::to_string(value) + ", outside " +
                           std::to_string(min) + ".." + std::to_string(max));
}

} // namespace

namespace SaveCheck {

std::vector<std::string> checkFile(const std::string& fileText) {
    // Empty text counts as nothing saved yet, not as a damaged file.
    if (fileText.empty())
        return {};
    const engine::StoreParse parse = engine::parseStoreText(fileText);
    std::vector<std::string> problems;
    if (!parse.intact)
        problems.push_back("the store file does not read back whole");
    if (parse.refused > 0)
        problems.push_back("the store file holds " + std::to_string(parse.refused) +
                           " entries that cannot be kept");
    // The entries that could be read are checked even if the file was not whole, so one call
    // reports both kinds of problem.
    for (std::string& problem : checkEntries(parse.entries))
        problems.push_back(std::move(problem));
    return problems;
}

std::vector<std::string> checkEntries(const StoreEntries& entries) {
    std::vector<std::string> problems;
    for (const auto& [key, entry] : entries) {
        // An unknown key has no rule to test its value against, so it is reported once and
        // skipped.
        if (!SaveKeyRules::Find(key)) {
            problems.push_back("\"" + key + "\" is not a key the game writes");
            continue;
        }
        if (const std::string problem = SaveKeyRules::Problem(key, entry); !problem.empty())
            problems.push_back("\"" + key + "\" " + problem);
    }
    // Comes after the loop because it compares two entries, which no check of a single key can do.
    checkTrashPair(entries, problems);
    return problems;
}

std::vector<std::string> checkRecords() {
    std::vector<std::string> problems;
    checkRange("MoneyValue", SceneGoodsInfoData.MoneyValue, 0, INT_MAX, problems);
    checkRange("DayNum", DataStructGameScene.DayNum, 1, INT_MAX, problems);
    // The upper limit comes from the rule of the matching save key, so memory and file are held to
    // the same bound.
    checkRange("RestaurantLevel", DataGoodsInfo.RestaurantLevel, 0,
               highest(engine::formatString(SaveKeys::kGameSceneIdLevel, kSceneId)), problems);
    checkRange("LanguageId", PublicDataBase.LanguageId, 0, highest(SaveKeys::kIntSettingLanguage), problems);
    checkRange("TrashTapNum", PublicDataBase.TrashTapNum, kTrashTwoTaps, kTrashThreeTaps, problems);
    // Foods and kits start at level 1, while decorations below may be at 0. The label is a
    // temporary string that lives until the call returns, which is long enough because
    // checkRange() copies it into its message.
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
