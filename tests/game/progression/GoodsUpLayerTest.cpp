// The upgrade screen through the real game: an install at home with prepared levels and money,
// the home's upgrade button, touches on tabs and buttons, and the saved store after each buy.
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/scene/Sprite.h"
#include "floor/PeopleClass.h"
#include "floor/SceneGame.h"
#include "game/progression/BetweenDaysFixture.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Upgrades = BetweenDays;
using Kind = PublicDataGame::UpGoodsKindType;

// Fills both slots of a store key format: the scene is fixed at 0 and the id comes second, so
// "Int_Scene_%d_Foods_%d_Level" with id 2 gives "Int_Scene_0_Foods_2_Level". snprintf cuts
// anything longer than 63 characters, so a longer format needs a bigger buffer.
std::string key(const char* format, int id) {
    char text[64];
    std::snprintf(text, sizeof text, format, 0, id);
    return text;
}

// Builds a save edit that runs later, when the install is prepared. The values are captured by
// copy, so the vector may be a temporary, but the format is captured as a bare pointer and must be
// a literal or outlive the edit. The position in the list is the item's id: {4, 9, 6} sets items
// 0, 1 and 2 and leaves later ones unwritten.
BetweenDays::SaveEdit levels(const char* format, std::vector<int> values, int restaurant = 0) {
    return [=](engine::UserDefault& store) {
        for (size_t id = 0; id < values.size(); ++id)
            store.setIntegerForKey(key(format, static_cast<int>(id)), values[id]);
        // Written even when the caller gives no restaurant level. Two of these edits run in a row
        // must therefore agree on it, as the later one wins.
        store.setIntegerForKey("Game_Scene_Id_0_Level", restaurant);
    };
}

// Counts direct children only. A picture nested deeper, or a child that is not a sprite, is passed
// over.
int countPictures(engine::Node* node, const std::string& picture) {
    int count = 0;
    for (engine::Node* child : node->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && sprite->getPictureName() == picture)
            ++count;
    return count;
}

