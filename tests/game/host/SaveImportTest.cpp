// The save text import: which entries of a downloaded save land in the store.
#include "HostFixture.h"

#include "engine/platform/StoreFile.h"
#include "host/AdAndAnalysis.h"
#include "host/SaveTextScanner.h"

using engine::formatStoreText;

namespace {

using Entry = SaveTextScanner::Entry;

// Joins the entries in scan order as "key=value;", so one string comparison checks count, order,
// keys and values together. isBool picks which value field is printed, and no entries give an
// empty string.
std::string describe(const std::vector<Entry>& entries) {
    std::string out;
    for (const Entry& e : entries)
        out += e.key + "=" + (e.isBool ? (e.boolValue ? "true" : "false") : std::to_string(e.intValue)) + ";";
    return out;
}

// Integers are read as a sign and leading digits up to the first other character: "+12abc" gives
// 12, "abc" and an empty value give 0, and numbers too large for an int stop at its limits instead
// of wrapping. A boolean is true for the exact word "true"; "True" and "yes" still make an entry,
// but a false one. A value counts as complete at its closing quote, so the last case yields A=1
// without the end of the element, while an unclosed "2 yields nothing for B.
TEST(SaveTextScannerTest, TakesOnlyTheExactIntegerAndBooleanForms) {
    struct Case {
        const char* text;
        const char* entries;
    } cases[] = {
        {"", ""},
        {"<int name=\"A\" value=\"5\" />", "A=5;"},
        {"<boolean name=\"B\" value=\"true\" />", "B=true;"},
        {"<boolean name=\"B\" value=\"True\" />", "B=false;"},
        {"<boolean name=\"B\" value=\"yes\" />", "B=false;"},
        {"<int name=\"A\"  value=\"5\" />", ""}, // two spaces before value
        {"<int name=\"Game_Money_Value\">", ""}, // no value
        {"<int  name=\"A\" value=\"5\" />", ""}, // other spacing in the element
        {"<string name=\"S\">text</string>", ""},
        {"<long name=\"L\" value=\"5\" />", ""},
        {"<int name=\"A\"\tvalue=\"-7\"/>", "A=-7;"}, // any one separator
        {"<int name=\"A\" value=\"+12abc\" />", "A=12;"},
        {"<int name=\"A\" value=\"abc\" />", "A=0;"},
        {"<int name=\"A\" value=\"\" />", "A=0;"},
        {"<int name=\"A\" value=\"99999999999\" />", "A=2147483647;"},
        {"<int name=\"A\" value=\"-99999999999999999999999\" />", "A=-2147483648;"},
        {"<int name=\"a&amp;b\" value=\"1\" />", "a&amp;b=1;"}, // no unescaping
        {"<<int name=\"A\" value=\"1\" />", ""},
        {"text <int name=\"A\" value=\"1\" /> more <int name=\"B\" value=\"2\"/>", "A=1;B=2;"},
        // Cut short inside an element: the scan stops, the entry being read is dropped.
        {"<int name=\"A\" value=\"1\" /><int name=\"B\" value=\"2", "A=1;"},
        {"<int name=\"A", ""},
        {"<int name=\"A\"", ""},
        {"<int name=\"A\" val", ""},
        {"<boolean name=", ""},
        {"<", ""},
        {"<int name=\"A\" value=\"1\"", "A=1;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(SaveTextScanner::scan(c.text)), c.entries) << c.text;
}

class SaveImportTest : public HostFixture {};

TEST_F(SaveImportTest, WritesTheIntegerAndBooleanEntriesIntoTheStore) {
    // Starts as true so that the imported false is a visible change.
    store().setBoolForKey("Bool_Game_Play_Cg", true);
    AdAndAnalysis::DownSaveData("<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
                                "    <int name=\"Game_Money_Value\" value=\"1200\" />\n"
                                "    <boolean name=\"Bool_Game_Play_Cg\" value=\"false\" />\n"
                                "    <string name=\"Player\">Ana</string>\n</map>\n");
    // Each default differs from the expected value, so a key that never reached the store fails
    // here instead of passing by its default.
    EXPECT_EQ(store().getIntegerForKey("Game_Money_Value", 0), 1200);
    EXPECT_FALSE(store().getBoolForKey("Bool_Game_Play_Cg", true));
    EXPECT_EQ(store().entries().count("Player"), 0u);

    // The value is read a second time after the restart, so it has to outlast that call and not
    // just the import.
    save_.restart();
    EXPECT_EQ(store().getIntegerForKey("Game_Money_Value", 0), 1200);
}

TEST_F(SaveImportTest, TheStoreFileItselfImportsBackWhole) {
    store().setIntegerForKey("Int_Scene_0_Foods_3_Level", 7);
    store().setIntegerForKey("Game_Money_Value", 40);
    store().setBoolForKey("Bool_Teach_Menu", false);
    // The file text is taken straight after the three sets, with no save call between, so it must
    // already hold them. Both snapshots have to come before the changes below.
    const std::string uploaded = save_.fileText();
    const std::string before = formatStoreText(store().entries());
    // Moves two values away from the snapshot; without this the comparison would pass even if the
    // import wrote nothing. The third key stays as it was and must also survive the import.
    store().setIntegerForKey("Game_Money_Value", 5);
    store().setBoolForKey("Bool_Teach_Menu", true);

    AdAndAnalysis::DownSaveData(uploaded.c_str());
    EXPECT_EQ(formatStoreText(store().entries()), before);
}

// A key of the game's own must come with its own type and within its range, as the game writes
// it; an entry that does not is left out (and said), while the rest of the text is imported.
TEST_F(SaveImportTest, AGameKeyOfAnotherTypeOrOutOfItsRangeIsLeftOut) {
    // The refused entries have either the wrong type or a number just past or far from the allowed
    // range, such as level 10 where 9 is the highest. The accepted ones include the limits
    // themselves (day 2147483647, money 0) and a key the game does not know, which may hold a
    // negative number.
    struct Case {
        const char* entry;
        const char* logged; // null: taken
    } cases[] = {
        {"<boolean name=\"Game_Money_Value\" value=\"true\" />",
         "save import: left out \"Game_Money_Value\": holds boolean, not int"},
        {"<int name=\"Game_Money_Value\" value=\"-2147483648\" />",
         "save import: left out \"Game_Money_Value\": is -2147483648, outside 0..2147483647"},
        {"<boolean name=\"Game_Time_Day_Int\" value=\"false\" />",
         "save import: left out \"Game_Time_Day_Int\": holds boolean, not int"},
        {"<int name=\"Game_Time_Day_Int\" value=\"0\" />",
         "save import: left out \"Game_Time_Day_Int\": is 0, outside 1..2147483647"},
        {"<int name=\"Int_Scene_0_Foods_3_Level\" value=\"10\" />",
         "save import: left out \"Int_Scene_0_Foods_3_Level\": is 10, outside 1..9"},
        {"<int name=\"Int_Setting_Language\" value=\"4\" />",
         "save import: left out \"Int_Setting_Language\": is 4, outside 0..3"},
        {"<int name=\"Bool_Game_Play_Cg\" value=\"0\" />",
         "save import: left out \"Bool_Game_Play_Cg\": holds int, not boolean"},
        {"<int name=\"Game_Time_Day_Int\" value=\"2147483647\" />", nullptr},
        {"<int name=\"Game_Money_Value\" value=\"0\" />", nullptr},
        {"<int name=\"Int_Scene_0_Decor_2_Level\" value=\"0\" />", nullptr},
        {"<int name=\"Some_Other_Key\" value=\"-5\" />", nullptr},
    };
    // The cases share one store, so the keys are set again each round to valid values that differ
    // from the entry under test. An accepted entry from an earlier round therefore can't influence
    // a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        store().setIntegerForKey("Game_Money_Value", 700);
        store().setIntegerForKey("Game_Time_Day_Int", 12);
        store().setIntegerForKey("Int_Scene_0_Foods_3_Level", 4);
        store().setIntegerForKey("Int_Setting_Language", 1);
        store().setBoolForKey("Bool_Game_Play_Cg", false);
        store().setIntegerForKey("Int_Scene_0_Decor_2_Level", 3);
        // Reads the entry with the scanner itself to learn its key and value, so the table need
        // not repeat them. front() needs an entry to be found, so each text in the table must have
        // a form the scanner takes.
        const SaveTextScanner::Entry given = SaveTextScanner::scan(c.entry).front();
        // Looks the key up afresh at each call and returns its stored form as text, or an empty
        // string when the key is absent. Comparing two calls shows whether the import touched that
        // one key.
        const auto kept = [&] {
            const auto found = store().entries().find(given.key);
            return found == store().entries().end() ? std::string() : formatStoreText({*found});
        };
        const std::string before = kept();
        // Lines logged by an earlier case would otherwise satisfy the contains checks, or break
        // the check that nothing was left out.
        harness_->log().clear();
        // A valid entry goes ahead of the one under test, which is why the summary line expected
        // below counts 1 of 2.
        const std::string text = std::string("<map>\n<int name=\"Int_Story_Main_Index\" value=\"9\" />\n") +
                                 c.entry + "\n</map>\n";
        AdAndAnalysis::DownSaveData(text.c_str());
        EXPECT_EQ(store().getIntegerForKey("Int_Story_Main_Index", 0), 9) << "the rest of the text is taken";
        if (c.logged) {
            EXPECT_TRUE(harness_->log().contains(c.logged));
            EXPECT_TRUE(harness_->log().contains("save import: 1 of 2 entries left out: " + given.key));
            EXPECT_EQ(kept(), before) << "the entry kept its value";
        } else {
            EXPECT_FALSE(harness_->log().contains("save import: left out"));
            // The accepted cases are all integers, and none of them is -1, so the default shows up
            // as a failure if the key was not written.
            EXPECT_EQ(store().getIntegerForKey(given.key, -1), given.intValue);
        }
    }
}

// What the store owes for purchases is this device's own: an imported save neither brings nor
// takes away an owed payout.
TEST_F(SaveImportTest, WhatTheStoreOwesIsNeverImported) {
    // With a balance of zero, the money read later is exactly what has been paid out.
    store().setIntegerForKey("Game_Money_Value", 0);
    AdAndAnalysis::DownSaveData("<map>\n"
                                "<boolean name=\"Payment_Bool_Buy_Award_Grant\" value=\"true\" />\n"
                                "<int name=\"Game_Pay_Shop_Commodity_Id\" value=\"2\" />\n"
                                "<int name=\"Payment_Int_Owed_Num\" value=\"1\" />\n"
                                "<int name=\"Payment_Int_Owed_0_Pack\" value=\"2\" />\n"
                                "</map>\n");
    EXPECT_TRUE(harness_->log().contains(
        "save import: left out \"Payment_Bool_Buy_Award_Grant\": it is what the store owes this device"));
    EXPECT_TRUE(harness_->log().contains("save import: 4 of 4 entries left out"));
    // No purchase was requested in this test so far, so if the imported entries had been stored,
    // these two calls could turn them into a payout.
    AdAndAnalysis::buyItemSuccessHandler();
    AdAndAnalysis::ChanneItemSuccessHandler(2);
    EXPECT_EQ(store().getIntegerForKey("Game_Money_Value", -1), 0) << "a stray success pays nothing";

    // Now the other direction: the import has to fall between the request and its success, because
    // only then is there a pending payout for the text to cancel. The balance is still 0 here, so
    // 41400 is the whole payment.
    GameControl::PayGameGoodsId(1, 3);
    AdAndAnalysis::DownSaveData("<map><boolean name=\"Payment_Bool_Buy_Award_Grant\" value=\"false\" />"
                                "<int name=\"Payment_Int_Owed_Num\" value=\"0\" /></map>");
    AdAndAnalysis::ChanneItemSuccessHandler(1);
    EXPECT_EQ(store().getIntegerForKey("Game_Money_Value", -1), 41400)
        << "the request made here is still paid";
}

// A save text beyond any save the game writes is refused whole, with a message, before anything
// changes; one at the limit is imported.
TEST_F(SaveImportTest, ATextBeyondTheSizeLimitIsRefusedWhole) {
    store().setIntegerForKey("Game_Money_Value", 5);
    // The padding sits in a string element, which the scan passes over, so the text can grow to
    // any length while still holding the same single entry.
    const std::string head = "<map>\n<int name=\"Game_Money_Value\" value=\"1200\" />\n<string name=\"Pad\">";
    const std::string tail = "</string>\n</map>\n";
    std::string atLimit =
        head + std::string(AdAndAnalysis::kSaveImportLimitBytes - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(atLimit.size(), AdAndAnalysis::kSaveImportLimitBytes);
    std::string beyond = atLimit;
    // The extra character goes into the padding, leaving the markup intact. The two texts differ
    // by one byte only, 65536 against 65537, so length alone decides the outcome.
    beyond.insert(head.size(), 1, 'x');

    // The longer text goes first, while the balance is still 5; after the other import it would be
    // 1200 already and a refusal could not be told from an import.
    AdAndAnalysis::DownSaveData(beyond.c_str());
    EXPECT_TRUE(harness_->log().contains("save import: refused: the text is 65537 bytes, more than the 65536 "
                                         "a save can be; nothing was imported"));
    EXPECT_EQ(store().getIntegerForKey("Game_Money_Value", 0), 5);
    EXPECT_EQ(store().entries().size(), 1u);

    AdAndAnalysis::DownSaveData(atLimit.c_str());
    EXPECT_EQ(store().getIntegerForKey("Game_Money_Value", 0), 1200);
}

TEST_F(SaveImportTest, AKeyWithIdSlotsIsRefusedNotFormatted) {
    // The element has the exact integer form, so it is the key that must get it refused. Used as a
    // printf-style pattern, such a key would ask for arguments that nobody passes.
    AdAndAnalysis::DownSaveData("<int name=\"Money_%d_%s\" value=\"1\" />");
    EXPECT_TRUE(store().entries().empty());
}

TEST_F(SaveImportTest, NothingOrAnEmptyTextChangesNothing) {
    store().setIntegerForKey("Game_Money_Value", 3);
    // A null pointer is accepted as no text, just like an empty string. The one check after both
    // calls covers them together.
    AdAndAnalysis::DownSaveData(nullptr);
    AdAndAnalysis::DownSaveData("");
    EXPECT_EQ(store().entries().size(), 1u);
}

TEST_F(SaveImportTest, TheLocationIsTheStoreFile) {
    store().setIntegerForKey("Game_Money_Value", 3);
    // The location is compared as the full path in string form, not as a bare file name.
    EXPECT_EQ(AdAndAnalysis::SaveDataLocation(), (save_.folder() / "UserDefault.xml").string());
}

} // namespace
