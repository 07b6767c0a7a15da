// Finding and reading the files of the app package (the built Resources folder) and of the
// save folder. Relative names are tried against each search path in order; absolute paths are
// used as they are. Whole-file byte reads unscramble ".qdn" files (see Scramble.h).
//
// Where a relative name was found is remembered until the search paths change: the package's
// files do not come and go while the game runs, and every picture, label and table a screen
// builds asks for its file (a results screen asks hundreds of times). A name not found is
// looked for again each time; absolute paths (the save folder) are always looked at anew.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(std::string path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of the first existing match, or empty when there is none.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const;

    // The whole file, unscrambled when its name ends in ".qdn"; nullopt when it cannot be read.
    std::optional<std::vector<uint8_t>> getDataFromFile(std::string_view name) const;
    // The whole file as text, as stored (never unscrambled); empty when it cannot be read.
    std::string getStringFromFile(std::string_view name) const;

    // Reads a file by its exact path, without search paths or unscrambling.
    static std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);

private:
    std::string findInSearchPaths(std::string_view name) const;

    std::vector<std::string> searchPaths_;
    // Relative name -> full path, for the names found; the loaders of other threads ask too.
    mutable std::mutex foundMutex_;
    mutable std::unordered_map<std::string, std::string> found_;
};

} // namespace engine
