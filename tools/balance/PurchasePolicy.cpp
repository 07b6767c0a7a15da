/*
 * Maps a policy's name to a new object and holds the search the buying policies share. A new
 * policy needs both a branch in named and an entry in names, as nothing ties the two together.
 */
#include "PurchasePolicy.h"

#include "CheapestPolicy.h"
#include "DecorationsFirstPolicy.h"
#include "NoPurchasePolicy.h"

std::unique_ptr<PurchasePolicy> PurchasePolicy::named(std::string_view name) {
    if (name == "cheapest")
        return std::make_unique<CheapestPolicy>();
    if (name == "decorations")
        return std::make_unique<DecorationsFirstPolicy>();
    if (name == "none")
        return std::make_unique<NoPurchasePolicy>();
    return nullptr;
}

const std::vector<std::string>& PurchasePolicy::names() {
    static const std::vector<std::string> all = {"cheapest", "decorations", "none"};
    return all;
}

std::optional<UpgradeOffer> PurchasePolicy::cheapestAffordable(const std::vector<UpgradeOffer>& offers,
                                                               int money, int kind) {
    std::optional<UpgradeOffer> best;
    // With money 100 and costs 120, 80, 80, the first is too dear and the second is kept, because
    // an equal cost does not replace it.
    for (const UpgradeOffer& offer : offers)
        if ((kind < 0 || offer.kind == kind) && offer.cost <= money && (!best || offer.cost < best->cost))
            best = offer;
    return best;
}
