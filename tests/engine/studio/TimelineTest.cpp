/*
 * Plays keyframe timelines on real nodes and checks what the nodes show, then checks how node
 * files are built, loaded and cached. In the fixture tests, text is parsed into a description that
 * both NodeFile::build and Timeline::create use; the timeline then runs as an action on the built
 * root, and each main loop step moves it by one sixtieth of a second. Playback has to be started
 * by play or gotoFrameAndPlay before the stepped frames mean anything. The Director and the sprite
 * frame cache are shared by the whole process, so the tests reset them around their work.
 */
#include "engine/studio/Timeline.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Texture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/studio/NodeFile.h"
#include "engine/studio/NodeFileParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Frame 0, 30 and 60 are keys of every property; "Pop" and "Vanish" are named ranges.
const char* kFile = R"(<nodefile format="selvarine-node-1" frames="120">
  <animation name="Pop" start="0" end="60"/>
  <animation name="Vanish" start="90" end="120"/>
  <node name="Root">
    <node name="Group" tag="111">
      <sprite name="Face" tag="51" spriteFrame="Test/A.png" x="7" y="8">
        <track property="picture"><key frame="0" spriteFrame="Test/A.png"/><key frame="30" spriteFrame="Test/B.png"/></track>
      </sprite>
      <track property="position"><key frame="0" x="0" y="0"/><key frame="30" x="30" y="60"/><key frame="60" x="0" y="0"/></track>
      <track property="scale"><key frame="0" value="1"/><key frame="30" x="2" y="3" interpolation="step"/><key frame="60" value="1"/></track>
      <track property="rotation"><key frame="0" value="0"/><key frame="30" value="90"/><key frame="60" value="180"/></track>
      <track property="opacity"><key frame="0" value="255"/><key frame="30" value="55"/><key frame="60" value="155"/></track>
      <track property="visible"><key frame="0" value="true"/><key frame="30" value="false"/><key frame="60" value="true"/></track>
      <track property="color"><key frame="0" value="255,255,255"/><key frame="30" value="10,20,30"/><key frame="60" value="200,100,0"/></track>
    </node>
    <node name="Fader"><track property="opacity"><key frame="90" value="255"/><key frame="120" value="0"/></track></node>
  </node>
</nodefile>)";

// Gives each test a fresh tree and a timeline already attached to its root but not yet told to
// play. The RefPtr members keep scene, root and timeline alive even when a test detaches them.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        for (const char* name : {"Test/A.png", "Test/B.png"}) {
            // A 2 x 2 picture of 4-byte pixels needs 16 bytes. The content is irrelevant, because
            // the tests compare picture names only.
            Image image;
            image.width = image.height = 2;
            image.pixels.assign(16, 255);
            SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(Texture::create(image)), name);
        }
        NodeFileParseResult parsed = parseNodeFile(kFile);
        ASSERT_TRUE(parsed.description) << parsed.error;
        // The description is shared and const, since the timeline is created from the same object
        // the tree was built from.
        file_ = std::make_shared<const NodeFileDescription>(std::move(*parsed.description));
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_.get());
        // Run before the tree is added, so that this frame can't move the timeline.
        frames(1);
        root_ = NodeFile::build(*file_);
        scene_->addChild(root_.get());
        // A plain pointer into the tree, not an owning one: it must not be used once the group has
        // been removed from root_.
        group_ = root_->getChildByTag(111);
        timeline_ = Timeline::create(file_);
        root_->runAction(timeline_.get());
    }
    void TearDown() override {
        Director::getInstance()->reset();
        SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    // At normal speed one step of 1/60 s is one timeline frame, so n is also the number of frames
    // the playhead moves.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    std::string facePicture() const {
        return static_cast<Sprite*>(group_->getChildByTag(51))->getPictureName();
    }

    std::shared_ptr<const NodeFileDescription> file_;
    RefPtr<Scene> scene_;
    RefPtr<Node> root_;
    Node* group_ = nullptr;
    RefPtr<Timeline> timeline_;
};

} // namespace

