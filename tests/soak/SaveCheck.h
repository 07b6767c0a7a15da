// The saved-store invariants of a long run: the store file reads back whole, every entry in it
// is a key the game writes, of that key's type and within its range, and the records that the
// home screen fills from it are within theirs. Each function returns what is wrong (empty when
// all is well), one line per problem.
#pragma once

#include "engine/platform/StoreFile.h"

#include <string>
#include <vector>

namespace SaveCheck {

// The store file's text as the next start reads it ("" when nothing was saved yet).
std::vector<std::string> checkFile(const std::string& fileText);
// The entries of a store (the open one, or a file's).
std::vector<std::string> checkEntries(const engine::StoreEntries& entries);
// The global records after the home screen loaded them.
std::vector<std::string> checkRecords();

} // namespace SaveCheck
