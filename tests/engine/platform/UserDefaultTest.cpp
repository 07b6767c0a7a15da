#include "engine/platform/UserDefault.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using testing_support::TempDir;

namespace {

const std::string kStoreFile = UserDefault::kFileName;
const std::string kBackupFile = kStoreFile + UserDefault::kBackupSuffix;
const std::string kTemporaryFile = kStoreFile + UserDefault::kTemporarySuffix;

// Gives the complete file around the entry lines, byte for byte. The tests use it both as the
// expected output and to plant files for a start to read, so each line passed in needs its own
// indent and line end.
std::string storeText(const std::string& lines) {
    return "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n" + lines + "</map>\n";
}

class UserDefaultTest : public ::testing::Test {
protected:
    // A new store object on the same folder is what the next start of the game reads.
    UserDefault& start() {
        store_ = std::make_unique<UserDefault>();
        store_->open(dir_.path().string());
        return *store_;
    }

    TempDir dir_;
    std::unique_ptr<UserDefault> store_;
};

} // namespace

TEST_F(UserDefaultTest, ReadsGiveTheDefaultAndNeverCreateAKey) {
    UserDefault& store = start();
    EXPECT_EQ(store.getIntegerForKey("Game_Time_Day_Int", 1), 1);
    EXPECT_TRUE(store.getBoolForKey("Bool_Game_Play_Cg", true));
    EXPECT_TRUE(store.entries().empty());
    // Reading must not even create the file, so a first start that only asks for values leaves the
    // folder as it was.
    EXPECT_FALSE(std::filesystem::exists(store.path()));
    EXPECT_EQ(store.path(), dir_.file(kStoreFile));
}

TEST_F(UserDefaultTest, WritesTheHostFormOneEntryPerLine) {
    UserDefault& store = start();
    store.setIntegerForKey("Game_Money_Value", 1200);
    store.setBoolForKey("Bool_Game_Play_Cg", false);
    store.setIntegerForKey("Odd \"key\" <&>", -7);
    // Entries come out sorted by key and not in the order they were set: "Bool..." precedes
    // "Game..." although it was written second. Quotes, ampersands and angle brackets in a key are
    // escaped.
    EXPECT_EQ(dir_.read(kStoreFile),
              storeText("    <boolean name=\"Bool_Game_Play_Cg\" value=\"false\" />\n"
                        "    <int name=\"Game_Money_Value\" value=\"1200\" />\n"
                        "    <int name=\"Odd &quot;key&quot; &lt;&amp;&gt;\" value=\"-7\" />\n"));
    UserDefault& next = start();
    EXPECT_EQ(next.getIntegerForKey("Game_Money_Value", 0), 1200);
    EXPECT_FALSE(next.getBoolForKey("Bool_Game_Play_Cg", true));
    EXPECT_EQ(next.getIntegerForKey("Odd \"key\" <&>", 0), -7);
}

// Setting a key with another kind replaces the entry, so the integer is gone for this store and
// for the next start. Asking for the wrong kind gives the default and converts nothing.
TEST_F(UserDefaultTest, AKeyHoldsOneKindAtATime) {
    UserDefault& store = start();
    store.setIntegerForKey("K", 5);
    EXPECT_TRUE(store.getBoolForKey("K", true)); // an int is not a bool: the default
    store.setBoolForKey("K", false);
    EXPECT_EQ(store.getIntegerForKey("K", 9), 9);
    EXPECT_FALSE(start().getBoolForKey("K", true));
}

TEST_F(UserDefaultTest, RefusesKeysThatCannotBeStored) {
    UserDefault& store = start();
    LogCapture log;
    store.setIntegerForKey("", 1);
    // The length is given because a plain literal would end at the zero byte and pass the valid
    // key "a".
    store.setIntegerForKey(std::string_view("a\0b", 3), 1);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(log.count("refused a key"), 2u);
}

TEST_F(UserDefaultTest, KeepsThePreviousGoodCopyBesideTheStore) {
    UserDefault& store = start();
    store.setIntegerForKey("A", 1);
    store.setIntegerForKey("A", 2);
    // A write that changes something leaves the contents before it as the backup: the store now
    // says 2 and the backup still says 1.
    EXPECT_EQ(dir_.read(kBackupFile), storeText("    <int name=\"A\" value=\"1\" />\n"));
    EXPECT_FALSE(std::filesystem::exists(dir_.file(kTemporaryFile)));
}

