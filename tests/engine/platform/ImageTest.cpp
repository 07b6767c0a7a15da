/*
 * Checks decoding and encoding of pictures, mostly with bytes built in memory. One group of
 * helpers makes a known picture and takes PNGs apart or assembles them chunk by chunk, so tests
 * can add empty chunks or claim sizes without supplying pixels. Where decoding fails in any case,
 * the captured log tells which check refused the picture. The last test goes through FileUtils and
 * its shared search paths, because there the file's name decides whether the bytes are
 * unscrambled.
 */
#include "engine/platform/Image.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Scramble.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {
// Channels depend on position in different ways, so swapped axes or channels show up. The pixel at
// x 2, y 1 is 40, 30, 255, 102, for example. Alpha starts at 100 and grows with x, so a decoder
// that drops it or sets it to 255 is noticed.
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

// A PNG of whole chunks: the signature, then (type, data) pairs; the decoder ignores the CRCs.
std::vector<uint8_t> pngOfChunks(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& chunks) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const auto& [type, data] : chunks) {
        const uint32_t n = uint32_t(data.size());
        // PNG stores a chunk's length with the highest byte first, and it counts the data alone,
        // not the type or the checksum.
        out.insert(out.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        out.insert(out.end(), type.begin(), type.end());
        out.insert(out.end(), data.begin(), data.end());
        // Four zero bytes take the checksum's place and keep the next chunk at its proper offset.
        out.insert(out.end(), 4, 0);
    }
    return out;
}

// The chunks of a real encoded PNG, in order.
std::vector<std::pair<std::string, std::vector<uint8_t>>> chunksOf(const std::vector<uint8_t>& png) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> chunks;
    // Starts behind the 8-byte signature. Each chunk costs 12 bytes beside its data: 4 for the
    // length, 4 for the type and 4 for the checksum. It relies on the lengths being true, as they
    // are in the encoder's output.
    for (size_t at = 8; at + 12 <= png.size();) {
        const size_t n =
            size_t(png[at]) << 24 | size_t(png[at + 1]) << 16 | size_t(png[at + 2]) << 8 | png[at + 3];
        chunks.emplace_back(std::string(png.begin() + at + 4, png.begin() + at + 8),
                            std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + n));
        at += 12 + n;
    }
    return chunks;
}

