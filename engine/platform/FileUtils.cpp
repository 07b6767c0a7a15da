/*
 * Turns file names into full paths and reads the files behind them. Both named reads resolve the
 * name first, then hand the exact path to readWholeFile; only the byte read goes on to unscramble.
 * One mutex covers the path list and the remembered results together, and it is released before a
 * file is opened.
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/GlobalReset.h"
#include "engine/platform/Scramble.h"

#include <cstdio>
#include <sys/stat.h>

namespace engine {

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    // Held across both steps, so a lookup on another thread cannot store a result from the old
    // list after the clear.
    std::lock_guard lock(foundMutex_);
    found_.clear();
    searchPaths_ = std::move(paths);
}

void FileUtils::addSearchPath(std::string path, bool front) {
    std::lock_guard lock(foundMutex_);
    found_.clear();
    if (front)
        searchPaths_.insert(searchPaths_.begin(), std::move(path));
    else
        searchPaths_.push_back(std::move(path));
}

namespace {

// A directory or other special file counts as absent, so the search moves on to the next path.
bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty())
        return {};
    if (name.front() == '/') {
        std::string path(name);
        return isRegularFile(path) ? path : std::string();
    }
    // Stays locked through the search below, because findInSearchPaths reads searchPaths_ without
    // locking.
    std::lock_guard lock(foundMutex_);
    std::string key(name);
    if (auto it = found_.find(key); it != found_.end())
        return it->second;
    std::string path = findInSearchPaths(name);
    if (!path.empty())
        found_.emplace(std::move(key), path);
    return path;
}

// Plain string joins and one stat a candidate.
std::string FileUtils::findInSearchPaths(std::string_view name) const {
    std::string candidate;
    for (const std::string& dir : searchPaths_) {
        candidate.assign(dir);
        // "res" and "res/" both give "res/a.png" for "a.png"; an empty entry leaves the name bare,
        // relative to the working directory.
        if (!candidate.empty() && candidate.back() != '/')
            candidate += '/';
        candidate.append(name);
        if (isRegularFile(candidate))
            return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(std::string_view name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::vector<uint8_t>> FileUtils::readWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    // Read straight into a buffer of the open file's size, so a big file is not held in one
    // grown to twice its size; what lies past that size (a file that grew meanwhile, or one
    // whose size is unknown) is read on to its end.
    struct stat status {};
    if (::fstat(fileno(file), &status) == 0 && status.st_size > 0) {
        bytes.resize(static_cast<size_t>(status.st_size));
        // Trims to what was really read: 100 bytes expected but 60 read leaves 60, with no zero
        // padding.
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    }
    uint8_t chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    // Asked before fclose, which ends the stream's life; after an error the partial bytes are
    // dropped.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(std::string_view name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty())
        return std::nullopt;
    auto bytes = readWholeFile(path);
    // Decided by the name asked for, and done in place.
    if (bytes && hasScrambledName(name))
        scrambleBytes(bytes->data(), bytes->size());
    return bytes;
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty())
        return {};
    // An empty file and a failed read look the same to the caller.
    auto bytes = readWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

namespace {
// Setting an empty list also forgets the remembered paths.
const GlobalReset kReset{ResetStage::Device, "search paths",
                         [] { FileUtils::getInstance().setSearchPaths({}); }};
} // namespace

} // namespace engine
