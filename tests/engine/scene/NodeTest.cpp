// The node's hierarchy, geometry, colour and drawing order.
#include "support/Harness.h"

#include "engine/action/Actions.h"
#include "engine/base/EngineCheck.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LiveNodes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records the order in which nodes draw.
struct Marker : Node {
    // Borrowed from the test and read by draw() without a null check, so it must be set before the
    // node is visited and must outlive that visit.
    std::vector<std::string>* trace = nullptr;
    void draw(DrawList&, const AffineTransform&) override { trace->push_back(getName()); }
};

// The caller owns the trace and the autorelease pool holds the node until a parent retains it.
// Tests that look only at the order of children pass a vector that stays empty, because nothing is
// drawn there.
Marker* marker(const std::string& name, std::vector<std::string>& trace) {
    auto* m = makeAutoreleased<Marker>();
    m->setName(name);
    m->trace = &trace;
    return m;
}

// Compares each coordinate on its own with a small tolerance, since rotating and inverting
// transforms in floating point rarely gives exact whole numbers.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// GoogleTest builds a new fixture for each test, so every test starts with its own harness and no
// scene or log is carried over by it.
struct NodeTest : ::testing::Test {
    HeadlessHarness harness;
};

// Goes through getChildren(), so the names come back in the order that the parent reports its
// children, not the order in which they were added.
std::vector<std::string> namesOf(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren())
        names.push_back(child->getName());
    return names;
}

// The z-orders are a=1, b=-1, c=1, d=0. Sorting by z gives b, d and then the pair at 1, where a
// precedes c because it was added first.
TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    std::vector<std::string> unused;
    parent->addChild(marker("a", unused), 1);
    parent->addChild(marker("b", unused), -1);
    parent->addChild(marker("c", unused), 1);
    parent->addChild(marker("d", unused), 0);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    // A new z-order counts as a new arrival among its equals.
    parent->getChildByName("a")->setLocalZOrder(1);
    // The z-order given to a was 1 already, so even setting an unchanged value moves the node
    // behind its equals.
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    parent->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
}

// Reorders and removals are put in place lazily; whatever the mix of changes between two
// reads, the children read back in z-order, then order of arrival (a new z-order being a new
// arrival), as a plain sorted model says.
TEST_F(NodeTest, ChildrenStayInOrderThroughAnyMixOfAddsRemovesAndReorders) {
    // One child as the model sees it. The arrival number is unique and is renewed on every
    // reorder, which is how the model expresses that a reordered child goes behind its equals.
    struct Entry {
        Node* node;
        int z;
        int arrival;
    };
    // The fixed seed makes a failing step reproducible with the same standard library.
    std::mt19937 random(20261223);
    // Returns 0 to below - 1, so below must be at least 1. That is why the steps that pick an
    // existing child are reached only when the model has entries.
    auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    Node* parent = Node::create();
    std::vector<Entry> model;
    int arrivals = 0;
    // Sorts a copy from scratch at each read. As no two arrival numbers are equal, the comparison
    // never ties and std::sort does not have to be stable.
    auto expected = [&] {
        std::vector<Entry> sorted = model;
        std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
            return a.z != b.z ? a.z < b.z : a.arrival < b.arrival;
        });
        std::vector<Node*> nodes;
        for (const Entry& e : sorted)
            nodes.push_back(e.node);
        return nodes;
    };
    // From reads after nearly every change to long bursts of changes between two reads.
    for (int readOneIn : {2, 8, 40, 400}) {
        for (int step = 0; step < 1500; ++step) {
            SCOPED_TRACE("read one in " + std::to_string(readOneIn) + ", step " + std::to_string(step));
            const int z = pick(7) - 3; // few values, so that equal z-orders are common
            // Values 0 to 3 add, 4 to 6 reorder and 7 to 9 remove, so the list tends to grow
            // slowly. An empty model forces an addition. Parent and model carry over from one
            // reading rate to the next.
            const int op = pick(10);
            if (op < 4 || model.empty()) {
                Node* node = Node::create();
                parent->addChild(node, z);
                model.push_back({node, z, ++arrivals});
            } else if (op < 7) {
                Entry& e = model[static_cast<size_t>(pick(static_cast<int>(model.size())))];
                e.node->setLocalZOrder(z);
                e.z = z;
                // Renewed even if the drawn z equals the old one, matching the rule that setting a
                // z-order is always a new arrival.
                e.arrival = ++arrivals;
            } else {
                size_t at = static_cast<size_t>(pick(static_cast<int>(model.size())));
                // The node is removed before its entry is erased, because the entry holds the
                // pointer needed for the call.
                model[at].node->removeFromParent();
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            }
            // The count has to be right after every single change, while the order is compared on
            // average once in readOneIn steps. At 400 that leaves only a few reads in 1500 steps,
            // with long runs of unsorted changes between them.
            ASSERT_EQ(parent->getChildrenCount(), model.size());
            if (pick(readOneIn) == 0) {
                ASSERT_EQ(parent->getChildren(), expected());
            }
        }
        // Closes each round with a read, as the last burst of changes may not have been followed
        // by one.
        ASSERT_EQ(parent->getChildren(), expected());
    }
}