// Collects label texts in child order, one level deep. Callers compare whole lists and pick lines
// by index, so the order in which a node's labels are added matters here.
std::vector<std::string> texts(engine::Node* node) {
    std::vector<std::string> found;
    for (engine::Node* child : node->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            found.push_back(label->getString());
    return found;
}

// Food 0 at level 3 is held back by restaurant level 0 while food 1 at level 2 is not. Raising the
// restaurant must then free the held card without the window being opened again.
TEST_F(Upgrades, AtRestaurantLevelZeroAFoodAtThreeWaitsForTheNextLevel) {
    auto save = [](engine::UserDefault& s) {
        levels("Int_Scene_%d_Foods_%d_Level", {3, 2})(s);
        levels("Int_Scene_%d_Decor_%d_Level", {3, 3, 2, 3, 3, 3, 3, 0})(s);
    };
    // The money is ample, so a missing button on the food card can only come from the level cap
    // and not from the price.
    GoodsUpLayer* up = openUpgrades(goHome(5000, 6, save));
    ASSERT_NE(up, nullptr);
    const GoodsUpCard& rice = up->card(Kind::UpGoods_Foods, 0);
    EXPECT_FALSE(rice.UpButton->isVisible());
    EXPECT_FALSE(rice.ButtonShown);
    EXPECT_TRUE(rice.HintNode->isVisible());
    EXPECT_EQ(texts(rice.HintNode),
              (std::vector<std::string>{"Needs restaurant Lv.2", "to upgrade further"}));
    EXPECT_TRUE(up->card(Kind::UpGoods_Foods, 1).UpButton->isVisible());
    // The level is named as the hint names the next one.
    ASSERT_NE(up->restaurantLevelLabel(), nullptr);
    EXPECT_EQ(up->restaurantLevelLabel()->getString(), "Restaurant Lv.1");

    // The decorations sum to 20: the restaurant may rise, and the dot says so.
    EXPECT_TRUE(up->restaurantRedDot()->isVisible());
    EXPECT_FALSE(up->restaurantGreyButton()->isVisible());
    EXPECT_EQ(up->restaurantPercent()->getString(), "100%");
    // The level is checked in memory and in the store right after the tap, with no time passed:
    // the purchase takes effect at once and only the card's look needs the wait below.
    harness().tapNode(up->restaurantButton());
    EXPECT_EQ(DataGoodsInfo.RestaurantLevel, 1);
    EXPECT_EQ(savedInt("Game_Scene_Id_0_Level"), 1);
    EXPECT_EQ(up->restaurantLevelLabel()->getString(), "Restaurant Lv.2");
    harness().advance(0.8f);
    EXPECT_TRUE(rice.UpButton->isVisible());
    // Visibility alone would pass while the button is still growing. A scale of 1 after 0.8
    // seconds shows that it has reached its full size.
    EXPECT_FLOAT_EQ(rice.UpButton->getScale(), 1);
    EXPECT_FALSE(rice.HintNode->isVisible());
    EXPECT_EQ(up->restaurantPercent()->getString(), "0%");
    EXPECT_FLOAT_EQ(up->restaurantBar()->getPercentage(), 0);
    // A decoration capped at 3 (level 0's cap) may rise again.
    EXPECT_TRUE(up->card(Kind::UpGoods_Decorate, 0).UpButton->isVisible());
}

// One below the threshold: 3+3+2+3+3+3+2+0 is 19 of the 20 levels needed, and 19/20 is the 95% on
// the bar. A single decoration purchase then crosses it.
TEST_F(Upgrades, NineteenDecorationLevelsAreNotEnoughAndTheTwentiethOpensTheLevelUp) {
    GoodsUpLayer* up =
        openUpgrades(goHome(1000, 6, levels("Int_Scene_%d_Decor_%d_Level", {3, 3, 2, 3, 3, 3, 2, 0})));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->restaurantPercent()->getString(), "95%");
    EXPECT_FLOAT_EQ(up->restaurantBar()->getPercentage(), 95);
    EXPECT_TRUE(up->restaurantGreyButton()->isVisible());
    EXPECT_FALSE(up->restaurantRedDot()->isVisible());

    // The grey button still takes touches. It answers with one message and leaves the level alone,
    // in memory as well as in the store.
    harness().tapNode(up->restaurantGreyButton());
    EXPECT_EQ(labelsReading("Decorate more first"), 1);
    EXPECT_EQ(DataGoodsInfo.RestaurantLevel, 0);
    EXPECT_EQ(savedInt("Game_Scene_Id_0_Level"), 0);

    // The decorations tab, then the street sign from 2 to 3.
    harness().tapNode(up->tabSprite(Kind::UpGoods_Decorate));
    EXPECT_EQ(up->currentTab(), Kind::UpGoods_Decorate);
    // Taken from the table at the index of the current level, 2, so the money expected below
    // follows the table when prices change.
    const int cost = DataGoodsInfo.DecorUpCost[2]; // the shipped table's price of level 3
    harness().tapNode(up->card(Kind::UpGoods_Decorate, 2).UpButton);
    EXPECT_EQ(SceneGoodsInfoData.DecorLevel[2], 3);
    EXPECT_EQ(savedInt(SaveKeys::kGameMoneyValue), 1000 - cost);
    EXPECT_EQ(savedInt(key("Int_Scene_%d_Decor_%d_Level", 2).c_str()), 3);
    // The percentage, the red dot and the button pair are read after 0.3 seconds, which gives the
    // panel time to follow the purchase.
    harness().advance(0.3f);
    EXPECT_EQ(up->restaurantPercent()->getString(), "100%");
    EXPECT_TRUE(up->restaurantRedDot()->isVisible());
    EXPECT_FALSE(up->restaurantGreyButton()->isVisible());

    harness().tapNode(up->restaurantButton());
    harness().advance(0.3f);
    EXPECT_EQ(DataGoodsInfo.RestaurantLevel, 1);
    // The count starts over for the next restaurant level: the same decorations that filled the
    // bar at level 0 now give 0%, and the grey button returns.
    EXPECT_EQ(up->restaurantPercent()->getString(), "0%");
    EXPECT_TRUE(up->restaurantGreyButton()->isVisible());
}

