// The modal layers: dim sizes and fades, swallowing touch layers, the bare shield and the
// payment wait shield.
#include "UiFixture.h"

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "ui/PayShieldLayer.h"
#include "ui/ShadowLayer.h"
#include "ui/ShieldLayer.h"
#include "ui/TouchParentLayer.h"

using namespace engine;

namespace {

// A window that counts the touches its handlers see.
class CountingLayer : public TouchParentLayer {
public:
    static CountingLayer* create() { return makeAutoreleased<CountingLayer>(); }
    // Counts first, then leaves the answer to the base class, which decides whether the touch is
    // claimed.
    bool onTouchBegan(Touch* touch, Event* event) override {
        ++began;
        return TouchParentLayer::onTouchBegan(touch, event);
    }
    void onTouchEnded(Touch*, Event*) override { ++ended; }

    int began = 0;
    int ended = 0;
};

class ModalLayersTest : public UiFixture {
protected:
    // Layers added later lie above earlier ones, so the order of these calls in a test sets which
    // layer meets a touch first.
    CountingLayer* addCounting(bool swallow) {
        CountingLayer* layer = CountingLayer::create();
        root_->addChild(layer);
        layer->TouchDispatcher(swallow);
        return layer;
    }
};

// The dim is as wide as the screen but never under 1560: a 1280 screen gets 1560, a 1600 screen
// gets 1600, and 1560 sits right on the limit.
TEST_F(ModalLayersTest, DimCoversTheFloorOnNarrowScreensAndTheScreenOnWideOnes) {
    struct Case {
        Size screen;
        Size dim;
    } cases[] = {{{1280, 720}, {1560, 720}}, {{1600, 720}, {1600, 720}}, {{1560, 720}, {1560, 720}}};
    for (const Case& c : cases) {
        // Replaces the director, the scene and root_, so each case must build its window anew
        // after this call.
        startScreen(c.screen);
        ShadowLayer* window = ShadowLayer::create();
        root_->addChild(window);
        Node* floorChild = Node::create();
        window->addChild(floorChild);
        // With false the dim has its full opacity of 180 at once, so no time has to pass before
        // the checks.
        window->CreateShadowLayer(floorChild, false);
        LayerColor* dim = window->GetDimLayer();
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(dim->getContentSize(), c.dim) << c.screen.width;
        EXPECT_EQ(dim->getParent(), floorChild);
        EXPECT_EQ(dim->getLocalZOrder(), -10);
        EXPECT_EQ(dim->getOpacity(), 180);
        EXPECT_EQ(dim->getColor(), Color3B(0, 0, 0));
    }
}

TEST_F(ModalLayersTest, DimFadesInAndOutButStays) {
    ShadowLayer* window = ShadowLayer::create();
    root_->addChild(window);
    // With true the dim starts at 0 and has to be given time to reach 180.
    window->CreateShadowLayer(window, true);
    LayerColor* dim = window->GetDimLayer();
    EXPECT_EQ(dim->getOpacity(), 0);
    harness().advance(0.4f);
    EXPECT_EQ(dim->getOpacity(), 180);

    window->DeleteShadowLayer();
    harness().advance(0.42f);
    EXPECT_EQ(dim->getOpacity(), 0);
    // The faded dim stays a child of the window, which keeps the dim pointer valid and lets
    // SetShowShadowLayer bring the same layer back.
    EXPECT_EQ(dim->getParent(), window);

    window->SetShowShadowLayer(true);
    harness().advance(0.42f);
    EXPECT_EQ(dim->getOpacity(), 180);
}

TEST_F(ModalLayersTest, WithoutADimDeleteAndShowDoNothing) {
    ShadowLayer* window = ShadowLayer::create();
    root_->addChild(window);
    window->DeleteShadowLayer();
    window->SetShowShadowLayer(true);
    harness().step();
    EXPECT_EQ(window->GetDimLayer(), nullptr);
    // No children at all shows that asking for the dim does not create one.
    EXPECT_EQ(window->getChildrenCount(), 0u);
}

TEST_F(ModalLayersTest, SceneFadesComeOutOfBlackAndAreBlackOnTime) {
    ShadowLayer* scene = ShadowLayer::create();
    root_->addChild(scene);
    scene->ShadowFadeInScene(scene, 100);
    LayerColor* dim = scene->GetDimLayer();
    EXPECT_EQ(dim->getOpacity(), 255);
    EXPECT_EQ(dim->getLocalZOrder(), 100);
    harness().advance(0.5f);
    EXPECT_EQ(dim->getOpacity(), 0);

    // With the dim already there: transparent now, black 0.5 s after t.
    scene->ShadowFadeOutScene(scene, 100, 1.0f);
    EXPECT_EQ(dim->getOpacity(), 0);
    // Stops just short of the 1 s delay; the next 0.52 s bring the total to 1.51 s, just past the
    // end of a 0.5 s fade that begins at 1 s.
    harness().advance(0.99f);
    EXPECT_EQ(dim->getOpacity(), 0);
    harness().advance(0.52f);
    EXPECT_EQ(dim->getOpacity(), 255);

    // A fresh layer makes its dim black exactly at t.
    ShadowLayer* other = ShadowLayer::create();
    root_->addChild(other);
    other->ShadowFadeOutScene(other, 50, 1.0f);
    ASSERT_NE(other->GetDimLayer(), nullptr);
    EXPECT_EQ(other->GetDimLayer()->getLocalZOrder(), 50);
    // Here the 0.5 s fade has to end at 1 s and so begins at 0.5 s: at 0.49 s nothing shows yet,
    // and at 1.01 s the dim is black.
    harness().advance(0.49f);
    EXPECT_EQ(other->GetDimLayer()->getOpacity(), 0);
    harness().advance(0.52f);
    EXPECT_EQ(other->GetDimLayer()->getOpacity(), 255);
}

TEST_F(ModalLayersTest, SwallowingLayerHidesTouchesFromTheLayersBelow) {
    CountingLayer* below = addCounting(false);
    CountingLayer* above = addCounting(true);
    harness().tap(1, {5, 5}); // where neither layer draws anything
    EXPECT_EQ(above->began, 1);
    EXPECT_EQ(above->ended, 1);
    EXPECT_EQ(below->began, 0);

    // Swallowing can be changed on a live layer: the upper one still sees the second tap, and the
    // lower one now gets its first.
    above->SetTouchSwallow(false);
    harness().tap(1, {5, 5});
    EXPECT_EQ(above->began, 2);
    EXPECT_EQ(below->began, 1);
}

TEST_F(ModalLayersTest, CancelledTouchRunsTheEndedHandler) {
    CountingLayer* layer = addCounting(true);
    harness().touchDown(1, {100, 100});
    harness().touchCancel(1, {100, 100});
    // CountingLayer has no cancel handler of its own, so this count can only come from the base
    // class passing a cancel on to onTouchEnded.
    EXPECT_EQ(layer->ended, 1);
}

// A new shield lets touches through. The count below goes 1, 1, 2: it stands still only for the
// tap made while the shield is open.
TEST_F(ModalLayersTest, ShieldSwallowsOnlyWhenOpened) {
    CountingLayer* below = addCounting(false);
    ShieldLayer* shield = ShieldLayer::create();
    root_->addChild(shield);
    harness().tap(1, {10, 10});
    EXPECT_EQ(below->began, 1);
    shield->BoolOpenShield(true);
    harness().tap(1, {10, 10});
    EXPECT_EQ(below->began, 1);
    shield->BoolOpenShield(false);
    harness().tap(1, {10, 10});
    EXPECT_EQ(below->began, 2);
}

TEST_F(ModalLayersTest, PaymentShieldDimsAtOnceShowsTheWaitTextAndSwallows) {
    setLanguage(2);
    CountingLayer* below = addCounting(false);
    PayShieldLayer* shield = PayShieldLayer::create();
    ASSERT_NE(shield, nullptr);
    // Added to the scene and not to root_, so its z order is weighed against the whole root layer,
    // including the counting layer inside it.
    harness().runningScene()->addChild(shield, PayShieldLayer::kShieldZOrder, 404);

    ASSERT_NE(shield->GetDimLayer(), nullptr);
    EXPECT_EQ(shield->GetDimLayer()->getOpacity(), 180);
    EXPECT_EQ(shield->GetDimLayer()->getContentSize(), Size(1560, 720));
    Label* text = nullptr;
    // The text has no accessor used here, so it is searched for by type among the direct children.
    for (Node* child : shield->getChildren())
        if (auto* label = dynamic_cast<Label*>(child))
            text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Just a moment...");
    EXPECT_EQ(text->getPosition(), Vec2(640, 360));
    EXPECT_EQ(text->getLocalZOrder(), 2);
    EXPECT_EQ(text->getFontSize(), 60);
    EXPECT_EQ(text->getTextColor(), Color4B(255, 240, 225, 255));

    harness().tap(1, {640, 360});
    // A second finger near the corner shows that the whole screen is covered, not just the area
    // around the text.
    harness().tap(2, {1, 1});
    EXPECT_EQ(below->began, 0);
    // Swallowing ends with the shield's removal, with no separate closing call.
    shield->removeFromParent();
    harness().tap(1, {640, 360});
    EXPECT_EQ(below->began, 1);
}

} // namespace
