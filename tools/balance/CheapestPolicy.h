// Buys the cheapest upgrade the money covers, again and again, until none is left.
#pragma once

#include "PurchasePolicy.h"

class CheapestPolicy : public PurchasePolicy {
public:
    std::optional<UpgradeOffer> choose(const std::vector<UpgradeOffer>& offers, int money) const override {
        return cheapestAffordable(offers, money);
    }
};
