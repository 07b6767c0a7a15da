/*
 * Keeps the list of owed packs in the preference store alone: each call reads it afresh, so no
 * copy in memory can drift from what is saved. Owe and Take read the whole list through OwedPacks,
 * change that copy and hand it to save, which rewrites the count, the slots and the two older
 * keys. OwedPacks falls back to those older keys when no count was ever stored.
 */
#include "host/PurchaseQueue.h"

#include "data/GameControl.h"
#include "data/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "host/AdAndAnalysis.h"

#include <algorithm>
#include <string>

namespace {

// As the default for a missing key, it tells a save without a count from one whose count is 0,
// which owes nothing and must not fall back to the older flag.
constexpr int kNoCount = -1;

engine::UserDefault& store() {
    return engine::UserDefault::getInstance();
}

bool validPack(int pack) {
    return pack >= 0 && pack < AdAndAnalysis::kProductCount;
}

std::string slotKey(int slot) {
    return GameControl::FormatDataKey(SaveKeys::kPaymentIntOwedPack, slot, -1, -1).value_or("");
}

// A save from before the queue owes at most the one pack of its flag.
std::vector<int> legacyOwed() {
    if (!store().getBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false))
        return {};
    const int pack = store().getIntegerForKey(SaveKeys::kGamePayShopCommodityId, 0);
    return validPack(pack) ? std::vector<int>{pack} : std::vector<int>{};
}

void save(const std::vector<int>& owed) {
    GameControl::DataInfoCommitScope together;
    store().setIntegerForKey(SaveKeys::kPaymentIntOwedNum, static_cast<int>(owed.size()));
    // Slots past the count are left as they are: the count says they hold nothing.
    for (size_t slot = 0; slot < owed.size(); ++slot)
        store().setIntegerForKey(slotKey(static_cast<int>(slot)), owed[slot]);
    store().setBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, !owed.empty());
    if (!owed.empty())
        store().setIntegerForKey(SaveKeys::kGamePayShopCommodityId, owed.back());
}

} // namespace

std::vector<int> PurchaseQueue::OwedPacks() {
    const int count = store().getIntegerForKey(SaveKeys::kPaymentIntOwedNum, kNoCount);
    if (count == kNoCount)
        return legacyOwed();
    std::vector<int> owed;
    // The cap keeps a larger count from reading past slot 15; a pack out of range is skipped, so
    // the list can be shorter than the count.
    for (int slot = 0; slot < std::min(count, kCapacity); ++slot) {
        const int pack = store().getIntegerForKey(slotKey(slot), kNoCount);
        if (validPack(pack))
            owed.push_back(pack);
    }
    return owed;
}

void PurchaseQueue::Owe(int pack) {
    if (!validPack(pack))
        return;
    std::vector<int> owed = OwedPacks();
    if (static_cast<int>(owed.size()) >= kCapacity) {
        engine::logWarning("purchase: %d payouts are owed already; the oldest, pack %d, is given up",
                           kCapacity, owed.front());
        owed.erase(owed.begin());
    }
    owed.push_back(pack);
    save(owed);
}

bool PurchaseQueue::Take(int pack) {
    std::vector<int> owed = OwedPacks();
    const auto found = std::find(owed.begin(), owed.end(), pack);
    if (found == owed.end())
        return false;
    // Just the first match goes: with 1, 2, 1 owed, Take(1) leaves 2, 1, and save moves them down
    // to slots 0 and 1.
    owed.erase(found);
    save(owed);
    return true;
}

int PurchaseQueue::NewestOwed() {
    const std::vector<int> owed = OwedPacks();
    return owed.empty() ? -1 : owed.back();
}
