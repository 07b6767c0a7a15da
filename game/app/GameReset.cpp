/*
 * Resets the game records, then replaces the next-day scenes with an empty value.
 */
#include "app/GameReset.h"

#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"

void ResetGameGlobals() {
    ResetGameRecords();
    GlobalDataSave::SetNextDayScenes({});
}
