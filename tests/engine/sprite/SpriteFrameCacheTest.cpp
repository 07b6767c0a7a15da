/*
 * Checks how the sprite frame cache turns a list of frames and a sheet texture into frames found
 * by name, and which entries it leaves out. The list comes from the dictionary writer, from
 * hand-written XML or straight from a ValueMap, and the texture is either named by the list or
 * passed in. Files are written to a temporary directory that the fixture makes the only search
 * path. Frames, textures and search paths are held by shared singletons, so the fixture empties
 * them after each test.
 */
#include "engine/scene/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/platform/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Scramble.h"
#include "engine/platform/TextureCache.h"
#include "support/RenderCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;
using testing_support::solidImage;
using testing_support::TempDir;

namespace {
// Builds the dictionary of one frame in the list's format. Width and height are those of the
// upright picture even when rotated is true, so a turned 8 x 12 entry takes up 12 x 8 on the
// sheet.
ValueMap frameEntry(int x, int y, int w, int h, bool rotated, double ox, double oy, int sw, int sh) {
    return ValueMap{
        {"x", x},        {"y", y},        {"width", w},        {"height", h},       {"rotated", rotated},
        {"offsetX", ox}, {"offsetY", oy}, {"sourceWidth", sw}, {"sourceHeight", sh}};
}

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance().setSearchPaths({dir_.path().string()}); }
    // Textures are dropped as well as frames, since a later test may write another sheet under the
    // same name. The search path goes last, as it would otherwise still point into this test's
    // temporary directory.
    void TearDown() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::instance().drain();
        FileUtils::getInstance().setSearchPaths({});
    }
    void writeSheet(const std::string& name, const Image& image) {
        std::vector<uint8_t> png = image.encodePng();
        // The PNG is encoded first and then scrambled in place, so the loader has to undo the
        // scrambling before it can decode the sheet.
        scrambleBytes(png.data(), png.size());
        dir_.write(name, std::string(png.begin(), png.end()));
    }
    TempDir dir_;
};
} // namespace

