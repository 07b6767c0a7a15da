/*
 * Builds small node trees, draws them into an image in memory and compares single pixels with the
 * colours that should be there. Each test hangs its nodes under the fixture's root and renders,
 * usually at 100 x 100, where pixels are read with y counted up from the bottom; the source
 * pictures are painted with row 0 at the top. Two tests also look behind the picture: one steps
 * the director's loop so that a progress action can move a timer, the other reads the draw list to
 * see which blend a sprite asks for.
 */
#include "engine/action/ProgressActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/FreshProcess.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::pixelAt;
using testing_support::renderNode;
using testing_support::Rgba;
using testing_support::solidImage;

namespace {
// kBlack doubles as the background: a pixel that nothing has drawn on reads as opaque black.
constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255}, kGreen{0, 255, 0, 255};

// Writes one pixel of a four-byte image, with row 0 at the top. Nothing checks the range, so x and
// y must lie inside the image. In a sheet 80 wide, pixel (40, 1) starts at byte (1 * 80 + 40) * 4
// = 480.
void paint(Image& image, int x, int y, Rgba c) {
    uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// Gives each test an empty root of its own. The root has no parent, so root_ is the handle that
// holds it until TearDown lets it go.
class SpriteDrawTest : public FreshProcessTest {
protected:
    void SetUp() override { root_ = Node::create(); }
    void TearDown() override { root_ = nullptr; }
    // Draws the tree as it stands at the call, so a test can change a node and render again to see
    // the difference.
    Image render(int w = 100, int h = 100) { return renderNode(root_.get(), w, h); }
    RefPtr<Node> root_;
};
} // namespace

TEST_F(SpriteDrawTest, RedSpriteOverABlueLayer) {
    root_->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 100, 100));
    Sprite* sprite = Sprite::createWithTexture(Texture::create(solidImage(20, 20, kRed)));
    sprite->setPosition(50, 50);
    root_->addChild(sprite);
    Image frame = render();
    // The 20 x 20 sprite is centred on (50, 50) and so covers 40 to 60 both ways: (41, 41) is just
    // inside its corner, x = 38 just outside its left edge.
    EXPECT_EQ(pixelAt(frame, 50, 50), kRed);
    EXPECT_EQ(pixelAt(frame, 41, 41), kRed);
    EXPECT_EQ(pixelAt(frame, 38, 50), kBlue);
    EXPECT_EQ(pixelAt(frame, 10, 90), kBlue);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
}

// Tint multiplies the picture, opacity fades it, and a sprite at opacity 0 draws nothing.
TEST_F(SpriteDrawTest, ColourTintAndOpacity) {
    // A white picture makes the tint itself the result. Over the black background, red at opacity
    // 128 gives 255 * 128 / 255 = 128, and green stays exactly 0 because the tint has none.
    Sprite* sprite = Sprite::createWithTexture(Texture::create(solidImage(10, 10, {255, 255, 255, 255})));
    sprite->setPosition(50, 50);
    sprite->setColor(Color3B(255, 0, 0));
    sprite->setOpacity(128);
    root_->addChild(sprite);
    Rgba p = pixelAt(render(), 50, 50);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.g, 0);
    sprite->setOpacity(0);
    EXPECT_EQ(pixelAt(render(), 50, 50), kBlack);
}

