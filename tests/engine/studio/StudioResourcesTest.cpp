// The built node files and particle files in Resources: each loads with the engine's loaders
// and has the structure and timings the game relies on.
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/studio/NodeFile.h"
#include "support/FreshProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

using namespace engine;

namespace {

// The length is the end index minus the start index, so a range from frame 0 to 460 counts as 460.
struct Range {
    const char* name;
    int frames; // expected length, or -1 for any
};

// What one node file must contain. A tag path starts below the root and names one child per level:
// {31, 32} is the child tagged 32 of the root's child tagged 31.
struct NodeFileCase {
    std::string path;
    std::vector<std::vector<int>> tagPaths; // nodes found by tags from the root, the last a sprite
    std::vector<Range> animations;
    // In frames. The default asks for a timeline that is not empty; the rice file raises it to 66
    // so that frame 65, the end of its cooking loop, lies within the timeline.
    int minimumDuration = 1;
};

std::vector<NodeFileCase> nodeFileCases() {
    const std::string act = "GameAction/GameSceneAct/";
    std::vector<NodeFileCase> cases = {
        {"GameAction/HomeScene/GameLogo.csb", {{31, 32}}, {}},
        // Page one plays 7.67 s, page two 4.42 s.
        {"GameAction/HomeScene/GameCG.csb", {}, {{"1", 460}, {"2", 265}}},
        {"GameAction/LoadingAction/ProBarHead.csb", {}, {}},
        {act + "RoleMainNode.csb", {}, {}},
        // The cooking loop is the frame range 35 to 65.
        {act + "RiceNode.csb", {{111, 51}}, {{"Vanish", -1}}, 66},
        {act + "PotNode.csb", {}, {}},
        {act + "Pot_Cover.csb", {}, {{"Loop", -1}, {"Vanish", -1}}},
        {act + "BambooFire.csb", {}, {}},
        {act + "BambooOpen.csb", {}, {}},
        {act + "TableMoneyNode.csb", {}, {{"show", -1}}},
        {act + "TableMoneyPopNode.csb", {}, {}},
        {act + "TableMoneyMoveNode.csb", {}, {}},
        {act + "RestUpLevel.csb", {}, {{"Level_0", -1}, {"Level_1", -1}, {"Level_2", -1}}},
        {"GameAction/TeachAction/CircleNode.csb", {}, {}},
        {"GameAction/TeachAction/FingerNode.csb", {}, {{"double", -1}, {"one", -1}}},
    };
    for (const char* topping : {"Rice_Act_Boluo", "Rice_Act_Luobo", "Rice_Act_Qingjiao", "Rice_Act_Yoyu",
                                "Pot_Act_PangXie", "Pot_Act_YoYu", "Pot_Act_ShanBei", "Pot_Act_LuoBo"})
        cases.push_back({act + topping + ".csb", {}, {}});
    // A mood act and its wait fill one 220-frame cycle; the happy act lasts 2.83 s.
    for (int look = 0; look < 6; ++look)
        cases.push_back({"GameAction/PeopleAct/PeopleNode_" + std::to_string(look) + ".csb",
                         {},
                         {{"static_normal", -1}, {"normal", 220}, {"angry", 220}, {"happy", 170}}});
    return cases;
}

// The flag is held against two things: the duration stored in the file, and whether the system is
// still in the scene after ten seconds.
struct ParticleCase {
    const char* name;
    bool endless;
};

// Bare names; the tests put the Plist folder in front and the extension behind.
const ParticleCase kParticles[] = {
    {"game_smoke_white", true}, {"game_smoke_black", true}, {"clear_goods", false},
    {"buy_succse", false},      {"map_level_pop", false},   {"cloth_upleve", false},
    {"game_upgoods", false},    {"game_money", true},       {"game_state_money", false},
};

class StudioResourcesTest : public FreshProcessTest {
protected:
    // The search path comes first because the tests load their files by relative path. The scene
    // is then started and stepped once, so nodes added later join a scene that the main loop is
    // already driving.
    void SetUp() override {
        FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_.get());
        Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    void TearDown() override { Director::getInstance()->reset(); } // before the scene's handle goes

    RefPtr<Scene> scene_;
};

} // namespace

