// PurchaseQueue: the packs that purchase requests still owe, one entry per request, oldest
// first, kept in the saved store. The store may take longer than the wait shield, so the player
// can ask again before the first answer; each request is owed on its own, and each success
// takes one owed entry of its pack away, so every request answered pays its own pack once,
// whatever the order of the answers and across restarts.
//
// Saved as "Payment_Int_Owed_Num" and "Payment_Int_Owed_<slot>_Pack" for slots 0..num-1. The
// keys older saves know stay in step: "Payment_Bool_Buy_Award_Grant" is true while anything is
// owed, and "Game_Pay_Shop_Commodity_Id" names the newest owed pack (what a success report that
// names no pack pays). A save from before the queue (the flag set, no count) owes the one pack
// its id names.
//
// Callers write inside a GameControl::DataInfoCommitScope, so the owed entries land in the same
// durable write as what goes with them (the request, or the payout's money).
#pragma once

#include <vector>

namespace PurchaseQueue {

// More requests than this unanswered means the oldest were refused or cancelled long ago.
inline constexpr int kCapacity = 16;

// The owed packs, oldest first.
std::vector<int> OwedPacks();
// Owes one more payout of pack (0..2). When kCapacity are owed, the oldest is given up (logged).
void Owe(int pack);
// Takes one owed payout of pack away (the oldest of that pack); false when none is owed.
bool Take(int pack);
// The newest owed pack, or -1 when nothing is owed.
int NewestOwed();

} // namespace PurchaseQueue
