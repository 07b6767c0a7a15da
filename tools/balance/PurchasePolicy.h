// PurchasePolicy: what a player buys on the upgrade screen in the evening. The simulator shows
// it the upgrades whose buttons the screen shows and the money, and taps what it picks; a new
// way of buying is one class with one method.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One upgrade button on the screen.
struct UpgradeOffer {
    int kind = 0; // PublicDataGame::UpGoodsKindType: 0 foods, 1 appliances, 2 decorations, 3 tools
    int id = 0;
    int level = 0; // the level it has now (a tool: 0 when not owned)
    int cost = 0;  // what the next level costs
};

class PurchasePolicy {
public:
    virtual ~PurchasePolicy() = default;
    // The next upgrade to buy among those on the screen, or nothing to end the evening.
    virtual std::optional<UpgradeOffer> choose(const std::vector<UpgradeOffer>& offers, int money) const = 0;

    // The policy named on the command line ("cheapest", "decorations", "none"); null for an
    // unknown name.
    static std::unique_ptr<PurchasePolicy> named(std::string_view name);
    static const std::vector<std::string>& names();

protected:
    // The cheapest offer the money covers among those of a kind (-1: any kind); the first
    // shown wins a tie.
    static std::optional<UpgradeOffer> cheapestAffordable(const std::vector<UpgradeOffer>& offers, int money,
                                                          int kind = -1);
};