// A sheet holding a 20 x 30 picture trimmed out of 40 x 50, and the same stored turned clockwise.
TEST_F(SpriteDrawTest, TrimmedAndRotatedFramesShowTheirOriginalPicture) {
    // The sheet starts fully transparent, so a frame cut from the wrong place would show
    // background where a colour is expected.
    Image sheet = solidImage(80, 80, {0, 0, 0, 0});
    // The picture in 10 x 10 blocks: left column red, right column green, bottom row blue.
    const Rgba picture[3][2] = {{kRed, kGreen}, {kRed, kGreen}, {kBlue, kBlue}}; // [row from top][column]
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) {
            // For the turned copy, the top-left pixel (0, 0) goes to (69, 0) and the bottom-right
            // (19, 29) to (40, 19). That copy fills x 40 to 69 and y 0 to 19, clear of the upright
            // one at x 0 to 19.
            Rgba c = picture[y / 10][x / 10];
            paint(sheet, x, y, c);
            // Turned clockwise into a 30 x 20 rectangle at (40, 0): the picture's bottom-left goes to the
            // top-left.
            paint(sheet, 40 + (29 - y), x, c);
        }
    Texture* texture = Texture::create(sheet);
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // The offset is measured between centres: the 40 x 50 box has its centre at (20, 25), so the
    // trimmed part is centred on (30, 25).
    cache.addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 20, 30), false, Vec2(10, 0), Size(40, 50)),
                         "plain.png");
    // The rectangle has the size as stored in the sheet, 30 x 20, while the offset and the
    // original size stay those of the upright picture.
    cache.addSpriteFrame(SpriteFrame::create(texture, Rect(40, 0, 30, 20), true, Vec2(10, 0), Size(40, 50)),
                         "turned.png");
    // Both frames must pass the same checks, which is what shows that the turn is undone when
    // drawing.
    for (const char* name : {"plain.png", "turned.png"}) {
        root_->removeAllChildren();
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        ASSERT_NE(sprite, nullptr);
        // The size is that of the untrimmed box, so layout does not depend on how much was
        // trimmed.
        EXPECT_EQ(sprite->getContentSize(), Size(40, 50));
        // With the anchor in the corner and the position left at the origin, frame pixels and box
        // coordinates are the same numbers.
        sprite->setAnchorPoint(Vec2(0, 0));
        root_->addChild(sprite);
        Image frame = render();
        // Trimmed 20 x 30 at offset (10, 0) in a 40 x 50 box: x 20..40, y 10..40.
        EXPECT_EQ(pixelAt(frame, 25, 35), kRed) << name;
        EXPECT_EQ(pixelAt(frame, 35, 35), kGreen) << name;
        EXPECT_EQ(pixelAt(frame, 25, 15), kBlue) << name;
        EXPECT_EQ(pixelAt(frame, 35, 15), kBlue) << name;
        EXPECT_EQ(pixelAt(frame, 15, 35), kBlack) << name << ": left of the trimmed picture";
        EXPECT_EQ(pixelAt(frame, 35, 45), kBlack) << name << ": above it";
    }
}

// The picture is red on the left and green on the right, so either way of flipping must show green
// first. The third sprite is the control: not flipped, and placed at y 15 to 25, below the other
// two at y 45 to 55.
TEST_F(SpriteDrawTest, FlipThroughNegativeScaleOrTheFlipFlag) {
    Image image = solidImage(20, 10, kRed);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            paint(image, x, y, kGreen);
    Texture* texture = Texture::create(image);
    Sprite* mirrored = Sprite::createWithTexture(texture);
    mirrored->setPosition(30, 50);
    mirrored->setScaleX(-1);
    Sprite* flipped = Sprite::createWithTexture(texture);
    flipped->setPosition(70, 50);
    flipped->setFlippedX(true);
    Sprite* upright = Sprite::createWithTexture(texture);
    upright->setPosition(50, 20);
    root_->addChild(mirrored);
    root_->addChild(flipped);
    root_->addChild(upright);
    Image frame = render();
    // The sprites are 20 wide and centred on x, so 5 to either side is the middle of each half.
    for (int x : {30, 70}) {
        EXPECT_EQ(pixelAt(frame, x - 5, 50), kGreen) << x;
        EXPECT_EQ(pixelAt(frame, x + 5, 50), kRed) << x;
    }
    EXPECT_EQ(pixelAt(frame, 45, 20), kRed);
    EXPECT_EQ(pixelAt(frame, 55, 20), kGreen);
}

