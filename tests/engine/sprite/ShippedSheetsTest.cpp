// The shipped resources through the whole picture pipeline: the twelve scrambled sheets loaded
// asynchronously, their frame lists registered, a button picture and a text in the game's fonts
// drawn.
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace engine;
using testing_support::inkBox;
using testing_support::renderNode;
using testing_support::Rgba;

namespace {
// Has to match the number of sheets found in the resources, and sets how many frames the loading
// loop runs.
constexpr size_t kSheetCount = 12;

// The scrambled sheet pictures among the resources, without their extension, by name.
std::vector<std::string> shippedSheets() {
    // The names are relative to the resource root, which is also the search path, and lack an
    // extension so that the test can append either .qdn or .plist.
    std::vector<std::string> names;
    const std::filesystem::path root(SELVARINE_TEST_RESOURCES);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().extension() == ".qdn")
            names.push_back(std::filesystem::relative(entry.path(), root).replace_extension().string());
    // Directory iteration has no specified order. Sorting makes the index of a sheet the same on
    // each run.
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedSheetsTest : public ::testing::Test {
protected:
    // The caches and file utilities are process-wide singletons, so what is set here and loaded by
    // a test has to be undone in TearDown() or it would leak into the next one.
    void SetUp() override { FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES}); }
    void TearDown() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::instance().drain();
        FileUtils::getInstance().setSearchPaths({});
    }
};
} // namespace

TEST_F(ShippedSheetsTest, TwelveSheetsLoadOnePerFrameAndRegisterTheirFrames) {
    TextureCache& textures = TextureCache::getInstance();
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    const std::vector<std::string> sheets = shippedSheets();
    ASSERT_EQ(sheets.size(), kSheetCount);
    std::vector<int> order;
    for (int i = 0; i < int(kSheetCount); ++i)
        textures.addImageAsync(sheets[i] + ".qdn", [&, i](Texture* texture) {
            // An ASSERT in a lambda leaves only the lambda. A failed sheet is then missing from
            // order, which the count in the loop below reports.
            ASSERT_NE(texture, nullptr) << sheets[i];
            EXPECT_TRUE(frames.addSpriteFramesWithFile(sheets[i] + ".plist", texture)) << sheets[i];
            order.push_back(i);
        });
    // Each call must deliver exactly one sheet, neither none nor several at once. The callbacks
    // use locals by reference, so they all have to run before the test returns, and these twelve
    // calls see to that.
    for (int frame = 1; frame <= int(kSheetCount); ++frame) {
        textures.processCompletions();
        EXPECT_EQ(order.size(), size_t(frame));
    }
    // Completions arrive in the order of the requests, whichever picture finishes decoding first.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_GT(frames.frameCount(), 100u);

    // An opaque black backdrop, the same colour that inkBox() is told to ignore, so only the
    // button counts as ink.
    RefPtr<Node> root = LayerColor::create(Color4B(0, 0, 0, 255), 400, 200);
    Sprite* button = Sprite::createWithSpriteFrameName("PublicRes/Btn_Green_Com.png");
    ASSERT_NE(button, nullptr);
    button->setPosition(200, 100);
    root->addChild(button);
    auto ink = inkBox(renderNode(root.get(), 400, 200), Rgba{0, 0, 0, 255});
    // Allows two pixels for soft or transparent edges of the picture.
    EXPECT_NEAR(ink.width(), button->getContentSize().width, 2);
}

// Each text is paired with a font meant for its script and written as UTF-8 bytes, so the result
// does not depend on the encoding of the source file.
TEST_F(ShippedSheetsTest, TheGameFontsDrawEachLanguage) {
    struct Case {
        const char* font;
        const char* text;
    };
    const Case cases[] = {
        {"GameFonts/Fonts_Sea.ttf", "Start 100%"},
        {"GameFonts/fonts_cn.ttf", "\xE5\xBC\x80\xE5\xA7\x8B"},                                      // start
        {"GameFonts/Fonts_tha.ttf", "\xE0\xB9\x80\xE0\xB8\xA3\xE0\xB8\xB4\xE0\xB9\x88\xE0\xB8\xA1"}, // begin
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF(c.text, c.font, 30);
        ASSERT_NE(label, nullptr) << c.font;
        label->enableOutline(Color4B(19, 105, 195, 255), 2);
        label->setPosition(200, 50);
        auto ink = inkBox(renderNode(label, 400, 100), Rgba{0, 0, 0, 255});
        // Only a lower bound, because the exact width differs from font to font. A text that draws
        // nothing fails it.
        EXPECT_GT(ink.width(), 30) << c.font;
    }
}
