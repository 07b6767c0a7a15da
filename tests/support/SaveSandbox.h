// A saved store of its own for one test: while it lives, UserDefault::getInstance() is open on
// a fresh empty folder (never the player's real save); on destruction the store is closed and
// the folder removed. Put one in a fixture of any test whose game code reads or writes saves.
#pragma once

#include "support/TempDir.h"

#include <string>

namespace testing_support {

class SaveSandbox {
public:
    SaveSandbox();
    ~SaveSandbox();
    SaveSandbox(const SaveSandbox&) = delete;
    SaveSandbox& operator=(const SaveSandbox&) = delete;

    const std::filesystem::path& folder() const { return dir_.path(); }
    // The store file as the host would upload it ("" before the first write).
    std::string fileText() const;
    // The copy the store kept beside it before its last durable write ("" before the second).
    std::string backupText() const;
    // Closes and reopens the store on the same folder: what the next start of the game reads.
    void restart();

private:
    TempDir dir_;
};

} // namespace testing_support
