// Which dishes can be ordered today, how the dish of a new order line is drawn, and the
// pictures the bubbles show.
#include "FloorScenario.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/GameFoodMenuMoveCom.h"
#include "support/FreshProcess.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

class OrderDishes : public FreshProcessTest {
protected:
    static void open(std::initializer_list<int> foods, int restaurantLevel) {
        for (bool& o : DataGoodsInfo.FoodsOpen)
            o = false;
        for (int food : foods)
            DataGoodsInfo.FoodsOpen[food] = true;
        DataGoodsInfo.RestaurantLevel = restaurantLevel;
        GlobalDataSave::InitNeedMenuData();
        GameFoodMenuMoveCom::MenuNeedClearRice();
    }
    static std::vector<int> list(int kind) {
        return {SceneGoodsInfoData.NeedMenuId[kind],
                SceneGoodsInfoData.NeedMenuId[kind] + SceneGoodsInfoData.NeedMenuIdNum[kind]};
    }
    // The order kind of a dish id.
    static int kindOf(int dish) { return DishCatalogue::OrderKind(dish); }
    static std::vector<int> drawnKinds(int count) {
        std::vector<int> kinds;
        for (int i = 0; i < count; ++i)
            kinds.push_back(kindOf(GameFoodMenuMoveCom::GetRiceFoodsId()));
        return kinds;
    }
    engine::LogCapture log_;
};

