// The menu button of the day and the menu card that pauses the whole day behind it.
#include "KitchenScenario.h"

#include "data/GameControl.h"
#include "engine/scene/Label.h"
#include "floor/PeopleNeedFood.h"
#include "floor/SceneGameStatus.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/FoodsMenuCard.h"
#include "kitchen/FoodsMenuHintLayer.h"
#include "kitchen/GameFoodMenuMoveCom.h"
#include "kitchen/GameSceneFoodsMenu.h"
#include "kitchen/MenuCardLayout.h"
#include "support/RenderCapture.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The nodes of a subtree with the name, in drawing order.
void collectNamed(Node* node, const std::string& name, std::vector<Node*>& out) {
    if (node->getName() == name)
        out.push_back(node);
    for (Node* child : node->getChildren())
        collectNamed(child, name, out);
}
std::vector<Node*> named(Node* root, const std::string& name) {
    std::vector<Node*> out;
    collectNamed(root, name, out);
    return out;
}
// A node's box in world space.
Rect worldBox(const Node* node) {
    const Size size = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace(Vec2(0, 0)),
               b = node->convertToWorldSpace(Vec2(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}
bool inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.5f;
    return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + slack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + slack;
}
bool overlap(const Rect& a, const Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

class FoodsMenu : public KitchenScenario {
protected:
    void startKitchen(int level, int buff = -1) {
        startDay([=] {
            everyStationOpen(level, 0);
            DataStructGameScene.BuffKind = buff;
        });
        findMenu();
    }
    // The day scene and its menu button's layer.
    void findMenu() {
        game_ = runningLayer<SceneGame>();
        for (Node* child : game_->getChildren())
            if (auto* m = dynamic_cast<GameSceneFoodsMenu*>(child))
                menu_ = m;
        ASSERT_NE(menu_, nullptr);
    }
    FoodsMenuHintLayer* panel() const {
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
            if (auto* p = dynamic_cast<FoodsMenuHintLayer*>(child))
                return p;
        return nullptr;
    }
    // The percentage of the first progress bar under the node, -1 without one.
    static float barPercent(const Node* node) {
        if (auto* bar = dynamic_cast<const ProgressTimer*>(node))
            return bar->getPercentage();
        for (Node* child : node->getChildren())
            if (float p = barPercent(child); p >= 0)
                return p;
        return -1;
    }
    // Opens the card and lets its opening animation finish.
    FoodsMenuHintLayer* openCard() {
        tap(menu_->MenuButton);
        harness().advance(1);
        return panel();
    }
    // The screen as drawn by the software renderer, into "menu_screens/" beside the test.
    static void saveScreen(std::string name) {
        for (char& ch : name)
            if (ch == '/')
                ch = '_';
        const Size visible = Director::getInstance()->getVisibleSize();
        Image screen =
            testing_support::renderNode(Director::getInstance()->getRunningScene(),
                                        static_cast<int>(visible.width), static_cast<int>(visible.height));
        std::filesystem::create_directories("menu_screens");
        screen.savePng("menu_screens/" + name + ".png");
    }
    // Today's order lists, kind after kind, each kind's dishes ascending.
    static std::vector<int> todaysDishes() {
        std::vector<int> dishes;
        for (int kind = 0; kind < DishCatalogue::kKindCount; ++kind) {
            std::vector<int> list(SceneGoodsInfoData.NeedMenuId[kind],
                                  SceneGoodsInfoData.NeedMenuId[kind] +
                                      SceneGoodsInfoData.NeedMenuIdNum[kind]);
            std::sort(list.begin(), list.end());
            dishes.insert(dishes.end(), list.begin(), list.end());
        }
        return dishes;
    }
    SceneGame* game_ = nullptr;
    GameSceneFoodsMenu* menu_ = nullptr;
};

// The foods a case opens, and the restaurant level.
struct MenuCase {
    const char* name;
    int level;
    std::vector<int> foods; // empty: every food
};
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}
const MenuCase kMenuCases[] = {
    {"level 1, every food", 1, {}},
    {"level 2, every food", 2, {}},
    {"level 1, rice and gruel only", 1, {0, 1, 2, 3, 4, 5, 6}},
    {"level 2, no desserts", 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
};

class MenuCard : public FoodsMenu, public ::testing::WithParamInterface<MenuCase> {
protected:
    void startCase() {
        const MenuCase& c = GetParam();
        startDay([&c] {
            everyStationOpen(c.level, 1);
            if (!c.foods.empty()) {
                for (int food = 0; food < kFoodCount; ++food)
                    DataGoodsInfo.FoodsOpen[food] = false;
                for (int food : c.foods)
                    DataGoodsInfo.FoodsOpen[food] = true;
            }
        });
        findMenu();
    }
};

// The card is the recipe sheet of the day: every dish that can be ordered today, once, by
// station in the order of the order kinds; each its dish picture over the food pictures of its
// parts in the kitchen's order, a plus between two parts; no words but the title.
TEST_P(MenuCard, ShowsEveryDishOfTodaysMenuByStationWithItsParts) {
    startCase();
    FoodsMenuHintLayer* card = openCard();
    ASSERT_NE(card, nullptr);
    const std::vector<Node*> tiles = named(card->Panel, FoodsMenuCard::kDishName);
    std::vector<int> shown;
    for (Node* tile : tiles)
        shown.push_back(tile->getTag());
    ASSERT_FALSE(todaysDishes().empty());
    EXPECT_EQ(shown, todaysDishes());

    std::vector<int> badges;
    for (Node* badge : named(card->Panel, FoodsMenuCard::kBadgeName))
        badges.push_back(badge->getTag());
    std::vector<int> kinds;
    for (int dish : shown)
        if (kinds.empty() || kinds.back() != DishCatalogue::OrderKind(dish))
            kinds.push_back(DishCatalogue::OrderKind(dish));
    EXPECT_EQ(badges, kinds) << "one station badge heads each order kind's dishes";

    for (Node* tile : tiles) {
        const int dish = tile->getTag();
        SCOPED_TRACE(testing::Message() << "dish " << dish);
        const std::vector<Node*> pictures = named(tile, FoodsMenuCard::kDishPictureName);
        ASSERT_EQ(pictures.size(), 1u);
        RefPtr<Sprite> expected(GameFoodMenuMoveCom::SceneFoodSpriteRice(dish));
        ASSERT_TRUE(expected);
        EXPECT_EQ(static_cast<Sprite*>(pictures[0])->getPictureName(), expected->getPictureName());
        EXPECT_EQ(pictures[0]->getChildrenCount(), expected->getChildrenCount()) << "the whole dish picture";
        std::vector<int> parts;
        for (Node* part : named(tile, FoodsMenuCard::kPartName)) {
            parts.push_back(part->getTag());
            const std::string frame = static_cast<Sprite*>(part)->getPictureName();
            EXPECT_NE(frame.find("Foods_Id_" + std::to_string(part->getTag()) + "_lv_"), std::string::npos)
                << frame;
        }
        const std::span<const int> foods = DishCatalogue::Components(dish);
        EXPECT_EQ(parts, std::vector<int>(foods.begin(), foods.end()));
        EXPECT_EQ(named(tile, FoodsMenuCard::kJoinName).size(), parts.size() - 1);
    }
    std::vector<const Label*> labels;
    std::function<void(const Node*)> walk = [&](const Node* node) {
        if (auto* label = dynamic_cast<const Label*>(node))
            labels.push_back(label);
        for (const Node* child : node->getChildren())
            walk(child);
    };
    walk(card->Panel);
    ASSERT_EQ(labels.size(), 1u) << "the title is the card's only text";
    EXPECT_EQ(labels[0]->getParent(), card->Panel);
}

// Everything stands on the card's pages, clear of the title's plank, nothing over anything
// else, and the dishes stay large enough to recognise on the fullest menu.
TEST_P(MenuCard, KeepsItsDishesOnThePagesAndApart) {
    startCase();
    FoodsMenuHintLayer* card = openCard();
    ASSERT_NE(card, nullptr);
    saveScreen(std::string("menu_card_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<Rect> pages;
    for (const MenuCardLayout::Box& box : MenuCardLayout::kPages) {
        const Vec2 a = card->Panel->convertToWorldSpace(Vec2(box.x, box.y));
        const Vec2 b = card->Panel->convertToWorldSpace(Vec2(box.x + box.width, box.top()));
        pages.push_back(Rect(a.x, a.y, b.x - a.x, b.y - a.y));
    }
    std::vector<Rect> boxes;
    for (Node* node : named(card->Panel, FoodsMenuCard::kDishName))
        boxes.push_back(worldBox(node));
    for (Node* node : named(card->Panel, FoodsMenuCard::kBadgeName)) {
        const Rect local = node->getBoundingBox();
        const Vec2 a = node->getParent()->convertToWorldSpace(local.origin);
        const Vec2 b =
            node->getParent()->convertToWorldSpace(local.origin + Vec2(local.size.width, local.size.height));
        boxes.push_back(Rect(a.x, a.y, b.x - a.x, b.y - a.y));
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(inside(boxes[i], pages[0]) || inside(boxes[i], pages[1]))
            << "box " << i << " at " << boxes[i].origin.x << ", " << boxes[i].origin.y << " leaves the pages";
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(overlap(boxes[i], boxes[j])) << "boxes " << i << " and " << j << " overlap";
    }
    for (Node* tile : named(card->Panel, FoodsMenuCard::kDishName))
        EXPECT_GE(worldBox(tile).size.width, 60)
            << "dish " << tile->getTag() << " stays large enough to tell";
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuCard, ::testing::ValuesIn(kMenuCases),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                             std::string name;
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch)))
                                     name += *ch;
                             return name;
                         });

