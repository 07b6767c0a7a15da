// Sprites, buttons and progress timers from pictures that exist and from pictures that do not
// (the "bai.png" fallback), grey tinting, the progress bar bounce and the clear-goods particle.
#include "UiFixture.h"

#include "engine/platform/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"
#include "support/RenderCapture.h"
#include "ui/GameControlButtons.h"
#include "ui/GameControlSprites.h"
#include "ui/PictureFallback.h"

#include <algorithm>
#include <fstream>
#include <functional>

using namespace engine;

namespace {

// The tests name PublicRes pictures as sprite frames, so the frames are loaded on top of what
// UiFixture prepares; a test that expects a fallback therefore sees a picture that is really
// absent, not frames nobody loaded.
class GameControlSpritesTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadPublicFrames();
    }
};

const Vec2 kCentre{0.5f, 0.5f};

// Every case asks for z order 7, position (10, 20) and scale 1.5, so one set of checks serves all
// four builders. The fallback may change the picture and the content size, but the placing must
// come out as it would for the real picture.
TEST_F(GameControlSpritesTest, MissingPicturesFallBackAndAreStillPlacedScaledAndAttached) {
    struct Case {
        const char* what;
        std::function<Node*()> build;
        // Message the build must log once; it names the picture that was asked for, not the
        // fallback.
        const char* logged;
    } cases[] = {
        {"frame",
         [&] {
             return GameControl::CreateSpriteWith("PublicRes/No_Such.png", root_, 7, {10, 20}, 1.5f, kCentre);
         },
         "No sprite frame PublicRes/No_Such.png"},
        {"file",
         [&] {
             return GameControl::CreateSprite("SceneHome/No_Such.png", root_, 7, {10, 20}, 1.5f, kCentre);
         },
         "Texture not loaded: SceneHome/No_Such.png"},
        {"frame as file",
         [&] {
             // This name is loaded as a frame, yet CreateSprite looks it up as a picture file and
             // falls back. CreateSpriteWith finds the same name, as FramesAndFilesThatExistAreUsed
             // shows, so the two calls are not interchangeable.
             return GameControl::CreateSprite("PublicRes/Btn_Green_Com.png", root_, 7, {10, 20}, 1.5f,
                                              kCentre);
         },
         "Texture not loaded: PublicRes/Btn_Green_Com.png"},
        {"button frame",
         [&] {
             return GameControl::AddGeneralButton("PublicRes/No_Such.png", root_, 7, {10, 20}, 1.5f, false);
         },
         "No sprite frame PublicRes/No_Such.png"},
    };
    for (const Case& c : cases) {
        // The first and last cases log the same message, so without clearing, the count of one
        // below would fail on the last case.
        log().clear();
        Node* node = c.build();
        ASSERT_NE(node, nullptr) << c.what;
        EXPECT_EQ(node->getParent(), root_) << c.what;
        EXPECT_EQ(node->getLocalZOrder(), 7) << c.what;
        EXPECT_EQ(node->getPosition(), Vec2(10, 20)) << c.what;
        EXPECT_FLOAT_EQ(node->getScale(), 1.5f) << c.what;
        EXPECT_EQ(node->getContentSize(), Size(40, 40)) << c.what; // bai.png
        // The table builds sprites and one button, and each reports its picture through a
        // different getter. Whatever is not a Sprite is cast to Button unchecked, so a case that
        // builds a third type needs its own branch here.
        if (auto* sprite = dynamic_cast<Sprite*>(node))
            EXPECT_EQ(sprite->getPictureName(), "bai.png") << c.what;
        else
            EXPECT_EQ(static_cast<ui::Button*>(node)->getNormalPictureName(), "bai.png") << c.what;
        EXPECT_EQ(log().count(c.logged), 1u) << c.what;
        node->removeFromParent();
    }
}