// A write the disk refused is not on disk: setting the same value again must write it.
TEST_F(UserDefaultTest, ARefusedWriteIsRetriedByTheNextSetOfTheSameValue) {
    UserDefault& store = start();
    store.setIntegerForKey("A", 1);
    std::filesystem::create_directory(dir_.file(kTemporaryFile)); // the temporary file cannot be made
    {
        LogCapture log;
        store.setIntegerForKey("A", 2);
        EXPECT_EQ(log.count("cannot write"), 1u);
    }
    std::filesystem::remove(dir_.file(kTemporaryFile));
    store.setIntegerForKey("A", 2);
    EXPECT_EQ(start().getIntegerForKey("A", 0), 2);
}

TEST_F(UserDefaultTest, KeepsEntriesOfOtherKindsAsTheyAre) {
    // The first name contains "/>", so a reader that took the first "/>" for the end of an entry
    // would cut this one in the middle of its name.
    dir_.write(kStoreFile, storeText("    <string name=\"Nick/>\">Sam &amp; Co</string>\n"
                                     "    <long name=\"Big\" value=\"5000000000\" />\n"
                                     "    <float name=\"Vol\" value=\"0.5\" />\n"
                                     "    <set name=\"Tags\"><string>a</string></set>\n"
                                     "    <int name=\"Money\" value=\"99999999999\" />\n"
                                     "    <int name=\"Day\" value=\"4\" />\n"));
    UserDefault& store = start();
    EXPECT_EQ(store.getIntegerForKey("Day", 1), 4);
    EXPECT_EQ(store.getIntegerForKey("Big", 0), 0);   // not an int entry
    EXPECT_EQ(store.getIntegerForKey("Money", 3), 3); // beyond 32 bits: kept, not read
    store.setIntegerForKey("Day", 5);
    std::string text = dir_.read(kStoreFile);
    // Setting "Day" rewrites the whole file, so entries the store cannot read as its own kinds
    // have to be carried over unchanged, down to the escaped ampersand and the number that is too
    // large.
    for (const char* kept :
         {"<string name=\"Nick/>\">Sam &amp; Co</string>", "<long name=\"Big\" value=\"5000000000\" />",
          "<float name=\"Vol\" value=\"0.5\" />", "<set name=\"Tags\"><string>a</string></set>",
          "<int name=\"Money\" value=\"99999999999\" />", "<int name=\"Day\" value=\"5\" />"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
}

// Each fault leaves the folder in some state; the next start must read the listed values. A
// damaged store never mixes with its previous copy: the copy was a committed state and is
// taken whole (what the last commit changed is lost with the damaged file, kept aside); only
// when no whole copy is left is what can be read of both put together, the newer winning.
TEST_F(UserDefaultTest, NextStartAfterAFault) {
    const std::string previous =
        storeText("    <int name=\"A\" value=\"1\" />\n    <int name=\"B\" value=\"2\" />\n"
                  "    <int name=\"D\" value=\"4\" />\n");
    const std::string current =
        storeText("    <int name=\"A\" value=\"1\" />\n    <int name=\"B\" value=\"20\" />\n"
                  "    <int name=\"C\" value=\"3\" />\n");
    const std::string cutAfterB = current.substr(0, current.find("<int name=\"C\""));
    const std::string previousCut = previous.substr(0, previous.find("</map>"));
    struct Case {
        const char* name;
        std::optional<std::string> store, backup, temporary;
        int a, b, c, d; // -1: absent
        bool logged;
        bool copyUntouched; // the previous copy is still there as it was
    };
    const Case cases[] = {
        {"crash before the rename", current, previous, storeText("    <int name=\"A\" value=\"77\" />\n"), 1,
         20, 3, -1, false, true},
        {"crash while writing the temporary file", current, previous, std::string("<?xml ver"), 1, 20, 3, -1,
         false, true},
        {"store cut after the second entry", cutAfterB, previous, {}, 1, 2, -1, 4, true, true},
        {"store cut inside an entry",
         current.substr(0, current.find("value=\"20\"") + 8),
         previous,
         {},
         1,
         2,
         -1,
         4,
         true,
         true},
        {"store of garbage",
         std::string("\x89PNG\r\n\x1a\n\0\0garbage<<<>>>", 22),
         previous,
         {},
         1,
         2,
         -1,
         4,
         true,
         true},
        {"empty store file", std::string(), previous, {}, 1, 2, -1, 4, true, true},
        {"store file missing", {}, previous, {}, 1, 2, -1, 4, true, true},
        {"store and its copy both cut", cutAfterB, previousCut, {}, 1, 20, -1, 4, true, false},
        {"store whole but for an entry it cannot keep",
         storeText("    <int name=\"A\" value=\"1\" />\n    <int name=\"B\" value=\"20\" />\n"
                   "    <int name=\"C\" value=\"3\" />\n    <string name=\"E\">&#0;</string>\n"),
         previous,
         {},
         1,
         20,
         3,
         -1,
         true,
         false},
        {"garbage and no copy", std::string("nonsense"), {}, {}, -1, -1, -1, -1, true, false},
        {"first start", {}, {}, {}, -1, -1, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directories(dir_.path());
        if (c.store)
            dir_.write(kStoreFile, *c.store);
        if (c.backup)
            dir_.write(kBackupFile, *c.backup);
        if (c.temporary)
            dir_.write(kTemporaryFile, *c.temporary);
        LogCapture log;
        UserDefault& store = start();
        EXPECT_EQ(store.getIntegerForKey("A", -1), c.a);
        EXPECT_EQ(store.getIntegerForKey("B", -1), c.b);
        EXPECT_EQ(store.getIntegerForKey("C", -1), c.c);
        EXPECT_EQ(store.getIntegerForKey("D", -1), c.d);
        EXPECT_EQ(log.contains("saved store: "), c.logged);
        EXPECT_FALSE(std::filesystem::exists(dir_.file(kTemporaryFile)));
        // After a repair the file on disk is whole again.
        if (c.logged && c.a != -1) {
            EXPECT_TRUE(parseStoreText(dir_.read(kStoreFile)).intact);
        }
        if (c.copyUntouched) {
            EXPECT_EQ(dir_.read(kBackupFile), previous);
        }
    }
}

// The day closed with 200 and the kitchen at level 1; a purchase then spent 80 on level 2 in
// one commit, and the file of that commit was cut after its money line. The next start must
// see one of the two states that were committed, never the new money with the old level.
TEST_F(UserDefaultTest, ACutStoreNeverMixesTheNewMoneyWithTheOldLevel) {
    const char* money = "Game_Money_Value";
    const char* level = "Int_Scene_0_Kits_0_Level";
    {
        UserDefault& store = start();
        UserDefault::CommitScope dayClose(store);
        store.setIntegerForKey(money, 200);
        store.setIntegerForKey(level, 1);
    }
    {
        UserDefault::CommitScope purchase(*store_);
        store_->setIntegerForKey(money, 120);
        store_->setIntegerForKey(level, 2);
    }
    const std::string whole = dir_.read(kStoreFile);
    const std::string cut = whole.substr(0, whole.find('\n', whole.find(money)) + 1);
    ASSERT_EQ(cut.find(level), std::string::npos);
    dir_.write(kStoreFile, cut);

    LogCapture log;
    UserDefault& next = start();
    EXPECT_EQ(next.getIntegerForKey(money, -1), 200);
    EXPECT_EQ(next.getIntegerForKey(level, -1), 1);
    EXPECT_TRUE(log.contains("took the previous copy whole"));
    EXPECT_TRUE(log.contains("the damaged file is kept as"));
}

// The repair replaces the damaged file: the damaged one is kept beside it, byte for byte.
TEST_F(UserDefaultTest, ADamagedFileIsKeptBesideItsRepair) {
    const std::string whole = storeText("    <int name=\"A\" value=\"1\" />\n");
    // The only entry is whole and just the closing tag is missing. The value can be read, yet the
    // file still counts as damaged and is repaired.
    const std::string damaged = whole.substr(0, whole.find("</map>")); // the end is lost
    dir_.write(kStoreFile, damaged);
    LogCapture log;
    UserDefault& store = start();
    EXPECT_EQ(store.getIntegerForKey("A", -1), 1);
    std::vector<std::string> copies;
    // rfind with position 0 tests only the start of the name, because the part after the suffix
    // differs from copy to copy.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        if (entry.path().filename().string().rfind(kStoreFile + UserDefault::kDamagedSuffix, 0) == 0)
            copies.push_back(entry.path().filename().string());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(dir_.read(copies[0]), damaged);
    EXPECT_TRUE(log.contains("the damaged file is kept as " + dir_.file(copies[0])));
    EXPECT_TRUE(parseStoreText(dir_.read(kStoreFile)).intact);
    // A second damage in the same second keeps its own copy.
    dir_.write(kStoreFile, "garbage");
    start();
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        count += entry.path().filename().string().rfind(kStoreFile + UserDefault::kDamagedSuffix, 0) == 0;
    EXPECT_EQ(count, 2u);
    // The second copy must have taken a new name and not overwritten the first.
    EXPECT_EQ(dir_.read(copies[0]), damaged);
}

TEST_F(UserDefaultTest, AStorePathThatIsAFolderIsNamedNotTakenForAFirstStart) {
    std::filesystem::create_directory(dir_.file(kStoreFile));
    LogCapture log;
    UserDefault& store = start();
    EXPECT_TRUE(log.contains(dir_.file(kStoreFile) + " is a folder, not a store file"));
    store.setIntegerForKey("A", 1);
    EXPECT_TRUE(log.contains("cannot replace")); // and the write says so too
    // The value did not reach the disk but stays in memory, so the running game goes on with it.
    EXPECT_EQ(store.getIntegerForKey("A", 0), 1);
}

// Whatever the length a store file is cut to, the next start reads one committed state whole:
// the file's own when the cut left it whole, otherwise the previous copy's.
TEST_F(UserDefaultTest, EveryTruncationReadsOneCommittedStateWhole) {
    {
        UserDefault& store = start();
        store.setIntegerForKey("A", 1);
        store.setIntegerForKey("C", 3);
        store.setIntegerForKey("B", 2);
        store.setIntegerForKey("B", 20);
    }
    const std::string whole = dir_.read(kStoreFile);
    const std::string backup = dir_.read(kBackupFile);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        dir_.write(kStoreFile, whole.substr(0, cut));
        dir_.write(kBackupFile, backup);
        LogCapture log;
        UserDefault& store = start();
        EXPECT_EQ(store.getIntegerForKey("A", -1), 1);
        EXPECT_EQ(store.getIntegerForKey("C", -1), 3);
        const bool fileWhole = whole.find("</map>") + 6 <= cut;
        EXPECT_EQ(store.getIntegerForKey("B", -1), fileWhole ? 20 : 2);
        EXPECT_EQ(store.entries().size(), 3u);
    }
}

// Plain TEST with a suite name of its own, as gtest does not let TEST and TEST_F share a suite. It
// changes the process environment, so the old values are saved first and put back at the end.
TEST(UserDefaultFolder, UserDataFolderFromTheEnvironment) {
    auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        // Copied into a string, because a later setenv may invalidate the pointer that getenv
        // returned.
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        // A variable that was not set is removed again, as setting it to an empty string would not
        // be the same state.
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    const auto dataHome = keep("XDG_DATA_HOME"), home = keep("HOME");
    TempDir dir;

    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(UserDefault::defaultFolder(), (dir.path() / "selvarine").string());
    // Until opened, the engine's store opens that folder on first use.
    UserDefault::getInstance().reset();
    // Asking for the path is already a first use and settles the folder, which is why the store is
    // reset both before this and after the writing.
    EXPECT_EQ(UserDefault::getInstance().path(), (dir.path() / "selvarine" / kStoreFile).string());
    UserDefault::getInstance().setIntegerForKey("K", 1);
    // The "selvarine" folder did not exist in the new temporary folder, so the first write has to
    // create it as well.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "selvarine" / kStoreFile));
    UserDefault::getInstance().reset();

    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_DATA_HOME is passed over as if it were not set, and the folder is then built
    // from HOME.
    EXPECT_EQ(UserDefault::defaultFolder(), "/home/player/.local/share/selvarine");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserDefault::defaultFolder(), "/home/player/.local/share/selvarine");
    restore("XDG_DATA_HOME", dataHome);
    restore("HOME", home);
}

// A store in UTF-16 (its byte-order mark says so) is the player's save, not a new install:
// it is read whole, and the next write gives the store's own UTF-8 form.
TEST_F(UserDefaultTest, AStoreInUtf16IsReadAndWrittenBackInUtf8) {
    const std::string text = storeText("    <int name=\"Game_Money_Value\" value=\"1200\" />\n");
    std::string bytes = "\xFF\xFE";
    for (char c : text)
        bytes += std::string{c, '\0'};
    dir_.write(kStoreFile, bytes);
    LogCapture log;
    UserDefault& store = start();
    EXPECT_EQ(store.getIntegerForKey("Game_Money_Value", 0), 1200);
    EXPECT_FALSE(log.contains("saved store: "));
    store.setIntegerForKey("Game_Time_Day_Int", 3);
    EXPECT_EQ(dir_.read(kStoreFile), storeText("    <int name=\"Game_Money_Value\" value=\"1200\" />\n"
                                               "    <int name=\"Game_Time_Day_Int\" value=\"3\" />\n"));
    EXPECT_EQ(start().getIntegerForKey("Game_Money_Value", 0), 1200);
}