// A change of frame must bring the new frame's size and name with it, and a name the cache does
// not know must leave both picture and name alone.
TEST_F(SpriteDrawTest, FrameChangesAtRunTimeResizeTheSprite) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFrame(SpriteFrame::create(Texture::create(solidImage(10, 10, kRed))), "a.png");
    cache.addSpriteFrame(SpriteFrame::create(Texture::create(solidImage(30, 20, kGreen))), "b.png");
    Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
    sprite->setPosition(50, 50);
    root_->addChild(sprite);
    sprite->setSpriteFrame("b.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getPictureName(), "b.png");
    sprite->setSpriteFrame("absent.png");
    EXPECT_EQ(sprite->getPictureName(), "b.png") << "an unknown frame keeps the picture";
    Image frame = render();
    // The new frame is 30 wide and covers x 35 to 65. The old one ended at 55, so green at 62
    // proves that the drawn area grew too.
    EXPECT_EQ(pixelAt(frame, 62, 50), kGreen);
    // Creating from an unknown name returns null instead of an empty sprite, so callers have to
    // check the result.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
}

// On the software renderer the lighten look is drawn additively.
TEST_F(SpriteDrawTest, LightenBlendBrightensWhatIsBelow) {
    root_->addChild(LayerColor::create(Color4B(100, 100, 100, 255), 100, 100));
    Sprite* light = Sprite::createWithTexture(Texture::create(solidImage(10, 10, {100, 50, 0, 255})));
    light->setBlendFunc(BlendFunc::LIGHTEN_DST);
    light->setPosition(50, 50);
    root_->addChild(light);
    Rgba p = pixelAt(render(), 50, 50);
    // Adding gives about 100 + 100 = 200 in red and 100 + 50 = 150 in green. Blue gains 0 and must
    // stay exactly 100.
    EXPECT_GT(p.r, 100);
    EXPECT_GT(p.g, 100);
    EXPECT_EQ(p.b, 100);
}

namespace {
// One timer setting and the quadrants it must cover. For a bar, midpoint is the point it grows
// from and rate the axis it grows along: {0, 0} with {1, 0} at 50 fills the left half, {0.5, 1}
// with {0, 1} the top half. A radial timer starts at twelve o'clock and runs clockwise unless
// reversed, so 25 covers the top right, or the top left when reversed.
struct QuadrantCase {
    const char* name;
    ProgressTimer::Type type;
    float percentage;
    bool reverse;
    Vec2 midpoint, rate;
    bool topLeft, topRight, bottomLeft, bottomRight;
};
} // namespace

TEST_F(SpriteDrawTest, ProgressTimerCoversTheRightShare) {
    const QuadrantCase cases[] = {
        {"radial 25",
         ProgressTimer::Type::Radial,
         25,
         false,
         {0.5f, 0.5f},
         {1, 1},
         false,
         true,
         false,
         false},
        {"radial 25 reversed",
         ProgressTimer::Type::Radial,
         25,
         true,
         {0.5f, 0.5f},
         {1, 1},
         true,
         false,
         false,
         false},
        {"radial 75", ProgressTimer::Type::Radial, 75, false, {0.5f, 0.5f}, {1, 1}, false, true, true, true},
        {"radial 0", ProgressTimer::Type::Radial, 0, false, {0.5f, 0.5f}, {1, 1}, false, false, false, false},
        {"bar left to right", ProgressTimer::Type::Bar, 50, false, {0, 0}, {1, 0}, true, false, true, false},
        {"bar from the middle up",
         ProgressTimer::Type::Bar,
         50,
         false,
         {0.5f, 1},
         {0, 1},
         true,
         true,
         false,
         false},
        {"bar full", ProgressTimer::Type::Bar, 100, false, {0, 0}, {1, 0}, true, true, true, true},
    };
    for (const QuadrantCase& c : cases) {
        // The previous timer has to go first, or its red would still show in quadrants this case
        // expects empty.
        root_->removeAllChildren();
        ProgressTimer* timer =
            ProgressTimer::create(Sprite::createWithTexture(Texture::create(solidImage(80, 80, kRed))));
        timer->setType(c.type);
        timer->setReverseDirection(c.reverse);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        timer->setPosition(50, 50);
        root_->addChild(timer);
        Image frame = render();
        // The 80 x 80 picture covers 10 to 90, which puts 30 and 70 in the middle of the
        // quadrants. Comparing with the flag checks the empty quadrants as well as the covered
        // ones.
        EXPECT_EQ(pixelAt(frame, 30, 70) == kRed, c.topLeft) << c.name;
        EXPECT_EQ(pixelAt(frame, 70, 70) == kRed, c.topRight) << c.name;
        EXPECT_EQ(pixelAt(frame, 30, 30) == kRed, c.bottomLeft) << c.name;
        EXPECT_EQ(pixelAt(frame, 70, 30) == kRed, c.bottomRight) << c.name;
    }
}