TEST_F(FoodsMenu, TheButtonComesFromLevelOneAndMakesWayForTheDaysEffect) {
    struct Case {
        int level, buff;
        bool button;
        float x;
    };
    for (Case c : {Case{0, -1, false, 0}, Case{1, -1, true, 395}, Case{2, 2, true, 487}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", effect " << c.buff);
        startKitchen(c.level, c.buff);
        EXPECT_EQ(menu_->MenuButton != nullptr, c.button);
        EXPECT_EQ(menu_->MenuTeachCircle != nullptr, c.button) << "no circle without the button";
        if (c.button) {
            EXPECT_EQ(menu_->MenuButton->getPosition(), Vec2(c.x, 677));
            EXPECT_EQ(menu_->MenuTeachCircle->getPosition(), Vec2(c.x, 677));
            EXPECT_EQ(menu_->MenuButton->getParent(), game_->FloorLayer);
        }
        quit();
    }
}

TEST_F(FoodsMenu, TheCircleShowsUntilTheMenuIsOpenedOnceAndNeverComesBack) {
    startKitchen(1);
    Node* circle = menu_->MenuTeachCircle;
    ASSERT_NE(circle, nullptr);
    EXPECT_FALSE(circle->isVisible());
    harness().advance(1.55f);
    EXPECT_TRUE(circle->isVisible());
    EXPECT_EQ(played(McAudio::kTeachCircle), 1u);
    tap(menu_->MenuButton);
    EXPECT_NE(panel(), nullptr);
    EXPECT_EQ(menu_->MenuTeachCircle, nullptr);
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue(SaveKeys::kBoolTeachMenu, true, -1, -1, -1));
    quit();
    startKitchen(1); // a later day of the same install
    EXPECT_NE(menu_->MenuButton, nullptr);
    EXPECT_EQ(menu_->MenuTeachCircle, nullptr);
}

