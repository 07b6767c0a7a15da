// The built pictures against the manifest: every listed picture exists as a file or as a frame
// of its sheet, sheets unscramble to valid PNGs whose frame lists stay inside the picture, and
// the kitchen's touch rectangle fits between the stations.
#include "tools/artgen/PictureManifest.h"

#include "engine/platform/Dictionary.h"
#include "engine/platform/Scramble.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

const std::filesystem::path kResources = SELVARINE_TEST_RESOURCES;
// The manifest is a source, read from the source tree (not from __FILE__, which a compiler
// cache or a relative build may give as a relative path).
const std::filesystem::path kManifest = std::filesystem::path(SELVARINE_TEST_DATA) / "../../assets/pictures";

// A file that cannot be opened gives an empty vector, not an error; callers notice because
// decodePng refuses it or because they check for emptiness.
std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Pixels lie row by row from the top, four bytes each, so the alpha of (x, y) is at (y * width +
// x) * 4 + 3.
struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Decodes PNG bytes; false when they are not a valid PNG.
bool decodePng(const std::vector<uint8_t>& bytes, Decoded& out) {
    // stb_image also reads other formats such as JPEG and BMP, so the signature is compared first;
    // otherwise a picture of another kind under a .png name would pass.
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin()))
        return false;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, which keeps the four-byte
    // indexing valid. The file's own channel count lands in channels and is not used.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &out.width, &out.height, &channels, 4);
    if (!pixels)
        return false;
    // The pixels are copied before stb's buffer is freed, so out owns its data.
    out.rgba.assign(pixels, pixels + size_t(out.width) * out.height * 4);
    stbi_image_free(pixels);
    return true;
}

// The frame's rectangle in the sheet and the size of the picture it came from, in pixels.
struct Frame {
    int x, y, width, height, sourceWidth, sourceHeight;
};

// A parsed .plist: the frames by name, then the sheet's format mark, texture file name and size
// from its metadata.
struct FrameList {
    std::map<std::string, Frame> frames;
    std::string format, texture;
    int width = 0, height = 0;
};

// Read with the engine's own dictionary reader, as the sprite-frame cache reads them.
bool readFrameList(const std::filesystem::path& path, FrameList& list) {
    std::vector<uint8_t> bytes = readBytes(path);
    std::optional<engine::ValueMap> root =
        engine::parseDictionary(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!root)
        return false;
    // Looks a key up without adding it to the map. A missing key gives one shared default Value,
    // static because the lambda returns a reference that must outlive the call. Missing fields
    // therefore do not make readFrameList fail; only text that does not parse does.
    auto field = [](const engine::ValueMap& map, const char* key) -> const engine::Value& {
        static const engine::Value none;
        auto it = map.find(key);
        return it == map.end() ? none : it->second;
    };
    for (const auto& [name, value] : field(*root, "frames").asValueMap()) {
        const engine::ValueMap& f = value.asValueMap();
        list.frames[name] = {field(f, "x").asInt(),           field(f, "y").asInt(),
                             field(f, "width").asInt(),       field(f, "height").asInt(),
                             field(f, "sourceWidth").asInt(), field(f, "sourceHeight").asInt()};
    }
    const engine::ValueMap& metadata = field(*root, "metadata").asValueMap();
    list.format = field(metadata, "format").asString();
    list.texture = field(metadata, "texture").asString();
    list.width = field(metadata, "width").asInt();
    list.height = field(metadata, "height").asInt();
    return true;
}

class PicturesTest : public ::testing::Test {
protected:
    // The manifest is read once for the whole suite and shared by its tests, which only read it.
    // The suite owns it through this raw pointer, deleted in TearDownTestSuite.
    static void SetUpTestSuite() { manifest = new art::ManifestResult(art::readManifestFolder(kManifest)); }
    static void TearDownTestSuite() {
        delete manifest;
        manifest = nullptr;
    }
    static art::ManifestResult* manifest;
};
art::ManifestResult* PicturesTest::manifest = nullptr;

TEST_F(PicturesTest, ManifestReadsCleanlyAndCoversEverySheet) {
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(manifest->errors.empty()) << manifest->errors.front();
    std::map<std::string, int> perPlace;
    for (const auto& picture : manifest->pictures)
        ++perPlace[picture.place];
    // Indexing the map creates a zero for a sheet that no picture names, so an unused sheet fails
    // the check instead of being passed over.
    for (const auto& sheet : art::sheetNames())
        EXPECT_GT(perPlace[sheet], 0) << sheet << " holds no frame";
    EXPECT_GT(perPlace[art::kFilePlace], 0);
}

TEST_F(PicturesTest, FilePicturesArePlainPngsOfTheListedSize) {
    for (const auto& picture : manifest->pictures) {
        // Pictures that live only in a sheet have no file of their own; the next test looks at
        // those.
        if (!picture.writesFile())
            continue;
        Decoded decoded;
        ASSERT_TRUE(decodePng(readBytes(kResources / picture.name), decoded)) << picture.name;
        EXPECT_EQ(decoded.width, picture.width) << picture.name;
        EXPECT_EQ(decoded.height, picture.height) << picture.name;
    }
}

