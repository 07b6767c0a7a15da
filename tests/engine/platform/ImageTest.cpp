#include "engine/platform/Image.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Scramble.h"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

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

// A large picture is decoded into a block of the pool, and its block goes back to the pool with
// it, for the next picture.
TEST(Image, ALargePicturesPixelsLiveInAPooledBlock) {
    if (!kLargeBlocksPooled)
        GTEST_SKIP() << "large blocks stay on the heap under AddressSanitizer";
    const std::vector<uint8_t> png = checker(300, 200).encodePng();
    LargeBlockPool& pool = LargeBlockPool::shared();
    const size_t reusedBefore = pool.counts().reused + pool.counts().mapped;
    auto decoded = Image::decode(png.data(), png.size());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(pool.owns(decoded->pixels.data()));
    EXPECT_GT(pool.counts().reused + pool.counts().mapped, reusedBefore);
    const void* block = decoded->pixels.data();
    decoded.reset();
    EXPECT_FALSE(pool.owns(block)) << "given back";
    EXPECT_FALSE(pool.owns(checker(4, 4).pixels.data())) << "small pictures stay on the heap";
}

// Every kind of 8-bit PNG decodes straight into the picture's own pixels: gray, gray with alpha,
// RGB and RGBA, small and large (in a pooled block), the same RGBA as the source.
TEST(Image, EveryChannelLayoutDecodesIntoThePicturesOwnPixels) {
    for (const auto& [width, height] : {std::pair{5, 3}, std::pair{300, 200}}) {
        const Image source = checker(width, height);
        for (int channels = 1; channels <= 4; ++channels) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ", " +
                         std::to_string(channels) + " channels");
            std::vector<uint8_t> samples, expected;
            for (size_t i = 0; i < source.pixels.size(); i += 4) {
                const uint8_t* p = &source.pixels[i];
                const uint8_t grey = p[1];
                const uint8_t alpha = channels % 2 == 0 ? p[3] : 255;
                if (channels <= 2)
                    samples.push_back(grey);
                else
                    samples.insert(samples.end(), {p[0], p[1], p[2]});
                if (channels % 2 == 0)
                    samples.push_back(p[3]);
                if (channels <= 2)
                    expected.insert(expected.end(), {grey, grey, grey, alpha});
                else
                    expected.insert(expected.end(), {p[0], p[1], p[2], alpha});
            }
            std::vector<uint8_t> png;
            stbi_write_png_to_func(
                [](void* context, void* data, int size) {
                    auto* out = static_cast<std::vector<uint8_t>*>(context);
                    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
                },
                &png, width, height, channels, samples.data(), width * channels);
            auto decoded = Image::decode(png.data(), png.size());
            ASSERT_TRUE(decoded);
            EXPECT_TRUE(
                std::equal(decoded->pixels.begin(), decoded->pixels.end(), expected.begin(), expected.end()));
            EXPECT_EQ(decoded->opaque, channels % 2 == 1);
        }
    }
}

