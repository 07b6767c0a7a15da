// A fresh folder under the system's temporary directory, removed with everything in it when
// the object goes away. Tests that write files (the saved store, data tables) use one each.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes a file inside the folder (creating subfolders) and returns its full path.
    std::string write(const std::string& name, const std::string& contents) const;
    // The whole file, or "" when it does not exist.
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

} // namespace testing_support