TEST_F(TimelineTest, NodesTakeTheKeyframeValuesAtFrames0_30And60) {
    ASSERT_NE(group_, nullptr);
    // The values are checked before any main loop step, so gotoFrameAndPlay itself must apply the
    // start frame.
    timeline_->gotoFrameAndPlay(0, false);
    EXPECT_EQ(group_->getPosition(), Vec2(0, 0));
    EXPECT_EQ(group_->getOpacity(), 255);
    EXPECT_EQ(facePicture(), "Test/A.png");

    frames(30);
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
    EXPECT_EQ(group_->getPosition(), Vec2(30, 60));
    EXPECT_FLOAT_EQ(group_->getScaleX(), 2);
    EXPECT_FLOAT_EQ(group_->getScaleY(), 3);
    EXPECT_FLOAT_EQ(group_->getRotation(), 90);
    EXPECT_EQ(group_->getOpacity(), 55);
    EXPECT_FALSE(group_->isVisible());
    EXPECT_EQ(group_->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(facePicture(), "Test/B.png");

    frames(15); // halfway between 30 and 60: linear, stepped scale holds
    // Position runs from (30, 60) back to (0, 0), so halfway is (15, 30); rotation is halfway from
    // 90 to 180, which is 135.
    EXPECT_EQ(group_->getPosition(), Vec2(15, 30));
    EXPECT_FLOAT_EQ(group_->getScaleX(), 2);
    EXPECT_FLOAT_EQ(group_->getRotation(), 135);

    frames(15);
    EXPECT_EQ(timeline_->getCurrentFrame(), 60);
    EXPECT_EQ(group_->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(group_->getScaleY(), 1);
    EXPECT_FLOAT_EQ(group_->getRotation(), 180);
    EXPECT_EQ(group_->getOpacity(), 155);
    EXPECT_TRUE(group_->isVisible());
    EXPECT_EQ(group_->getColor(), Color3B(200, 100, 0));
}

TEST_F(TimelineTest, LoopingRangeWrapsAndCallsBackEveryLap) {
    int laps = 0;
    timeline_->setLastFrameCallFunc([&] { ++laps; });
    timeline_->gotoFrameAndPlay(0, 60, true);
    // 90 steps pass the end at 60 once and leave 30; the next 60 pass it again and land on 30
    // again.
    frames(90);
    EXPECT_EQ(laps, 1);
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
    EXPECT_EQ(group_->getPosition(), Vec2(30, 60));
    frames(60);
    EXPECT_EQ(laps, 2);
    EXPECT_FALSE(timeline_->isDone());
    // A looping timeline never finishes, so it must still be held by the root as its one running
    // action.
    EXPECT_EQ(root_->getNumberOfRunningActions(), 1u);
}

TEST_F(TimelineTest, IntroFromBeforeTheRangeThenLoopsInsideIt) {
    // The arguments are start 30, end 60, current 0: playing begins before the range, and only the
    // wrap uses the start.
    timeline_->gotoFrameAndPlay(30, 60, 0, true);
    frames(60);
    EXPECT_EQ(timeline_->getCurrentFrame(), 30); // 0..60 first, then back to 30
    frames(15);
    EXPECT_EQ(timeline_->getCurrentFrame(), 45);
    frames(15);
    // Landing exactly on the end already wraps, so a loop reports 30 here and not 60.
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
}

TEST_F(TimelineTest, NamedAnimationPlaysItsRangeOnceThenIsDone) {
    EXPECT_TRUE(timeline_->IsAnimationInfoExists("Vanish"));
    // Names are matched with regard to case.
    EXPECT_FALSE(timeline_->IsAnimationInfoExists("vanish"));
    EXPECT_EQ(timeline_->getAnimationInfo("Vanish").startIndex, 90);
    EXPECT_EQ(timeline_->getAnimationInfo("Vanish").endIndex, 120);
    // An unknown name yields an info whose end is 0, so callers that must tell the cases apart
    // should ask IsAnimationInfoExists.
    EXPECT_EQ(timeline_->getAnimationInfo("Nope").endIndex, 0);

    int ends = 0;
    timeline_->setLastFrameCallFunc([&] { ++ends; });
    timeline_->play("Vanish", false);
    Node* fader = root_->getChildByName("Fader");
    // play applies the first frame at once, before the main loop has run.
    EXPECT_EQ(timeline_->getCurrentFrame(), 90);
    EXPECT_EQ(fader->getOpacity(), 255);
    frames(29);
    // After 29 steps the head is on 119, one short of the end, so the callback must not have run.
    EXPECT_EQ(ends, 0);
    frames(1); // 30 frames: exactly half a second
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(fader->getOpacity(), 0);
    // Two further steps show that the callback isn't repeated and that the finished action has
    // been taken off the root.
    frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(root_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(fader->getOpacity(), 0); // the last frame stays applied
}

TEST_F(TimelineTest, SpeedScalesTheFrameRate) {
    timeline_->setTimeSpeed(2);
    timeline_->play("Pop", true);
    frames(15);
    // 15 steps at double speed cover 30 frames. Slowing down then keeps the place: 30 steps at
    // half speed add 15, giving 45.
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
    timeline_->setTimeSpeed(0.5f);
    frames(30);
    EXPECT_EQ(timeline_->getCurrentFrame(), 45);
}

TEST_F(TimelineTest, UnknownAnimationIsLoggedAndChangesNothing) {
    // Frame 30 is picked because the group is hidden there. Had the failed play jumped to another
    // frame or applied one, the visibility or the current frame checked below could give it away.
    timeline_->gotoFrameAndPlay(30, 60, 30, false);
    LogCapture log;
    timeline_->play("Missing", true);
    EXPECT_TRUE(log.contains("Missing"));
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
    EXPECT_FALSE(group_->isVisible());
}

TEST_F(TimelineTest, StoppingAllActionsFreezesTheNodes) {
    timeline_->gotoFrameAndPlay(0, true);
    frames(10);
    // Copied by value, so the comparison doesn't follow the node if it keeps moving. With keys (0,
    // 0) and (30, 60), ten frames bring it to about (10, 20), well away from a key.
    const Vec2 frozen = group_->getPosition();
    root_->stopAllActions();
    frames(10);
    EXPECT_EQ(group_->getPosition(), frozen);
}

TEST_F(TimelineTest, CallbackMayRemoveTheAnimatedNode) {
    // The callback detaches the very node whose action is being stepped. root_ holds a reference,
    // so the node outlives the removal and can still be inspected.
    timeline_->setLastFrameCallFunc([&] { root_->removeFromParent(); });
    timeline_->play("Pop", false);
    // 60 steps reach the end of "Pop"; the two extra ones show that the loop carries on after the
    // removal.
    frames(62);
    EXPECT_EQ(root_->getParent(), nullptr);
    EXPECT_EQ(root_->getNumberOfRunningActions(), 0u);
}

TEST_F(TimelineTest, NodesTheGameRemovedAreSkipped) {
    // The group leaves before the new timeline is attached, so its tracks have no node to act on.
    // The Fader track must still play in spite of that.
    group_->removeFromParent();
    RefPtr<Timeline> fresh = Timeline::create(file_);
    // Removes the timeline attached in SetUp, leaving `fresh` as the only one driving the root.
    root_->stopAllActions();
    root_->runAction(fresh.get());
    fresh->play("Vanish", false);
    // "Vanish" lasts 30 frames, so 40 steps run past its end and the final opacity of 0 must hold.
    frames(40);
    EXPECT_EQ(root_->getChildByName("Fader")->getOpacity(), 0);
}

TEST(NodeFile, BuildsTheTreeWithTagsNamesAndInitialState) {
    Director::getInstance()->reset();
    NodeFileParseResult parsed = parseNodeFile(R"(<nodefile format="selvarine-node-1"><node name="R" tag="3">
        <node name="A" tag="31" x="5" y="6" anchor="0.5,0.5" scale="2" rotation="10" opacity="100" visible="false"
              color="1,2,3" z="-1" size="40,20"><sprite name="S" tag="32" z="4" flipX="true" blend="additive"/></node>
        <node name="B" z="-2" cascadeOpacity="false"/></node></nodefile>)");
    ASSERT_TRUE(parsed.description);
    RefPtr<Node> root = NodeFile::build(*parsed.description);
    EXPECT_EQ(root->getTag(), 3);
    Node* a = root->getChildByTag(31);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getName(), "A");
    EXPECT_EQ(a->getPosition(), Vec2(5, 6));
    EXPECT_EQ(a->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(a->getContentSize(), Size(40, 20));
    EXPECT_FLOAT_EQ(a->getScaleX(), 2);
    EXPECT_FLOAT_EQ(a->getRotation(), 10);
    EXPECT_EQ(a->getOpacity(), 100);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(a->getLocalZOrder(), -1);
    // The cast proves that a sprite element becomes a Sprite and not just a Node with the right
    // tag.
    auto* s = dynamic_cast<Sprite*>(a->getChildByTag(32));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getLocalZOrder(), 4);
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ADDITIVE);
    ASSERT_EQ(root->getChildrenCount(), 2u);
    // B is written after A but has z -2 against -1, so sorting puts it first.
    EXPECT_EQ(root->getChildren()[0]->getName(), "B"); // z-order first
    EXPECT_TRUE(root->isCascadeOpacityEnabled());
    EXPECT_TRUE(a->isCascadeColorEnabled());
    EXPECT_FALSE(root->getChildByName("B")->isCascadeOpacityEnabled());
    root->setOpacity(0); // fading the node the game got fades the whole picture
    // The sprite is two levels down and its own opacity is untouched; only the displayed value,
    // passed on through A, drops to 0.
    EXPECT_EQ(s->getDisplayedOpacity(), 0);
    Director::getInstance()->reset();
}

TEST(NodeFile, MissingOrMalformedFilesAreLoggedAndGiveNull) {
    Director::getInstance()->reset();
    // Descriptions are kept between loads, so the cache is emptied to make the loads below read
    // these files.
    NodeFile::clearCache();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "selvarine_nodefile_test";
    std::filesystem::create_directories(dir);
    // Broken twice over: x is not a number and the outer element is never closed. The stream is a
    // temporary, so the file is written out and closed at the end of the statement, before
    // anything loads it.
    std::ofstream(dir / "broken.csb") << "<nodefile format=\"selvarine-node-1\"><node x=\"oops\"/>";
    std::ofstream(dir / "picture.csb") << "<nodefile format=\"selvarine-node-1\"><node><sprite tag=\"5\" "
                                          "file=\"nowhere.png\"/></node></nodefile>";
    LogCapture log;
    EXPECT_EQ(NodeFile::load((dir / "broken.csb").string()), nullptr);
    // The timeline of a file that can't be parsed is null too, just like its tree.
    EXPECT_EQ(NodeFile::loadTimeline((dir / "broken.csb").string()), nullptr);
    EXPECT_EQ(NodeFile::load((dir / "absent.csb").string()), nullptr);
    EXPECT_TRUE(log.contains("broken.csb"));
    EXPECT_TRUE(log.contains("absent.csb: not found"));
    // A missing picture keeps the tree: an empty sprite holds the tag.
    Node* node = NodeFile::load((dir / "picture.csb").string());
    ASSERT_NE(node, nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(node->getChildByTag(5)), nullptr);
    EXPECT_TRUE(log.contains("nowhere.png"));
    // Found through a relative search path as well.
    const std::vector<std::string> savedPaths = FileUtils::getInstance().getSearchPaths();
    FileUtils::getInstance().setSearchPaths(
        {std::filesystem::relative(dir, std::filesystem::current_path()).string()});
    EXPECT_NE(NodeFile::load("picture.csb"), nullptr);
    FileUtils::getInstance().setSearchPaths(savedPaths);
    // Parsed once, shared afterwards.
    EXPECT_EQ(NodeFile::description((dir / "picture.csb").string()),
              NodeFile::description((dir / "picture.csb").string()));
    // Drops the cached descriptions together with the files they came from.
    NodeFile::clearCache();
    std::filesystem::remove_all(dir);
    Director::getInstance()->reset();
}

TEST_F(TimelineTest, AMissingPictureIsLookedForOnlyWhenItsKeyComesUp) {
    NodeFileParseResult parsed = parseNodeFile(R"(<nodefile format="selvarine-node-1"><node>
        <sprite name="S"><track property="picture"><key frame="0" file="missing/one.png"/>
        <key frame="5" file="missing/two.png"/><key frame="10" file="missing/one.png"/></track></sprite></node></nodefile>)");
    ASSERT_TRUE(parsed.description);
    auto file = std::make_shared<const NodeFileDescription>(std::move(*parsed.description));
    RefPtr<Node> node = NodeFile::build(*file);
    scene_->addChild(node.get());
    RefPtr<Timeline> timeline = Timeline::create(file);
    // Created after the tree is built, so messages from building it don't enter the counts.
    LogCapture log;
    node->runAction(timeline.get());
    timeline->gotoFrameAndPlay(0, true);
    frames(25); // two and a half laps of 10 frames
    // The first picture comes up at steps 0, 10 and 20, the second at 5, 15 and 25, so each is
    // logged three times. Looking a picture up on every frame would log far more, and remembering
    // the failure for good would log each only once.
    EXPECT_EQ(log.count("missing/one.png"), 3u);
    EXPECT_EQ(log.count("missing/two.png"), 3u);
}