TEST_F(PicturesTest, SheetsUnscrambleToPngsAndListExactlyTheirFramesInsideThePicture) {
    size_t totalRgba = 0;
    for (const auto& sheet : art::sheetNames()) {
        SCOPED_TRACE(sheet);
        std::vector<uint8_t> bytes = readBytes(kResources / (sheet + ".qdn"));
        ASSERT_FALSE(bytes.empty());
        Decoded scrambled;
        // The raw bytes are tried first, because scrambleBytes changes them in place and the
        // stored form is gone afterwards.
        EXPECT_FALSE(decodePng(bytes, scrambled)) << "the sheet picture is stored unscrambled";
        engine::scrambleBytes(bytes.data(), bytes.size());
        Decoded picture;
        ASSERT_TRUE(decodePng(bytes, picture));
        EXPECT_LE(picture.width, 2048);
        EXPECT_LE(picture.height, 2048);
        totalRgba += size_t(picture.width) * picture.height * 4;

        FrameList list;
        ASSERT_TRUE(readFrameList(kResources / (sheet + ".plist"), list));
        EXPECT_EQ(list.format, "selvarine-frames-1");
        // A sheet name may carry a folder, while the list names its texture by file name alone.
        EXPECT_EQ(list.texture, std::filesystem::path(sheet).filename().string() + ".qdn");
        EXPECT_EQ(list.width, picture.width);
        EXPECT_EQ(list.height, picture.height);

        // The comparison runs both ways: each manifest entry for this sheet must be in the list,
        // and each listed frame must be among the names gathered here.
        std::set<std::string> expected;
        for (const auto& entry : manifest->pictures) {
            if (entry.place != sheet)
                continue;
            expected.insert(entry.name);
            auto it = list.frames.find(entry.name);
            // Fatal, because the iterator is dereferenced on the next lines.
            ASSERT_NE(it, list.frames.end()) << entry.name << " missing from the frame list";
            EXPECT_EQ(it->second.width, entry.width) << entry.name;
            EXPECT_EQ(it->second.height, entry.height) << entry.name;
        }
        // Frames already checked. Each new frame is compared only with these, so a pair is looked
        // at once. The pointers stay valid because list.frames is not changed during the loop.
        std::vector<const Frame*> placed;
        for (const auto& [name, frame] : list.frames) {
            EXPECT_TRUE(expected.count(name)) << name << " is not in the manifest";
            EXPECT_GE(frame.x, 0) << name;
            EXPECT_GE(frame.y, 0) << name;
            EXPECT_GT(frame.width, 0) << name;
            EXPECT_GT(frame.height, 0) << name;
            EXPECT_LE(frame.x + frame.width, picture.width) << name;
            EXPECT_LE(frame.y + frame.height, picture.height) << name;
            // Frames are stored untrimmed, so the source size has to equal the size in the sheet.
            EXPECT_EQ(frame.sourceWidth, frame.width) << name;
            EXPECT_EQ(frame.sourceHeight, frame.height) << name;
            for (const Frame* other : placed) {
                // Two rectangles are apart when one lies wholly to one side of the other. Shared
                // edges are allowed: a frame at x 0 with width 10 and one at x 10 give 10 >= 10.
                bool apart = frame.x >= other->x + other->width || other->x >= frame.x + frame.width ||
                             frame.y >= other->y + other->height || other->y >= frame.y + frame.height;
                EXPECT_TRUE(apart) << name << " overlaps another frame";
            }
            placed.push_back(&frame);
        }
    }
    // The limit is 64 MiB for all sheets decoded together. A full 2048 by 2048 sheet takes 16 MiB,
    // so four of that size would just fit.
    EXPECT_LE(totalRgba, size_t(64) << 20);
}

TEST_F(PicturesTest, FramesAreDrawnNotLeftEmpty) {
    // Every picture but the touch rectangle has visible pixels; "bai.png" is white.
    for (const auto& sheet : art::sheetNames()) {
        // Sheets are stored scrambled, so the bytes are restored in place before decoding.
        std::vector<uint8_t> bytes = readBytes(kResources / (sheet + ".qdn"));
        engine::scrambleBytes(bytes.data(), bytes.size());
        Decoded picture;
        ASSERT_TRUE(decodePng(bytes, picture)) << sheet;
        FrameList list;
        ASSERT_TRUE(readFrameList(kResources / (sheet + ".plist"), list));
        for (const auto& [name, frame] : list.frames) {
            int opaque = 0;
            // Counts the frame's pixels whose alpha is above 32 of 255, so a faint haze does not
            // count as drawn.
            for (int y = frame.y; y < frame.y + frame.height; ++y)
                for (int x = frame.x; x < frame.x + frame.width; ++x)
                    opaque += picture.rgba[(size_t(y) * picture.width + x) * 4 + 3] > 32;
            // More than a fiftieth of the area must be visible: a 100 by 100 frame needs at least
            // 201 pixels. Under 50 pixels of area the division gives 0, and a single visible pixel
            // is enough.
            EXPECT_GT(opaque, frame.width * frame.height / 50) << name << " is (almost) empty";
        }
    }
    Decoded white;
    ASSERT_TRUE(decodePng(readBytes(kResources / "bai.png"), white));
    // All four channels must be 255, so the picture has to be fully opaque as well as white.
    for (size_t i = 0; i < white.rgba.size(); ++i)
        ASSERT_EQ(white.rgba[i], 255) << "bai.png is not plain white";
}

