// The save text import: which entries of a downloaded save land in the store.
#include "HostFixture.h"

#include "engine/platform/StoreFile.h"
#include "host/AdAndAnalysis.h"
#include "host/SaveTextScanner.h"


using engine::formatStoreText;

namespace {

using Entry = SaveTextScanner::Entry;

// Checks the save import at two levels. The scanner tests turn a text into entries with no store
// involved, and describe flattens those entries, in scan order, into one string a table row can
// state. The fixture tests pass whole texts to DownSaveData and read the result back from the
// store, from its file after a restart, or as formatted store text.
std::string describe(const std::vector<Entry>& entries) {
    std::string out;
    for (const Entry& e : entries)
        out += e.key + "=" + (e.isBool ? (e.boolValue ? "true" : "false") : std::to_string(e.intValue)) + ";";
    return out;
}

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
    // The expected strings hold the value rules. An integer takes an optional sign and its leading
    // digits, so "+12abc" gives 12 and "abc" gives 0, and it is held to the int range, so
    // 99999999999 gives 2147483647. Of the boolean texts tried, just the lower-case "true" reads
    // as true.
    for (const Case& c : cases)
        EXPECT_EQ(describe(SaveTextScanner::scan(c.text)), c.entries) << c.text;
}

class SaveImportTest : public HostFixture {};

TEST_F(SaveImportTest, WritesTheIntegerAndBooleanEntriesIntoTheStore) {
    // Set to the opposite of the imported value, so the false read below has to come from the
    // import.
    store().setBoolForKey("Bool_Game_Play_Cg", true);
    AdAndAnalysis::DownSaveData("<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
                                "    <int name=\"Game_Money_Value\" value=\"1200\" />\n"
                                "    <boolean name=\"Bool_Game_Play_Cg\" value=\"false\" />\n"
                                "    <string name=\"Player\">Ana</string>\n</map>\n");
    EXPECT_EQ(store().getIntegerForKey("Game_Money_Value", 0), 1200);
    EXPECT_FALSE(store().getBoolForKey("Bool_Game_Play_Cg", true));
    EXPECT_EQ(store().entries().count("Player"), 0u);

    // Reading again after a restart shows that the import reached the saved file and not just
    // memory.
    save_.restart();
    EXPECT_EQ(store().getIntegerForKey("Game_Money_Value", 0), 1200);
}

TEST_F(SaveImportTest, TheStoreFileItselfImportsBackWhole) {
    store().setIntegerForKey("Int_Scene_0_Foods_3_Level", 7);
    store().setIntegerForKey("Game_Money_Value", -40);
    store().setBoolForKey("Bool_Teach_Menu", false);
    // The raw file text is what gets imported; the formatted entries are the yardstick for
    // comparing the whole store afterwards.
    const std::string uploaded = save_.fileText();
    const std::string before = formatStoreText(store().entries());
    // Two of the three values are changed, so the import must overwrite existing entries to
    // restore the earlier text.
    store().setIntegerForKey("Game_Money_Value", 5);
    store().setBoolForKey("Bool_Teach_Menu", true);

    AdAndAnalysis::DownSaveData(uploaded.c_str());
    EXPECT_EQ(formatStoreText(store().entries()), before);
}

TEST_F(SaveImportTest, AKeyWithIdSlotsIsRefusedNotFormatted) {
    // The key holds printf-style slots. It has to be dropped whole: neither the raw key nor a
    // filled-in form of it may appear in the store.
    AdAndAnalysis::DownSaveData("<int name=\"Money_%d_%s\" value=\"1\" />");
    EXPECT_TRUE(store().entries().empty());
}

TEST_F(SaveImportTest, NothingOrAnEmptyTextChangesNothing) {
    store().setIntegerForKey("Game_Money_Value", 3);
    AdAndAnalysis::DownSaveData(nullptr);
    AdAndAnalysis::DownSaveData("");
    // The one entry is the money set above, so neither call added or removed a key.
    EXPECT_EQ(store().entries().size(), 1u);
}

TEST_F(SaveImportTest, TheLocationIsTheStoreFile) {
    store().setIntegerForKey("Game_Money_Value", 3);
    EXPECT_EQ(AdAndAnalysis::SaveDataLocation(), (save_.folder() / "UserDefault.xml").string());
}

} // namespace
