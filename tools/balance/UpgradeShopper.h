// UpgradeShopper: the evening on the results' upgrade panel, by taps only. It reads the upgrade
// buttons the screen shows, lets the purchase policy pick, opens the pick's tab, drags its list
// until the card's button is in view and taps it; whenever the decorations allow it, it taps
// the restaurant's level-up button (free). Each tap is checked against what the screen and the
// records show afterwards: the level one higher, the money lower by the cost.
#pragma once

#include "PurchasePolicy.h"
#include "ScreenTouches.h"

#include <string>
#include <vector>

class GoodsUpLayer;
namespace engine::ui {
class Button;
}

struct EveningPurchases {
    std::vector<std::string> codes; // in order: "F3" food 3, "K1" appliance, "D0" decoration, "T0" tool, "R"
    int levelsBought = 0;           // item levels and tools bought (the restaurant's level is not bought)
    int restaurantLevels = 0;
    int cost = 0; // the costs the buttons asked, summed
};

class UpgradeShopper {
public:
    static constexpr char kKindCodes[] = {'F', 'K', 'D', 'T'};
    static constexpr const char* kRestaurantCode = "R";

    UpgradeShopper(ScreenTouches& touches, const PurchasePolicy& policy)
        : touches_(touches), policy_(policy) {}

    // Shops on the open panel; false, with the reason, when a tap did not do what it should.
    bool shop(GoodsUpLayer& panel, EveningPurchases& bought, std::string& failure);

    // The upgrades whose buttons the screen shows, with their levels and costs.
    static std::vector<UpgradeOffer> offersOnScreen(const GoodsUpLayer& panel);

private:
    bool raiseRestaurant(GoodsUpLayer& panel, EveningPurchases& bought, std::string& failure);
    bool buy(GoodsUpLayer& panel, const UpgradeOffer& offer, EveningPurchases& bought, std::string& failure);
    bool openTab(GoodsUpLayer& panel, int kind);
    bool scrollIntoView(const GoodsUpLayer& panel, int kind, const engine::ui::Button& button);

    ScreenTouches& touches_;
    const PurchasePolicy& policy_;
};
