// The animation presets timed on simulated frames.
#include "UiFixture.h"

#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ui/Button.h"
#include "ui/McAnimation.h"

using namespace engine;

namespace {

// Both makers return nodes already under root_, so a preset can run on them at once. The tests
// then move simulated time to points between the phases of an animation, leaving a margin around
// each change.
class McAnimationTest : public UiFixture {
protected:
    Node* addNode() {
        Node* node = Node::create();
        root_->addChild(node);
        return node;
    }
    ui::Button* addButton() {
        // The button is built from a sprite frame, so the frames must be loaded first. It is done
        // here because only the button tests need them.
        loadPublicFrames();
        ui::Button* button =
            ui::Button::create("PublicRes/Btn_Green_Com.png", "", "", ui::TextureResType::Plist);
        root_->addChild(button);
        return button;
    }
};

TEST_F(McAnimationTest, ButtonSinksAndSpringsBackToItsBase) {
    Node* node = addNode();
    // Runs press and release back to back. At 0.2 s the node is down at 0.85, from base 1.0 and
    // depth 0.15; at 0.35 s it has swung past 1.0; at 0.55 s it rests at exactly 1.0 with nothing
    // left running.
    node->runAction(
        Sequence::create(McAnimation::getBtnDownSeq(1.0f, 0.15f), McAnimation::getBtnUpSeq(1.0f)));
    harness().advance(0.2f);
    EXPECT_NEAR(node->getScale(), 0.85f, 1e-4);
    harness().advance(0.15f);
    EXPECT_GT(node->getScale(), 1.0f);
    harness().advance(0.2f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(McAnimationTest, TickMarkPopsAndVanishesAfterAboutEightTenthsOfASecond) {
    Node* node = addNode();
    McAnimation::ActNeedFoodTrueShow(node, 0.9f);
    // The scale is already zero when the call returns, before any frame has run, so the mark is
    // not seen at full size first.
    EXPECT_FLOAT_EQ(node->getScaleX(), 0);
    harness().advance(0.6f);
    EXPECT_NEAR(node->getScaleX(), 0.9f, 1e-4);
    // At 0.7 s the mark is caught between its full 0.9 and zero; the bounds 0.1 and 0.8 prove that
    // it shrinks gradually. At 0.79 s it must be gone.
    harness().advance(0.1f); // shrinking
    EXPECT_GT(node->getScaleX(), 0.1f);
    EXPECT_LT(node->getScaleX(), 0.8f);
    harness().advance(0.09f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(McAnimationTest, ClearButtonStates) {
    ui::Button* button = addButton();
    McAnimation::BtnClearState(button, McAnimation::BtnClear_Down);
    harness().advance(0.2f);
    EXPECT_NEAR(button->getScale(), 0.85f, 1e-4);
    EXPECT_TRUE(button->isEnabled());

    // Up disables the button within the call itself, while the scale moves only as frames run,
    // hence the unchanged 0.85. The spring does not enable the button again; the test does that by
    // hand below.
    McAnimation::BtnClearState(button, McAnimation::BtnClear_Up);
    EXPECT_FALSE(button->isEnabled()); // before any frame of the spring
    EXPECT_NEAR(button->getScale(), 0.85f, 1e-4);
    harness().advance(0.36f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    button->setEnabled(true);
    // A scale that differs from both 0.85 and 1.0 shows that state 3 moves nothing, and gives
    // Cancel a distance to cover on its way back to 1.0.
    button->setScale(0.7f);
    McAnimation::BtnClearState(button, 3);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(button->isEnabled());
    harness().advance(0.3f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.7f);

    McAnimation::BtnClearState(button, McAnimation::BtnClear_Cancel);
    harness().advance(0.2f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    McAnimation::BtnClearState(nullptr, McAnimation::BtnClear_Up);
}

TEST_F(McAnimationTest, UpgradeParticleRemovesItselfWhenDone) {
    McAnimation::ParticleUpGoods("map_level_pop", root_, {300, 200});
    ASSERT_EQ(root_->getChildrenCount(), 1u);
    auto* particle = dynamic_cast<ParticleSystem*>(root_->getChildren()[0]);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getLocalZOrder(), 10);
    EXPECT_EQ(particle->getPosition(), Vec2(300, 200));
    EXPECT_TRUE(particle->isAutoRemoveOnFinish());
    // The particle takes itself off root_ once it has finished, so its pointer must not be used
    // after this wait.
    EXPECT_TRUE(harness().advanceUntil([&] { return root_->getChildrenCount() == 0; }, 30));

    // An unknown effect name attaches nothing and leaves its name in the log.
    McAnimation::ParticleUpGoods("no_such_particle", root_, {0, 0});
    EXPECT_EQ(root_->getChildrenCount(), 0u);
    EXPECT_TRUE(log().contains("no_such_particle"));
}

TEST_F(McAnimationTest, WindowOpensWithItsTaggedPartsAndClosesRemovingItsLayer) {
    RefPtr<Node> layer(addNode()); // kept to see it leave its parent
    Node* panel = Node::create();
    layer->addChild(panel);
    // Three kinds of child are tried. The one tagged kFadeWithWindowTag fades itself, the one
    // tagged kStudioFadeTag has its children faded, and the untagged one keeps opacity 255
    // throughout.
    Node* bar = Node::create();
    bar->setTag(McAnimation::kFadeWithWindowTag);
    panel->addChild(bar);
    Node* studio = Node::create();
    studio->setTag(McAnimation::kStudioFadeTag);
    Node* studioPart = Node::create();
    studio->addChild(studioPart);
    panel->addChild(studio);
    Node* plain = Node::create();
    panel->addChild(plain);

    McAnimation::CreateOpenShowLayerMain(panel, true);
    // The starting values are set in the call, before the first frame: scale 0.6 and opacity 0,
    // from which the window grows and fades in.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.6f);
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_EQ(bar->getOpacity(), 0);
    EXPECT_EQ(studioPart->getOpacity(), 0);
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_EQ(audio_->count("playEffect sfx/GameSound/SoundOgg/ButtonSound.ogg"), 1u);
    harness().advance(0.6f);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_EQ(bar->getOpacity(), 255);
    EXPECT_EQ(studioPart->getOpacity(), 255);

    McAnimation::CreateExitWin(panel, layer.get(), false);
    // The layer must stay until the closing animation is over: it is still attached at 0.3 s and
    // removed by 0.45 s.
    harness().advance(0.3f);
    EXPECT_EQ(layer->getParent(), root_);
    harness().advance(0.15f);
    EXPECT_EQ(layer->getParent(), nullptr);
    // The count is still the one from opening, so closing with false plays no sound.
    EXPECT_EQ(audio_->count("playEffect"), 1u);
}

TEST_F(McAnimationTest, ButtonsAppearAfterTheirDelay) {
    Node* node = addNode();
    // The node is hidden at once and shown after the 0.5 s delay. It is then animated to the given
    // scale of 0.9, which it must have reached by 1.1 s.
    McAnimation::CreateOpenWinBtnTimeShow(node, 0.5f, 0.9f);
    EXPECT_FALSE(node->isVisible());
    harness().advance(0.45f);
    EXPECT_FALSE(node->isVisible());
    harness().advance(0.05f);
    EXPECT_TRUE(node->isVisible());
    harness().advance(0.6f);
    EXPECT_FLOAT_EQ(node->getScale(), 0.9f);
}

TEST_F(McAnimationTest, PresetsGivenNoNodeDoNothing) {
    McAnimation::PutInVesselAct(nullptr, {1, 1}, 1);
    McAnimation::ActFoodBtnDown(nullptr, 1);
    McAnimation::ActFoodBtnCancel(nullptr, 1);
    McAnimation::CreateOpenShowLayerMain(nullptr, false);
    McAnimation::CreateExitWin(nullptr, nullptr, false);
    // Unlike the other presets, this one returns an action, so even for a null node it hands back
    // a real one, a plain wait of 0.45 s, that a caller can still put into a sequence.
    ActionInterval* wait = McAnimation::PuInFoodHintBounce(nullptr, {0, 0});
    ASSERT_NE(wait, nullptr);
    EXPECT_FLOAT_EQ(wait->getDuration(), 0.45f);
    // One frame is run at the end, so that anything the calls had left pending would act on its
    // missing node here.
    harness().step();
}

} // namespace
