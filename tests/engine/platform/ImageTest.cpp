#include "engine/platform/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Scramble.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {
Image checker(int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &image.pixels[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(x * 20);
            p[1] = uint8_t(y * 30);
            p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = uint8_t(100 + x);
        }
    return image;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
} // namespace

TEST(Image, PngRoundTripKeepsEveryPixel) {
    Image original = checker(7, 5);
    std::vector<uint8_t> png = original.encodePng();
    auto decoded = Image::decode(png.data(), png.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(Image, DecodesJpegAsOpaqueRgba) {
    auto image = Image::load(std::string(SELVARINE_TEST_DATA) + "/pictures/red8x6.jpg");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 6);
    const uint8_t* centre = &image->pixels[(3 * 8 + 4) * 4];
    EXPECT_NEAR(centre[0], 200, 4);
    EXPECT_NEAR(centre[1], 40, 4);
    EXPECT_NEAR(centre[2], 30, 4);
    EXPECT_EQ(centre[3], 255);
}

TEST(Image, RejectsBytesThatAreNoPicture) {
    const uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(Image::decode(junk, sizeof junk));
    EXPECT_FALSE(Image::decode(nullptr, 0));
    EXPECT_FALSE(Image::load("no/such/picture.png"));
}

// The unscrambling depends on the name exactly: lower-case ".qdn" at the end.
TEST(Image, ScrambledPictureDecodesLikeItsOriginalOnlyUnderItsExactExtension) {
    auto dir = std::filesystem::temp_directory_path() / "selvarine_image_test";
    std::filesystem::create_directories(dir);
    Image original = checker(6, 4);
    std::vector<uint8_t> png = original.encodePng();
    std::vector<uint8_t> scrambled = png;
    scrambleBytes(scrambled.data(), scrambled.size());
    writeFile(dir / "plain.png", png);
    writeFile(dir / "sheet.qdn", scrambled);
    writeFile(dir / "sheet.QDN", scrambled);
    writeFile(dir / "copy.png", scrambled);
    FileUtils::getInstance().setSearchPaths({dir.string()});

    auto plain = Image::load("plain.png");
    auto unscrambled = Image::load("sheet.qdn");
    ASSERT_TRUE(plain && unscrambled);
    EXPECT_EQ(unscrambled->pixels, plain->pixels);
    EXPECT_FALSE(Image::load("sheet.QDN"));
    EXPECT_FALSE(Image::load("copy.png"));
    FileUtils::getInstance().setSearchPaths({});
    std::filesystem::remove_all(dir);
}
