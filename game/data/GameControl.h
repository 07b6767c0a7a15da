// GameControl: the game's static helpers, one namespace over several headers (saved values
// here; text lookups and builders in ui/). This file holds the saved-value helpers: a key is
// built from a template with zero to three "%d" slots and up to three ids (-1 = no id), the
// shapes being 0 slots / no id, 1 slot / id1, 2 slots / id1 id2, 3 slots / all three. A call
// of any other shape is refused with the log line "<template> ==== <slots>", leaves the store
// alone, and reads 0 or false. Also the wall-clock helpers that keep moments in the store and
// the daily new-day test, and the payment shield's removal.
#pragma once

#include "engine/platform/UserDefault.h"

#include <optional>
#include <string>

namespace GameControl {
// The payment wait shield sits on the running scene under this tag.
inline constexpr int kPayShieldTag = 404;

// If the running scene holds the payment wait shield, removes it after delay seconds
// (unless it has gone by then); otherwise schedules nothing.
void PayRemoveChildLayerIng(float delay);

// Saved values that belong together (a day's close, a purchase, an imported save): the
// Set...DataInfoValue calls made while one of these lives land in one durable write when the
// outermost ends, and reads in between see them.
using DataInfoCommitScope = engine::UserDefault::CommitScope;

int GetIntDataInfoValue(const char* key, int defaultValue, int id1, int id2, int id3);
void SetIntDataInfoValue(const char* key, int value, int id1, int id2, int id3);
bool GetBoolDataInfoValue(const char* key, bool defaultValue, int id1, int id2, int id3);
void SetBoolDataInfoValue(const char* key, bool value, int id1, int id2, int id3);
// Adds amount to the int under the key (counting from 0); three-slot templates are refused.
void SetAddIntDataInfoValue(const char* key, int amount, int id1, int id2);

// Seconds since the moment saved under a plain key (0 when absent), then saves now.
int TimeGetNowTimeDiffTimeSec(const char* key);
// The same difference without saving.
int GetSaveNameTimeDiffTime(const char* key);
void TimeSetNowTime(const char* key);
// Keeps today's advertisement counters on the same day of the year, zeroes them otherwise.
void TimeBoolNewDay();

// The key for a template and ids, or nullopt (logged) when they do not fit.
std::optional<std::string> FormatDataKey(const char* key, int id1, int id2, int id3);
// Occurrences of "%d" in a template; 0 for an empty or missing one.
int CountKeySlots(const char* key);
} // namespace GameControl
