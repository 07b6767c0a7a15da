#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/scene/DrawList.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Pixel {
    uint8_t r, g, b, a;
    bool operator==(const Pixel&) const = default;
};

// Pixels are packed four bytes each, row after row, with no padding: (15, 20) in a 40 wide image
// starts at byte (20 * 40 + 15) * 4 = 3260. The coordinates must lie inside the image, as nothing
// checks them.
Pixel at(const Image& image, int x, int y) {
    const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Corners go bottom left, bottom right, top left, top right, the order addQuad gets throughout
// these tests. The lower edge takes v = 1 because texture rows, like pixel rows, count down from
// the top.
void quad(DrawList& list, const Texture* texture, BlendFunc blend, Rect r, Color4B color) {
    DrawVertex corners[4] = {
        {{r.minX(), r.minY()}, color, {0, 1}},
        {{r.maxX(), r.minY()}, color, {1, 1}},
        {{r.minX(), r.maxY()}, color, {0, 0}},
        {{r.maxX(), r.maxY()}, color, {1, 0}},
    };
    list.addQuad(texture, blend, corners);
}

// Every test drains the pool it filled.
class SdlRendererTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

Texture* solidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return Texture::create(testing_support::solidImage(4, 4, {r, g, b, a}));
}
} // namespace

// World y points up; pixel rows count down from the top.
TEST_F(SdlRendererTest, FlipsYAndAppliesTheViewsScaleAndOffset) {
    auto renderer = SdlRenderer::createSoftware(40, 30);
    ASSERT_TRUE(renderer);
    renderer->setViewport(Size(40, 30), Vec2(10, 5), 2, 2);
    DrawList list;
    quad(list, nullptr, BlendFunc::ALPHA, Rect(0, 0, 5, 5), Color4B(255, 0, 0, 255));
    renderer->render(list, Color4B(0, 0, 0, 255));
    auto frame = renderer->readPixels();
    ASSERT_TRUE(frame);
    // World (0..5, 0..5) -> pixels x 10..20, y-up 5..15 -> rows 15..25.
    EXPECT_EQ(at(*frame, 15, 20), (Pixel{255, 0, 0, 255}));
    // Without the flip the quad would cover rows 5..15 and this pixel would be red.
    EXPECT_EQ(at(*frame, 15, 10), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 5, 20), (Pixel{0, 0, 0, 255}));
    // Row 27 is 2..3 pixels above the bottom, below the offset of 5; with the vertical offset
    // ignored it would be red.
    EXPECT_EQ(at(*frame, 15, 27), (Pixel{0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, TexturedQuadTakesTheTextureTimesTheVertexColour) {
    auto renderer = SdlRenderer::createSoftware(20, 20);
    renderer->setViewport(Size(20, 20), Vec2(), 1, 1);
    Texture* texture = solidTexture(200, 100, 50, 255);
    DrawList list;
    // Only green is dimmed by the vertex colour: 100 * 128 / 255 is about 50, while red and blue
    // keep the texture's 200 and 50.
    quad(list, texture, BlendFunc::ALPHA, Rect(0, 0, 20, 20), Color4B(255, 128, 255, 255));
    renderer->render(list, Color4B(0, 0, 0, 255));
    Pixel p = at(*renderer->readPixels(), 10, 10);
    EXPECT_NEAR(p.r, 200, 2);
    EXPECT_NEAR(p.g, 50, 2);
    EXPECT_NEAR(p.b, 50, 2);
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
}

TEST_F(SdlRendererTest, BlendFunctionsOnTheSoftwareRenderer) {
    struct Case {
        BlendFunc blend;
        Pixel expected;
    };
    // Over a (100, 100, 100) background, a (100, 50, 0) source at alpha 128 (0.5).
    const Case cases[] = {
        {BlendFunc::ALPHA, {100, 75, 50, 255}},
        {BlendFunc::ADDITIVE, {150, 125, 100, 255}},
        // dst * (1 + src * alpha): the light brightens what is there in its own proportions.
        {BlendFunc::LIGHTEN_DST, {120, 110, 100, 255}},
        // No blending: the source replaces what is there.
        {BlendFunc::OPAQUE, {100, 50, 0, 255}},
    };
    auto renderer = SdlRenderer::createSoftware(8, 8);
    renderer->setViewport(Size(8, 8), Vec2(), 1, 1);
    Texture* texture = solidTexture(100, 50, 0, 128);
    for (const Case& c : cases) {
        DrawList list;
        quad(list, texture, c.blend, Rect(0, 0, 8, 8), Color4B(255, 255, 255, 255));
        renderer->render(list, Color4B(100, 100, 100, 255));
        Pixel p = at(*renderer->readPixels(), 4, 4);
        EXPECT_NEAR(p.r, c.expected.r, 2) << int(c.blend.src) << "," << int(c.blend.dst);
        EXPECT_NEAR(p.g, c.expected.g, 2) << int(c.blend.src) << "," << int(c.blend.dst);
        EXPECT_NEAR(p.b, c.expected.b, 2) << int(c.blend.src) << "," << int(c.blend.dst);
    }
}

// A light keeps what lies under it readable: it scales each colour by the light's strength
// (its colour, alpha and the sprite's opacity), never whitens it, and leaves black black.
TEST_F(SdlRendererTest, ALightScalesWhatLiesUnderItByItsStrength) {
    struct Case {
        Pixel texel;
        uint8_t opacity;
        Pixel under;
        Pixel expected;
    };
    const Case cases[] = {
        {{255, 255, 255, 255}, 255, {60, 30, 10, 255}, {120, 60, 20, 255}},    // full light: twice as bright
        {{255, 255, 255, 128}, 255, {60, 30, 10, 255}, {90, 45, 15, 255}},     // half alpha: 1.5 times
        {{255, 255, 255, 255}, 128, {60, 30, 10, 255}, {90, 45, 15, 255}},     // half opacity: the same
        {{255, 255, 255, 0}, 255, {60, 30, 10, 255}, {60, 30, 10, 255}},       // transparent: nothing
        {{255, 255, 255, 255}, 255, {0, 0, 0, 255}, {0, 0, 0, 255}},           // black stays black
        {{255, 255, 255, 255}, 255, {200, 150, 10, 255}, {255, 255, 20, 255}}, // saturates per colour
    };
    auto renderer = SdlRenderer::createSoftware(8, 8);
    renderer->setViewport(Size(8, 8), Vec2(), 1, 1);
    for (const Case& c : cases) {
        Texture* texture = solidTexture(c.texel.r, c.texel.g, c.texel.b, c.texel.a);
        DrawList list;
        quad(list, nullptr, BlendFunc::OPAQUE, Rect(0, 0, 8, 8),
             Color4B(c.under.r, c.under.g, c.under.b, 255));
        quad(list, texture, BlendFunc::LIGHTEN_DST, Rect(0, 0, 8, 8), Color4B(255, 255, 255, c.opacity));
        renderer->render(list, Color4B(0, 0, 0, 255));
        Pixel p = at(*renderer->readPixels(), 4, 4);
        SCOPED_TRACE(testing::Message() << "alpha " << int(c.texel.a) << " opacity " << int(c.opacity));
        EXPECT_NEAR(p.r, c.expected.r, 2);
        EXPECT_NEAR(p.g, c.expected.g, 2);
        EXPECT_NEAR(p.b, c.expected.b, 2);
    }
}

TEST_F(SdlRendererTest, ClipRectanglesLimitDrawing) {
    auto renderer = SdlRenderer::createSoftware(20, 20);
    renderer->setViewport(Size(20, 20), Vec2(), 1, 1);
    DrawList list;
    // The clip covers the left half only, while the green quad asks for the full width, so column
    // 14 stays black only if the clip works.
    list.pushClip(Rect(0, 0, 10, 20));
    quad(list, nullptr, BlendFunc::ALPHA, Rect(0, 0, 20, 20), Color4B(0, 255, 0, 255));
    list.popClip();
    quad(list, nullptr, BlendFunc::ALPHA, Rect(15, 15, 5, 5), Color4B(0, 0, 255, 255));
    renderer->render(list, Color4B(0, 0, 0, 255));
    auto frame = renderer->readPixels();
    EXPECT_EQ(at(*frame, 5, 10), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(at(*frame, 14, 10), (Pixel{0, 0, 0, 255}));
    // Row 2 is world y 17..18, inside the blue quad and right of the popped clip.
    EXPECT_EQ(at(*frame, 17, 2), (Pixel{0, 0, 255, 255})) << "an unclipped command after a clipped one";
}

// Pixels that change are uploaded again; a dead texture's upload is dropped.
TEST_F(SdlRendererTest, ReuploadsChangedTexturesAndForgetsDeadOnes) {
    auto renderer = SdlRenderer::createSoftware(4, 4);
    renderer->setViewport(Size(4, 4), Vec2(), 1, 1);
    Texture* texture = solidTexture(255, 0, 0, 255);
    // The extra reference lets the test choose when the texture dies: release() gives it back, and
    // the drain then drops the pool's own.
    texture->retain();
    DrawList list;
    quad(list, texture, BlendFunc::ALPHA, Rect(0, 0, 4, 4), Color4B(255, 255, 255, 255));
    renderer->render(list, Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(*renderer->readPixels(), 1, 1).r, 255);
    std::vector<uint8_t> blue(16 * 4);
    for (size_t i = 0; i < blue.size(); i += 4)
        blue[i + 2] = blue[i + 3] = 255;
    texture->updateRegion(0, 0, 4, 4, blue.data());
    // The list is the same as before, so the new colour can only come from the renderer noticing
    // that the texture's pixels changed.
    renderer->render(list, Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(*renderer->readPixels(), 1, 1), (Pixel{0, 0, 255, 255}));
    texture->release();
    AutoreleasePool::instance().drain();
    // Nothing is rendered after the drain, so the count must drop without the help of another
    // frame.
    EXPECT_EQ(renderer->uploadedTextureCount(), 0u);
}

// A glyph atlas grows a few texels at a time: the upload takes just the changed blocks, and a
// replaced picture, or one changed more often than it remembers, is uploaded whole again.
TEST_F(SdlRendererTest, ChangedBlocksAreCopiedIntoTheUploadInPlace) {
    auto renderer = SdlRenderer::createSoftware(8, 8);
    renderer->setViewport(Size(8, 8), Vec2(), 1, 1);
    Texture* texture = Texture::create(testing_support::solidImage(8, 8, {255, 0, 0, 255}));
    DrawList list;
    quad(list, texture, BlendFunc::OPAQUE, Rect(0, 0, 8, 8), Color4B(255, 255, 255, 255));
    renderer->render(list, Color4B(0, 0, 0, 255));
    const PixelBytes blue = testing_support::solidImage(3, 2, {0, 0, 255, 255}).pixels;
    texture->updateRegion(2, 1, 3, 2, blue.data());
    renderer->render(list, Color4B(0, 0, 0, 255));
    auto frame = renderer->readPixels();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inBlock = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(at(*frame, x, y), inBlock ? (Pixel{0, 0, 255, 255}) : (Pixel{255, 0, 0, 255}))
                << x << "," << y;
        }
    EXPECT_EQ(renderer->uploadTotals().count, 1u);

    texture->setImage(testing_support::solidImage(8, 8, {0, 255, 0, 255}));
    renderer->render(list, Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(*renderer->readPixels(), 3, 2), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(renderer->uploadTotals().count, 2u);

    const std::vector<uint8_t> white(4, 255);
    for (size_t i = 0; i <= Texture::kRememberedChanges; ++i)
        texture->updateRegion(int(i % 8), 7, 1, 1, white.data());
    renderer->render(list, Color4B(0, 0, 0, 255));
    frame = renderer->readPixels();
    EXPECT_EQ(at(*frame, 5, 7), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(at(*frame, 5, 6), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(renderer->uploadTotals().count, 3u);
}

// A picture's texel edges given as x / width do not all come back as x times width in floats
// (8 / 41 * 41 is a hair under 8): each column must still come from its own texel, not the one
// before it, and the picture is not stretched.
TEST_F(SdlRendererTest, ColumnsOnTexelEdgesComeFromTheirOwnTexels) {
    struct Case {
        int width, first, last; // texels first..last-1 of a picture `width` wide
    };
    const Case cases[] = {{41, 8, 16}, {37, 3, 12}, {23, 7, 14}, {41, 1, 32}, {40, 8, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << " of " << c.width);
        Image picture = testing_support::solidImage(c.width, 2, {0, 0, 0, 255});
        for (int x = 0; x < c.width; ++x)
            for (int y = 0; y < 2; ++y)
                picture.pixels[(size_t(y) * c.width + x) * 4] = uint8_t(x * 6);
        Texture* texture = Texture::create(std::move(picture));
        const int shown = c.last - c.first;
        auto renderer = SdlRenderer::createSoftware(shown, 2);
        renderer->setViewport(Size(float(shown), 2), Vec2(), 1, 1);
        const float u0 = float(c.first) / float(c.width), u1 = float(c.last) / float(c.width);
        const Color4B white(255, 255, 255, 255);
        DrawVertex corners[4] = {
            {{0, 0}, white, {u0, 1}},
            {{float(shown), 0}, white, {u1, 1}},
            {{0, 2}, white, {u0, 0}},
            {{float(shown), 2}, white, {u1, 0}},
        };
        DrawList list;
        list.addQuad(texture, BlendFunc::OPAQUE, corners);
        renderer->render(list, Color4B(0, 0, 0, 255));
        auto frame = renderer->readPixels();
        for (int x = 0; x < shown; ++x)
            EXPECT_EQ(at(*frame, x, 1).r, (c.first + x) * 6) << "column " << x;
    }
}

// Solid upright rectangles take a faster way than triangles on the software renderer; they
// must look the same: exact edges, their colour over the background, opaque or translucent,
// and shapes that are not upright rectangles of one colour still drawn as triangles.
TEST_F(SdlRendererTest, SolidRectanglesAndOtherSolidShapesLookAsTheyShould) {
    auto renderer = SdlRenderer::createSoftware(40, 40);
    renderer->setViewport(Size(40, 40), Vec2(), 1, 1);
    DrawList list;
    quad(list, nullptr, BlendFunc::ALPHA, Rect(0, 0, 20, 20), Color4B(255, 0, 0, 255));
    // Half of this quad lies over the red one (x 10..20) and half over the black background (x
    // 20..30), so one frame shows both blends.
    quad(list, nullptr, BlendFunc::ALPHA, Rect(10, 0, 20, 10), Color4B(0, 0, 255, 128));
    DrawVertex diamond[4] = {
        {{30, 25}, Color4B(0, 255, 0, 255), {}},
        {{35, 30}, Color4B(0, 255, 0, 255), {}},
        {{25, 30}, Color4B(0, 255, 0, 255), {}},
        {{30, 35}, Color4B(0, 255, 0, 255), {}},
    };
    list.addQuad(nullptr, BlendFunc::ALPHA, diamond);
    renderer->render(list, Color4B(0, 0, 0, 255));
    auto frame = renderer->readPixels();
    ASSERT_TRUE(frame);
    // Rows count from the top: world y 0..20 is rows 20..39.
    EXPECT_EQ(at(*frame, 0, 39), (Pixel{255, 0, 0, 255}));
    // The top row of the red rectangle, as row 20 is world y 19..20; the next check, one row up,
    // is already outside.
    EXPECT_EQ(at(*frame, 9, 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 5, 19), (Pixel{0, 0, 0, 255})) << "the rectangle ends at its edge";
    EXPECT_EQ(at(*frame, 20, 20), (Pixel{0, 0, 0, 255}));
    // Row 35 is world y 4..5, inside the blue quad. Over red, 255 * (1 - 128 / 255) = 127 of the
    // red remains.
    Pixel overRed = at(*frame, 15, 35), overBlack = at(*frame, 25, 35);
    EXPECT_NEAR(overRed.r, 127, 2);
    EXPECT_NEAR(overRed.b, 128, 2);
    EXPECT_NEAR(overBlack.r, 0, 2);
    EXPECT_NEAR(overBlack.b, 128, 2);
    EXPECT_EQ(at(*frame, 30, 10), (Pixel{0, 255, 0, 255})) << "the diamond's middle";
    // The pixel's centre is (26.5, 33.5) in world units, 3.5 + 3.5 = 7 from the middle (30, 30)
    // along the axes, and the diamond reaches only 5.
    EXPECT_EQ(at(*frame, 26, 6), (Pixel{0, 0, 0, 255})) << "outside the diamond, inside its box";
}
