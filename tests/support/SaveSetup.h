// Saves as an earlier run of the game would have left them, for tests and benchmarks that start
// the real game on a chosen day with chosen levels.
#pragma once

#include "engine/platform/UserDefault.h"

namespace testing_support {

// An install that has seen the opening and saved before, standing on `day`.
void WriteReturningPlayer(engine::UserDefault& store, int day);
// Every food and appliance at itemLevel, every decoration at decorLevel (0: not owned).
void WriteItemLevels(engine::UserDefault& store, int itemLevel, int decorLevel);

} // namespace testing_support
