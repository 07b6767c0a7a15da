// A writer process killed at random moments: after each kill the store must load, and every
// key must hold a value that was written to it, no older than the last write that returned.
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

constexpr int kKeys = 8;
constexpr int kRounds = 25;
constexpr int kValuesPerRound = 1'000'000;

std::string keyName(int k) {
    return "Stress_Key_" + std::to_string(k);
}

// Writes values round*1e6 + i to key i % kKeys, reporting each finished write on the pipe.
[[noreturn]] void runWriter(const std::string& folder, int round, int reportFd) {
    UserDefault store;
    store.open(folder);
    for (int i = 0; i < kValuesPerRound; ++i) {
        int value = round * kValuesPerRound + i;
        store.setIntegerForKey(keyName(i % kKeys), value);
        if (::write(reportFd, &value, sizeof value) != sizeof value)
            break;
    }
    ::_exit(0);
}

} // namespace

TEST(UserDefaultCrash, WriterKilledAtRandomMomentsLosesNothingThatWasWritten) {
    testing_support::TempDir dir;
    std::mt19937 random(20261222);
    std::array<int, kKeys> lastAcknowledged;
    lastAcknowledged.fill(-1);
    int totalAcknowledged = 0;

    for (int round = 1; round <= kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            runWriter(dir.path().string(), round, fds[1]);
        }
        ::close(fds[1]);
        ::usleep(std::uniform_int_distribution<int>(2'000, 60'000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        int value;
        int lastStarted = round * kValuesPerRound; // the write in flight when killed, at most
        while (::read(fds[0], &value, sizeof value) == sizeof value) {
            lastAcknowledged[value % kKeys] = value;
            lastStarted = value + 1;
            ++totalAcknowledged;
        }
        ::close(fds[0]);

        UserDefault next;
        next.open(dir.path().string());
        for (int k = 0; k < kKeys; ++k) {
            SCOPED_TRACE("round " + std::to_string(round) + ", key " + std::to_string(k));
            int stored = next.getIntegerForKey(keyName(k), -1);
            if (lastAcknowledged[k] < 0 && stored == -1)
                continue; // never written yet
            EXPECT_EQ(stored % kKeys, k) << stored;
            EXPECT_GE(stored, lastAcknowledged[k]);
            EXPECT_LE(stored, lastStarted);
            // The next round starts from what this start read.
            if (stored > lastAcknowledged[k])
                lastAcknowledged[k] = stored;
        }
    }
    EXPECT_GT(totalAcknowledged, kRounds); // the writer got real work done between kills
}

namespace {

constexpr int kSetSize = 10;
constexpr int kScopeRounds = 25;

// Commits whole sets: set n holds the value n under every key, written in one scope.
[[noreturn]] void runScopedWriter(const std::string& folder, int firstSet) {
    UserDefault store;
    store.open(folder);
    for (int set = firstSet;; ++set) {
        UserDefault::CommitScope scope(store);
        for (int k = 0; k < kSetSize; ++k)
            store.setIntegerForKey(keyName(k), set);
    }
}

} // namespace

TEST(UserDefaultCrash, AScopeKilledMidCommitLeavesTheOldSetOrTheWholeNewOne) {
    testing_support::TempDir dir;
    std::mt19937 random(20261223);
    int lastSet = 0;
    for (int round = 1; round <= kScopeRounds; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            runScopedWriter(dir.path().string(), lastSet + 1);
        ::usleep(std::uniform_int_distribution<int>(2'000, 60'000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        UserDefault next;
        next.open(dir.path().string());
        int set = next.getIntegerForKey(keyName(0), 0);
        SCOPED_TRACE("round " + std::to_string(round) + ", set " + std::to_string(set));
        for (int k = 1; k < kSetSize; ++k)
            EXPECT_EQ(next.getIntegerForKey(keyName(k), 0), set) << keyName(k);
        EXPECT_GE(set, lastSet); // never older than what the last start read
        lastSet = set;
    }
    EXPECT_GT(lastSet, kScopeRounds); // the writer committed sets between kills
}
