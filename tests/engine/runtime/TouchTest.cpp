// Touch dispatch: claiming, swallowing, priority, pausing and several fingers at once.
#include "support/Harness.h"

#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListener.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Runs one scene without a window and lets the listeners write what they hear into trace.
// Comparing that one list checks who was called, for which finger and in which order.
struct TouchTest : ::testing::Test {
    HeadlessHarness harness;
    // Not retained by the fixture, so a test that replaces the running scene must not go on using
    // this pointer.
    Scene* scene = nullptr;
    std::vector<std::string> trace;

    void SetUp() override {
        harness.setDesignResolution(1280, 720, ResolutionPolicy::ShowAll);
        scene = Scene::create();
        harness.runScene(scene);
    }

    // Hangs the node under the scene unless a parent is given; z orders it among its siblings
    // only. The recording listeners below ignore where a touch lands, so overlapping nodes do not
    // affect who hears it.
    Node* addNode(int z, Node* parent = nullptr) {
        Node* node = Node::create();
        node->setContentSize({100, 100});
        (parent ? parent : scene)->addChild(node, z);
        return node;
    }

    // A one-by-one listener that records its calls as "<name>:<phase><id>".
    EventListenerTouchOneByOne* oneByOne(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The handlers outlive this call, so name and claim are captured by value. The returned
        // claim decides whether the moves and the end of this touch come to the listener.
        listener->onTouchBegan = [=, this](Touch* t, Event*) {
            trace.push_back(name + ":b" + std::to_string(t->getId()));
            return claim;
        };
        listener->onTouchMoved = [=, this](Touch* t, Event*) {
            trace.push_back(name + ":m" + std::to_string(t->getId()));
        };
        listener->onTouchEnded = [=, this](Touch* t, Event*) {
            trace.push_back(name + ":e" + std::to_string(t->getId()));
        };
        listener->onTouchCancelled = [=, this](Touch* t, Event*) {
            trace.push_back(name + ":c" + std::to_string(t->getId()));
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // Records one entry per call, in capitals to tell it from the one-by-one form, with the ids
    // run together: "all:B31" is one call with finger 3, then finger 1. Nothing separates the ids,
    // so tests should keep them to one digit.
    EventListenerTouchAllAtOnce* allAtOnce(Node* node, const std::string& name) {
        auto* listener = EventListenerTouchAllAtOnce::create();
        // Builds one handler per phase. The phase is kept as a bare pointer, which is fine for the
        // string literals passed below but not for a temporary string.
        auto record = [=, this](const char* phase) {
            return [=, this](const std::vector<Touch*>& touches, Event*) {
                std::string line = name + ":" + phase;
                for (Touch* t : touches)
                    line += std::to_string(t->getId());
                trace.push_back(line);
            };
        };
        listener->onTouchesBegan = record("B");
        listener->onTouchesMoved = record("M");
        listener->onTouchesEnded = record("E");
        listener->onTouchesCancelled = record("C");
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // Sends down, move and up as separate events, so a listener that hears the whole touch adds
    // three entries.
    void gesture(int id) {
        harness.touchDown(id, {10, 10});
        harness.touchMove(id, {20, 20});
        harness.touchUp(id, {20, 20});
    }
};

using Trace = std::vector<std::string>;

// The listeners are added from the bottom node up, so "top" coming first cannot be the result of
// registration order.
TEST_F(TouchTest, ASwallowingClaimerHidesTheTouchFromEveryLowerListener) {
    allAtOnce(addNode(0), "all");
    oneByOne(addNode(1), "low", true, false);
    oneByOne(addNode(2), "top", true, true);
    gesture(1);
    EXPECT_EQ(trace, (Trace{"top:b1", "top:m1", "top:e1"}));
}

// Each phase passes through the three listeners before the next phase starts, which is why the
// trace runs b, b, B and then m, m, M.
TEST_F(TouchTest, ANonSwallowingClaimerSharesTheTouch) {
    allAtOnce(addNode(0), "all");
    oneByOne(addNode(1), "low", true, false);
    oneByOne(addNode(2), "top", true, false);
    gesture(1);
    EXPECT_EQ(trace, (Trace{"top:b1", "low:b1", "all:B1", "top:m1", "low:m1", "all:M1", "top:e1", "low:e1",
                            "all:E1"}));
}

// "top" has swallowing on but returns false from its began handler: without a claim the flag hides
// nothing, so "low" is asked next. Touch 5 shows that a cancel reaches the claimer in place of an
// end.
TEST_F(TouchTest, OnlyTheClaimerHearsTheRestOfTheTouch) {
    oneByOne(addNode(1), "low", true, true);
    oneByOne(addNode(2), "top", false, true); // looks, does not claim
    gesture(4);
    harness.touchDown(5, {1, 1});
    harness.touchCancel(5, {1, 1});
    EXPECT_EQ(trace, (Trace{"top:b4", "low:b4", "low:m4", "low:e4", "top:b5", "low:b5", "low:c5"}));
}

// The flag is read at each phase, not fixed by the claim: "all" hears the down of touch 1 but
// loses its end once swallowing is switched on.
TEST_F(TouchTest, SwallowingCanBeSwitchedAfterTheClaim) {
    allAtOnce(addNode(0), "all");
    auto* top = oneByOne(addNode(2), "top", true, false);
    harness.touchDown(1, {0, 0});
    top->setSwallowTouches(true);
    harness.touchUp(1, {0, 0});
    EXPECT_EQ(trace, (Trace{"top:b1", "all:B1", "top:e1"}));
}

// Nobody claims, so one touch down lists the whole order. "later" ties with the parent at z 5 and
// was added after it, so it comes before the parent's entire subtree; within that subtree child z
// 1 is over the parent and child z -1 behind it. The scene lies under its children and comes last.
TEST_F(TouchTest, TopMostNodeInDrawingOrderIsAskedFirst) {
    Node* parent = addNode(5);
    Node* behindParent = addNode(-1, parent);
    Node* overParent = addNode(1, parent);
    Node* later = addNode(5); // same z as parent, added later: drawn above it
    oneByOne(parent, "parent", false, false);
    oneByOne(behindParent, "behind", false, false);
    oneByOne(overParent, "over", false, false);
    oneByOne(later, "later", false, false);
    oneByOne(scene, "scene", false, false);
    harness.touchDown(1, {0, 0});
    EXPECT_EQ(trace, (Trace{"later:b1", "over:b1", "parent:b1", "behind:b1", "scene:b1"}));
}

TEST_F(TouchTest, PausedOrRemovedNodesHearNothing) {
    Node* paused = addNode(1);
    Node* removed = addNode(2);
    oneByOne(paused, "paused", true, false);
    oneByOne(removed, "removed", true, false);
    allAtOnce(paused, "pausedAll");
    paused->pause();
    removed->removeFromParent();
    gesture(1);
    EXPECT_TRUE(trace.empty());
    // The two left are both on the paused node: pausing silences listeners but keeps them
    // registered, while removing a node drops its listener.
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenerCount(), 2u);
    paused->resume();
    gesture(2);
    EXPECT_EQ(trace.front(), "paused:b2");
}

// The claimer is paused (or loses its listener) mid-touch: it hears no more of the touch, and
// since it swallowed it, the lower listeners do not start hearing its moves and end either.
TEST_F(TouchTest, ATouchSwallowedByAClaimerStaysHiddenWhenTheClaimerStopsListening) {
    allAtOnce(addNode(0), "all");
    oneByOne(addNode(1), "low", true, false);
    Node* top = addNode(2);
    auto* claimer = oneByOne(top, "top", true, true);
    harness.touchDown(1, {10, 10});
    top->pause();
    harness.touchMove(1, {20, 20});
    harness.touchUp(1, {20, 20});
    // Needed so that "top" can claim touch 2, which repeats the check with the listener removed
    // instead of paused. Its own began entries are the only ones expected, as any m, e or B entry
    // would mean the touch had leaked.
    top->resume();
    harness.touchDown(2, {10, 10});
    Director::getInstance()->getEventDispatcher()->removeEventListener(claimer);
    harness.touchMove(2, {20, 20});
    harness.touchUp(2, {20, 20});
    EXPECT_EQ(trace, (Trace{"top:b1", "top:b2"}));
}

// Fingers come in the order the event gives them, not by id: 3 then 1 on the way down, 1 then 3 in
// the move. The one-by-one listener is called once per finger, and both of its calls come before
// the single call to "all".
TEST_F(TouchTest, AllAtOnceListenersGetTheFingersOfOneEventTogetherInOrder) {
    oneByOne(addNode(2), "one", true, false);
    allAtOnce(addNode(1), "all");
    harness.touches(TouchPhase::Began, {{3, {10, 10}}, {1, {20, 20}}});
    harness.touches(TouchPhase::Moved, {{1, {25, 25}}, {3, {15, 15}}});
    harness.touches(TouchPhase::Ended, {{3, {15, 15}}, {1, {25, 25}}});
    EXPECT_EQ(trace, (Trace{"one:b3", "one:b1", "all:B31", "one:m1", "one:m3", "all:M13", "one:e3", "one:e1",
                            "all:E31"}));
}

TEST_F(TouchTest, TouchesKnowWhereTheyStartedAndWereLast) {
    Vec2 start, previous, location, delta;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    // Read at the end of the touch, when the three positions differ. The delta counts from the
    // previous position, (6, 7) - (5, 5) = (1, 2); measured from the start it would be (5, 5).
    listener->onTouchEnded = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        location = t->getLocation();
        delta = t->getDelta();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    harness.touchDown(1, {1, 2});
    harness.touchMove(1, {5, 5});
    harness.touchUp(1, {6, 7});
    EXPECT_EQ(start, Vec2(1, 2));
    EXPECT_EQ(previous, Vec2(5, 5));
    EXPECT_EQ(location, Vec2(6, 7));
    EXPECT_EQ(delta, Vec2(1, 2));
    // Ending the touch must also drop its record, or finished touches would pile up in the
    // dispatcher.
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(TouchTest, ATouchOnARectanglesEdgeIsInside) {
    Node* button = addNode(1);
    button->setPosition(100, 200);
    std::vector<bool> hits;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        hits.push_back(button->getBoundingBox().containsPoint(t->getLocation()));
        // Left unclaimed, as only the began call matters here: each point adds exactly one hit.
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    // The 100 x 100 button at (100, 200) covers x 100..200 and y 200..300. Two opposite corners
    // and a point on the top edge count as inside; 0.01 beyond the right or left edge does not.
    for (Vec2 p : {Vec2{100, 200}, Vec2{200, 300}, Vec2{150, 300}, Vec2{200.01f, 250}, Vec2{99.99f, 250}}) {
        harness.touchDown(1, p);
        harness.touchUp(1, p);
    }
    EXPECT_EQ(hits, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(TouchTest, TappingANodeHitsItsCentreInItsOwnSpace) {
    Node* holder = addNode(1);
    holder->setPosition(300, 100);
    holder->setScale(2);
    Node* button = addNode(0, holder);
    button->setPosition(10, 20);
    Vec2 local, fromAnchor;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        local = button->convertTouchToNodeSpace(t);
        // Changed between the two conversions on purpose. The node's position now marks its
        // centre, so its corner moves from (320, 140) to (220, 40) in the world. The touch is then
        // at (100, 100) from the corner, and less the anchor's (50, 50) that gives (50, 50).
        button->setAnchorPoint({0.5f, 0.5f});
        fromAnchor = button->convertTouchToNodeSpaceAR(t);
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    // The button's corner is at 300 + 2 * 10 = 320 and 100 + 2 * 20 = 140. Half its size, doubled
    // by the holder's scale, adds 100 to each.
    EXPECT_EQ(button->getWorldCenter(), Vec2(420, 240));
    harness.tapNode(button);
    EXPECT_EQ(local, Vec2(50, 50));
    EXPECT_EQ(fromAnchor, Vec2(50, 50)); // the anchor moved the node, not the touch
}

TEST_F(TouchTest, FramePixelsArriveInDesignUnits) {
    // 1920x1080 showing 1280x720: 1.5 pixels per unit, y flipped.
    Vec2 got;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        got = t->getLocation();
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    intptr_t id = 7;
    // Frame y counts down from the top, so this point is 150 pixels above the bottom: 150 / 1.5 =
    // 100, and 300 / 1.5 = 200 across.
    float x = 300, y = 1080 - 150;
    harness.view()->handleTouchesBegin(1, &id, &x, &y);
    EXPECT_EQ(got, Vec2()); // queued until the frame's input step
    harness.step();
    EXPECT_EQ(got, Vec2(200, 100));
}

TEST_F(TouchTest, NothingIsDispatchedWhileATransitionRuns) {
    Scene* next = Scene::create();
    oneByOne(next, "next", true, false);
    oneByOne(scene, "old", true, false);
    Director::getInstance()->replaceScene(TransitionFade::create(1, next));
    // One frame is stepped so that the transition is running before the touch is sent; the
    // assertion below guards that precondition.
    harness.step();
    ASSERT_TRUE(Director::getInstance()->isTransitioning());
    gesture(1);
    EXPECT_TRUE(trace.empty());
    // Past the fade's one second, so the new scene is the running one before the next touch.
    harness.advance(1.1f);
    ASSERT_EQ(harness.runningScene(), next);
    gesture(2);
    EXPECT_EQ(trace, (Trace{"next:b2", "next:m2", "next:e2"}));
}

TEST_F(TouchTest, AListenerMayRemoveItsOwnNodeWhileHandlingATouch) {
    Node* node = addNode(1);
    auto* listener = oneByOne(node, "doomed", true, false);
    // Replaces only the began handler. The recording move and end handlers stay in place, so a
    // "doomed" entry in the trace would mean the claim had outlived the node. After the removal
    // the handler no longer uses node, which may have lost its last owner.
    listener->onTouchBegan = [node](Touch*, Event*) {
        node->removeFromParent();
        return true;
    };
    allAtOnce(addNode(0), "all");
    gesture(1);
    EXPECT_EQ(trace, (Trace{"all:B1", "all:M1", "all:E1"}));
}

// The listener order is kept from one event to the next while nothing changes; every change of
// the tree between two touches shows in the next one.
TEST_F(TouchTest, TheOrderFollowsEveryChangeOfTheTreeBetweenTouches) {
    Node* a = addNode(1);
    Node* b = addNode(2);
    Node* c = addNode(3);
    for (auto [node, name] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}})
        oneByOne(node, name, false, false);
    // Filled in by the third step, so the steps that use d must come after it.
    Node* d = nullptr;
    struct Step {
        const char* change;
        std::function<void()> apply;
        Trace began;
    };
    // The steps build on one another and cannot be reordered: each starts from the tree the one
    // before it left. In the last one, "a" drops from z 10 to 0 and takes its child "c" along, so
    // "d" at z 4 comes ahead of both.
    const Step steps[] = {
        {"nothing", [] {}, {"c:b1", "b:b1", "a:b1"}},
        {"nothing again", [] {}, {"c:b1", "b:b1", "a:b1"}},
        {"a node added on top",
         [&] {
             d = addNode(4);
             oneByOne(d, "d", false, false);
         },
         {"d:b1", "c:b1", "b:b1", "a:b1"}},
        {"a node removed", [&] { b->removeFromParent(); }, {"d:b1", "c:b1", "a:b1"}},
        {"a new z-order", [&] { a->setLocalZOrder(10); }, {"a:b1", "d:b1", "c:b1"}},
        {"an equal z-order, a new arrival", [&] { d->setLocalZOrder(4); }, {"a:b1", "d:b1", "c:b1"}},
        {"moved behind another parent",
         [&] {
             // Between the two calls c has no parent, so this reference keeps it alive.
             RefPtr<Node> keep(c);
             c->removeFromParentAndCleanup(false); // keeps its listener
             // Behind its parent but still ahead of "d": a child's z counts only inside its
             // parent, and "a" at z 10 lies above "d" at z 4.
             a->addChild(c, -1);
         },
         {"a:b1", "c:b1", "d:b1"}},
        {"moved in front within that parent", [&] { c->setLocalZOrder(1); }, {"c:b1", "a:b1", "d:b1"}},
        {"the parent behind the rest", [&] { a->setLocalZOrder(0); }, {"d:b1", "c:b1", "a:b1"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        trace.clear();
        harness.touchDown(1, {10, 10});
        // Ends the touch so the next step starts afresh. Nobody claimed it, so this adds nothing
        // to the trace.
        harness.touchUp(1, {10, 10});
        EXPECT_EQ(trace, step.began);
    }
}

// Changes while a touch is down, and from inside a handler, show in the very next event.
TEST_F(TouchTest, TheOrderFollowsChangesMadeInTheMiddleOfATouch) {
    Node* low = addNode(1);
    Node* high = addNode(2);
    allAtOnce(low, "low");
    allAtOnce(high, "high");
    harness.touchDown(1, {10, 10});
    // Lifts "low" from 1 to 3, past "high" at 2, while finger 1 is still down.
    low->setLocalZOrder(3);
    harness.touchMove(1, {12, 12});
    EXPECT_EQ(trace, (Trace{"high:B1", "low:B1", "low:M1", "high:M1"}));

    // A handler that reorders during the event: the rest of this event keeps the order it
    // started with, the next event has the new one.
    trace.clear();
    // Lowest of the three nodes, yet heard first: one-by-one listeners are served before
    // all-at-once ones, whatever their nodes' order. That lets it change the order before the
    // other two are called.
    auto* lifter = oneByOne(addNode(0), "lifter", false, false);
    lifter->onTouchBegan = [&](Touch* t, Event*) {
        trace.push_back("lifter:b" + std::to_string(t->getId()));
        high->setLocalZOrder(5);
        return false;
    };
    harness.touchDown(2, {10, 10});
    // Finger 1 has been down since the first half of the test. "lifter" claimed no touch, so it
    // has no part in this move, and "high" at z 5 now comes before "low" at z 3.
    harness.touchMove(1, {14, 14});
    EXPECT_EQ(trace, (Trace{"lifter:b2", "low:B2", "high:B2", "high:M1", "low:M1"}));
}

} // namespace