// A list written with the dictionary writer comes back frame by frame.
TEST_F(SpriteFrameCacheTest, FrameListRoundTripsThroughTheDictionaryWriter) {
    writeSheet("PublicRes/PublicResPlist.qdn", solidImage(64, 32, {255, 255, 255, 255}));
    ValueMap frames{{"PublicRes/Btn_Green_Com.png", frameEntry(2, 4, 20, 10, false, 1.5, -2, 24, 16)},
                    {"PublicRes/Turned.png", frameEntry(30, 0, 8, 12, true, 0, 0, 8, 12)}};
    // The texture is named without a folder although the sheet lies in PublicRes. As only the
    // temporary directory itself is searched, the name has to be resolved beside the list.
    ValueMap metadata{
        {"format", "selvarine-frames-1"}, {"texture", "PublicResPlist.qdn"}, {"width", 64}, {"height", 32}};
    dir_.write("PublicRes/PublicResPlist.plist",
               writeDictionary(ValueMap{{"frames", frames}, {"metadata", metadata}}));

    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("PublicRes/PublicResPlist.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("PublicRes/PublicResPlist.plist"));
    // Frame names are whole keys, folder part included. No file of this name exists in the
    // temporary directory.
    SpriteFrame* green = cache.getSpriteFrameByName("PublicRes/Btn_Green_Com.png");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->getRect(), Rect(2, 4, 20, 10));
    EXPECT_FALSE(green->isRotated());
    EXPECT_EQ(green->getOffset(), Vec2(1.5f, -2));
    EXPECT_EQ(green->getOriginalSize(), Size(24, 16));
    EXPECT_EQ(green->getTexture()->width(), 64) << "the sheet named by the list, unscrambled";

    SpriteFrame* turned = cache.getSpriteFrameByName("PublicRes/Turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getRect(), Rect(30, 0, 12, 8)) << "an 8 x 12 picture turned takes 12 x 8 of the sheet";
    EXPECT_EQ(turned->getTrimmedSize(), Size(8, 12));
    EXPECT_EQ(cache.getSpriteFrameByName("PublicRes/Missing.png"), nullptr);
}

// The loading scene hands over the texture it loaded asynchronously.
TEST_F(SpriteFrameCacheTest, UsesTheTextureGivenAndSkipsFramesOutsideIt) {
    // Against the 8 x 8 texture passed in below, A/in.png fits, but A/out.png would reach x 6 + 4
    // = 10 and must be skipped. The list names a sheet that does not exist, so the first load can
    // succeed only with the texture it is given.
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>A/in.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>4</integer><key>height</key><integer>4</integer><key>rotated</key><false/>
      <key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>
      <key>sourceWidth</key><integer>4</integer><key>sourceHeight</key><integer>4</integer></dict>
    <key>A/out.png</key><dict><key>x</key><integer>6</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>4</integer><key>height</key><integer>4</integer></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><string>selvarine-frames-1</string>
    <key>texture</key><string>nowhere.qdn</string></dict>
</dict></plist>)";
    dir_.write("A/list.plist", xml);
    Texture* texture = Texture::create(solidImage(8, 8, {255, 255, 255, 255}));
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // A frame that is skipped does not make the load fail: the result is still true, and the other
    // frames are registered.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("A/list.plist", texture));
    ASSERT_NE(cache.getSpriteFrameByName("A/in.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("A/in.png")->getTexture(), texture);
    EXPECT_EQ(cache.getSpriteFrameByName("A/out.png"), nullptr);
    EXPECT_FALSE(cache.addSpriteFramesWithFile("A/absent.plist", texture));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("A/list.plist", nullptr)) << "its own texture is missing";
}

// Every comparison with NaN is false: without a finiteness check such frames pass as inside.
TEST_F(SpriteFrameCacheTest, FramesWithNumbersThatAreNotFiniteAreSkipped) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    ValueMap frames;
    frames["good"] = frameEntry(0, 0, 4, 4, false, 0, 0, 4, 4);
    // Each of these entries would fit the 8 x 8 texture but for its one bad number, so nothing
    // else explains why it is skipped. Infinity is tried as well as NaN.
    frames["x"] = ValueMap{{"x", nan}, {"y", 0}, {"width", 4}, {"height", 4}};
    frames["width"] = ValueMap{{"x", 0}, {"y", 0}, {"width", nan}, {"height", 4}};
    frames["height"] = ValueMap{{"x", 0}, {"y", 0}, {"width", 4}, {"height", inf}};
    frames["offset"] = frameEntry(0, 0, 4, 4, false, nan, 0, 4, 4);
    ValueMap source = frameEntry(0, 0, 4, 4, false, 0, 0, 4, 4);
    source["sourceWidth"] = nan;
    frames["source"] = source;
    Texture* texture = Texture::create(solidImage(8, 8, {255, 255, 255, 255}));
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // The capture has to exist before the load, because the messages are written while the entries
    // are read.
    LogCapture log;
    ASSERT_TRUE(cache.addSpriteFramesWithDictionary(ValueMap{{"frames", frames}}, texture));
    EXPECT_NE(cache.getSpriteFrameByName("good"), nullptr);
    for (const char* skipped : {"x", "width", "height", "offset"})
        EXPECT_EQ(cache.getSpriteFrameByName(skipped), nullptr) << skipped;
    // Four frames are skipped, with one message for each. The entry with the bad source size is
    // kept and must not add a fifth.
    EXPECT_EQ(log.count("not finite"), 4u);
    // A source size that is no size falls back to the frame's own, as a missing one does.
    ASSERT_NE(cache.getSpriteFrameByName("source"), nullptr);
    // 4 is the frame's own width, used in place of the NaN.
    EXPECT_EQ(cache.getSpriteFrameByName("source")->getOriginalSize().width, 4);
}
