// AdAndAnalysis: the cloud copy of the save. The host uploads the store's file and hands back
// a downloaded text, whose integer and boolean entries are written into the store.
#include "host/AdAndAnalysis.h"

#include "data/GameControl.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "host/SaveKeyRules.h"
#include "host/SaveTextScanner.h"

#include <cstring>

namespace {

constexpr int kNoId = -1;

engine::StoreEntry asStoreEntry(const SaveTextScanner::Entry& entry) {
    engine::StoreEntry stored;
    stored.kind = entry.isBool ? engine::StoreEntry::Kind::Bool : engine::StoreEntry::Kind::Int;
    stored.intValue = entry.intValue;
    stored.boolValue = entry.boolValue;
    return stored;
}

// Why the entry stays out of the store, or empty when it goes in.
std::string refusal(const SaveTextScanner::Entry& entry) {
    const SaveKeyRules::Rule* rule = SaveKeyRules::Find(entry.key);
    if (rule && rule->deviceOnly)
        return "it is what the store owes this device";
    return SaveKeyRules::Problem(entry.key, asStoreEntry(entry));
}

void write(const SaveTextScanner::Entry& entry) {
    if (entry.isBool)
        GameControl::SetBoolDataInfoValue(entry.key.c_str(), entry.boolValue, kNoId, kNoId, kNoId);
    else
        GameControl::SetIntDataInfoValue(entry.key.c_str(), entry.intValue, kNoId, kNoId, kNoId);
}

} // namespace

std::string AdAndAnalysis::SaveDataLocation() {
    return engine::UserDefault::getInstance().path();
}

void AdAndAnalysis::DownSaveData(const char* text) {
    if (!text || !*text)
        return;
    const size_t size = std::strlen(text);
    if (size > kSaveImportLimitBytes) {
        engine::logWarning("save import: refused: the text is %zu bytes, more than the %zu a save can be; "
                           "nothing was imported",
                           size, kSaveImportLimitBytes);
        return;
    }
    const std::vector<SaveTextScanner::Entry> entries = SaveTextScanner::scan(std::string_view(text, size));
    std::string refusedKeys;
    size_t refused = 0;
    {
        // One durable write: a kill during the import leaves the old save or the whole new one.
        GameControl::DataInfoCommitScope together;
        for (const SaveTextScanner::Entry& entry : entries) {
            const std::string why = refusal(entry);
            if (why.empty()) {
                write(entry);
                continue;
            }
            engine::logWarning("save import: left out \"%s\": %s", entry.key.c_str(), why.c_str());
            refusedKeys += (refused++ ? ", " : "") + entry.key;
        }
    }
    if (refused > 0)
        engine::logWarning("save import: %zu of %zu entries left out: %s", refused, entries.size(),
                           refusedKeys.c_str());
}
