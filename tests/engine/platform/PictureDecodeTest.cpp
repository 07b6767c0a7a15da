#include "engine/platform/PictureDecode.h"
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
    for (int round = 0; round < 50; ++round) {
        PictureDecode decoding("p.png", pictureFile());
        std::thread loader([&] { decoding.run(); });
        std::optional<Image> image = decoding.take();
        loader.join();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 5);
    }
}

TEST(PictureDecode, BytesThatDoNotDecodeGiveNothing) {
    std::vector<uint8_t> cut = pictureFile();
    cut.resize(cut.size() / 2);
    PictureDecode decoding("cut.png", cut);
    EXPECT_FALSE(decoding.take());
}

} // namespace
