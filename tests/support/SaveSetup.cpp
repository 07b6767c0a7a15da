/*
 * Prepares a store for a chosen day and chosen levels through ordinary key writes on the store the
 * caller passes in.
 */
#include "support/SaveSetup.h"

#include "data/GameIds.h"
#include "data/SaveKeys.h"
#include "engine/base/StringFormat.h"

namespace testing_support {

namespace {

// Writes ids 0 to count - 1, so a count of 3 fills the keys built from (0, 0), (0, 1) and (0, 2);
// a count of 0 writes nothing.
void writeLevels(engine::UserDefault& store, const char* keyTemplate, int count, int level) {
    for (int id = 0; id < count; ++id)
        store.setIntegerForKey(engine::formatString(keyTemplate, 0, id), level);
}

} // namespace

void WriteReturningPlayer(engine::UserDefault& store, int day) {
    store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
    store.setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
    store.setBoolForKey(SaveKeys::kSelvarineSaveData, true);
    store.setIntegerForKey(SaveKeys::kGameTimeDayInt, day);
}

void WriteItemLevels(engine::UserDefault& store, int itemLevel, int decorLevel) {
    writeLevels(store, SaveKeys::kIntSceneFoodsLevel, kFoodCount, itemLevel);
    writeLevels(store, SaveKeys::kIntSceneKitsLevel, kKitCount, itemLevel);
    writeLevels(store, SaveKeys::kIntSceneDecorLevel, kDecorCount, decorLevel);
}

} // namespace testing_support
