/*
 * Exercises a pool of large memory blocks that keeps what is given back, up to a byte budget, and
 * serves later requests from it. Each test builds its own pool, moves blocks through allocate,
 * release and reallocate, and reads the kept bytes, the counters and the ownership check to learn
 * whether a block was kept, split, grown or unmapped. Bytes written before a release mark reused
 * pages, and the page-fault count of the calling thread shows what reuse saves. The last test runs
 * two threads on one pool.
 */
#include "engine/platform/LargeBlockPool.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <thread>
#include <vector>

using engine::LargeBlockPool;

namespace {

constexpr size_t kMiB = size_t{1} << 20;

// RUSAGE_THREAD limits the count to the calling thread, so faults of other threads do not disturb
// it. The count is a running total: callers subtract two readings.
long minorFaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// What a request finds after one 1 MiB block, filled with 7s, was given back.
TEST(LargeBlockPool, AGivenBackBlockServesTheNextRequestSplitOrGrown) {
    struct Case {
        const char* what;
        size_t request;
        bool sameStart;
        // Bytes still kept once the request is served: 1 MiB less the quarter taken leaves 768
        // KiB, while a grown block uses up the whole kept one.
        size_t keptAfter;
    } cases[] = {
        {"the same size", kMiB, true, 0},
        {"a quarter: the rest stays kept", kMiB / 4, true, 3 * kMiB / 4},
        {"twice the size: grown from it", 2 * kMiB, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LargeBlockPool pool(8 * kMiB);
        auto* first = static_cast<unsigned char*>(pool.allocate(kMiB));
        ASSERT_NE(first, nullptr);
        std::memset(first, 7, kMiB);
        ASSERT_TRUE(pool.release(first));
        EXPECT_EQ(pool.keptBytes(), kMiB);
        auto* next = static_cast<unsigned char*>(pool.allocate(c.request));
        ASSERT_NE(next, nullptr);
        if (c.sameStart) {
            EXPECT_EQ(next, first);
        }
        EXPECT_EQ(next[0], 7) << "the kept pages, not fresh ones";
        // The last byte both sizes share. For the 2 MiB request that is offset 1 MiB - 1, where
        // the 7s end.
        EXPECT_EQ(next[std::min(c.request, kMiB) - 1], 7);
        std::memset(next, 1, c.request); // the whole request is there
        EXPECT_EQ(pool.keptBytes(), c.keptAfter);
        EXPECT_EQ(pool.counts().reused, 1u);
        EXPECT_EQ(pool.counts().mapped, 1u);
        EXPECT_TRUE(pool.release(next));
    }
}

TEST(LargeBlockPool, WhatIsGivenBackBeyondTheBudgetIsUnmappedTheOldestFirst) {
    LargeBlockPool pool(3 * kMiB);
    std::vector<void*> blocks;
    for (int i = 0; i < 4; ++i)
        blocks.push_back(pool.allocate(kMiB));
    void* huge = pool.allocate(4 * kMiB);
    for (void* block : blocks)
        ASSERT_TRUE(pool.release(block));
    // Four blocks of 1 MiB against a budget of 3 MiB: the fourth release pushes one out.
    EXPECT_EQ(pool.keptBytes(), 3 * kMiB) << "the first one went";
    ASSERT_TRUE(pool.release(huge));
    EXPECT_EQ(pool.keptBytes(), 3 * kMiB) << "larger than the whole budget: not kept";
    // Taking one block leaves 2 MiB kept, so the lower budget set next still has a block to drop.
    EXPECT_EQ(pool.allocate(kMiB), blocks[3]) << "the newest fitting one first";
    pool.setKeptBudget(kMiB);
    EXPECT_EQ(pool.keptBytes(), kMiB);
    pool.setKeptBudget(0);
    EXPECT_EQ(pool.keptBytes(), 0u);
}

// The point of keeping them: writing a kept block again touches pages already there.
TEST(LargeBlockPool, WritingAReusedBlockCostsNoPageFaults) {
    constexpr size_t kBytes = 4 * kMiB;
    LargeBlockPool pool(8 * kMiB);
    void* block = pool.allocate(kBytes);
    // Read after the allocation, so that only faults caused by the write are counted.
    long before = minorFaultsOfThisThread();
    std::memset(block, 1, kBytes);
    const long fresh = minorFaultsOfThisThread() - before;
    pool.release(block);
    block = pool.allocate(kBytes);
    before = minorFaultsOfThisThread();
    std::memset(block, 2, kBytes);
    const long reused = minorFaultsOfThisThread() - before;
    pool.release(block);
    EXPECT_GE(fresh, 8) << "a fresh mapping faults its pages in";
    EXPECT_LE(reused, 2);
}

TEST(LargeBlockPool, ReallocatingKeepsTheContentsAndOnlyOwnBlocksAreTaken) {
    LargeBlockPool pool;
    auto* block = static_cast<unsigned char*>(pool.allocate(kMiB));
    for (size_t i = 0; i < kMiB; ++i)
        block[i] = static_cast<unsigned char>(i * 31);
    // Grows from 1 MiB to 3 MiB, then shrinks to 512 KiB. Only the first 512 KiB survive both
    // steps, so only they are compared.
    for (size_t size : {3 * kMiB, kMiB / 2}) {
        block = static_cast<unsigned char*>(pool.reallocate(block, size));
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(pool.owns(block));
        for (size_t i = 0; i < kMiB / 2; i += 4093)
            EXPECT_EQ(block[i], static_cast<unsigned char>(i * 31)) << i;
    }
    int elsewhere = 0;
    EXPECT_FALSE(pool.owns(&elsewhere));
    EXPECT_FALSE(pool.release(&elsewhere));
    EXPECT_EQ(pool.reallocate(&elsewhere, kMiB), nullptr);
    EXPECT_FALSE(pool.release(nullptr));
    EXPECT_TRUE(pool.release(block));
    EXPECT_FALSE(pool.owns(block));
}

// Pictures are decoded on one thread and given back on another: no block is handed out twice.
TEST(LargeBlockPool, ThreadsNeverShareABlock) {
    LargeBlockPool pool(4 * kMiB);
    auto work = [&pool](unsigned char mark, bool& clean) {
        for (int round = 0; round < 200; ++round) {
            const size_t size = (1 + round % 5) * 64 * 1024;
            auto* block = static_cast<unsigned char*>(pool.allocate(size));
            std::memset(block, mark, size);
            // Lets the other thread write while this block is held; a block handed out twice could
            // then show the other mark.
            std::this_thread::yield();
            clean = clean && block[0] == mark && block[size - 1] == mark && block[size / 2] == mark;
            pool.release(block);
        }
    };
    bool cleanA = true, cleanB = true;
    // The thread would copy its arguments, hence std::ref. cleanB is read only after the join, so
    // it needs no lock.
    std::thread other(work, 0xA1, std::ref(cleanB));
    work(0x5E, cleanA);
    other.join();
    EXPECT_TRUE(cleanA);
    EXPECT_TRUE(cleanB);
    EXPECT_LE(pool.keptBytes(), 4 * kMiB);
}

} // namespace