// Restaurant level 2 is the last, so a full bar leads to the max plate instead of a button.
// Neither the live nor the grey button may remain beside it.
TEST_F(Upgrades, AtTheTopRestaurantLevelAllDecorationsAtNineFillTheBarAndTheToolsOpen) {
    GoodsUpLayer* up =
        openUpgrades(goHome(100, 30, levels("Int_Scene_%d_Decor_%d_Level", {9, 9, 9, 9, 9, 9, 9, 9}, 2)));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->restaurantPercent()->getString(), "100%");
    EXPECT_FLOAT_EQ(up->restaurantBar()->getPercentage(), 100);
    EXPECT_TRUE(up->restaurantMaxPlate()->isVisible());
    EXPECT_FALSE(up->restaurantButton()->isVisible());
    EXPECT_FALSE(up->restaurantGreyButton()->isVisible());
    // The wallet holds only 100, far below both prices, and the buttons are still visible. Being
    // unlocked decides whether a tool's button shows; the price does not hide it.
    for (int tool = 0; tool < 2; ++tool) {
        const GoodsUpCard& card = up->card(Kind::UpGoods_Tool, tool);
        EXPECT_TRUE(card.Card->isVisible());
        EXPECT_FALSE(card.LockCard->isVisible());
        EXPECT_TRUE(card.UpButton->isVisible());
        EXPECT_EQ(card.CostLabel->getString(), tool == 0 ? "$30000" : "$50000");
    }
}

// The two kinds of lock are built differently. A tool has both of its cards and shows one of them,
// while a food whose day has not come has a lock card and a null Card, so code that walks the
// foods must test Card before using it.
TEST_F(Upgrades, BelowTheTopRestaurantLevelTheToolsAreLockedAndLateFoodsWaitForTheirDay) {
    GoodsUpLayer* up = openUpgrades(goHome(100, 4));
    ASSERT_NE(up, nullptr);
    for (int tool = 0; tool < 2; ++tool) {
        EXPECT_FALSE(up->card(Kind::UpGoods_Tool, tool).Card->isVisible());
        EXPECT_TRUE(up->card(Kind::UpGoods_Tool, tool).LockCard->isVisible());
    }
    // Radish opens on day 2, green pepper on day 5.
    EXPECT_NE(up->card(Kind::UpGoods_Foods, 2).Card, nullptr);
    EXPECT_EQ(up->card(Kind::UpGoods_Foods, 3).Card, nullptr);
    ASSERT_NE(up->card(Kind::UpGoods_Foods, 3).LockCard, nullptr);
    // The lock card carries a single text. Its wording is left open here, only the number of
    // labels is fixed.
    EXPECT_EQ(texts(up->card(Kind::UpGoods_Foods, 3).LockCard).size(), 1u);
}

// The boundary of the price check: 80 in hand against a cost of 80 must be accepted. The second
// tap, with 0 left, checks the refusal and that it changes neither the money nor the level.
TEST_F(Upgrades, BuyingWithExactlyTheCostLeavesNothingAndTheNextBuyIsRefused) {
    GoodsUpLayer* up = openUpgrades(goHome(80, 6));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->moneyLabel()->getString(), "80");
    EXPECT_TRUE(up->card(Kind::UpGoods_Foods, 0).RedDot->isVisible());
    EXPECT_TRUE(up->tabRedDot(Kind::UpGoods_Foods)->isVisible());

    harness().tapNode(up->card(Kind::UpGoods_Foods, 0).UpButton);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 0);
    EXPECT_EQ(up->moneyLabel()->getString(), "0");
    EXPECT_EQ(savedInt(SaveKeys::kGameMoneyValue), 0);
    EXPECT_EQ(savedInt(key("Int_Scene_%d_Foods_%d_Level", 0).c_str()), 2);
    // The card now offers the step from level 2, so its price moves on from 80 to 140 as part of
    // the same purchase.
    EXPECT_EQ(up->card(Kind::UpGoods_Foods, 0).CostLabel->getString(), "$140");
    // With nothing left no food can be paid for, so the dot on the tab has to go out along with
    // the purchase that emptied the wallet.
    EXPECT_FALSE(up->tabRedDot(Kind::UpGoods_Foods)->isVisible());

    harness().tapNode(up->card(Kind::UpGoods_Foods, 1).UpButton);
    EXPECT_EQ(labelsReading("Not enough money"), 1);
    EXPECT_EQ(SceneGoodsInfoData.FoodsLevel[1], 1);
    // The default of 1 is needed because this food's level may never have been written. An absent
    // key and an untouched level then both read as 1, and only a wrongly saved purchase fails.
    EXPECT_EQ(savedInt(key("Int_Scene_%d_Foods_%d_Level", 1).c_str(), 1), 1);
    EXPECT_EQ(savedInt(SaveKeys::kGameMoneyValue), 0);
    // The hint floats up and goes.
    harness().advance(1.3f);
    EXPECT_EQ(labelsReading("Not enough money"), 0);
}