// A child with negative z is drawn with its whole subtree before the parent. The child in-back has
// z 0, so it follows back but still comes before root. The hidden node would sit between root and
// front, and its own child is skipped with it although that child is visible.
TEST_F(NodeTest, VisitDrawsNegativeZBeforeTheParentAndSkipsInvisibleSubtrees) {
    std::vector<std::string> trace;
    Node* root = marker("root", trace);
    Node* back = marker("back", trace);
    Node* front = marker("front", trace);
    Node* hidden = marker("hidden", trace);
    root->addChild(front, 2);
    root->addChild(back, -3);
    root->addChild(hidden, 1);
    hidden->addChild(marker("under-hidden", trace));
    back->addChild(marker("in-back", trace), 0);
    hidden->setVisible(false);
    DrawList list;
    root->visit(list);
    EXPECT_EQ(trace, (std::vector<std::string>{"back", "in-back", "root", "front"}));
}

// The type of the third addChild argument selects the overload: an int is stored as the tag, a
// string as the name. Removal is tried both from the parent by tag and from the child itself.
TEST_F(NodeTest, LookupByTagAndNameAndRemoval) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, std::string("bee"));
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("bee"), b);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(7);
    // The node can still be read after its removal because the autorelease pool has not been
    // drained yet.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    b->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Four nodes are made: the parent, its two children and a scene. The differences from the starting
// count show that subclasses are counted once each, not once per constructor in their hierarchy.
TEST_F(NodeTest, TheLiveNodeCountFollowsEveryNodeFromConstructionToDestruction) {
    if (!kLiveNodesCounted)
        GTEST_SKIP() << "this build does not count live nodes";
    const int64_t before = liveNodeCount();
    RefPtr<Node> parent(Node::create());
    parent->addChild(Node::create());
    parent->addChild(LayerColor::create(Color4B(1, 2, 3, 4)));
    Scene* scene = Scene::create();
    scene->retain();
    // Draining drops the pool's references, leaving the children to their parent, the parent to
    // the RefPtr and the scene to the explicit retain. Without it the nodes would outlive the
    // removals below and the count would not fall.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(liveNodeCount(), before + 4);
    parent->removeAllChildren();
    EXPECT_EQ(liveNodeCount(), before + 2);
    parent = nullptr;
    // Balances the retain above and destroys the scene, which has no other owner since the drain.
    scene->release();
    EXPECT_EQ(liveNodeCount(), before);
}

// Additions that would break the tree: a node has one parent and is never its own ancestor.
struct HierarchyMisuse {
    const char* name;
    // Text that the refusal must contain, which tells the two reasons for refusing apart.
    const char* message;
    // Builds the nodes under root; returns the (parent, child) of the addition to refuse.
    std::pair<Node*, Node*> (*make)(Node* root);
};