// While the card is open nothing behind it moves: the patience, the clock, a cooking bar; a tap
// on the card keeps it open; a tap outside resumes all of it where it stood.
TEST_F(FoodsMenu, TheCardPausesTheWholeDayUntilATapOutsideIt) {
    startKitchen(2);
    GameScene_0_Rice& k = kitchen();
    ASSERT_TRUE(harness().advanceUntil(
        [this] { return game_->PeopleNeed[0] && game_->PeopleNeed[0]->AcceptFood; }, 12));
    harness().advance(1.5f);
    PeopleNeedFood* need = game_->PeopleNeed[0];
    tap(k.DrinksMachine.MainTouch);
    ASSERT_EQ(k.DrinksMachine.CookState, CookState::Cooking);
    harness().advance(1);
    tap(menu_->MenuButton);
    FoodsMenuHintLayer* card = panel();
    ASSERT_NE(card, nullptr);
    harness().step();
    const float patience = need->WaitTime;
    const float clock = game_->StatusBar->ClockBar->getPercentage();
    const float bar = barPercent(k.BarHolder(GameScene_0_Level::KitDrinks, 0));
    ASSERT_GT(bar, 0);
    harness().advance(5);
    tap(card->Panel); // on the card: stays open
    harness().advance(5);
    EXPECT_TRUE(card->PanelOpen);
    EXPECT_EQ(need->WaitTime, patience);
    EXPECT_EQ(game_->StatusBar->ClockBar->getPercentage(), clock);
    EXPECT_EQ(k.DrinksMachine.CookState, CookState::Cooking) << "the cooking stands still";
    EXPECT_EQ(barPercent(k.BarHolder(GameScene_0_Level::KitDrinks, 0)), bar);
    // Touches on the kitchen do nothing while the card is up.
    tap(k.IceMachine.MainTouch);
    EXPECT_EQ(k.IceMachine.CookState, CookState::Idle);
    harness().tap(1, {5, 5}); // outside
    EXPECT_FALSE(card->PanelOpen);
    // The drinks machine had 3 of its 4 s left when the card opened, and its done delay.
    const float left = secondsUntil([&] { return k.DrinksMachine.CookState != CookState::Cooking; }, 5);
    EXPECT_NEAR(left, 3 + GameSceneCommon::kCookDoneDelay, 2 * kFrame);
    EXPECT_LT(need->WaitTime, patience);
    harness().advance(1);
    EXPECT_EQ(panel(), nullptr) << "the card is gone once closed";
}

