// Buys nothing: the control run.
#pragma once

#include "PurchasePolicy.h"

class NoPurchasePolicy : public PurchasePolicy {
public:
    std::optional<UpgradeOffer> choose(const std::vector<UpgradeOffer>&, int) const override {
        return std::nullopt;
    }
};