// The 13 data bytes of an IHDR chunk: width and height with the highest byte first, then 8 bits
// per channel, colour type 6 for RGBA, and zeros for compression, filter and interlace.
std::vector<uint8_t> header(uint32_t w, uint32_t h) {
    return {uint8_t(w >> 24),
            uint8_t(w >> 16),
            uint8_t(w >> 8),
            uint8_t(w),
            uint8_t(h >> 24),
            uint8_t(h >> 16),
            uint8_t(h >> 8),
            uint8_t(h),
            8,
            6,
            0,
            0,
            0};
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight away. Binary mode keeps newline bytes from being translated.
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
    // Row 3, column 4 of a picture 8 wide is pixel 28, so its bytes start at 112.
    const uint8_t* centre = &image->pixels[(3 * 8 + 4) * 4];
    // JPEG is lossy, so colours are compared with a tolerance. Alpha is not stored in the file but
    // filled in, so it must be exact.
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

// Empty image-data chunks hold nothing: the picture decodes as if they were not there, and
// a PNG made only of them is refused, never handed to the decoder as a null buffer.
TEST(Image, EmptyDataChunksAreSkipped) {
    Image original = checker(5, 3);
    auto chunks = chunksOf(original.encodePng());
    // The insert positions below count on the image data coming right after the header chunk.
    ASSERT_EQ(chunks[1].first, "IDAT");
    chunks.insert(chunks.begin() + 1, {"IDAT", {}});
    // After the first insert the real data chunk sits at index 2, so index 3 puts the second empty
    // chunk directly behind it. Empty chunks thus stand on both sides of the data.
    chunks.insert(chunks.begin() + 3, {"IDAT", {}});
    std::vector<uint8_t> png = pngOfChunks(chunks);
    auto decoded = Image::decode(png.data(), png.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, original.pixels);

    std::vector<uint8_t> onlyEmpty = pngOfChunks({{"IHDR", header(1, 1)}, {"IDAT", {}}, {"IEND", {}}});
    EXPECT_FALSE(Image::decode(onlyEmpty.data(), onlyEmpty.size()));
    // Cut inside a chunk's length: refused, nothing read past the end.
    EXPECT_FALSE(Image::decode(png.data(), 10));
}

TEST(Image, PicturesBeyondTheLimitAreRefusedFromTheirHeader) {
    struct Case {
        uint32_t w, h;
        bool refused;
    };
    // The size that passes, 4096 x 4096, is 16,777,216 pixels, and a single column more is already
    // refused. The 16,777,216 x 2 case does it with a very small height.
    for (const Case& c : {Case{16000, 16000, true}, Case{4097, 4096, true}, Case{1u << 24, 2, true},
                          Case{4096, 4096, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        std::vector<uint8_t> png =
            pngOfChunks({{"IHDR", header(c.w, c.h)}, {"IDAT", {0x78, 0x9c}}, {"IEND", {}}});
        // A fresh capture for each case, so a message from an earlier one cannot satisfy this
        // check.
        LogCapture log;
        EXPECT_FALSE(Image::decode(png.data(), png.size())); // refused, or its data is cut short
        EXPECT_EQ(log.contains("beyond the limit"), c.refused);
    }
}

// The JPEG decoder would build a Huffman table of more than 256 symbols past its arrays.
TEST(Image, JpegHuffmanTablesOfTooManySymbolsAreRefused) {
    struct Case {
        const char* name;
        std::vector<uint8_t> prefix; // before the table segment
        uint8_t count;               // symbols of each of the 16 code lengths
        bool refused;
    };
    const std::vector<uint8_t> start = {0xFF, 0xD8};
    const std::vector<uint8_t> strayBytes = {0xFF, 0xD8, 0x12, 0x34, 0xFF, 0xFF};
    const std::vector<uint8_t> fillFirst = {0xFF, 0xFF, 0xFF, 0xD8};
    // A comment whose text looks like an oversized table: skipped by its length, not read.
    std::vector<uint8_t> afterComment = {0xFF, 0xD8, 0xFF, 0xFE, 0x00, 0x17, 0xFF, 0xC4, 0x00, 0x13, 0x00};
    // The comment's length 0x17 is 23: 2 for the length itself, 5 for the start of the fake table
    // and these 16 counts. Read as a table, the counts of 0x20 would add up to 512 symbols, so
    // this case is refused if the scan looks inside comments.
    afterComment.insert(afterComment.end(), 16, 0x20);
    for (const Case& c :
         {Case{"272 symbols", start, 17, true}, Case{"after stray and fill bytes", strayBytes, 17, true},
          Case{"fill bytes before the start", fillFirst, 17, true},
          Case{"a marker inside a comment is no marker", afterComment, 16, false},
          Case{"256 symbols", start, 16, false}}) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> jpeg = c.prefix;
        const size_t symbols = size_t(c.count) * 16;
        // The segment length counts its own 2 bytes, the table's id byte, the 16 counts and the
        // symbols, but not the marker. A count of 17 gives 272 symbols and a length of 291, while
        // 16 gives exactly the 256 allowed and 275.
        const size_t length = 2 + 1 + 16 + symbols;
        jpeg.insert(jpeg.end(), {0xFF, 0xC4, uint8_t(length >> 8), uint8_t(length), 0x00});
        jpeg.insert(jpeg.end(), 16, c.count);
        jpeg.insert(jpeg.end(), symbols, 0x01);
        jpeg.insert(jpeg.end(), {0xFF, 0xD9});
        LogCapture log;
        EXPECT_FALSE(Image::decode(jpeg.data(), jpeg.size())); // no picture in it either way
        EXPECT_EQ(log.contains("Huffman table holds more than 256 symbols"), c.refused);
    }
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
    // The same scrambled bytes as sheet.qdn, so only the name can make the results differ.
    writeFile(dir / "sheet.QDN", scrambled);
    writeFile(dir / "copy.png", scrambled);
    FileUtils::getInstance().setSearchPaths({dir.string()});

    auto plain = Image::load("plain.png");
    auto unscrambled = Image::load("sheet.qdn");
    ASSERT_TRUE(plain && unscrambled);
    EXPECT_EQ(unscrambled->pixels, plain->pixels);
    // Under these names the bytes are handed on still scrambled, and the decoder finds no picture
    // in them.
    EXPECT_FALSE(Image::load("sheet.QDN"));
    EXPECT_FALSE(Image::load("copy.png"));
    FileUtils::getInstance().setSearchPaths({});
    std::filesystem::remove_all(dir);
}
