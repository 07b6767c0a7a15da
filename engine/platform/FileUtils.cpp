#include "engine/platform/FileUtils.h"

#include "engine/base/GlobalReset.h"
#include "engine/platform/Scramble.h"

#include <cstdio>
#include <filesystem>

namespace engine {

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
}

void FileUtils::addSearchPath(std::string path, bool front) {
    if (front)
        searchPaths_.insert(searchPaths_.begin(), std::move(path));
    else
        searchPaths_.push_back(std::move(path));
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty())
        return {};
    std::error_code ec;
    std::filesystem::path asGiven{std::string(name)};
    if (asGiven.is_absolute())
        return std::filesystem::is_regular_file(asGiven, ec) ? asGiven.string() : std::string();
    for (const std::string& dir : searchPaths_) {
        std::filesystem::path candidate = std::filesystem::path(dir) / asGiven;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate.string();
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
    // Sized up front where the size is known, so a big file is not held in a buffer grown to
    // twice its size.
    std::error_code error;
    if (auto size = std::filesystem::file_size(path, error); !error)
        bytes.reserve(size);
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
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
    if (bytes && hasScrambledName(name))
        scrambleBytes(bytes->data(), bytes->size());
    return bytes;
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty())
        return {};
    auto bytes = readWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

namespace {
const GlobalReset kReset{ResetStage::Device, "search paths",
                         [] { FileUtils::getInstance().setSearchPaths({}); }};
} // namespace

} // namespace engine