const HierarchyMisuse kHierarchyMisuses[] = {
    {"a second parent", "already has a parent",
     [](Node* root) {
         // The child hangs under root and is then offered to its sibling, so the only thing wrong
         // with the addition is the existing parent.
         Node* child = Node::create();
         root->addChild(child);
         Node* other = Node::create();
         root->addChild(other);
         return std::pair{other, child};
     }},
    {"a node to itself", "its own ancestor",
     [](Node* root) {
         // Parent and child are the same node, the shortest possible cycle.
         return std::pair{root, root};
     }},
    {"a node to its grandchild", "its own ancestor",
     [](Node* root) {
         // Root has no parent, so the second-parent rule cannot refuse this one. The cycle is
         // found only by looking further up than the direct parent, as root is two levels above
         // the grandchild.
         Node* child = Node::create();
         root->addChild(child);
         Node* grandchild = Node::create();
         child->addChild(grandchild);
         return std::pair{grandchild, root};
     }},
};

// What a refused addition must leave alone.
struct HierarchyState {
    // Null when the refused child is the root of the tree.
    Node* childParent;
    int childTag;
    std::string childName;
    size_t parentChildren;
    bool operator==(const HierarchyState&) const = default;
};

// Takes the parent's side as a count of children, enough to notice a child that was attached to
// the list even though its own parent pointer stayed the same.
HierarchyState stateOf(const Node* parent, const Node* child) {
    return {child->getParent(), child->getTag(), child->getName(), parent->getChildrenCount()};
}

TEST_F(NodeTest, AnAdditionThatBreaksTheTreeIsLoggedAndChangesNothing) {
    ScopedMisuseRefusal refuse; // the release behaviour, in every build
    using Add = void (*)(Node * parent, Node * child);
    // The lambdas capture nothing and so convert to one function pointer type, which lets a single
    // loop run each overload against each misuse.
    const std::pair<const char*, Add> overloads[] = {
        {"plain", [](Node* p, Node* c) { p->addChild(c); }},
        {"with z", [](Node* p, Node* c) { p->addChild(c, 3); }},
        {"with a tag", [](Node* p, Node* c) { p->addChild(c, 3, 77); }},
        {"with a name", [](Node* p, Node* c) { p->addChild(c, 3, std::string("renamed")); }},
    };
    for (const HierarchyMisuse& misuse : kHierarchyMisuses) {
        for (const auto& [overload, add] : overloads) {
            SCOPED_TRACE(std::string(misuse.name) + ", " + overload);
            // Each combination gets a new tree, so an addition wrongly accepted in one cannot
            // disturb the next.
            Node* root = Node::create();
            auto [parent, child] = misuse.make(root);
            // Tag 5 and the name "kept" differ from the 77 and "renamed" that the overloads pass.
            // An overload that stored its tag or name before refusing would therefore show up in
            // the comparison.
            child->setTag(5);
            child->setName("kept");
            const HierarchyState before = stateOf(parent, child);
            // Cleared so that the messages found below come from this addition and not from an
            // earlier one.
            harness.log().clear();
            add(parent, child);
            EXPECT_EQ(stateOf(parent, child), before);
            EXPECT_TRUE(harness.log().contains("engine misuse: addChild: "));
            EXPECT_TRUE(harness.log().contains(misuse.message));
        }
    }
}

TEST_F(NodeTest, AnAdditionThatBreaksTheTreeStopsADevelopmentBuild) {
    if (!kEngineAssertsEnabled)
        GTEST_SKIP() << "engine asserts are off in this build";
    // In this style GoogleTest runs the test binary anew for the dying statement instead of
    // continuing in a plain fork, which matters when the process has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const HierarchyMisuse& misuse : kHierarchyMisuses) {
        SCOPED_TRACE(misuse.name);
        Node* root = Node::create();
        auto [parent, child] = misuse.make(root);
        // The expected text is a regular expression, and the .* allows further words between the
        // prefix and the reason.
        EXPECT_DEATH(parent->addChild(child), std::string("engine misuse: addChild: .*") + misuse.message);
    }
}

