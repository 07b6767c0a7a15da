// SaveFolder: where a balance run keeps its save. A run plays a new install, so a folder named
// on the command line must hold no save yet (it is created when missing); without a name the
// run gets a temporary folder, removed with the object.
#pragma once

#include <filesystem>
#include <string>

class SaveFolder {
public:
    // The folder to use, or "" for a temporary one.
    explicit SaveFolder(const std::string& named);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // Why the folder cannot hold a new install's save ("" when it can).
    const std::string& problem() const { return problem_; }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
    bool temporary_ = false;
    std::string problem_;
};
