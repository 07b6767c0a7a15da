// The whole cloud import on arbitrary bytes, as the host hands them over (a C string: the text
// ends at the first zero byte), into a store that holds a valid save with purchases owed. It
// must never crash, and afterwards: every key the game owns keeps its rule (type and range),
// what the store owes this device is as it was, a text beyond the import's limit changes
// nothing, and the file on disk reads back whole as exactly what the store holds.
#include "engine/base/Log.h"
#include "engine/platform/StoreFile.h"
#include "engine/platform/UserDefault.h"
#include "host/AdAndAnalysis.h"
#include "host/SaveKeyRules.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

constexpr const char* kStartSave = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
                                   "    <int name=\"Game_Money_Value\" value=\"1200\" />\n"
                                   "    <int name=\"Game_Time_Day_Int\" value=\"7\" />\n"
                                   "    <int name=\"Int_Scene_0_Foods_3_Level\" value=\"4\" />\n"
                                   "    <boolean name=\"Bool_Game_Play_Cg\" value=\"false\" />\n"
                                   "    <boolean name=\"Payment_Bool_Buy_Award_Grant\" value=\"true\" />\n"
                                   "    <int name=\"Game_Pay_Shop_Commodity_Id\" value=\"2\" />\n"
                                   "    <int name=\"Payment_Int_Owed_Num\" value=\"1\" />\n"
                                   "    <int name=\"Payment_Int_Owed_0_Pack\" value=\"2\" />\n"
                                   "    <string name=\"Host_Note\">kept</string>\n"
                                   "</map>\n";

const std::string& folder() {
    static const std::string path = [] {
        auto dir = std::filesystem::temp_directory_path() /
                   ("selvarine_fuzz_save_import_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    return path;
}

// The store as the game has it before the import, from a file of the start save.
UserDefault& startStore() {
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    std::ofstream(std::filesystem::path(folder()) / UserDefault::kFileName) << kStartSave;
    UserDefault& store = UserDefault::getInstance();
    store.reset();
    store.open(folder());
    return store;
}

bool sameEntry(const StoreEntry& a, const StoreEntry& b) {
    return a.kind == b.kind && a.intValue == b.intValue && a.boolValue == b.boolValue &&
           a.otherXml == b.otherXml;
}

bool sameEntries(const StoreEntries& a, const StoreEntries& b) {
    if (a.size() != b.size())
        return false;
    for (const auto& [key, entry] : a) {
        auto found = b.find(key);
        if (found == b.end() || !sameEntry(entry, found->second))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (setLogSink([](LogLevel, std::string_view) {}), true);
    (void)quiet;
    UserDefault& store = startStore();
    const StoreEntries before = store.entries();
    const std::string text(reinterpret_cast<const char*>(data), size); // cut at a zero byte by c_str()
    AdAndAnalysis::DownSaveData(text.c_str());
    const StoreEntries& after = store.entries();

    if (std::strlen(text.c_str()) > AdAndAnalysis::kSaveImportLimitBytes && !sameEntries(before, after))
        std::abort();
    for (const auto& [key, entry] : after) {
        if (!SaveKeyRules::Problem(key, entry).empty())
            std::abort();
        const SaveKeyRules::Rule* rule = SaveKeyRules::Find(key);
        if (rule && rule->deviceOnly) {
            auto was = before.find(key);
            if (was == before.end() || !sameEntry(was->second, entry))
                std::abort();
        }
    }
    for (const auto& [key, entry] : before) {
        const SaveKeyRules::Rule* rule = SaveKeyRules::Find(key);
        if (rule && rule->deviceOnly && !after.count(key))
            std::abort();
    }
    std::ifstream file(std::filesystem::path(folder()) / UserDefault::kFileName, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), {});
    const StoreParse reread = parseStoreText(written);
    if (!reread.intact || !sameEntries(reread.entries, after))
        std::abort();
    return 0;
}