TEST_F(OrderDishes, EachOpenFoodBringsItsDishes) {
    open({0, 1, 2, 3, 4, 5, 6, 7}, 0);
    EXPECT_EQ(list(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list(1), (std::vector<int>{4, 5, 6}));
    // This counts the kinds that have dishes, not the dishes: six dishes here, but two kinds.
    EXPECT_EQ(SceneGoodsInfoData.NeedMenuKindSum, 2);
    open({1, 6}, 1);
    EXPECT_EQ(list(0), (std::vector<int>{0, 3}));
    EXPECT_EQ(list(1), (std::vector<int>{7, 5}));
    open({8}, 1);
    EXPECT_EQ(list(2), (std::vector<int>{8, 9}));
    // Level 2 adds dish 10 ahead of the two dishes known from level 1. The comparisons are of
    // whole vectors, so the order within a list is checked too.
    open({8}, 2);
    EXPECT_EQ(list(2), (std::vector<int>{10, 8, 9}));
}

TEST_F(OrderDishes, PlainDrinksAndSingleDessertsLeaveTheMenuAtLevelTwo) {
    open({9, 10, 11}, 1);
    EXPECT_EQ(list(3), (std::vector<int>{11, 14, 12, 13}));
    open({9, 10, 11}, 2);
    EXPECT_EQ(list(3), (std::vector<int>{14, 12, 13}));
    // Dish 11 leaves at level 2 only when food 11 is open as well; with foods 9 and 10 alone it
    // stays.
    open({9, 10}, 2);
    EXPECT_EQ(list(3), (std::vector<int>{11, 12}));
    // At level 2 dishes 15, 16 and 17 are gone and 24 to 33 have come in; 18 to 23 are on the list
    // at both levels.
    open({12, 13, 14}, 2);
    EXPECT_EQ(list(4), (std::vector<int>{24, 30, 33, 25, 26, 27, 28, 29, 31, 32, 18, 19, 21, 20, 23, 22}));
    open({12, 13, 14}, 1);
    EXPECT_EQ(list(4), (std::vector<int>{15, 18, 16, 19, 21, 17, 20, 23, 22}));
}

TEST_F(OrderDishes, TheKindsTakeTurns) {
    struct Case {
        std::initializer_list<int> foods;
        int kinds;
        std::vector<std::vector<int>> cycles; // the kinds of one cycle, one of these
    };
    // Each case opens one more food, which brings in one more kind. With four or five kinds two
    // orders are possible, and either is accepted.
    const Case cases[] = {
        {{1}, 1, {{0, 0, 0}}},
        {{1, 5}, 2, {{0, 1, 0, 1, 0, 1}}},
        {{1, 5, 8}, 3, {{0, 2, 1, 0, 2, 1}}},
        {{1, 5, 8, 9}, 4, {{0, 2, 1, 3}, {0, 3, 1, 2}}},
        {{1, 5, 8, 9, 12}, 5, {{0, 2, 1, 4, 3}, {0, 4, 1, 2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        open(c.foods, 1);
        ASSERT_EQ(SceneGoodsInfoData.NeedMenuKindSum, c.kinds);
        // The menu is not reopened between seeds, so every seed goes on where the last one
        // stopped. Each round must therefore draw whole cycles, or the next would begin in the
        // middle of one.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::srand(seed);
            const size_t length = c.cycles.front().size();
            const std::vector<int> drawn = drawnKinds(static_cast<int>(length));
            bool known = false;
            for (const auto& cycle : c.cycles)
                known = known || drawn == cycle;
            EXPECT_TRUE(known) << "seed " << seed;
        }
    }
}

// A kind the rotation reaches with no dishes (a table that skips it) gives way to a kind that
// has some, instead of dividing by zero.
TEST_F(OrderDishes, AnEmptyKindGivesWayToOneWithDishes) {
    open({1}, 0);
    // Forced by hand, since the tables built for food 1 alone count a single kind.
    SceneGoodsInfoData.NeedMenuKindSum = 3; // kinds 1 and 2 counted but empty
    std::set<int> dishes;
    // Nine draws are three turns of a three-kind rotation, so both empty kinds are reached.
    for (int i = 0; i < 9; ++i)
        dishes.insert(GameFoodMenuMoveCom::GetRiceFoodsId());
    EXPECT_EQ(dishes, (std::set<int>{0}));
    EXPECT_TRUE(log_.contains("orders: order kind 2 has no dishes, kind 0 is ordered instead"));
    EXPECT_TRUE(log_.contains("orders: order kind 1 has no dishes, kind 0 is ordered instead"));

    // With no food open there is no kind to give way to, and the draw returns kNoDish.
    open({}, 0);
    EXPECT_EQ(GameFoodMenuMoveCom::GetRiceFoodsId(), GameFoodMenuMoveCom::kNoDish);
    EXPECT_TRUE(log_.contains("orders: no dish can be ordered today (order kind 0 is empty)"));
}

class DishPictures : public FloorScenario {};

TEST_F(DishPictures, EveryDishHasItsPictureWithItsParts) {
    ASSERT_NE(startDay(), nullptr);
    struct Case {
        int dish;
        size_t parts;
    };
    // Rice: bowl with pineapple (+ one topping); gruel: topping and rim; bamboo: baskets; drinks:
    // cup, rim, drink (+ mango, ice); desserts: their pieces.
    for (Case c : {Case{0, 1}, Case{3, 2}, Case{4, 2}, Case{7, 2}, Case{8, 1}, Case{10, 3}, Case{11, 3},
                   Case{14, 5}, Case{15, 1}, Case{22, 2}, Case{29, 3}, Case{33, 3}}) {
        SCOPED_TRACE(c.dish);
        engine::RefPtr<engine::Sprite> picture(GameFoodMenuMoveCom::HouseMenuFoodSprite(0, c.dish));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getChildrenCount(), c.parts);
        EXPECT_EQ(picture->getParent(), nullptr);
    }
    for (int dish = 0; dish < DishCatalogue::kDishCount; ++dish)
        EXPECT_NE(engine::RefPtr<engine::Sprite>(GameFoodMenuMoveCom::SceneFoodSpriteRice(dish)), nullptr);
    EXPECT_EQ(GameFoodMenuMoveCom::SceneFoodSpriteRice(34), nullptr);
    EXPECT_EQ(GameFoodMenuMoveCom::SceneFoodSpriteRice(-1), nullptr);
    EXPECT_EQ(GameFoodMenuMoveCom::HouseMenuFoodSprite(1, 0), nullptr);
}

// Every order picture shows each of its parts: a part hidden under the parts drawn after it
// would leave the player guessing. Drawn alone, each part leaves ink; at least half of that ink
// must still show in the whole picture.
TEST_F(DishPictures, EveryPartOfEveryDishShows) {
    ASSERT_NE(startDay(), nullptr);
    constexpr int kSide = 200;
    auto draw = [](engine::Sprite* picture) {
        picture->setPosition(engine::Vec2(kSide / 2, kSide / 2));
        return testing_support::renderNode(picture, kSide, kSide, engine::Color4B(0, 0, 0, 0));
    };
    auto differing = [](const engine::Image& a, const engine::Image& b) {
        int n = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                n += testing_support::pixelAt(a, x, y) == testing_support::pixelAt(b, x, y) ? 0 : 1;
        return n;
    };
    for (int dish = 0; dish < DishCatalogue::kDishCount; ++dish) {
        engine::RefPtr<engine::Sprite> picture(GameFoodMenuMoveCom::SceneFoodSpriteRice(dish));
        ASSERT_NE(picture, nullptr);
        const engine::Image whole = draw(picture.get());
        if (const char* folder = std::getenv("SELVARINE_SHOTS")) // for looking at, not for asserting
            whole.savePng(std::string(folder) + "/dish_" + std::to_string(dish) + ".png");
        const std::vector<engine::Node*> parts(picture->getChildren().begin(), picture->getChildren().end());
        for (size_t i = 0; i < parts.size(); ++i) {
            auto* part = dynamic_cast<engine::Sprite*>(parts[i]);
            ASSERT_NE(part, nullptr);
            SCOPED_TRACE(testing::Message() << "dish " << dish << ", part " << part->getPictureName());
            // What the part adds to the picture, and what it is on its own (over the base only).
            part->setVisible(false);
            const engine::Image without = draw(picture.get());
            for (engine::Node* other : parts)
                other->setVisible(false);
            const engine::Image none = draw(picture.get());
            part->setVisible(true);
            const engine::Image alone = draw(picture.get());
            for (engine::Node* other : parts)
                other->setVisible(true);
            const int own = differing(alone, none);
            const int shown = differing(whole, without);
            EXPECT_GE(shown * 2, own) << shown << " of " << own << " pixels show";
        }
    }
}

} // namespace