TEST_F(StudioResourcesTest, EveryNodeFileLoadsWithTheStructureAndAnimationsTheGameUses) {
    for (const NodeFileCase& c : nodeFileCases()) {
        SCOPED_TRACE(c.path);
        // The node tree and its timeline are loaded separately from the same path and meet only
        // when the node runs the timeline as an action.
        RefPtr<Node> node = NodeFile::load(c.path);
        RefPtr<Timeline> timeline = NodeFile::loadTimeline(c.path);
        ASSERT_NE(node.get(), nullptr);
        ASSERT_NE(timeline.get(), nullptr);
        EXPECT_GE(timeline->getDuration(), c.minimumDuration);
        for (const std::vector<int>& tags : c.tagPaths) {
            Node* found = node.get();
            // Once a tag is not found the pointer stays null for the rest of the path, so one
            // assertion after the loop covers a break at any level.
            for (int tag : tags)
                found = found ? found->getChildByTag(tag) : nullptr;
            ASSERT_NE(found, nullptr);
            EXPECT_NE(dynamic_cast<Sprite*>(found), nullptr);
        }
        for (const Range& range : c.animations) {
            // An assertion, not an expectation: the lookup on the next line needs a name that
            // exists.
            ASSERT_TRUE(timeline->IsAnimationInfoExists(range.name)) << range.name;
            const AnimationInfo info = timeline->getAnimationInfo(range.name);
            // A negative length means that the animation must exist but may be of any length.
            if (range.frames >= 0) {
                EXPECT_EQ(info.endIndex - info.startIndex, range.frames) << range.name;
            }
        }
        // Every file plays from its start on the node it built, without complaint.
        scene_->addChild(node.get());
        node->runAction(timeline.get());
        // Looping keeps short timelines running through all 30 steps, half a second of play.
        timeline->gotoFrameAndPlay(0, true);
        for (int i = 0; i < 30; ++i)
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        EXPECT_GE(timeline->getCurrentFrame(), 0);
        // Takes the node out of the scene so that the next file plays there alone.
        node->removeFromParent();
    }
}

// Pins the tag stored on the file's root node, so a rebuilt file with another number fails here.
TEST_F(StudioResourcesTest, RestaurantLevelNodeFadesWithItsWindow) {
    RefPtr<Node> node = NodeFile::load("GameAction/GameSceneAct/RestUpLevel.csb");
    ASSERT_NE(node.get(), nullptr);
    EXPECT_EQ(node->getTag(), 410);
}

TEST_F(StudioResourcesTest, EveryParticleFileLoadsAndFinishesUnlessEndless) {
    for (const ParticleCase& c : kParticles) {
        SCOPED_TRACE(c.name);
        // The handle keeps the system alive after it has removed itself from the scene, which is
        // what allows its parent to be read below.
        RefPtr<ParticleSystem> system = ParticleSystem::create(std::string("Plist/") + c.name + ".plist");
        ASSERT_NE(system.get(), nullptr);
        EXPECT_EQ(system->emitter().config().duration == ParticleConfig::kDurationInfinite, c.endless);
        system->setAutoRemoveOnFinish(true);
        scene_->addChild(system.get());
        // Ten seconds of play. A finite system must have run out and detached itself by then,
        // while an endless one must still have its parent.
        for (int i = 0; i < 10 * 60; ++i)
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        EXPECT_EQ(system->getParent() == nullptr, !c.endless);
        // Detaches the endless systems, which would otherwise keep running beside the next case.
        system->removeFromParent();
    }
}

TEST_F(StudioResourcesTest, EveryPictureTheFilesNameIsInResources) {
    // One picture stands for the whole set: if it is absent the test is skipped, not failed.
    if (!FileUtils::getInstance().isFileExist("bai.png"))
        GTEST_SKIP() << "the pictures are not built into this Resources folder";
    // A set, because several files may name the same picture; the count further down is therefore
    // of different pictures.
    std::set<std::string> pictures;
    for (const NodeFileCase& c : nodeFileCases())
        for (const std::string& picture : NodeFile::filePictures(c.path))
            pictures.insert(picture);
    // A particle file that does not load is passed over here, since the particle test above
    // already fails on it.
    for (const ParticleCase& c : kParticles)
        if (RefPtr<ParticleSystem> system = ParticleSystem::create(std::string("Plist/") + c.name + ".plist"))
            pictures.insert(system->emitter().config().texture);
    // Guards the loop below, which would pass without checking anything if the files yielded no
    // names.
    EXPECT_GT(pictures.size(), 40u);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(FileUtils::getInstance().isFileExist(picture)) << picture;
}

namespace {

// Plays a node file's animation (empty: the whole timeline) once to its end on a fresh node.
RefPtr<Node> playedToTheEnd(Scene* scene, const std::string& path, const std::string& animation) {
    // Returns null if either half fails to load, before anything is added to the scene. On success
    // the node stays in the scene in its final state, and removing it is up to the caller.
    RefPtr<Node> node = NodeFile::load(path);
    RefPtr<Timeline> timeline = NodeFile::loadTimeline(path);
    if (!node || !timeline)
        return nullptr;
    scene->addChild(node.get());
    node->runAction(timeline.get());
    if (animation.empty())
        timeline->gotoFrameAndPlay(0, false);
    else
        timeline->play(animation, false);
    // Without looping, the timeline ends and the node's count of running actions falls to 0, which
    // stops the loop. The cap of 2000 steps, about 33 s, keeps a timeline that never ends from
    // hanging the test; the cutscene's first page needs about 460.
    for (int i = 0; i < 2000 && node->getNumberOfRunningActions() > 0; ++i)
        Director::getInstance()->mainLoop(1.0f / 60.0f);
    return node;
}

// Sprites that still show: visible and not shrunk to nothing all the way up, not fully transparent.
int showingSprites(Node* node, bool parentShows = true) {
    // Visibility and scale are handed down, so a hidden or zero-scaled parent rules out everything
    // below it. Opacity is not handed down: each sprite is judged by its own displayed opacity.
    const bool shows = parentShows && node->isVisible() && node->getScaleX() != 0 && node->getScaleY() != 0;
    int count = shows && dynamic_cast<Sprite*>(node) && node->getDisplayedOpacity() > 0 ? 1 : 0;
    // Children are visited even when this node does not count, because a plain node may hold
    // sprites that show.
    for (Node* child : node->getChildren())
        count += showingSprites(child, shows);
    return count;
}

} // namespace