// Levels run in groups of three. The stars show the place within the group, (level - 1) % 3 + 1,
// and each finished group adds a badge: level 4 gives one star and the first badge, level 6 three
// stars and the first badge, level 9 three stars and both badges.
TEST_F(Upgrades, StarsAndBadgesFollowTheLevel) {
    // The restaurant is put at level 2 so that its cap does not hide the upgrade buttons of the
    // foods at 4 and 6. The button missing at 9 is then due to the maximum alone.
    GoodsUpLayer* up = openUpgrades(goHome(5000, 6, levels("Int_Scene_%d_Foods_%d_Level", {4, 9, 6}, 2)));
    ASSERT_NE(up, nullptr);
    struct Case {
        int food;
        int stars;
        int firstBadges;
        int secondBadges;
        bool max;
    };
    for (Case c : {Case{0, 1, 1, 0, false}, Case{1, 3, 1, 1, true}, Case{2, 3, 1, 0, false}}) {
        SCOPED_TRACE(c.food);
        const GoodsUpCard& card = up->card(Kind::UpGoods_Foods, c.food);
        EXPECT_EQ(countPictures(card.StarNode, "SceneHome/GoodsUpLayer/Star_Logo.png"), c.stars);
        EXPECT_EQ(countPictures(card.StarNode, "SceneHome/GoodsUpLayer/Star_Level_1.png"), c.firstBadges);
        EXPECT_EQ(countPictures(card.StarNode, "SceneHome/GoodsUpLayer/Star_Level_2.png"), c.secondBadges);
        // The max plate exists only on a finished card and is null otherwise, whereas the upgrade
        // button is present on each card and merely hidden.
        EXPECT_EQ(card.MaxPlate != nullptr, c.max);
        EXPECT_EQ(card.UpButton->isVisible(), !c.max);
    }
    // From 6 to 7: one star and the second badge.
    harness().tapNode(up->card(Kind::UpGoods_Foods, 2).UpButton);
    // The card is asked for again after the purchase, and its star node is counted afresh: (7 - 1)
    // % 3 + 1 is 1, so two of the three stars must have been removed.
    const GoodsUpCard& radish = up->card(Kind::UpGoods_Foods, 2);
    EXPECT_EQ(countPictures(radish.StarNode, "SceneHome/GoodsUpLayer/Star_Logo.png"), 1);
    EXPECT_EQ(countPictures(radish.StarNode, "SceneHome/GoodsUpLayer/Star_Level_2.png"), 1);
}

TEST_F(Upgrades, ATabTouchedSelectsItsListWithTheLevelSound) {
    GoodsUpLayer* up = openUpgrades(goHome(100, 6));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->currentTab(), 0);
    harness().tapNode(up->tabSprite(Kind::UpGoods_Kitchen));
    EXPECT_EQ(up->currentTab(), Kind::UpGoods_Kitchen);
    // Goes through each tab's list, so a list left visible under the chosen one fails as surely as
    // a chosen one that stays hidden.
    for (int tab = 0; tab < GoodsUpLayer::kKindCount; ++tab)
        EXPECT_EQ(up->scrollView(tab)->isVisible(), tab == Kind::UpGoods_Kitchen);
    EXPECT_EQ(up->tabSprite(Kind::UpGoods_Kitchen)->getPictureName(),
              "SceneHome/GoodsUpLayer/UpOption/Option_Btn_Down.png");
    // The sound is looked for anywhere in the record, since other calls may come before or after
    // it.
    auto calls = audioCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playEffect sfx/GameSound/SoundOgg/BtnLevel.ogg"),
              calls.end());
}

