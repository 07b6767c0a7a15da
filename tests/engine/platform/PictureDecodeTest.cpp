/*
 * Checks a single picture decode that two threads may compete for: a loader calling run and a
 * consumer calling take. Whichever comes first does the work, the other finds it done or waits for
 * it, and the result can be taken once. Damaged bytes are covered too, with and without a
 * substitute picture.
 */
#include "engine/platform/PictureDecode.h"
#include "engine/base/Log.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace engine;

namespace {

std::vector<uint8_t> pictureFile() {
    return testing_support::solidImage(5, 3, {10, 20, 30, 255}).encodePng();
}

TEST(PictureDecode, WhoeverComesFirstDecodesAndTheOtherTakesTheSamePicture) {
    const Image expected = testing_support::solidImage(5, 3, {10, 20, 30, 255});
    for (bool loaderFirst : {true, false}) {
        SCOPED_TRACE(loaderFirst);
        PictureDecode decoding("p.png", pictureFile());
        EXPECT_FALSE(decoding.finished());
        if (loaderFirst) {
            decoding.run();
            EXPECT_TRUE(decoding.finished());
        }
        std::optional<Image> image = decoding.take();
        decoding.run(); // too late: nothing to do
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixels, expected.pixels);
        EXPECT_TRUE(image->opaque);
        EXPECT_FALSE(decoding.take()) << "taken once";
    }
}

TEST(PictureDecode, ATakeWhileTheLoaderDecodesWaitsForItsResult) {
    // Repeated because the timing differs from round to round: take may find the decoding not
    // begun, under way or finished, and must give the picture each time.
    for (int round = 0; round < 50; ++round) {
        PictureDecode decoding("p.png", pictureFile());
        std::thread loader([&] { decoding.run(); });
        std::optional<Image> image = decoding.take();
        // The loader's lambda refers to decoding, so the thread has to end before that object goes
        // out of scope.
        loader.join();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 5);
    }
}

// Damaged data gives the stand-in over the header's size when there is one, else nothing.
TEST(PictureDecode, BytesThatDoNotDecodeGiveTheStandInOrNothing) {
    std::vector<uint8_t> cut = pictureFile();
    cut.resize(cut.size() / 2);
    Image standIn = testing_support::solidImage(2, 2, {255, 255, 255, 255});
    standIn.pixels[4 * 3] = 9; // the bottom-right pixel's red
    standIn.opaque = true;
    auto shared = std::make_shared<const Image>(standIn);
    for (bool withStandIn : {false, true}) {
        SCOPED_TRACE(withStandIn);
        LogCapture log;
        PictureDecode decoding("cut.png", cut, {5, 3}, withStandIn ? shared : nullptr);
        // Nobody calls run here, so take decodes on this thread and the damage is logged while the
        // capture is active.
        std::optional<Image> image = decoding.take();
        EXPECT_TRUE(log.contains("Picture data damaged"));
        EXPECT_TRUE(log.contains("cut.png"));
        if (!withStandIn) {
            EXPECT_FALSE(image);
            continue;
        }
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 5);
        EXPECT_EQ(image->height, 3);
        EXPECT_TRUE(image->opaque);
        EXPECT_EQ(image->pixels, standIn.stretched(5, 3).pixels);
    }
}

} // namespace