// A picture whose header is sound but whose compressed pixels are garbled is found out only when
// it is decoded, after the sprite was made from its header: a window decodes it on the loader, a
// headless run at its first draw. Either way it is drawn as "bai.png" (white), over the size its
// header gave, the sprite placed as asked.
TEST_F(GameControlSpritesTest, APictureWhoseDataIsDamagedIsDrawnAsTheFallback) {
    // The source picture is red and 30 by 20, so it can be told from the fallback by colour
    // (white) and by size (40 by 40).
    std::vector<uint8_t> png = testing_support::solidImage(30, 20, {200, 10, 10, 255}).encodePng();
    const auto data = std::search(png.begin(), png.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_LT(data + 12, png.end());
    // In a PNG chunk the contents follow the four type bytes, so data + 4 is the first compressed
    // byte. Eight bytes are flipped there, while the earlier header chunk with the width and
    // height stays readable.
    for (auto byte = data + 4; byte < data + 12; ++byte)
        *byte ^= 0xA5; // the chunks whole, the pixels inside garbled
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the cache opens the file.
    std::ofstream(own_.path() / "Damaged.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    struct Mode {
        const char* what;
        TextureCache::CompletionMode completion;
        bool onDemand;
    } modes[] = {{"window", TextureCache::CompletionMode::Asynchronous, false},
                 {"headless", TextureCache::CompletionMode::Deterministic, true}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.what);
        TextureCache& cache = TextureCache::getInstance();
        // Both rounds load the same file name; a texture kept from the first round would spare the
        // second its own decoding.
        cache.removeAllTextures();
        cache.setCompletionMode(mode.completion);
        cache.setDecodeOnDemand(mode.onDemand);
        UseFallbackForDamagedPictures(); // as the launch does
        Sprite* sprite = GameControl::CreateSprite("Damaged.png", root_, 1, {50, 40}, 1, kCentre);
        ASSERT_NE(sprite, nullptr);
        // A missing picture takes the fallback's 40 by 40, but here the header was read before the
        // damage was found, so 30 by 20 stays.
        EXPECT_EQ(sprite->getContentSize(), Size(30, 20)) << "known by its header";
        const Image frame = testing_support::renderNode(root_, 100, 80);
        // The sprite is centred on (50, 40) and covers x from 35 to 65 and y from 30 to 50, so
        // this pixel lies in its middle. White here means the fallback was drawn, since the
        // undamaged picture is red.
        EXPECT_EQ(testing_support::pixelAt(frame, 50, 40), (testing_support::Rgba{255, 255, 255, 255}));
        const testing_support::InkBox ink = testing_support::inkBox(frame, {0, 0, 0, 255});
        // A width of 30 shows the fallback stretched over the header's size; drawn at its own size
        // it would measure 40.
        EXPECT_EQ(ink.width(), 30);
        EXPECT_TRUE(log().contains("Damaged.png"));
        // Otherwise the second round would render this sprite along with its own.
        sprite->removeFromParent();
    }
}

TEST_F(GameControlSpritesTest, FramesAndFilesThatExistAreUsed) {
    // This overload takes a Size as separate x and y scales. With a null parent the sprite is made
    // but attached to nothing, which leaves that to the caller.
    Sprite* frame = GameControl::CreateSpriteWith("PublicRes/Btn_Green_Com.png", nullptr, 0, {5, 6},
                                                  Size(2, 3), Vec2(0, 1));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPictureName(), "PublicRes/Btn_Green_Com.png");
    EXPECT_EQ(frame->getParent(), nullptr);
    EXPECT_EQ(frame->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(frame->getScaleX(), 2);
    EXPECT_FLOAT_EQ(frame->getScaleY(), 3);

    Sprite* file = GameControl::CreateSprite("SceneLoading/loading_Text.png", root_, 1, {0, 0}, 1, kCentre);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getPictureName(), "SceneLoading/loading_Text.png");
    EXPECT_EQ(file->getAnchorPoint(), kCentre);
    // The message for a missing file reads "Texture not loaded", so the word "not" is enough to
    // notice one.
    EXPECT_FALSE(log().contains("not"));
}

TEST_F(GameControlSpritesTest, ButtonsTakeTheirLooksFromTheirPictures) {
    // The overload without a scale must leave the button at 1.
    ui::Button* one =
        GameControl::AddGeneralButton("PublicRes/Btn_Green_Com.png", root_, 3, {100, 100}, false);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getNormalPictureName(), "PublicRes/Btn_Green_Com.png");
    EXPECT_FLOAT_EQ(one->getScale(), 1);
    EXPECT_TRUE(one->isTouchEnabled());

    ui::Button* two = GameControl::AddGeneralButtonCom(
        "PublicRes/Btn_Green_Com.png", "PublicRes/Btn_Red_Com.png", root_, 3, {300, 100}, 0.8f, false);
    ASSERT_NE(two, nullptr);
    EXPECT_FLOAT_EQ(two->getScale(), 0.8f);
    // Disabling the button leaves the first picture in place, so the red second picture is not its
    // disabled look.
    two->setEnabled(false);
    EXPECT_EQ(two->currentPicture()->getPictureName(), "PublicRes/Btn_Green_Com.png");

    // The call returns a holder, not the sprite. The position is found on the sprite inside, so
    // code that wants to move or read the picture has to go through the holder's child.
    Node* holder = GameControl::AddTrueButtonSpriteWith(root_, "PublicRes/Btn_Blue_Com.png", {50, 60});
    EXPECT_EQ(holder->getParent(), root_);
    EXPECT_EQ(holder->getLocalZOrder(), 2);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* sprite = static_cast<Sprite*>(holder->getChildren()[0]);
    EXPECT_EQ(sprite->getPictureName(), "PublicRes/Btn_Blue_Com.png");
    EXPECT_EQ(sprite->getPosition(), Vec2(50, 60));
    EXPECT_EQ(sprite->getLocalZOrder(), 2);
}

