// The dish a plate builds from every order of additions the kitchen allows, and what it refuses.
#include "KitchenScenario.h"

#include "kitchen/DishCatalogue.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

// Taps piles, vessels and machines in many orders and compares the dish number the plate ends
// with. SetUp starts one day with 1 s cooking and the refill tool; the cases of a table share that
// kitchen, so each has to begin with an emptied plate and give vessels time to refill. Dish -1
// means that nothing on the plate counts as a dish yet. A refused tap must leave the number as it
// was.
class PlateDish : public KitchenScenario {
protected:
    void SetUp() override {
        KitchenScenario::SetUp();
        startDay([] {
            everyStationOpen(2, 0);
            SceneGoodsInfoData.ToolOwned[1] = true; // vessels refill themselves
            for (int kit = 0; kit < kKitCount; ++kit)
                DataGoodsInfo.KitsCookTime[kit] = 1;
        });
        harness().advance(1.5f); // the refill tool has filled every vessel
    }
    // Puts a fresh bowl (rice) or pot (gruel) on an empty plate.
    void freshPlate(bool rice) {
        // A busy plate takes no new bowl or pot, so without this the old dish would stay.
        kitchen().ClearAssemblyPlate();
        tap(rice ? kitchen().RiceCooker.MainTouch : kitchen().GruelPot.MainTouch);
        harness().advance(1.5f); // a cooker emptied by the tap refills itself
        ASSERT_TRUE(kitchen().AssemblyPlate.Holding);
    }
    // The 0.5 s wait outlasts a shake, which would otherwise swallow the hint of the next wrong
    // tap.
    void tapPile(int pile) {
        tap(kitchen().Piles.ItemTouch[pile]);
        harness().advance(0.5f); // any hint has settled
    }
    void clearDrinksPlate() {
        GoodsInfoStruct& plate = kitchen().DrinksPlate;
        for (bool& flag : plate.ItemFlag)
            flag = false;
        // Taken by reference so that the null is written back into the plate: a removed sprite may
        // be destroyed, and its old pointer must not be used again.
        for (Sprite*& layer : plate.ItemSprite) {
            if (layer)
                layer->removeFromParent();
            layer = nullptr;
        }
        plate.Dish = -1;
    }
    // Unlike the drink layers, dessert pieces are only hidden and keep their pointers. Count 0
    // makes the next piece the first again.
    void clearDessertPlate() {
        GoodsInfoStruct& plate = kitchen().DessertPlate;
        plate.Count = 0;
        plate.Dish = -1;
        for (Sprite* piece : plate.ItemSprite)
            if (piece)
                piece->setVisible(false);
    }
};

// Rice takes pile 0, then 1, then either 2 or 4; gruel takes 3, then 4, then either 5 or 1. So {0,
// 1, 4, 2} passes through dishes 0, 1 and 3, and pile 2 is refused.
TEST_F(PlateDish, ToppingsFollowTheirFixedOrder) {
    struct Case {
        bool rice;
        std::vector<int> piles;
        int dish;
    };
    const Case cases[] = {
        {true, {0}, 0},        {true, {0, 1}, 1},        {true, {0, 1, 2}, 2},     {true, {0, 1, 4}, 3},
        {true, {1}, -1},       {true, {0, 0}, 0},        {true, {0, 1, 4, 2}, 3},  {true, {0, 1, 2, 4}, 2},
        {true, {3, 5, 0}, 0},  {false, {3}, 4},          {false, {3, 4}, 5},       {false, {3, 4, 5}, 6},
        {false, {3, 4, 1}, 7}, {false, {3, 4, 5, 1}, 6}, {false, {3, 4, 1, 5}, 7}, {false, {0, 2, 4}, -1},
        {false, {4, 3, 4}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rice ? "rice" : "gruel") << " case ending in dish " << c.dish);
        freshPlate(c.rice);
        for (int pile : c.piles)
            tapPile(pile);
        EXPECT_EQ(kitchen().AssemblyPlate.Dish, c.dish);
    }
}

