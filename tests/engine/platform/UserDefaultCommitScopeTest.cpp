// Writes that belong together: collected by a scope, committed once by the outermost one.
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace engine;
using testing_support::TempDir;

namespace {

const std::string kStoreFile = UserDefault::kFileName;
const std::string kTemporaryFile = kStoreFile + UserDefault::kTemporarySuffix;

class UserDefaultCommitScopeTest : public ::testing::Test {
protected:
    // Opens a new store on the same folder, as the next start of the game would. It destroys the
    // store made before it, so a reference from an earlier call must not be used afterwards.
    UserDefault& start() {
        store_ = std::make_unique<UserDefault>();
        store_->open(dir_.path().string());
        return *store_;
    }

    TempDir dir_;
    std::unique_ptr<UserDefault> store_;
};

} // namespace

TEST_F(UserDefaultCommitScopeTest, NestedScopesCommitOnceWhenTheOutermostEnds) {
    UserDefault& store = start();
    store.setIntegerForKey("Day", 1);
    // The file as it stands after the write outside any scope; it must keep these bytes until the
    // outermost scope ends.
    const std::string before = dir_.read(kStoreFile);
    {
        UserDefault::CommitScope outer(store);
        store.setIntegerForKey("Day", 2);
        {
            UserDefault::CommitScope inner(store);
            store.setIntegerForKey("Money", 500);
            store.setBoolForKey("Story", true);
        }
        EXPECT_EQ(dir_.read(kStoreFile), before); // the inner scope wrote nothing
        // Reads inside the scope see what is pending.
        EXPECT_EQ(store.getIntegerForKey("Day", 0), 2);
        EXPECT_EQ(store.getIntegerForKey("Money", 0), 500);
        EXPECT_TRUE(store.isCollecting());
    }
    EXPECT_FALSE(store.isCollecting());
    // Reading through a fresh store shows what reached the disk, where the old one could answer
    // from memory.
    UserDefault& next = start();
    EXPECT_EQ(next.getIntegerForKey("Day", 0), 2);
    EXPECT_EQ(next.getIntegerForKey("Money", 0), 500);
    EXPECT_TRUE(next.getBoolForKey("Story", false));
}

TEST_F(UserDefaultCommitScopeTest, AScopeThatChangesNothingWritesNothing) {
    UserDefault& store = start();
    store.setIntegerForKey("Day", 3);
    auto written = std::filesystem::last_write_time(dir_.file(kStoreFile));
    // With the backup gone, any write to the store would bring it back. That catches a write too
    // quick for the file time to show.
    std::filesystem::remove(dir_.file(kStoreFile + UserDefault::kBackupSuffix));
    {
        UserDefault::CommitScope scope(store);
        store.setIntegerForKey("Day", 3); // the value already on disk
    }
    EXPECT_EQ(std::filesystem::last_write_time(dir_.file(kStoreFile)), written);
    EXPECT_FALSE(std::filesystem::exists(dir_.file(kStoreFile + UserDefault::kBackupSuffix)));
}

// A refused commit keeps the values in memory and on the retry list, like a refused write.
TEST_F(UserDefaultCommitScopeTest, ARefusedCommitStaysPendingUntilTheNextWrite) {
    UserDefault& store = start();
    store.setIntegerForKey("Day", 1);
    std::filesystem::create_directory(dir_.file(kTemporaryFile)); // the temporary file cannot be made
    {
        LogCapture log;
        {
            UserDefault::CommitScope scope(store);
            store.setIntegerForKey("Day", 2);
            store.setIntegerForKey("Money", 9);
        }
        // Two values were set but only one failure is logged, because the scope tries a single
        // commit for both.
        EXPECT_EQ(log.count("cannot write"), 1u);
    }
    EXPECT_EQ(store.getIntegerForKey("Money", 0), 9);
    std::filesystem::remove(dir_.file(kTemporaryFile));
    store.setIntegerForKey("Day", 2); // unchanged in memory, but not yet on disk
    // "Money" was not set again after the failure. It reaches the disk because the write for "Day"
    // carries all that was pending.
    UserDefault& next = start();
    EXPECT_EQ(next.getIntegerForKey("Day", 0), 2);
    EXPECT_EQ(next.getIntegerForKey("Money", 0), 9);
}

// A scope made without a store must collect for the engine's own one, which is opened here on the
// test folder so that the player's real data stays untouched.
TEST_F(UserDefaultCommitScopeTest, TheEngineStoreScopeUsesTheEngineStore) {
    UserDefault& engineStore = UserDefault::getInstance();
    engineStore.open(dir_.path().string());
    {
        UserDefault::CommitScope scope;
        engineStore.setIntegerForKey("Day", 7);
        EXPECT_TRUE(engineStore.isCollecting());
        // The folder started empty, so a missing file shows that the value is only pending.
        EXPECT_FALSE(std::filesystem::exists(dir_.file(kStoreFile)));
    }
    EXPECT_EQ(start().getIntegerForKey("Day", 0), 7);
    // The engine store outlives this test while the temporary folder does not, so it must not stay
    // open on it.
    engineStore.reset();
}