// The child is 40x20 with its anchor at the centre and sits at (10, 10) in a parent that is scaled
// by 2 and placed at (100, 50). Its anchor is therefore at (100 + 2 * 10, 50 + 2 * 10) = (120, 70)
// in the world.
TEST_F(NodeTest, TransformsFollowPositionAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);

    // The anchor (the centre) sits at the position.
    expectNear(child->convertToWorldSpace({20, 10}), {120, 70});
    // The AR variants measure from the anchor, so (0, 0) here is the same point as (20, 10)
    // measured from the corner.
    expectNear(child->convertToWorldSpaceAR({0, 0}), {120, 70});
    // The box is in the parent's coordinates and leaves out the parent's scale: (10 - 20, 10 - 10)
    // = (-10, 0).
    expectNear(child->getBoundingBox().origin, {-10, 0});

    // Clockwise by 90: the node's +x now points down the screen.
    child->setRotation(90);
    // The point lies 20 to the right of the anchor. Turned clockwise it lies 20 below, at (10,
    // -10) in the parent, which is (100 + 20, 50 - 20) in the world.
    expectNear(child->convertToWorldSpace({40, 10}), {120, 30});
    Rect box = child->getBoundingBox();
    // The quarter turn swaps the sides to 20x40 around the same centre (10, 10), so the corner is
    // (10 - 10, 10 - 20).
    expectNear(box.origin, {0, -10});
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);

    // Unequal scales make the round trips below fail if the inverse mixes up the two axes.
    child->setScale(1, 3);
    child->setRotation(0);
    Vec2 world{90, 110};
    expectNear(child->convertToWorldSpace(child->convertToNodeSpace(world)), world);
    expectNear(child->convertToNodeSpaceAR(child->convertToWorldSpaceAR({3, 4})), {3, 4});
}

// An unscaled layer has its corner at its position, unlike a node placed by a centred anchor.
// Scaling keeps the centre (600, 380) fixed, so at half size the corner moves to (600 - 295, 380 -
// 180) = (305, 200).
TEST_F(NodeTest, LayersArePlacedByTheirCornerButScaleAboutTheirCentre) {
    harness.setDesignResolution(1180, 720, ResolutionPolicy::ShowAll);
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(1180, 720));
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    layer->setScale(0.5f);
    expectNear(layer->convertToWorldSpace({590, 360}), {600, 380});
    expectNear(layer->convertToWorldSpace({0, 0}), {305, 200});
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    // With cascading off, the parent's 128 does not reach the child, which shows only its own.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, stored as 64. The
    // white child likewise takes exactly the parent's colour.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    // The child itself does not cascade, so the grandchild sees only its own values.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);

    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    Node* late = Node::create();
    // A child added after the colour was set must pick it up on being added, without another
    // setColor call. Switching the cascade off then has to give it back its own white.
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedColor(), Color3B(255, 0, 128));
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(late->getDisplayedColor(), Color3B::WHITE);
}

// The world corners are (100 + 5, 0 + 6) and, with the 50x40 size added, (155, 46). The alpha is
// 200 * 128 / 255, about 100.4, stored as 100. Only opacity cascades from the holder, so the red,
// green and blue values stay as given.
TEST_F(NodeTest, LayerColorEmitsOneSolidQuadWithItsDisplayedColour) {
    Scene* scene = Scene::create();
    Node* holder = Node::create();
    holder->setPosition(100, 0);
    holder->setCascadeOpacityEnabled(true);
    holder->setOpacity(128);
    auto* layer = LayerColor::create({10, 20, 30, 200}, 50, 40);
    layer->setPosition(5, 6);
    holder->addChild(layer);
    scene->addChild(holder);
    Director::getInstance()->requestDraw(); // the harness draws only the frames it captures
    harness.runScene(scene);

    const DrawList& list = Director::getInstance()->getDrawList();
    ASSERT_EQ(list.commands().size(), 1u);
    // No texture marks a plain fill, and six indices over four vertices are the two triangles of
    // the quad.
    EXPECT_EQ(list.commands()[0].texture, nullptr);
    EXPECT_EQ(list.commands()[0].indexCount, 6u);
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_EQ(list.vertices()[0].position, Vec2(105, 6));
    EXPECT_EQ(list.vertices()[3].position, Vec2(155, 46));
    EXPECT_EQ(list.vertices()[0].color, Color4B(10, 20, 30, 100));
}