// The window hides the home's upgrade button while it is open and has to give it back on closing.
// After the close button is tapped the test no longer uses its window pointer and asks the global
// one instead.
TEST_F(Upgrades, TheCloseButtonGivesTheHomeScreenBackItsButtons) {
    SceneLoadingData* home = goHome(100, 6);
    GoodsUpLayer* up = openUpgrades(home);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getParent(), home);
    EXPECT_EQ(up->getLocalZOrder(), SceneLoadingData::kWindowZOrder);
    EXPECT_FALSE(home->upgradeButton()->isVisible());
    harness().tapNode(up->closeButton());
    harness().advance(1.0f);
    EXPECT_EQ(Goods_UpGoods_This, nullptr);
    EXPECT_TRUE(home->upgradeButton()->isVisible());
    EXPECT_TRUE(home->settingButton()->isVisible());
}

// The new sum is put straight into the store, as a finished purchase would leave it, while the
// window still holds 500. The two reads pin the delay: after 0.7 seconds the old amount stands,
// after 0.9 the store has been read again.
TEST_F(Upgrades, AShopPurchaseIsReadBackFromTheStoreAfterAMoment) {
    GoodsUpLayer* up = openUpgrades(goHome(500, 6));
    ASSERT_NE(up, nullptr);
    store().setIntegerForKey(SaveKeys::kGameMoneyValue, 41900);
    up->PaySucceedShopFunc();
    harness().advance(0.7f);
    EXPECT_EQ(up->moneyLabel()->getString(), "500");
    harness().advance(0.2f);
    EXPECT_EQ(up->moneyLabel()->getString(), "41,900");
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 41900);
}

} // namespace

namespace {

// The number of guests the panel shows is the number a day with these decorations brings to the
// door: every arrival tick before the clock runs out. Nobody serves, so each of them either came
// in (and may have walked out again, out of patience, before the close) or still waits at the
// door when the clock runs out.
TEST_F(Upgrades, TheGuestsADayAreThoseTheDayBrings) {
    struct Case {
        std::vector<int> decorations;
    };
    // Each case puts the restaurant at level 2 and varies the first six decorations, from nearly
    // bare through even to lopsided with gaps at 0, while the last two stay at 9.
    for (const Case& c :
         {Case{{1, 1, 1, 0, 0, 0, 9, 9}}, Case{{3, 3, 3, 3, 3, 3, 9, 9}}, Case{{3, 0, 6, 6, 0, 0, 9, 9}}}) {
        SCOPED_TRACE(c.decorations[0]);
        GoodsUpLayer* up =
            openUpgrades(goHome(5000, 6, levels("Int_Scene_%d_Decor_%d_Level", c.decorations, 2)));
        ASSERT_NE(up, nullptr);
        const std::vector<std::string> lines = texts(up->restaurantInfo());
        ASSERT_EQ(lines.size(), 3u);
        // Starts at -1 so a failed parse cannot pass for a real count. The words around the number
        // must match the English line exactly.
        int shown = -1;
        ASSERT_EQ(std::sscanf(lines[1].c_str(), "Guests at door: %d a day", &shown), 1) << lines[1];

        engine::Director::getInstance()->replaceScene(SceneGame::scene());
        ASSERT_TRUE(advanceUntilLayer<SceneGame>(2));
        SceneGame* day = runningLayer<SceneGame>();
        // The count is meant for an ordinary day, so a running lesson stops the test here before
        // any guest is counted.
        ASSERT_FALSE(day->TeachRunning);
        int cameIn = 0;
        // Remembers each slot's state from the previous check. All start as free, so a guest
        // already seated at the first look is counted too.
        bool taken[SceneGame::kSlotCount] = {};
        ASSERT_TRUE(harness().advanceUntil(
            [&] {
                for (int slot = 0; slot < SceneGame::kSlotCount; ++slot) {
                    const bool now = !day->PeopleSlot[slot]->IsFree;
                    // Counts only the change from free to taken. A slot seen as taken, taken,
                    // free, taken adds 2: the guest who stays is counted once and the next one in
                    // the same slot again.
                    cameIn += now && !taken[slot] ? 1 : 0;
                    taken[slot] = now;
                }
                return day->DayEnd;
            },
            600));
        EXPECT_EQ(cameIn + day->PeopleWaitNum, shown) << lines[0] << ", " << lines[1];
        // Leaves the game so that the next case starts from its own prepared install and not from
        // the day just played.
        quit();
    }
}

} // namespace

