/*
 * Drives a vertical scroll view through a running director with queued touches and fixed frames of
 * 1/60 s, and checks where its inner container ends up. The fixture builds the scene, the tests
 * send touches through touch and drag, and position() reads the result back. Time advances with
 * the frames a test runs, so glides and spring-backs are judged after a chosen number of frames.
 * Clipping is checked on rendered pixels, and the button case on the events the button reports.
 */
#include "engine/scene/ui/ScrollView.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/ui/Button.h"
#include "support/FreshProcess.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::pixelAt;
using testing_support::renderNode;
using testing_support::Rgba;

namespace {
class ScrollViewTest : public FreshProcessTest {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        director_->runWithScene(scene_);
        // A scene change takes effect in a frame, so a frame of zero length enters the scene
        // without letting time pass.
        director_->mainLoop(0);
        scroll_ = ui::ScrollView::create();
        scroll_->setDirection(ui::ScrollView::Direction::VERTICAL);
        scroll_->setContentSize(Size(100, 100));
        // The container is 300 taller than the view, so its y runs from 100 - 400 = -300 (top of
        // the list) to 0 (bottom).
        scroll_->setInnerContainerSize(Size(100, 400));
        scroll_->setPosition(50, 50); // the view covers 50..150 x 50..150
        scroll_->setScrollBarEnabled(false);
        scene_->addChild(scroll_);
    }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            director_->mainLoop(1.0f / 60);
    }
    void touch(TouchPhase phase, Vec2 at) {
        // The touch is queued and handled by the frame that follows, so each call costs 1/60 s.
        // The step of a drag therefore sets its speed: 20 per frame is 1200 units a second.
        director_->queueTouchEvent(phase, {TouchPoint{0, at}});
        frame();
    }
    // A drag of `distance` upwards in steps of `step` per frame.
    void drag(Vec2 from, float distance, float step) {
        touch(TouchPhase::Began, from);
        // The finger stays down at the end, so the caller has to send Ended. A distance that is
        // not a multiple of the step stops short at the last whole step.
        for (float moved = step; moved <= distance; moved += step)
            touch(TouchPhase::Moved, from + Vec2(0, moved));
    }
    float position() const { return scroll_->getInnerContainerPosition().y; }

    Director* director_ = Director::getInstance();
    Scene* scene_ = nullptr;
    ui::ScrollView* scroll_ = nullptr;
};
} // namespace

TEST_F(ScrollViewTest, StartsAtTheTopAndClipsItsContent) {
    EXPECT_FLOAT_EQ(position(), -300) << "the container's top edge meets the view's";
    EXPECT_FLOAT_EQ(scroll_->getScrolledPercentVertical(), 0);
    // The strip lies in container coordinates and reaches from x -50 to 250 on screen. Without
    // clipping the pixel at x 40 would be red.
    LayerColor* strip = LayerColor::create(Color4B(255, 0, 0, 255), 300, 400);
    strip->setPosition(-100, 0);
    scroll_->addChild(strip);
    EXPECT_EQ(strip->getParent(), scroll_->getInnerContainer());
    Image image = renderNode(scene_, 200, 200);
    EXPECT_EQ(pixelAt(image, 100, 100), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(image, 40, 100), (Rgba{0, 0, 0, 255})) << "left of the view";
    EXPECT_EQ(pixelAt(image, 100, 160), (Rgba{0, 0, 0, 255})) << "above the view";
}

TEST_F(ScrollViewTest, DraggingMovesTheContainerAndStopsAtTheEndsWithoutBounce) {
    scroll_->setInertiaScrollEnabled(false);
    // The last move, to y 160, is already above the view's edge at 150 and still counts: -300 + 60
    // = -240.
    drag({100, 100}, 60, 10);
    EXPECT_FLOAT_EQ(position(), -240);
    touch(TouchPhase::Ended, {100, 160});
    frame(30);
    EXPECT_FLOAT_EQ(position(), -240) << "no glide without inertia";
    // Down past the top: clamped.
    touch(TouchPhase::Began, {100, 140});
    // 80 down from -240 would give -320, so the end at -300 holds it.
    touch(TouchPhase::Moved, {100, 60});
    EXPECT_FLOAT_EQ(position(), -300);
    touch(TouchPhase::Ended, {100, 60});
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Moved, {100, 145});
    EXPECT_FLOAT_EQ(position(), -255) << "touches outside the view are not its own, but a drag goes on";
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndSlowsToAStop) {
    // Four moves of 20 bring the container to -220, which leaves 220 of travel for the glide
    // before the bottom end.
    drag({100, 60}, 80, 20);
    const float released = position();
    touch(TouchPhase::Ended, {100, 140});
    frame(10);
    const float after10 = position();
    EXPECT_GT(after10, released + 20) << "keeps moving after the finger leaves";
    frame(120);
    const float settled = position();
    frame(10);
    EXPECT_FLOAT_EQ(position(), settled);
    EXPECT_FALSE(scroll_->isScrolling());
    // 0 is the bottom end; without bounce the glide may reach it but not pass it.
    EXPECT_LE(settled, 0);
}

TEST_F(ScrollViewTest, BouncePastAnEndFollowsHalfWayAndSpringsBack) {
    scroll_->setBounceEnabled(true);
    touch(TouchPhase::Began, {100, 140});
    // Past the end half of the movement counts: 40 / 2 = 20 below -300.
    touch(TouchPhase::Moved, {100, 100}); // 40 down from the top: past the end
    EXPECT_FLOAT_EQ(position(), -320);
    touch(TouchPhase::Ended, {100, 100});
    frame(60);
    EXPECT_FLOAT_EQ(position(), -300);
}

// A drag that starts on a button scrolls the list and cancels the button.
TEST_F(ScrollViewTest, DragStartingOnAButtonScrollsTheList) {
    Image red;
    red.width = red.height = 40;
    red.pixels.assign(40 * 40 * 4, 255);
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(Texture::create(red)), "cell.png");
    ui::Button* button = ui::Button::create("cell.png", "", "", ui::TextureResType::Plist);
    // On screen this is x 50 + 50 = 100 and y 50 - 300 + 350 = 100, the very point where the drag
    // below starts.
    button->setPosition(50, 350); // a cell near the top of the list, at view y 50
    std::vector<ui::Widget::TouchEventType> events;
    button->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType type) { events.push_back(type); });
    scroll_->addChild(button);
    drag({100, 100}, 30, 5);
    touch(TouchPhase::Ended, {100, 130});
    using T = ui::Widget::TouchEventType;
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), T::BEGAN);
    EXPECT_EQ(events.back(), T::CANCELED);
    EXPECT_FALSE(button->isHighlighted());
    // A full follow of the 30 would end at -270; the bound asks for more than half, which leaves
    // room for first steps that do not yet move the list.
    EXPECT_GT(position(), -300 + 15);
    SpriteFrameCache::getInstance().removeSpriteFrames();
}