TEST_F(NodeTest, LifeCycleReachesTheWholeSubtreeAndPausesTimeOutsideTheScene) {
    Scene* scene = Scene::create();
    harness.runScene(scene);
    Node* parent = Node::create();
    RefPtr<Node> keep(parent); // outside the scene nothing else holds it across frames
    Node* child = Node::create();
    parent->addChild(child);
    // Moves 60 units in one second, and ten harness steps are expected to cover 10 of them, so one
    // step is a sixtieth of a second.
    child->runAction(MoveBy::create(1, {60, 0}));
    harness.step(10);
    EXPECT_FLOAT_EQ(child->getPositionX(), 0); // not in the running scene yet
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    harness.step(10);
    EXPECT_FLOAT_EQ(child->getPositionX(), 10);

    // Removed without cleanup, the action waits and goes on when the node is back.
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    harness.step(10);
    EXPECT_FLOAT_EQ(child->getPositionX(), 10);
    scene->addChild(parent);
    harness.step(10);
    // The value is 20 and not 30 because the ten steps spent outside the scene do not count
    // towards the action.
    EXPECT_FLOAT_EQ(child->getPositionX(), 20);

    // With cleanup, it is gone for good.
    parent->removeFromParent();
    scene->addChild(parent);
    harness.step(10);
    EXPECT_FLOAT_EQ(child->getPositionX(), 20);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

// A node that leaves its parent from its own exit hook (as a self-closing popup might) is
// removed once: the nested removal must neither run the hooks again nor free it early.
TEST_F(NodeTest, ANodeRemovingItselfFromItsExitHookLeavesOnce) {
    // The base onExit() runs before the nested removal, so the node re-enters its parent's removal
    // code while the outer removal is still under way.
    struct SelfRemover : Node {
        int* exits = nullptr;
        bool all = false;
        void onExit() override {
            ++*exits;
            Node::onExit();
            if (*exits > 2 || !getParent()) // bounded, so a regression fails instead of overflowing the stack
                return;
            if (all)
                getParent()->removeAllChildren();
            else
                removeFromParent();
        }
    };
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "removeAllChildren" : "removeFromParent");
        Scene* scene = Scene::create();
        harness.runScene(scene);
        int exits = 0;
        auto* node = new SelfRemover();
        // The counter lives in the test, not in the node, so it can be read after the node has
        // been destroyed.
        node->exits = &exits;
        node->all = all;
        scene->addChild(node);
        // The sibling tells the two variants apart: removeAllChildren takes it away too and leaves
        // 0 children, while removeFromParent leaves it as the only one.
        scene->addChild(Node::create());
        // Gives up the reference that came from new. With no spare owner left, a removal that
        // released the node twice or too soon would really destroy it while its hook is running.
        node->release(); // the scene holds the only reference
        scene->removeChild(node);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(scene->getChildrenCount(), all ? 0u : 1u);
    }
}

TEST_F(NodeTest, ActionsCanBeStoppedOneByOneOrByTag) {
    Scene* scene = Scene::create();
    Node* node = Node::create();
    scene->addChild(node);
    harness.runScene(scene);
    Action* move = node->runAction(MoveBy::create(1, {60, 0}));
    Action* fade = node->runAction(FadeOut::create(1));
    Action* turn = node->runAction(RotateBy::create(1, 60));
    fade->setTag(3);
    turn->setTag(3);
    // With two actions under one tag, lookup and stopActionByTag both act on the one started
    // first, so the turn remains after a single stop.
    EXPECT_EQ(node->getActionByTag(3), fade);
    node->stopActionByTag(3);
    EXPECT_EQ(node->getActionByTag(3), turn);
    node->stopAction(move);
    // Thirty steps are half a second. The stopped move and fade have left no trace, and the turn
    // has covered 30 of its 60 degrees.
    harness.step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getRotation(), 30);
    // Joins the half-finished turn under the same tag, so that stopAllActionsByTag has two actions
    // to stop.
    node->runAction(RotateBy::create(1, 60))->setTag(3);
    node->stopAllActionsByTag(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

} // namespace