namespace {

// Converts two opposite corners and sorts them, so a mirrored node still gives a box with positive
// width and height. Two corners do not bound a node turned by an odd angle, so use this for
// upright nodes.
engine::Rect worldBoxOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// In every language a card's texts keep apart: what the item does, its value and the hint of a
// capped item each stay in their own part of the card.
TEST_F(Upgrades, ACardsTextsDoNotRunIntoEachOtherInAnyLanguage) {
    // Level 3 is the cap at restaurant level 0, which brings up the hint on both kinds of card.
    // Without it there would be no second text to keep clear of.
    auto save = [](engine::UserDefault& s) {
        levels("Int_Scene_%d_Foods_%d_Level", {3, 3, 3})(s);
        levels("Int_Scene_%d_Kits_%d_Level", {3, 3, 3})(s);
    };
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        GoodsUpLayer* up = openUpgrades(goHome(5000, 6, save, language));
        ASSERT_NE(up, nullptr);
        harness().advance(1);
        if (const char* folder = std::getenv("SELVARINE_SHOTS")) // for looking at, not for asserting
            testing_support::renderNode(engine::Director::getInstance()->getRunningScene(), 1280, 720)
                .savePng(std::string(folder) + "/upgrades_" + std::to_string(language) + ".png");
        for (Kind kind : {Kind::UpGoods_Foods, Kind::UpGoods_Kitchen}) {
            const GoodsUpCard& card = up->card(kind, 0);
            ASSERT_TRUE(card.HintNode->isVisible());
            // What the item does and its values stand left of the hint, with a clear gap.
            std::vector<const engine::Node*> left, right;
            // Only the card's own labels are picked here, as it also has other children. The value
            // and hint nodes are taken whole, and the failure message casts their children to
            // labels, so they must hold nothing else.
            for (engine::Node* child : card.Card->getChildren())
                if (dynamic_cast<engine::Label*>(child))
                    left.push_back(child);
            for (engine::Node* child : card.ValueNode->getChildren())
                left.push_back(child);
            for (engine::Node* child : card.HintNode->getChildren())
                right.push_back(child);
            ASSERT_GE(left.size(), 2u);
            ASSERT_EQ(right.size(), 2u);
            constexpr float kGap = 12;
            for (const engine::Node* a : left)
                for (const engine::Node* b : right) {
                    engine::Rect box = worldBoxOf(a);
                    // Widening the left box to the right turns the overlap test into a distance
                    // test. A text ending at x 300 becomes 312 wide at its edge, so a hint
                    // starting at 305 on the same row fails; texts on different rows do not touch.
                    box.size.width += kGap;
                    EXPECT_FALSE(box.intersects(worldBoxOf(b)))
                        << static_cast<const engine::Label*>(a)->getString() << " / "
                        << static_cast<const engine::Label*>(b)->getString();
                }
        }
        quit();
    }
}

} // namespace

namespace {

// The restaurant corner's texts (its level and what the decorations give a day) stay inside the
// corner in every language: none runs into the card list beside it or past the board's edge.
TEST_F(Upgrades, TheRestaurantCornersTextsStayInTheCornerInAnyLanguage) {
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        // The save edit is left empty because only the language, which comes after it, differs
        // between the rounds.
        GoodsUpLayer* up = openUpgrades(goHome(5000, 6, {}, language));
        ASSERT_NE(up, nullptr);
        harness().advance(1);
        const engine::Rect list = worldBoxOf(up->scrollView(0));
        const engine::Rect board = worldBoxOf(up->panel());
        std::vector<const engine::Label*> labels{up->restaurantLevelLabel()};
        for (engine::Node* child : up->restaurantInfo()->getChildren())
            labels.push_back(dynamic_cast<const engine::Label*>(child));
        // The level label plus the three lines of the info node. A line added to or dropped from
        // the panel has to be matched here.
        ASSERT_EQ(labels.size(), 4u);
        constexpr float kGap = 12;   // clear of the list's edge
        constexpr float kFrame = 34; // the board's wooden frame and the corner's margin
        for (const engine::Label* label : labels) {
            ASSERT_NE(label, nullptr);
            const engine::Rect box = worldBoxOf(label);
            // The corner lies to the right of the list, so a text is held on two sides: its left
            // edge at least 12 past the list and its right edge at least 34 inside the board.
            // Heights are not compared.
            EXPECT_GE(box.minX(), list.maxX() + kGap) << label->getString();
            EXPECT_LE(box.maxX(), board.maxX() - kFrame) << label->getString();
        }
        quit();
    }
}

} // namespace
