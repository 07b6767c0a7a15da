// AdAndAnalysis: the cloud copy of the save. The host uploads the store's file and hands back
// a downloaded text, whose integer and boolean entries are written into the store.
#include "host/AdAndAnalysis.h"

#include "data/GameControl.h"
#include "engine/platform/UserDefault.h"
#include "host/SaveTextScanner.h"

namespace {
constexpr int kNoId = -1;
}

std::string AdAndAnalysis::SaveDataLocation() {
    return engine::UserDefault::getInstance().path();
}

void AdAndAnalysis::DownSaveData(const char* text) {
    if (!text || !*text)
        return;
    const std::vector<SaveTextScanner::Entry> entries = SaveTextScanner::scan(text);
    // One durable write: a kill during the import leaves the old save or the whole new one.
    GameControl::DataInfoCommitScope together;
    for (const SaveTextScanner::Entry& entry : entries) {
        if (entry.isBool)
            GameControl::SetBoolDataInfoValue(entry.key.c_str(), entry.boolValue, kNoId, kNoId, kNoId);
        else
            GameControl::SetIntDataInfoValue(entry.key.c_str(), entry.intValue, kNoId, kNoId, kNoId);
    }
}
