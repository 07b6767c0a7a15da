// Studio nodes loaded and played through the builders.
#include "UiFixture.h"

#include "engine/action/Actions.h"
#include "engine/studio/NodeFile.h"
#include "engine/studio/Timeline.h"
#include "ui/GameControlStudio.h"

using namespace engine;

namespace {

// Serves the plays by loop flag and by frame range. The named plays on a real node use
// kFingerNode, which has the animations "one" and "double".
constexpr const char* kHeadNode = "GameAction/LoadingAction/ProBarHead.csb";

constexpr const char* kFingerNode = "GameAction/TeachAction/FingerNode.csb";

class GameControlStudioTest : public UiFixture {};

// Goes through five argument forms of StudioNodePlay, each with a null node.
TEST_F(GameControlStudioTest, NullNodeOnlyLogs) {
    const size_t before = log().lines().size();
    GameControl::StudioNodePlay(kHeadNode, nullptr, true, 1.0f);
    GameControl::StudioNodePlay(kHeadNode, nullptr, "Run");
    GameControl::StudioNodePlay(kHeadNode, nullptr, std::string("Run"), true);
    GameControl::StudioNodePlay(kHeadNode, nullptr, 0, 10, false);
    GameControl::StudioNodePlay(kHeadNode, nullptr, 0, 10, 5, true);
    // The two counts work together: five new lines in all and five with the null message mean that
    // each call logged that message and nothing else.
    ASSERT_EQ(log().lines().size(), before + 5);
    EXPECT_EQ(log().count("ActNode Null!!!!!!!!"), 5u);
    harness().step(2);
    EXPECT_EQ(root_->getChildrenCount(), 0u);
}

// The node comes back placed but without a parent, so the caller has to attach it. A file that
// does not exist gives null and a log line with its path, unlike the picture builders, which fall
// back to another picture.
TEST_F(GameControlStudioTest, ReturnStudioNodePlacesWithoutAttaching) {
    Node* node = GameControl::ReturnStudioNode(kHeadNode, {12, 34});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), Vec2(12, 34));
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(GameControl::ReturnStudioNode("GameAction/No_Such.csb", {0, 0}), nullptr);
    EXPECT_TRUE(log().contains("GameAction/No_Such.csb"));
}

TEST_F(GameControlStudioTest, PlaysReplaceWhatTheNodeRanAndShowIt) {
    Node* node = GameControl::ReturnStudioNode(kHeadNode, {0, 0});
    ASSERT_NE(node, nullptr);
    root_->addChild(node);
    node->setVisible(false);
    // A ten second wait that would outlast the whole test. If a play were added beside it instead
    // of replacing it, the count below would be 2.
    node->runAction(DelayTime::create(10));

    GameControl::StudioNodePlay(kHeadNode, node, true, 0.5f);
    EXPECT_TRUE(node->isVisible());
    ASSERT_EQ(node->getNumberOfRunningActions(), 1u);
    harness().advance(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u); // looping

    // Frames start..end leave the visibility alone.
    node->setVisible(false);
    GameControl::StudioNodePlay(kHeadNode, node, 0, 2, false);
    EXPECT_FALSE(node->isVisible());
    // The looping play from before must be gone too. Were it still running, there would be 2
    // actions here and 1 left after the short range ends.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness().advance(0.2f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u); // a play that does not loop ends

    // With the extra number before the loop flag, the play does make the node visible again,
    // unlike the form used just above.
    GameControl::StudioNodePlay(kHeadNode, node, 0, 2, 1, true);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(GameControlStudioTest, NamedAnimationsPlayOnceUnlessLooped) {
    Node* finger = GameControl::ReturnStudioNode(kFingerNode, {0, 0});
    ASSERT_NE(finger, nullptr);
    root_->addChild(finger);
    finger->setVisible(false);
    GameControl::StudioNodePlay(kFingerNode, finger, "one");
    EXPECT_TRUE(finger->isVisible());
    // Waits 50 frames at 60 a second, about 0.83 s, plus a margin of 0.1 s. By then "one" must
    // have ended, because without a loop argument it plays once.
    harness().advance(50.0f / 60 + 0.1f);
    EXPECT_EQ(finger->getNumberOfRunningActions(), 0u);

    GameControl::StudioNodePlay(kFingerNode, finger, "double", true);
    harness().advance(2);
    EXPECT_EQ(finger->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(log().contains("Timeline"));
}

} // namespace
