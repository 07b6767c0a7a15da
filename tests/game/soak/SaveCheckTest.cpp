// The soak's saved-store check: what it must find in a store file, and what it must let pass.
#include "SaveCheck.h"

#include "engine/platform/StoreFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::StoreEntries;
using engine::StoreEntry;

// kind says which value field counts, so it is set together with intValue.
StoreEntry integer(int value) {
    StoreEntry entry;
    entry.kind = StoreEntry::Kind::Int;
    entry.intValue = value;
    return entry;
}

StoreEntry boolean(bool value) {
    StoreEntry entry;
    entry.kind = StoreEntry::Kind::Bool;
    entry.boolValue = value;
    return entry;
}

// A store as a few days of play leave it.
StoreEntries playedStore() {
    // Several values sit on the edge of what is allowed: food level 9, language 3, story index 80
    // and pack 2. The store passing unchanged thus tests those limits from the inside, while the
    // spoiled cases go one step past them.
    return {{"Game_Money_Value", integer(1200)},         {"Game_Time_Day_Int", integer(5)},
            {"Int_Scene_0_Foods_3_Level", integer(9)},   {"Int_Scene_0_Decor_2_Level", integer(0)},
            {"Bool_Setting_2_Function", boolean(false)}, {"Bool_Setting_3_Function", boolean(true)},
            {"Int_Setting_Language", integer(3)},        {"Int_Story_Main_Index", integer(80)},
            {"Game_Pay_Shop_Commodity_Id", integer(2)}};
}

// One way to spoil a good store. spoil is a plain function pointer, which a lambda can become only
// if it captures nothing.
struct StoreCase {
    const char* name;
    void (*spoil)(StoreEntries& entries);
    const char* problem; // a part of the line the check must give
};

// Each row makes a single change to playedStore(), meant to cause a single problem. For the trash
// switches, turning on setting 2 is enough because setting 3 is already on there. The appliance
// level and setting 0 are not in the played store, so those rows add an entry.
const StoreCase kSpoiledStores[] = {
    {"NegativeMoney", [](StoreEntries& e) { e["Game_Money_Value"] = integer(-1); },
     "\"Game_Money_Value\" is -1"},
    {"DayZero", [](StoreEntries& e) { e["Game_Time_Day_Int"] = integer(0); }, "\"Game_Time_Day_Int\" is 0"},
    {"FoodAboveTheTopLevel", [](StoreEntries& e) { e["Int_Scene_0_Foods_3_Level"] = integer(10); },
     "outside 1..9"},
    {"ApplianceLevelZero", [](StoreEntries& e) { e["Int_Scene_0_Kits_7_Level"] = integer(0); },
     "outside 1..9"},
    {"UnknownLanguage", [](StoreEntries& e) { e["Int_Setting_Language"] = integer(4); }, "outside 0..3"},
    {"MoneyStoredAsABoolean", [](StoreEntries& e) { e["Game_Money_Value"] = boolean(true); },
     "holds boolean, not int"},
    {"SwitchStoredAsAnInt", [](StoreEntries& e) { e["Bool_Setting_0_Function"] = integer(1); },
     "holds int, not boolean"},
    {"AKeyTheGameNeverWrites", [](StoreEntries& e) { e["Game_Money_Valu"] = integer(3); },
     "\"Game_Money_Valu\" is not a key the game writes"},
    {"BothTrashSwitchesOn", [](StoreEntries& e) { e["Bool_Setting_2_Function"] = boolean(true); },
     "the two trash switches are both on"},
    {"StoriesPastTheMainSequence", [](StoreEntries& e) { e["Int_Story_Main_Index"] = integer(81); },
     "outside 0..80"},
    {"APackThatDoesNotExist", [](StoreEntries& e) { e["Game_Pay_Shop_Commodity_Id"] = integer(3); },
     "outside 0..2"},
};

class SpoiledStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(SpoiledStore, IsReportedWithTheKeyAndWhatIsWrong) {
    // Built anew for each case, so one case's damage does not reach the next.
    StoreEntries entries = playedStore();
    GetParam().spoil(entries);
    // The entries go through the store's text form, so the check sees them as it would in a file.
    const std::vector<std::string> problems = SaveCheck::checkFile(engine::formatStoreText(entries));
    // Exactly one problem is expected, which also shows that the untouched entries raise none. It
    // is fatal because problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, SpoiledStore, ::testing::ValuesIn(kSpoiledStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveCheck, APlayedStoreAndANewInstallPass) {
    EXPECT_TRUE(SaveCheck::checkFile(engine::formatStoreText(playedStore())).empty());
    // Empty text stands for a new install that has saved nothing yet, and it must not be taken for
    // a damaged file.
    EXPECT_TRUE(SaveCheck::checkFile("").empty());
}

TEST(SaveCheck, AFileCutShortIsReportedAsNotWhole) {
    const std::string text = engine::formatStoreText(playedStore());
    // Half the text cuts the store off before its end. Other problems may follow from the loss, so
    // only the first line is compared, and it must be the one about the file as a whole.
    const std::vector<std::string> problems = SaveCheck::checkFile(text.substr(0, text.size() / 2));
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "the store file does not read back whole");
}

} // namespace
