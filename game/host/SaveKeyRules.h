// SaveKeyRules: what each key of the game's catalogue (data/SaveKeys.h) may hold in the saved
// store, with its type and, for an integer, its range, and which keys are this device's own
// state (what the store still owes for purchases) that no copy of the save from elsewhere may
// bring. The one place these rules live: the cloud import leaves out an entry that breaks its
// key's rule, and the check of a whole store (the soak's) reports it.
#pragma once

#include "engine/platform/StoreFile.h"

#include <climits>
#include <string>
#include <string_view>

namespace SaveKeyRules {

struct Rule {
    engine::StoreEntry::Kind kind = engine::StoreEntry::Kind::Int;
    int min = INT_MIN;
    int max = INT_MAX;
    bool deviceOnly = false;
};

// The rule of a key of the catalogue (ids filled in, as the store holds it), or null for a key
// the game does not own.
const Rule* Find(std::string_view key);

// What is wrong with the entry under the key, by its key's rule: "holds boolean, not int", "is 0,
// outside 1..2147483647"; empty when the entry keeps the rule or the key is not the game's.
std::string Problem(std::string_view key, const engine::StoreEntry& entry);

// "int", "boolean" or "another type".
const char* KindName(engine::StoreEntry::Kind kind);

} // namespace SaveKeyRules