// Decoding a large RGBA picture takes one block from the pool besides the picture's own pixels:
// the decoder's inflated rows. Its output is the picture's pixels, not a third block copied.
TEST(Image, ALargePictureIsDecodedWithoutACopyOfItsOwn) {
    if (!kLargeBlocksPooled)
        GTEST_SKIP() << "large blocks stay on the heap under AddressSanitizer";
    const std::vector<uint8_t> png = checker(300, 200).encodePng();
    LargeBlockPool& pool = LargeBlockPool::shared();
    const size_t before = pool.counts().reused + pool.counts().mapped;
    auto decoded = Image::decode(png.data(), png.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(pool.counts().reused + pool.counts().mapped - before, 2u);
}

// Stretched, every pixel comes from the nearest one: a 2 x 2 picture doubled shows each of its
// pixels as a 2 x 2 block; shrunk to 1 x 1 it keeps its top-left pixel.
TEST(Image, StretchedTakesEachPixelFromTheNearest) {
    Image small = checker(2, 2);
    small.opaque = true;
    struct Case {
        int width, height;
        std::vector<int> from; // for each pixel out, rows from the top, the pixel of `small`
    } cases[] = {
        {4, 2, {0, 0, 1, 1, 2, 2, 3, 3}},
        {4, 4, {0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3}},
        {1, 1, {0}},
        {3, 1, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Image out = small.stretched(c.width, c.height);
        ASSERT_EQ(out.width, c.width);
        ASSERT_EQ(out.height, c.height);
        EXPECT_TRUE(out.opaque);
        PixelBytes expected;
        for (int from : c.from)
            expected.insert(expected.end(), small.pixels.begin() + from * 4,
                            small.pixels.begin() + from * 4 + 4);
        EXPECT_EQ(out.pixels, expected);
    }
    EXPECT_TRUE(Image().stretched(3, 3).empty());
    EXPECT_TRUE(small.stretched(0, 3).empty());
}

// The game ships only PNG pictures: every other format is refused by its first bytes, before
// a decoder reads any of it (JPEG decoding had faults of its own on damaged files).
TEST(Image, EveryFormatButPngIsRefusedBeforeDecoding) {
    std::ifstream jpegFile(std::string(SELVARINE_TEST_DATA) + "/pictures/red8x6.jpg", std::ios::binary);
    const std::vector<uint8_t> jpeg(std::istreambuf_iterator<char>(jpegFile), {});
    ASSERT_GT(jpeg.size(), 100u);
    // A JPEG whose Huffman table holds 272 symbols, more than the format allows.
    std::vector<uint8_t> oversizedTable = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x23, 0x00};
    oversizedTable.insert(oversizedTable.end(), 16, 17);
    oversizedTable.insert(oversizedTable.end(), 272, 0x01);
    oversizedTable.insert(oversizedTable.end(), {0xFF, 0xD9});
    const std::string gif = "GIF89a\x01\x00\x01\x00\x80\x00\x00";
    const std::string bmp = "BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"JPEG", jpeg},
        {"JPEG with an oversized Huffman table", oversizedTable},
        {"GIF", std::vector<uint8_t>(gif.begin(), gif.end())},
        {"BMP", std::vector<uint8_t>(bmp.begin(), bmp.end())},
        {"PNG signature cut short", {0x89, 'P', 'N', 'G', '\r', '\n'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(Image::decode(c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(log.contains("Picture refused: not a PNG file"));
    }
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
    for (const Case& c : {Case{16000, 16000, true}, Case{4097, 4096, true}, Case{1u << 24, 2, true},
                          Case{4097, 1, true}, Case{1, 8192, true}, Case{4096, 4096, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        std::vector<uint8_t> png =
            pngOfChunks({{"IHDR", header(c.w, c.h)}, {"IDAT", {0x78, 0x9c}}, {"IEND", {}}});
        LogCapture log;
        EXPECT_FALSE(Image::decode(png.data(), png.size())); // refused, or its data is cut short
        EXPECT_EQ(log.contains("beyond the limit"), c.refused);
    }
}

// The decoder sizes its buffer by a chunk's stated length before it reads the chunk: about
// a hundred bytes claiming a 2 GiB data chunk made it ask for 2 GiB. Every chunk must lie
// within the file, and the header must come first, whole, before anything is decoded.
TEST(Image, AChunkLongerThanTheFileOrAMissingHeaderIsRefusedBeforeDecoding) {
    std::vector<uint8_t> huge = pngOfChunks({{"IHDR", header(1, 1)}, {"IDAT", std::vector<uint8_t>(64, 0)}});
    const size_t lengthAt = 8 + 12 + 13; // the data chunk's length field
    huge[lengthAt] = 0x7F, huge[lengthAt + 1] = 0xFF, huge[lengthAt + 2] = 0xFF, huge[lengthAt + 3] = 0xF0;
    ASSERT_LT(huge.size(), 128u);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* logged;
    };
    std::vector<uint8_t> shortHeader = header(1, 1);
    shortHeader.pop_back();
    const Case cases[] = {
        {"a 2 GiB data chunk in 120 bytes", huge, "Picture refused: a chunk runs past the end of the file"},
        {"data before the header",
         pngOfChunks({{"IDAT", {0x78, 0x9c}}, {"IHDR", header(1, 1)}, {"IEND", {}}}),
         "Picture refused: the PNG header does not come first"},
        {"a header one byte short", pngOfChunks({{"IHDR", shortHeader}, {"IEND", {}}}),
         "Picture refused: the PNG header does not come first"},
        {"a header of no pixels", pngOfChunks({{"IHDR", header(0, 5)}, {"IDAT", {0x78, 0x9c}}, {"IEND", {}}}),
         "Picture refused: its header says 0 x 5 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(Image::decode(c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(log.contains(c.logged));
    }
}

// What decoding allocates is bounded by the header: the compressed data of a 2048 x 2048
// picture inflates to 16 MiB, which a 1 x 1 picture's header never needs. The decoder is
// stopped when it asks for more, and the picture refused.
TEST(Image, DecodingNeverAllocatesBeyondWhatTheHeaderNeeds) {
    Image big;
    big.width = big.height = 2048;
    big.pixels.assign(size_t(2048) * 2048 * 4, 0);
    auto bigChunks = chunksOf(big.encodePng());
    std::vector<uint8_t> stream;
    for (const auto& [type, data] : bigChunks)
        if (type == "IDAT")
            stream.insert(stream.end(), data.begin(), data.end());
    ASSERT_LT(stream.size(), 200000u);
    std::vector<uint8_t> png = pngOfChunks({{"IHDR", header(1, 1)}, {"IDAT", stream}, {"IEND", {}}});
    LogCapture log;
    EXPECT_FALSE(Image::decode(png.data(), png.size()));
    EXPECT_TRUE(log.contains("beyond what its header needs"));

    // The same data under its own header decodes, within its bound.
    std::vector<uint8_t> whole = big.encodePng();
    auto decoded = Image::decode(whole.data(), whole.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 2048);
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
