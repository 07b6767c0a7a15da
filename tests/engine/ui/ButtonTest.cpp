/*
 * Sends touches through the director to a button in a running scene and records what its listener
 * reports. The fixture first fills the sprite frame cache with plain red, green and grey pictures,
 * which the buttons then look up by name. A touch is only queued at first and reaches the button
 * in the frame run right after it, while press reports directly. The last test reads pixels
 * instead, to see which look is drawn, in what tint and at what size.
 */
#include "engine/scene/ui/Button.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListener.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/FreshProcess.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::pixelAt;
using testing_support::renderNode;
using testing_support::Rgba;
using testing_support::solidImage;
using Type = ui::Widget::TouchEventType;

namespace {
class ButtonTest : public FreshProcessTest {
protected:
    void SetUp() override {
        // The frames must be in the cache before a button is created, since creating one whose
        // normal picture is not found gives null.
        SpriteFrameCache& frames = SpriteFrameCache::getInstance();
        frames.addSpriteFrame(SpriteFrame::create(Texture::create(solidImage(40, 20, {255, 0, 0, 255}))),
                              "Btn/normal.png");
        frames.addSpriteFrame(SpriteFrame::create(Texture::create(solidImage(40, 20, {0, 255, 0, 255}))),
                              "Btn/pressed.png");
        frames.addSpriteFrame(SpriteFrame::create(Texture::create(solidImage(40, 20, {90, 90, 90, 255}))),
                              "Btn/off.png");
        scene_ = Scene::create();
        // The scene has to be running before touches are sent; the zero-length frame starts it
        // without letting time pass.
        director_->runWithScene(scene_);
        director_->mainLoop(0);
    }
    ui::Button* addButton() {
        ui::Button* button =
            ui::Button::create("Btn/normal.png", "Btn/pressed.png", "Btn/off.png", ui::TextureResType::Plist);
        button->setPosition(100, 100); // box 80..120 x 90..110
        // Every button made here reports to the same two lists, so a test that wants to check one
        // step alone has to clear them.
        button->addTouchEventListener([this](Ref* sender, Type type) {
            senders_.push_back(sender);
            events_.push_back(type);
        });
        scene_->addChild(button);
        return button;
    }
    // Queues the touch and runs one frame to deliver it, so its effects can be checked as soon as
    // this returns.
    void touch(TouchPhase phase, Vec2 at) {
        director_->queueTouchEvent(phase, {TouchPoint{0, at}});
        director_->mainLoop(1.0f / 60);
    }

    Director* director_ = Director::getInstance();
    Scene* scene_ = nullptr;
    // Filled together by the listener: entry i of both lists comes from the same call.
    std::vector<Type> events_;
    std::vector<Ref*> senders_;
};
} // namespace

// Pressed, dragged out and back, released inside: the game's button convention sees every step.
TEST_F(ButtonTest, TouchPhasesReachTheHandlerWithTheSender) {
    ui::Button* button = addButton();
    touch(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->currentPicture()->getPictureName(), "Btn/pressed.png");
    // x = 150 is beyond the right edge at 120. The highlight goes, but the button keeps following
    // the touch and still reports MOVED, so coming back can light it again.
    touch(TouchPhase::Moved, {150, 100});
    EXPECT_FALSE(button->isHighlighted());
    touch(TouchPhase::Moved, {110, 105});
    EXPECT_TRUE(button->isHighlighted());
    touch(TouchPhase::Ended, {110, 105});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(events_, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED}));
    for (Ref* sender : senders_)
        EXPECT_EQ(sender, button);
}

TEST_F(ButtonTest, ReleasedOutsideIsCancelledAndOutsideTouchesAreIgnored) {
    addButton();
    // Where the touch ends decides the event: inside gives ENDED, outside CANCELED.
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Ended, {200, 200});
    // One pixel left of the box, which starts at x = 80. A touch that begins there is not taken,
    // so its end reports nothing either.
    touch(TouchPhase::Began, {79, 100});
    touch(TouchPhase::Ended, {79, 100});
    EXPECT_EQ(events_, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
}

TEST_F(ButtonTest, DisabledOrHiddenButtonsIgnoreTouchesAndShowTheirDisabledLook) {
    ui::Button* button = addButton();
    button->setEnabled(false);
    EXPECT_EQ(button->currentPicture()->getPictureName(), "Btn/off.png");
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Ended, {100, 100});
    // Enabled again before being hidden, so that the second tap tests hiding alone.
    button->setEnabled(true);
    button->setVisible(false);
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Ended, {100, 100});
    EXPECT_TRUE(events_.empty());
}

// A key standing for the button presses it as a tap would, and only while a tap could.
TEST_F(ButtonTest, APressWithoutAFingerReportsBeganAndEndedOnlyWhileATapCould) {
    ui::Button* button = addButton();
    // No frame is run here: both events have been reported by the time press returns.
    EXPECT_TRUE(button->press());
    EXPECT_EQ(events_, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    events_.clear();
    button->setEnabled(false);
    EXPECT_FALSE(button->press());
    button->setEnabled(true);
    // Hiding the scene is enough, though the button's own flag is unchanged: a hidden parent
    // blocks the press too. Each condition is undone before the next, so each refusal has one
    // cause.
    scene_->setVisible(false);
    EXPECT_FALSE(button->press());
    scene_->setVisible(true);
    button->setTouchEnabled(false);
    EXPECT_FALSE(button->press());
    EXPECT_TRUE(events_.empty());
}

TEST_F(ButtonTest, SwallowsTouchesUnlessToldNotTo) {
    ui::Button* button = addButton();
    LayerColor* below = LayerColor::create(Color4B(0, 0, 0, 255), 300, 300);
    // The layer covers the touched point but lies behind the button at z-order -1. Its listener
    // takes its priority from the layer's place in the scene, so the button is asked first.
    scene_->addChild(below, -1);
    int seenBelow = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch and then returns true to claim it.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++seenBelow, true; };
    director_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(seenBelow, 0);
    button->setSwallowTouches(false);
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(seenBelow, 1);
    // The button reports both taps, swallowing or not: two events each, four in all.
    EXPECT_EQ(events_.size(), 4u);
}

TEST_F(ButtonTest, DrawsTheLookOfItsStateTintedByItsColour) {
    ui::Button* plain = ui::Button::create("Btn/normal.png", "", "", ui::TextureResType::Plist);
    plain->setPressedActionEnabled(true);
    plain->setZoomScale(0.5f);
    plain->setPosition(50, 50);
    plain->setColor(Color3B(128, 128, 128));
    scene_->addChild(plain);
    // The tint multiplies each channel: 255 * 128 / 255 = 128 for red, and zero stays zero.
    EXPECT_EQ(pixelAt(renderNode(scene_, 100, 100), 50, 50), (Rgba{128, 0, 0, 255}));
    // At rest the button covers y from 40 to 60, so y = 64 shows the background. Scaled by 1 + 0.5
    // it covers 35 to 65, and the same point turns red.
    EXPECT_EQ(pixelAt(renderNode(scene_, 100, 100), 50, 64), (Rgba{0, 0, 0, 255}));
    touch(TouchPhase::Began, {50, 50});
    // No pressed picture: the normal one grows by the zoom scale (20 high -> 30).
    EXPECT_EQ(pixelAt(renderNode(scene_, 100, 100), 50, 64).r, 128);
    // The pressed and disabled names may be empty, as above, but a normal picture that cannot be
    // found gives no button.
    EXPECT_EQ(ui::Button::create("Btn/absent.png", "", "", ui::TextureResType::Plist), nullptr);
}