// Kitchen touch rectangles: the touch picture scaled per station, centred at the touch point;
// each must hold its station's position and stay clear of every other station's rectangle.
TEST_F(PicturesTest, TouchPictureCoversEachStationAndNotItsNeighbour) {
    // x and y are the centre of the touch rectangle, scaleX and scaleY stretch the shared touch
    // picture, and stationX and stationY are the point that the rectangle must hold.
    struct Touch {
        const char* station;
        double x, y, scaleX, scaleY, stationX, stationY;
    };
    const Touch touches[] = {
        {"rice cooker", 782, 96, 1, 1, 782, 92},
        {"assembly plate", 830, 258, 1.6, 1.23, 831, 254},
        {"shelf 0", 704, 391, 1.1, 0.92, 704, 387},
        {"shelf 1", 824, 398, 1.1, 0.92, 824, 394},
        {"shelf 2", 944, 391, 1.1, 0.92, 944, 387},
        {"pineapple", 658, 84, 1.25, 1, 665, 87},
        {"radish", 669, 190, 1.1, 1, 669, 190},
        {"green pepper", 680, 294, 1, 1, 680, 296},
        {"crab", 1012, 85, 1.1, 1.1, 1011, 82},
        {"squid", 994, 191, 1.1, 1, 994, 187},
        {"scallop", 979, 295, 1, 1, 985, 292},
        {"gruel pot", 891, 96, 1, 1, 895, 98},
        {"stove 0", 1137, 101, 1, 1, 1137, 112},
        {"stove 1", 1105, 226, 1, 1, 1107, 238},
        {"stove 2", 1080, 338, 1, 1, 1082, 345},
        {"bamboo oven", 1283, 98, 1.35, 1.35, 1283, 94},
        {"steamer", 1236, 228, 1.3, 1.1, 1235, 230},
        {"bamboo plate", 1191, 339, 1.15, 1, 1191, 333},
        {"drinks machine", 269, 79, 1.3, 1.2, 271, 86},
        {"cup rack", 402, 77, 1.2, 1.1, 400, 76},
        {"drinks plate", 549, 189, 1.2, 1.05, 549, 175},
        {"mango board", 528, 76, 1.25, 1.1, 529, 72},
        {"ice machine", 304, 192, 1.25, 1.05, 303, 186},
        {"ice box", 429, 188, 1.2, 1, 430, 180},
        {"dessert kit", 348, 337, 1.3, 1.7, 355, 333},
        {"dessert vessel 0", 565, 284, 1.1, 0.85, 566, 280},
        {"dessert vessel 1", 452, 284, 1.1, 0.85, 451, 280},
        {"dessert vessel 2", 472, 373, 1.05, 0.9, 473, 369},
        {"dessert plate", 583, 372, 1.05, 0.85, 583, 366},
    };
    // The rectangles are measured from the real picture, so a change to its size changes all of
    // them and can bring neighbours into overlap.
    Decoded touch;
    ASSERT_TRUE(decodePng(readBytes(kResources / "SceneGame/TouchFang.png"), touch));
    // Starts at byte 3 and steps by 4, which visits the alpha values only.
    for (size_t i = 3; i < touch.rgba.size(); i += 4)
        ASSERT_EQ(touch.rgba[i], 0) << "the touch rectangle must not be seen";
    for (size_t i = 0; i < std::size(touches); ++i) {
        const Touch& a = touches[i];
        double halfW = touch.width * a.scaleX / 2, halfH = touch.height * a.scaleY / 2;
        // The station's point must lie more than 2 units inside the edge, not merely within the
        // rectangle.
        EXPECT_LT(std::abs(a.stationX - a.x), halfW - 2) << a.station;
        EXPECT_LT(std::abs(a.stationY - a.y), halfH - 2) << a.station;
        for (size_t j = i + 1; j < std::size(touches); ++j) {
            const Touch& b = touches[j];
            // Centres are at least half the summed widths apart; both sides are doubled to avoid
            // the halves. The rice cooker and the gruel pot share y 96 and stand 109 apart at
            // scale 1, so 218 >= 2 * width must hold and the touch picture can be at most 109
            // wide.
            bool apartX = std::abs(a.x - b.x) * 2 >= touch.width * (a.scaleX + b.scaleX);
            bool apartY = std::abs(a.y - b.y) * 2 >= touch.height * (a.scaleY + b.scaleY);
            // Being clear on one axis is enough; rectangles overlap only when they meet on both.
            EXPECT_TRUE(apartX || apartY) << a.station << " overlaps " << b.station;
        }
    }
}

} // namespace
