/*
 * Settles in the constructor where the save goes: an empty name leads to a fresh temporary folder,
 * any other to that folder, refused when a save or its backup lies there. A refusal leaves its
 * reason in problem_, so problem() is read before path() is used. The destructor deletes a
 * temporary folder with its contents and leaves a named one alone.
 */
#include "SaveFolder.h"

#include "engine/platform/UserDefault.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr const char* kTemporaryPattern = "selvarine-balance-XXXXXX";
constexpr const char* kMemoryFolder = "/dev/shm";
} // namespace

fs::path SaveFolder::temporaryParent() {
    std::error_code error;
    const char* chosen = std::getenv("TMPDIR");
    if ((!chosen || !*chosen) && fs::is_directory(kMemoryFolder, error))
        return kMemoryFolder;
    fs::path parent = fs::temp_directory_path(error);
    return error ? fs::path() : parent;
}

SaveFolder::SaveFolder(const std::string& named) {
    std::error_code error;
    if (named.empty()) {
        const fs::path parent = temporaryParent();
        std::string pattern = (parent / kTemporaryPattern).string();
        // mkdtemp writes the real name over the X's in pattern. temporary_ is set only after it
        // succeeds, so the destructor never removes a folder that was not made.
        if (!parent.empty() && mkdtemp(pattern.data())) {
            path_ = pattern;
            temporary_ = true;
        } else {
            problem_ = "cannot make a temporary save folder";
        }
        return;
    }
    path_ = named;
    fs::create_directories(path_, error);
    if (error || !fs::is_directory(path_))
        problem_ = "the save folder " + named + " cannot be made";
    else if (fs::exists(path_ / engine::UserDefault::kFileName) ||
             fs::exists(path_ /
                        (std::string(engine::UserDefault::kFileName) + engine::UserDefault::kBackupSuffix)))
        problem_ = "the save folder " + named + " already holds a save; a balance run starts a new install";
}

SaveFolder::~SaveFolder() {
    if (temporary_) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
}