// The hint is for the pile that must come next: 0 when pile 1 is tapped on bare rice. Repeats,
// toppings of the other base and additions to a finished dish give none.
TEST_F(PlateDish, APileThatDoesNotFitShakesOnlyTheHintedPile) {
    struct Case {
        bool rice;
        std::vector<int> before;
        int tapped;
        int shaking; // -1: no hint
    };
    const Case cases[] = {
        {true, {}, 1, 0},  {true, {0}, 2, 1},  {true, {0}, 0, -1}, {true, {0, 1, 4}, 2, -1},
        {false, {}, 4, 3}, {false, {3}, 5, 4}, {false, {}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pile " << c.tapped);
        freshPlate(c.rice);
        for (int pile : c.before)
            tapPile(pile);
        // Sounds add up over the cases, so only the difference made by this one tap is judged.
        const size_t hintsBefore = played(McAudio::kClickFoodError);
        tap(kitchen().Piles.ItemTouch[c.tapped]);
        EXPECT_EQ(played(McAudio::kClickFoodError) - hintsBefore, c.shaking >= 0 ? 1u : 0u);
        EXPECT_EQ(kitchen().ShakeBusy, c.shaking >= 0);
        harness().advance(0.5f);
        EXPECT_FALSE(kitchen().ShakeBusy);
    }
}

// A shake lasts longer than 0.4 s and is over by 0.5 s, so the second tap adds no sound and the
// third does.
TEST_F(PlateDish, ASecondHintWaitsForTheFirstShake) {
    freshPlate(true);
    tap(kitchen().Piles.ItemTouch[1]);
    harness().advance(0.4f);
    tap(kitchen().Piles.ItemTouch[1]);
    EXPECT_EQ(played(McAudio::kClickFoodError), 1u);
    harness().advance(0.1f);
    tap(kitchen().Piles.ItemTouch[1]);
    EXPECT_EQ(played(McAudio::kClickFoodError), 2u);
}

// A cup is 11, mango adds 1 and ice adds 2, so both give 14 in either order. Nothing is accepted
// before the cup, and repeats change nothing.
TEST_F(PlateDish, DrinksInEveryOrder) {
    struct Case {
        std::vector<const char*> taps;
        int dish;
    };
    const Case cases[] = {
        {{"cup"}, 11},
        {{"cup", "mango"}, 12},
        {{"cup", "ice"}, 13},
        {{"cup", "mango", "ice"}, 14},
        {{"cup", "ice", "mango"}, 14},
        {{"ice"}, -1},
        {{"mango"}, -1},
        {{"cup", "mango", "mango"}, 12},
        {{"cup", "ice", "ice", "cup"}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        clearDrinksPlate();
        for (const char* what : c.taps) {
            // As a std::string the name is compared by text; two plain char pointers would be
            // compared by address.
            const std::string name(what);
            tap(name == "cup"     ? kitchen().CupRack.MainTouch
                : name == "mango" ? kitchen().MangoBoard.MainTouch
                                  : kitchen().IceBox.MainTouch);
            harness().advance(1.5f);
        }
        EXPECT_EQ(kitchen().DrinksPlate.Dish, c.dish);
    }
}

TEST_F(PlateDish, TheIceNumberShowsTheScoopsLeftAndHidesAtTheLast) {
    // Switched off only after SetUp let the tool fill the box to 3; left on, the emptied box would
    // start refilling and its sign would stay hidden.
    SceneGoodsInfoData.ToolOwned[1] = false;
    GameScene_0_Rice& k = kitchen();
    ASSERT_EQ(k.IceBox.Count, 3);
    for (int left : {2, 1, 0}) {
        // A drink takes one scoop, so each scoop needs an emptied plate and a new cup; the 3 cups
        // in the rack are just enough.
        clearDrinksPlate();
        tap(k.CupRack.MainTouch);
        harness().advance(1.5f);
        tap(k.IceBox.MainTouch);
        EXPECT_EQ(k.IceBox.Count, left);
        if (left > 0) {
            EXPECT_EQ(k.IceBox.ItemSprite[0]->getPictureName(),
                      "SceneGame/Scene_0_House/PileFoods/Goods_Drinks/Ice_Num_" + std::to_string(left) +
                          ".png");
        }
        EXPECT_EQ(k.IceBox.ItemSprite[0]->isVisible(), left > 0);
    }
    EXPECT_TRUE(k.RefillSign[GameScene_0_Level::RefillIce]->isVisible());
}

// The loops build 3 + 9 + 27 = 39 sequences. DessertDish gets the kinds in ascending order, so
// taps 2, 0, 1 are looked up as 0, 1, 2.
TEST_F(PlateDish, EveryDessertOrderGivesTheDishOfItsKinds) {
    // Every sequence of one to three kinds: the dish is that of the sorted kinds.
    std::vector<std::vector<int>> sequences;
    for (int a = 0; a < 3; ++a) {
        sequences.push_back({a});
        for (int b = 0; b < 3; ++b) {
            sequences.push_back({a, b});
            for (int c = 0; c < 3; ++c)
                sequences.push_back({a, b, c});
        }
    }
    for (const std::vector<int>& kinds : sequences) {
        clearDessertPlate();
        for (int kind : kinds) {
            tap(kitchen().DessertVessel[kind].MainTouch);
            harness().advance(1.5f);
        }
        std::vector<int> sorted = kinds;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(kitchen().DessertPlate.Dish,
                  DishCatalogue::DessertDish(sorted.data(), static_cast<int>(sorted.size())));
    }
    struct Named {
        std::vector<int> kinds;
        int dish;
    };
    // These dish numbers are written out, so the catalogue is checked as well, not just the
    // plate's agreement with it.
    for (const Named& n : {Named{{2, 0, 1}, 29}, Named{{0, 2, 2}, 28}, Named{{2, 2, 0}, 28}, Named{{1}, 16},
                           Named{{2, 1}, 22}, Named{{0, 0, 0}, 24}}) {
        clearDessertPlate();
        for (int kind : n.kinds) {
            tap(kitchen().DessertVessel[kind].MainTouch);
            harness().advance(1.5f);
        }
        EXPECT_EQ(kitchen().DessertPlate.Dish, n.dish);
    }
}

// The fourth addition must change nothing: three pieces of kind 0 stay dish 24 and three baskets
// stay dish 10.
TEST_F(PlateDish, AFourthDessertPieceOrBasketIsRefused) {
    GameScene_0_Rice& k = kitchen();
    for (int i = 0; i < 4; ++i) {
        tap(k.DessertVessel[0].MainTouch);
        harness().advance(1.5f);
    }
    EXPECT_EQ(k.DessertPlate.Count, 3);
    EXPECT_EQ(k.DessertPlate.Dish, 24);
    for (int i = 0; i < 4; ++i) {
        tap(k.BambooOven.MainTouch); // moves a finished batch into the steamer, or starts one
        harness().advance(1.5f);
        tap(k.BambooOven.MainTouch);
        tap(k.BambooSteamer.MainTouch);
    }
    EXPECT_EQ(k.BambooPlate.Count, 3);
    EXPECT_EQ(k.BambooPlate.Dish, 10);
}

TEST_F(PlateDish, BasketsOnThePlateCountUpTheBambooDishes) {
    GameScene_0_Rice& k = kitchen();
    for (int baskets = 1; baskets <= 3; ++baskets) {
        harness().advance(1.5f);
        tap(k.BambooOven.MainTouch);
        tap(k.BambooSteamer.MainTouch);
        EXPECT_EQ(k.BambooPlate.Dish, 7 + baskets);
        // The whole plate is laid out by the row for its current total, so with two baskets both
        // positions come from row 1.
        for (int i = 0; i < baskets; ++i)
            EXPECT_EQ(k.BambooPlate.ItemSprite[i]->getPosition(),
                      KitchenLayout::BambooPlateLayout[baskets - 1][i]);
    }
}

} // namespace
