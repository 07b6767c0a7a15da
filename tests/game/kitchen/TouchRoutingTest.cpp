// The kitchen's multi-touch routing through the real dispatch: several fingers at once, the
// pressed looks, fingers that slide off, the rectangle edges, and the layout of the rectangles.
#include "KitchenScenario.h"

#include "engine/action/Actions.h"
#include "kitchen/KitchenLayout.h"
#include "ui/BuilderColours.h"
#include "ui/GameControlTouch.h"

#include <vector>

using namespace engine;

namespace {

// Fixture for the touch tests. Each test opens a kitchen with startKitchen, sends touches at the
// world centres of the stations' MainTouch or ItemTouch nodes, and reads the result from the
// game's own state: CookState, the tint of the sprite, PressFlag or the recorded audio calls.
// Fingers are told apart by the id passed with every touch, so a touch that goes down under one id
// must go up under the same one.
class TouchRouting : public KitchenScenario {
protected:
    // The level goes into the callback given to startDay, so the stations are set before the short
    // advance runs the first frames. Level 2 is the default; the layout tests pass their own
    // parameter instead.
    void startKitchen(int level = 2) {
        startDay([level] { everyStationOpen(level, 0); });
        harness().advance(0.1f);
    }
    // Pressed and released are read from the sprite's tint alone. Both helpers compare exact
    // colours, so a sprite halfway through a fade would be neither grey nor white.
    static bool grey(const Node* node) { return node->getColor() == BuilderColours::kPressedGrey; }
    static bool white(const Node* node) { return node->getColor() == BuilderColours::kReleasedWhite; }
    // Every touch rectangle of the kitchen with a name for the messages.
    std::vector<std::pair<std::string, Node*>> touchRectangles() {
        GameScene_0_Rice& k = kitchen();
        std::vector<std::pair<std::string, Node*>> all;
        // Null nodes are skipped, not reported, so a place that does not exist at the current
        // level simply shortens the list. The layout test compares the list's size with an exact
        // number, which is what catches a rectangle that has gone missing.
        auto add = [&all](const std::string& name, Node* node) {
            if (node)
                all.emplace_back(name, node);
        };
        const std::pair<const char*, GoodsInfoStruct*> stations[] = {{"rice cooker", &k.RiceCooker},
                                                                     {"gruel pot", &k.GruelPot},
                                                                     {"assembly plate", &k.AssemblyPlate},
                                                                     {"bamboo oven", &k.BambooOven},
                                                                     {"steamer", &k.BambooSteamer},
                                                                     {"bamboo plate", &k.BambooPlate},
                                                                     {"drinks", &k.DrinksMachine},
                                                                     {"cup rack", &k.CupRack},
                                                                     {"mango", &k.MangoBoard},
                                                                     {"ice machine", &k.IceMachine},
                                                                     {"ice box", &k.IceBox},
                                                                     {"drinks plate", &k.DrinksPlate},
                                                                     {"dessert kit", &k.DessertKit},
                                                                     {"vessel 0", &k.DessertVessel[0]},
                                                                     {"vessel 1", &k.DessertVessel[1]},
                                                                     {"vessel 2", &k.DessertVessel[2]},
                                                                     {"dessert plate", &k.DessertPlate}};
        for (const auto& [name, station] : stations)
            add(name, station->MainTouch);
        for (int i = 0; i < GameScene_0_Level::kPileCount; ++i)
            add("pile " + std::to_string(i), k.Piles.ItemTouch[i]);
        for (int i = 0; i < 3; ++i) {
            add("shelf " + std::to_string(i), k.DishShelf.ItemTouch[i]);
            add("stove " + std::to_string(i), k.Stove.ItemTouch[i]);
        }
        return all;
    }
    // The bounding box is in the parent's coordinates, hence the conversion through the parent and
    // not through the node. Only the origin is converted and the size is taken over as it is, so
    // the result is right only while no ancestor scales or rotates the node.
    static Rect worldBox(const Node* node) {
        const Rect box = node->getBoundingBox();
        return Rect(node->getParent()->convertToWorldSpace(box.origin), box.size);
    }
};

TEST_F(TouchRouting, TwoFingersOnTwoStationsInOneEventBothAct) {
    startKitchen();
    GameScene_0_Rice& k = kitchen();
    // Both fingers travel in one Began event. Two separate touchDown calls would not test that a
    // single event reaches two stations, nor the order within it.
    harness().touches(TouchPhase::Began, {{1, k.DrinksMachine.MainTouch->getWorldCenter()},
                                          {2, k.IceMachine.MainTouch->getWorldCenter()}});
    EXPECT_EQ(k.DrinksMachine.CookState, CookState::Cooking);
    EXPECT_EQ(k.IceMachine.CookState, CookState::Cooking);
    EXPECT_TRUE(grey(k.DrinksMachine.MainSprite));
    EXPECT_TRUE(grey(k.IceMachine.MainSprite));
    // The event's order is the order in which they acted.
    const std::vector<std::string> calls = audioCalls();
    const auto drinks =
        std::find(calls.begin(), calls.end(), "playEffect " + McAudio::EffectPath(McAudio::kDrinksMake));
    const auto ice =
        std::find(calls.begin(), calls.end(), "playEffect " + McAudio::EffectPath(McAudio::kClickFood));
    // Both sounds must be found before their positions are compared: a missing ice sound would
    // leave its iterator at the end, and the order check below would then pass for nothing.
    ASSERT_NE(drinks, calls.end());
    ASSERT_NE(ice, calls.end());
    EXPECT_LT(drinks, ice);
    harness().touches(TouchPhase::Ended, {{1, k.DrinksMachine.MainTouch->getWorldCenter()},
                                          {2, k.IceMachine.MainTouch->getWorldCenter()}});
    EXPECT_TRUE(white(k.DrinksMachine.MainSprite));
    EXPECT_TRUE(white(k.IceMachine.MainSprite));
}

TEST_F(TouchRouting, ASecondFingerOnAPressedStationFallsThrough) {
    startKitchen();
    GameScene_0_Rice& k = kitchen();
    harness().touchDown(1, k.IceMachine.MainTouch->getWorldCenter());
    // The count is taken after the first finger's tap, so the check compares against whatever that
    // tap played and fails only if the second finger adds another sound.
    const size_t taps = played(McAudio::kClickFood);
    harness().touchDown(2, k.IceMachine.MainTouch->getWorldCenter());
    EXPECT_EQ(played(McAudio::kClickFood), taps) << "the second finger did not tap the machine";
    harness().touchUp(2, k.IceMachine.MainTouch->getWorldCenter());
    harness().touchUp(1, k.IceMachine.MainTouch->getWorldCenter());
}

// Releasing is global: the finger that lifts from the pile also clears the look of the drinks
// machine, which finger 1 still holds. PressFlag is cleared with it, so code that relies on a flag
// lasting as long as its own finger would be wrong.
TEST_F(TouchRouting, LiftingOneFingerUngreysEveryPressedStation) {
    startKitchen();
    GameScene_0_Rice& k = kitchen();
    harness().touchDown(1, k.DrinksMachine.MainTouch->getWorldCenter());
    harness().touchDown(2, k.Piles.ItemTouch[2]->getWorldCenter());
    EXPECT_TRUE(grey(k.DrinksMachine.MainSprite));
    EXPECT_TRUE(grey(k.Piles.ItemSprite[2]));
    harness().touchUp(2, k.Piles.ItemTouch[2]->getWorldCenter());
    EXPECT_TRUE(white(k.DrinksMachine.MainSprite)) << "also the one still held";
    EXPECT_TRUE(white(k.Piles.ItemSprite[2]));
    for (bool flag : k.PressFlag)
        EXPECT_FALSE(flag);
    // The finger still down may press again only with a new touch.
    harness().touchUp(1, k.DrinksMachine.MainTouch->getWorldCenter());
    // The late lift of finger 1 finds its station already released and must leave it white.
    EXPECT_TRUE(white(k.DrinksMachine.MainSprite));
}

TEST_F(TouchRouting, AHeldPlateSettlesAtHomeOrSpringsBackWhenTheFingerSlidOff) {
    startKitchen();
    GameScene_0_Rice& k = kitchen();
    // A basket on the bamboo plate gives it a dish that can be pressed.
    tap(k.BambooOven.MainTouch);
    harness().advance(5);
    tap(k.BambooOven.MainTouch);
    tap(k.BambooSteamer.MainTouch);
    harness().advance(0.5f);
    Sprite* plate = k.BambooPlate.MainSprite;
    // The steps above have to end with dish 8 on the plate, since the press and the slide are
    // tested on a filled plate. The assertion stops the test here if the cooking times no longer
    // fit the waits.
    ASSERT_EQ(k.BambooPlate.Dish, 8);
    const Vec2 on = k.BambooPlate.MainTouch->getWorldCenter();
    harness().touchDown(1, on);
    harness().advance(0.2f);
    EXPECT_NEAR(plate->getScale(), 0.9f, 1e-3) << "pressed";
    // The finger moves 300 units up before it lifts, so the release happens away from the plate.
    // Scale and position must both return, because a plate left at 0.9 or off its home would stay
    // that way on screen.
    const Vec2 off = on + Vec2(0, 300);
    harness().touchMove(1, off);
    harness().touchUp(1, off);
    harness().advance(0.2f);
    EXPECT_FLOAT_EQ(plate->getScale(), 1.0f);
    EXPECT_EQ(plate->getPosition(), KitchenLayout::BambooPlateHome);
    // Down and up follow with no frame between them, so the release arrives before the press
    // animation has run. The plate must still finish at full size and keep its dish.
    harness().touchDown(1, on);
    harness().touchUp(1, on);
    harness().advance(0.3f);
    EXPECT_FLOAT_EQ(plate->getScale(), 1.0f);
    EXPECT_EQ(k.BambooPlate.Dish, 8) << "waits on its plate";
}

TEST_F(TouchRouting, ATouchOnARectanglesEdgeHitsIt) {
    startKitchen();
    GameScene_0_Rice& k = kitchen();
    const Rect box = worldBox(k.DrinksMachine.MainTouch);
    harness().tap(1, box.origin); // the lower-left corner
    EXPECT_EQ(k.DrinksMachine.CookState, CookState::Cooking);
    const Rect ice = worldBox(k.IceMachine.MainTouch);
    harness().tap(1, Vec2(ice.maxX(), ice.maxY())); // the upper-right corner
    EXPECT_EQ(k.IceMachine.CookState, CookState::Cooking);
    // Half a unit past the right edge at mid height must miss. Together with the two corner taps
    // this fixes the rectangle as closed: its borders belong to it and nothing beyond them does.
    harness().tap(
        1, Vec2(worldBox(k.DessertKit.MainTouch).maxX() + 0.5f, worldBox(k.DessertKit.MainTouch).midY()));
    EXPECT_EQ(k.DessertKit.CookState, CookState::Idle) << "just outside";
}

class RectangleLayout : public TouchRouting, public ::testing::WithParamInterface<int> {};

// A touch on a shared border would hit two stations, because edges count as hits. The comparison
// therefore uses <=: boxes spanning x 0 to 100 and 100 to 200 at the same height are reported as
// overlapping.
TEST_P(RectangleLayout, NoTwoTouchRectanglesOverlap) {
    startKitchen(GetParam());
    const auto rectangles = touchRectangles();
    EXPECT_EQ(rectangles.size(), 27u + static_cast<size_t>(GetParam())); // one shelf place per level
    for (size_t a = 0; a < rectangles.size(); ++a) {
        // Starting at a + 1 checks each pair once and never a rectangle against itself. The 29
        // rectangles of level 2 give 29 * 28 / 2 = 406 pairs.
        for (size_t b = a + 1; b < rectangles.size(); ++b) {
            const Rect r = worldBox(rectangles[a].second), s = worldBox(rectangles[b].second);
            const bool overlap =
                r.minX() <= s.maxX() && s.minX() <= r.maxX() && r.minY() <= s.maxY() && s.minY() <= r.maxY();
            EXPECT_FALSE(overlap) << rectangles[a].first << " and " << rectangles[b].first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RestaurantLevels, RectangleLayout, ::testing::Values(0, 1, 2));

// Two things run when the pause begins: the drinks machine, which must freeze, and a one-second
// move on a tagged node, which must carry on. The move is finite, so after 10 seconds the node
// stands at exactly 100 and not further.
TEST_F(TouchRouting, PausingTheSceneStopsTheKitchenButNotTheTaggedSubtree) {
    startKitchen();
    GameScene_0_Rice& k = kitchen();
    Node* kept = Node::create();
    kept->setTag(GameControl::kKeepRunningTag);
    runningLayer<SceneGame>()->addChild(kept);
    kept->runAction(MoveBy::create(1, {100, 0}));
    tap(k.DrinksMachine.MainTouch);
    GameControl::PauseNodeFunc();
    harness().advance(10);
    EXPECT_EQ(k.DrinksMachine.CookState, CookState::Cooking) << "cooking waits while paused";
    EXPECT_FLOAT_EQ(kept->getPositionX(), 100);
    GameControl::ResumeNodeFunc();
    // The 10 paused seconds did not count towards cooking, so the machine needs this time after
    // resuming to finish and fill the cup rack.
    harness().advance(5);
    EXPECT_EQ(k.DrinksMachine.CookState, CookState::Idle);
    EXPECT_EQ(k.CupRack.Count, 3);
}

} // namespace
