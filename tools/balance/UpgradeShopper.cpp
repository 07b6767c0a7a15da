/*
 * Plays the evening as a loop on the open panel: raise the restaurant if that is due, read the
 * offers, let the policy choose, buy, and start over until the policy chooses nothing. Each step
 * returns false and fills failure when the screen or the records do not end up as expected, and
 * shop() then stops at once. The levels and the money come from the game's shared records, which
 * the taps change, so they are read again on each pass.
 */
#include "UpgradeShopper.h"

#include "data/GameRecords.h"
#include "engine/scene/ui/Button.h"
#include "engine/scene/ui/ScrollView.h"
#include "progression/GoodsUpLayer.h"
#include "progression/GoodsUpRules.h"
#include "ui/PublicDataGame.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// A drag moves the list at most this share of its height, so the finger stays on it.
constexpr float kLongestDragShare = 0.8f;
// The finger goes down this far inside the list's left edge, on the cards' pictures.
constexpr float kDragInset = 40;
// With at most 0.8 of the list's height per drag, eight drags cover no more than 6.4 heights; a
// button farther off counts as out of reach.
constexpr int kMostDrags = 8;

std::string codeOf(int kind, int id) {
    // The kind is used directly as an index, so it must be 0 to 3: kind 0 with id 3 gives "F3".
    return UpgradeShopper::kKindCodes[kind] + std::to_string(id);
}

} // namespace

std::vector<UpgradeOffer> UpgradeShopper::offersOnScreen(const GoodsUpLayer& panel) {
    std::vector<UpgradeOffer> offers;
    for (int kind = 0; kind < GoodsUpLayer::kKindCount; ++kind)
        for (int id = 0; id < GoodsUpRules::GoodsCount(kind); ++id) {
            // The pointers are tested before they are used. Offers come out by kind and then id,
            // and this order decides which of two equal costs cheapestAffordable() takes.
            const GoodsUpCard& card = panel.card(kind, id);
            if (card.Card && card.Card->isVisible() && card.UpButton && card.ButtonShown &&
                card.UpButton->isVisible())
                offers.push_back(
                    {kind, id, GoodsUpRules::GoodsLevel(kind, id), GoodsUpRules::GoodsUpCost(kind, id)});
        }
    return offers;
}

bool UpgradeShopper::shop(GoodsUpLayer& panel, EveningPurchases& bought, std::string& failure) {
    // The panel springs open: its cards stand still before a finger aims at them.
    if (!touches_.settle(*panel.panel())) {
        failure = "the upgrade panel never came to rest";
        return false;
    }
    while (true) {
        // The free level comes before the choice, so the policy sees the offers as they stand
        // after it. One pass raises at most one level.
        if (!raiseRestaurant(panel, bought, failure))
            return false;
        const std::optional<UpgradeOffer> pick =
            policy_.choose(offersOnScreen(panel), SceneGoodsInfoData.MoneyValue);
        if (!pick)
            return true;
        if (!buy(panel, *pick, bought, failure))
            return false;
    }
}

bool UpgradeShopper::raiseRestaurant(GoodsUpLayer& panel, EveningPurchases& bought, std::string& failure) {
    const int level = DataGoodsInfo.RestaurantLevel;
    // Nothing to raise is a success, so the evening goes on.
    if (level >= GoodsUpRules::kMaxRestaurantLevel ||
        !GoodsUpRules::RestaurantCanLevelUp(panel.GetGoodsSumLevel(), level))
        return true;
    // The press ends on any change of level, and the second test then wants exactly one step: from
    // 2, a 3 passes and a 4 is a failure.
    if (!touches_.press(panel.restaurantButton(),
                        [level] { return DataGoodsInfo.RestaurantLevel != level; }) ||
        DataGoodsInfo.RestaurantLevel != level + 1) {
        failure = "the restaurant's level-up button did not raise the level from " + std::to_string(level);
        return false;
    }
    bought.codes.push_back(kRestaurantCode);
    ++bought.restaurantLevels;
    return true;
}

bool UpgradeShopper::buy(GoodsUpLayer& panel, const UpgradeOffer& offer, EveningPurchases& bought,
                         std::string& failure) {
    const std::string code = codeOf(offer.kind, offer.id);
    const ui::Button* button = panel.card(offer.kind, offer.id).UpButton;
    if (!openTab(panel, offer.kind) || !scrollIntoView(panel, offer.kind, *button)) {
        failure = "could not bring the upgrade button of " + code + " on screen";
        return false;
    }
    // Kept from before the tap to compare with afterwards; the lambda below reads the level afresh
    // at each call.
    const int money = SceneGoodsInfoData.MoneyValue;
    const auto level = [&offer] { return GoodsUpRules::GoodsLevel(offer.kind, offer.id); };
    // A tool bought counts as the highest level; anything else goes one level up.
    const int expected =
        offer.kind == PublicDataGame::UpGoods_Tool ? GoodsUpRules::kMaxItemLevel : offer.level + 1;
    // An item at level 2 that costs 50, bought with 120, must end at level 3 with 70 left. A level
    // that moved without the right payment is a failure too.
    if (!touches_.press(button, [&] { return level() != offer.level; }) || level() != expected ||
        SceneGoodsInfoData.MoneyValue != money - offer.cost) {
        failure = "buying " + code + " for " + std::to_string(offer.cost) + " with " + std::to_string(money) +
                  " gave level " + std::to_string(level()) + " (was " + std::to_string(offer.level) +
                  ") and money " + std::to_string(SceneGoodsInfoData.MoneyValue);
        return false;
    }
    // Recorded only after the checks, so after a failure the list still holds just the purchases
    // that went through.
    bought.codes.push_back(code);
    ++bought.levelsBought;
    bought.cost += offer.cost;
    return true;
}

bool UpgradeShopper::openTab(GoodsUpLayer& panel, int kind) {
    if (panel.currentTab() == kind)
        return true;
    return touches_.pressAt((panel.tabSprite(kind))->getWorldCenter(),
                            [&panel, kind] { return panel.currentTab() == kind; });
}

// Drags the list until the button's centre lies inside it, half a button from its edges.
bool UpgradeShopper::scrollIntoView(const GoodsUpLayer& panel, int kind, const ui::Button& button) {
    const ui::ScrollView& list = *panel.scrollView(kind);
    const Size size = list.getContentSize();
    // The list's edges are taken in world coordinates because the button's centre is compared in
    // them.
    const Vec2 bottomLeft = list.convertToWorldSpace(Vec2(0, 0));
    const Vec2 topRight = list.convertToWorldSpace(Vec2(size.width, size.height));
    const float middle = (bottomLeft.y + topRight.y) / 2;
    const float margin = button.getBoundingBox().size.height / 2;
    const float longest = (topRight.y - bottomLeft.y) * kLongestDragShare;
    // Nine looks for eight drags: the last pass only checks where the eighth drag left the button.
    for (int drag = 0; drag <= kMostDrags; ++drag) {
        const float y = (&button)->getWorldCenter().y;
        if (y >= bottomLeft.y + margin && y <= topRight.y - margin)
            return true;
        if (drag == kMostDrags)
            break;
        // For a list from y 100 to 500 the middle is 300 and the longest drag 320. A button at
        // -100 needs 400, cut to 320, so the finger goes from 140 to 460. Starting half the way
        // below the middle keeps both ends inside the list.
        const float by = std::clamp(middle - y, -longest, longest);
        if (!touches_.drag(list, Vec2(bottomLeft.x + kDragInset, middle - by / 2), Vec2(0, by)))
            return false;
    }
    return false;
}