TEST_F(GameControlSpritesTest, GreyTintReachesEveryDescendant) {
    Node* top = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    // The leaf is two levels below the top, so tinting only the direct children would fail here.
    GameControl::SetGoodsColourGray(top, true);
    for (Node* node : {top, middle, leaf})
        EXPECT_EQ(node->getColor(), Color3B(166, 166, 166));
    GameControl::SetGoodsColourGray(top, false);
    for (Node* node : {top, middle, leaf})
        EXPECT_EQ(node->getColor(), Color3B(255, 255, 255));
    // A null node is accepted; the test passes if the call simply returns.
    GameControl::SetGoodsColourGray(nullptr, true);
}

// The number after the picture selects the kind: 1 gives a bar, 0 a reversed radial sweep.
// Midpoint (0, 0) with change rate (1, 0) makes the bar grow from its left edge in width alone.
// The timers come back without a parent.
TEST_F(GameControlSpritesTest, ProgressTimersAreBarsOrReversedSweeps) {
    ProgressTimer* bar = GameControl::CreateProgressTimer("SceneLoading/loading_Text.png", 1, {4, 5}, true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getType(), ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->getMidpoint(), Vec2(0, 0));
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(1, 0));
    EXPECT_EQ(bar->getPosition(), Vec2(4, 5));
    EXPECT_EQ(bar->getParent(), nullptr);

    ProgressTimer* sweep = GameControl::CreateProgressTimer("PublicRes/Btn_Green_Com.png", 0, {0, 0}, false);
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->getType(), ProgressTimer::Type::Radial);
    EXPECT_TRUE(sweep->isReverseDirection());
    EXPECT_EQ(sweep->getSprite()->getPictureName(), "PublicRes/Btn_Green_Com.png");

    ProgressTimer* missing = GameControl::CreateProgressTimer("PublicRes/No_Bar.png", 1, {0, 0}, false);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getSprite()->getPictureName(), "bai.png");
}

TEST_F(GameControlSpritesTest, ProgressBarBounceSettlesAtItsScale) {
    Node* bar = Node::create();
    root_->addChild(bar);
    bar->setScale(0.8f);
    GameControl::GameRunProBarChangeState(0.8f, bar);
    // The bounce is sampled twice: at 0.175 s the bar must be below 0.8, and at 0.175 + 0.36 =
    // 0.535 s it must be back at exactly 0.8.
    harness().advance(0.175f); // after the swell and the dip
    EXPECT_LT(bar->getScale(), 0.8f);
    harness().advance(0.36f);
    EXPECT_FLOAT_EQ(bar->getScale(), 0.8f);
    // With no action left running, nothing can move the scale away from its resting value later.
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

// The checks bracket both moments: nothing at 0.45 s, particle and sound at 0.55 s, particle still
// there at 5.45 s and gone at 5.55 s. Changing either delay means moving these steps too.
TEST_F(GameControlSpritesTest, ClearGoodsParticleComesAfterHalfASecondAndGoesFiveSecondsLater) {
    Node* target = Node::create();
    target->setContentSize(Size(200, 100));
    root_->addChild(target);
    GameControl::CreateClearGoodsParticle(root_, target, true, Size(10, -5));
    harness().advance(0.45f);
    EXPECT_EQ(target->getChildrenCount(), 0u);
    EXPECT_EQ(audio_->count("playEffect"), 0u);

    harness().advance(0.1f);
    ASSERT_EQ(target->getChildrenCount(), 1u);
    auto* particle = dynamic_cast<ParticleSystem*>(target->getChildren()[0]);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getLocalZOrder(), 20);
    // The offset is added to the middle of the target: (200 / 2 + 10, 100 / 2 - 5) = (110, 45).
    EXPECT_EQ(particle->getPosition(), Vec2(110, 45));
    EXPECT_EQ(particle->getPositionType(), ParticleSystem::PositionType::Relative);
    EXPECT_EQ(audio_->count("playEffect sfx/GameSound/SoundOgg/UpLevel.ogg"), 1u);

    harness().advance(4.9f);
    EXPECT_EQ(target->getChildrenCount(), 1u);
    harness().advance(0.1f);
    EXPECT_EQ(target->getChildrenCount(), 0u);
}

TEST_F(GameControlSpritesTest, ClearGoodsParticleSurvivesItsTargetLeaving) {
    Node* target = Node::create();
    root_->addChild(target);
    GameControl::CreateClearGoodsParticle(root_, target, false, Size());
    target->removeFromParent();
    // Six seconds run past both the half-second wait and the five-second stay, so a delayed step
    // that still used the departed target would run within this call.
    harness().advance(6);
    EXPECT_EQ(audio_->count("playEffect"), 0u);
}

} // namespace
