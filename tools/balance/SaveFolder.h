// SaveFolder: where a balance run keeps its save. A run plays a new install, so a folder named
// on the command line must hold no save yet (it is created when missing); without a name the
// run gets a temporary folder, removed with the object: in memory (/dev/shm) unless TMPDIR names
// another place, since the store makes every write durable and a run writes the save several
// times a day (on a disk, waiting for those writes was a third of a run's wall time).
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

    // Where temporary folders go: TMPDIR when set, else /dev/shm when it exists, else the
    // system's temporary directory.
    static std::filesystem::path temporaryParent();

private:
    std::filesystem::path path_;
    bool temporary_ = false;
    std::string problem_;
};