// The card as a player sees it in each language, kept in "menu_screens/" beside the test for
// a person to look at. The eye must find one title only: the card's own plank carries no words,
// so its inside is one even colour where the title does not stand.
class MenuCardLanguages : public FoodsMenu, public ::testing::WithParamInterface<int> {};

TEST_P(MenuCardLanguages, OneTitleInThePlayersLanguage) {
    const int language = GetParam();
    startDay([language] {
        everyStationOpen(2, 1);
        PublicDataBase.LanguageId = language;
    });
    findMenu();
    FoodsMenuHintLayer* card = openCard();
    ASSERT_NE(card, nullptr);
    saveScreen("menu_card_lang_" + std::to_string(language));

    // The bare card picture: the plank's inside away from its rim holds no letters.
    RefPtr<Sprite> bare(Sprite::create(FoodsMenuHintLayer::kPanelPicture));
    ASSERT_TRUE(bare);
    bare->setAnchorPoint(Vec2(0, 0));
    const Image picture =
        testing_support::renderNode(bare.get(), static_cast<int>(MenuCardLayout::kCardWidth),
                                    static_cast<int>(MenuCardLayout::kCardHeight));
    const MenuCardLayout::Box& plank = MenuCardLayout::kTitlePlank;
    int lightest = 0, darkest = 255 * 3;
    for (int y = static_cast<int>(plank.y + 16); y < static_cast<int>(plank.top() - 16); ++y)
        for (int x = static_cast<int>(plank.x + 20); x < static_cast<int>(plank.x + plank.width - 20); ++x) {
            const testing_support::Rgba c = testing_support::pixelAt(picture, x, y);
            lightest = std::max(lightest, c.r + c.g + c.b);
            darkest = std::min(darkest, c.r + c.g + c.b);
        }
    EXPECT_LT(lightest - darkest, 120) << "the plank under the title is plain";
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuCardLanguages, ::testing::Values(0, 1, 2, 3));

} // namespace