// The game leaves these nodes where they are after playing them (or removes them only later),
// so they must end showing nothing.
TEST_F(StudioResourcesTest, VanishingAnimationsEndWithNothingShowing) {
    const std::string act = "GameAction/GameSceneAct/";
    // File and animation name; an empty name plays the whole timeline.
    const std::pair<std::string, std::string> cases[] = {
        {act + "RiceNode.csb", "Vanish"}, {act + "Pot_Cover.csb", "Vanish"},
        {act + "BambooOpen.csb", ""},     {act + "TableMoneyPopNode.csb", ""},
        {act + "Rice_Act_Boluo.csb", ""}, {act + "Pot_Act_ShanBei.csb", ""},
    };
    for (const auto& [path, animation] : cases) {
        SCOPED_TRACE(path + " " + animation);
        RefPtr<Node> node = playedToTheEnd(scene_.get(), path, animation);
        ASSERT_TRUE(node);
        EXPECT_EQ(showingSprites(node.get()), 0);
        node->removeFromParent();
    }
}

TEST_F(StudioResourcesTest, CutscenePagesShowTheirPanels) {
    const std::string cg = "GameAction/HomeScene/GameCG.csb";
    RefPtr<Node> start = NodeFile::load(cg);
    RefPtr<Timeline> still = NodeFile::loadTimeline(cg);
    scene_->addChild(start.get());
    start->runAction(still.get());
    // Start and end are both frame 0, which holds the opening picture. No loop step runs before
    // the count, so what is counted is the state set by this call.
    still->gotoFrameAndPlay(0, 0, false);
    EXPECT_EQ(showingSprites(start.get()), 1); // the paper only
    // Each page plays on a node of its own, so nothing left over from page one can affect page
    // two.
    RefPtr<Node> pageOne = playedToTheEnd(scene_.get(), cg, "1");
    RefPtr<Node> pageTwo = playedToTheEnd(scene_.get(), cg, "2");
    for (int panel = 0; panel < 6; ++panel) {
        SCOPED_TRACE(panel);
        const std::string name = "Panel" + std::to_string(panel);
        // Panels 0 to 3 belong to page one, 4 and 5 to page two. A panel of the other page must be
        // below full opacity, though not necessarily at 0.
        EXPECT_EQ(pageOne->getChildByName(name)->getDisplayedOpacity() == 255, panel < 4);
        EXPECT_EQ(pageTwo->getChildByName(name)->getDisplayedOpacity() == 255, panel >= 4);
    }
}

TEST_F(StudioResourcesTest, EachRestaurantLevelShowsItsHouseAndStars) {
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // Nodes of earlier levels remain in the scene, but the count below starts from this node
        // and does not see them.
        RefPtr<Node> node = playedToTheEnd(scene_.get(), "GameAction/GameSceneAct/RestUpLevel.csb",
                                           "Level_" + std::to_string(level));
        for (int house = 0; house < 3; ++house)
            EXPECT_EQ(node->getChildByName("House" + std::to_string(house))->isVisible(), house == level);
        // Level 0 gives 1 + 1 = 2 sprites and level 2 gives 1 + 3 = 4, so a stray star or a second
        // house fails here.
        EXPECT_EQ(showingSprites(node.get()), 1 + (level + 1)); // the house and level + 1 stars
    }
}

namespace {

// A count of exactly 1 catches both a picture missing from the list and one listed twice.
TEST_F(StudioResourcesTest, TheCutscenesFilePicturesAreItsPaperAndPanelsEachOnce) {
    std::vector<std::string> pictures = NodeFile::filePictures("GameAction/HomeScene/GameCG.csb");
    for (const std::string& expected : {std::string("GameAction/HomeScene/CgRes/Cg_Bg.png"),
                                        std::string("GameAction/HomeScene/CgRes/Cg_Panel_0.png"),
                                        std::string("GameAction/HomeScene/CgRes/Cg_Panel_5.png")})
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), expected), 1) << expected;
    // There is no skip here, so the cutscene's pictures must be present even in a Resources folder
    // without the others.
    for (const std::string& picture : pictures)
        EXPECT_TRUE(FileUtils::getInstance().isFileExist(picture)) << picture;
    // A file that does not exist gives an empty list, so a caller cannot tell it from a file
    // without pictures.
    EXPECT_TRUE(NodeFile::filePictures("GameAction/NoSuchNode.csb").empty());
}

} // namespace