TEST_F(SpriteDrawTest, ProgressActionsDriveTheTimer) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    ProgressTimer* timer =
        ProgressTimer::create(Sprite::createWithTexture(Texture::create(solidImage(4, 4, kRed))));
    scene->addChild(timer);
    director->runWithScene(scene);
    // A step of zero length runs the loop with the new scene before the action exists, so no time
    // is charged to the action.
    director->mainLoop(0);
    timer->runAction(ProgressFromTo::create(1.0f, 0, 50));
    // Sixty steps of 1/60 s add up to the action's one second; the tolerance below takes up the
    // rounding of that sum.
    for (int i = 0; i < 60; ++i)
        director->mainLoop(1.0f / 60);
    EXPECT_NEAR(timer->getPercentage(), 50, 0.01);
    // Values above 100 are clamped, so 140 reads back as 100.
    timer->setPercentage(140);
    EXPECT_EQ(timer->getPercentage(), 100);
    director->reset();
}

// A picture without transparency at full opacity covers what is under it, so it goes out
// without blending, tinted or not; anything that lets the background through keeps its blend.
TEST_F(SpriteDrawTest, OpaquePicturesAtFullOpacityAreDrawnWithoutBlending) {
    Image opaque = solidImage(4, 4, {200, 100, 50, 255});
    // Alpha bytes of 255 are not enough: the sprite goes by this flag, which the test has to set
    // itself for a picture made in memory.
    opaque.opaque = true; // as decoding finds it
    RefPtr<Texture> texture(Texture::create(opaque));
    struct Case {
        uint8_t opacity;
        bool additive;
        BlendFunc drawn;
    };
    // Opacity 254 is the smallest step down from full and already needs blending. The additive
    // case shows that a blend which adds to the background survives even with an opaque picture at
    // full opacity.
    for (Case c : {Case{255, false, BlendFunc::OPAQUE}, Case{254, false, BlendFunc::ALPHA},
                   Case{255, true, BlendFunc::ADDITIVE}}) {
        SCOPED_TRACE(int(c.opacity));
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        sprite->setColor(Color3B(255, 128, 255));
        sprite->setOpacity(c.opacity);
        if (c.additive)
            sprite->setBlendFunc(BlendFunc::ADDITIVE);
        // Visiting fills a draw list without rendering, which lets the chosen blend be read
        // directly. The size is asserted first because the next line indexes the list.
        DrawList list;
        sprite->visit(list);
        ASSERT_EQ(list.commands().size(), 1u);
        EXPECT_EQ(list.commands()[0].blend, c.drawn);
    }
    Sprite* translucentPicture = Sprite::createWithTexture(Texture::create(solidImage(4, 4, kRed)));
    DrawList list;
    translucentPicture->visit(list);
    EXPECT_EQ(list.commands()[0].blend, BlendFunc::ALPHA) << "not known to be opaque";

    // Drawn, the tint still applies.
    Sprite* shown = Sprite::createWithTexture(texture.get());
    shown->setPosition(50, 50);
    shown->setColor(Color3B(255, 128, 255));
    root_->addChild(shown);
    // Each channel is multiplied by its tint: red 200 * 255 / 255 = 200, green 100 * 128 / 255 =
    // about 50, blue 50 * 255 / 255 = 50.
    Rgba p = pixelAt(render(), 50, 50);
    EXPECT_NEAR(p.r, 200, 2);
    EXPECT_NEAR(p.g, 50, 2);
    EXPECT_NEAR(p.b, 50, 2);
}
