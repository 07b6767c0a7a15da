/*
 * Checks when reference-counted objects die and what a log capture records. Counted keeps a static
 * tally of its live objects, which shows the moment of destruction; the tests share it, so each
 * has to bring it back to 0.
 */
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Counted : Ref {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init(bool ok) { return ok; }
};
} // namespace

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    AutoreleasePool::instance().drain();
    Counted* kept = makeAutoreleased<Counted>(true);
    Counted* dropped = makeAutoreleased<Counted>(true);
    RefPtr<Counted> owner(kept);
    EXPECT_EQ(Counted::alive, 2);
    (void)dropped;
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Counted::alive, 1);
    // The drain took the pool's reference, which leaves only the owner's.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    owner.reset();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Ref, FailedInitGivesNull) {
    EXPECT_EQ(makeAutoreleased<Counted>(false), nullptr);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Log, CaptureSeesFormattedLinesAndRestoresSink) {
    {
        LogCapture capture;
        // The first argument contains a % sequence itself, but it is data and not the format, so
        // it must come through unchanged.
        log("%s ==== %d", "Int_Key_%d", 3);
        logError("missing %s", "bai.png");
        ASSERT_EQ(capture.lines().size(), 2u);
        EXPECT_EQ(capture.lines()[0], "Int_Key_%d ==== 3");
        EXPECT_TRUE(capture.contains("bai.png"));
        {
            LogCapture inner;
            log("inner");
            EXPECT_TRUE(inner.contains("inner"));
        }
        log("after");
        EXPECT_TRUE(capture.contains("after"));
    }
    // Long enough to show whether formatting cuts lines at a fixed buffer size.
    std::string longLine(3000, 'x');
    LogCapture capture;
    log("%s", longLine.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].size(), 3000u);
}
