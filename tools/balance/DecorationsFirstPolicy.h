// Decorations first (their levels raise the restaurant level, which lifts every level cap), the
// cheapest of them each time; once none is affordable, the cheapest of anything.
#pragma once

#include "PurchasePolicy.h"

#include "ui/PublicDataGame.h"

class DecorationsFirstPolicy : public PurchasePolicy {
public:
    std::optional<UpgradeOffer> choose(const std::vector<UpgradeOffer>& offers, int money) const override {
        if (auto decoration = cheapestAffordable(offers, money, PublicDataGame::UpGoods_Decorate))
            return decoration;
        return cheapestAffordable(offers, money);
    }
};
