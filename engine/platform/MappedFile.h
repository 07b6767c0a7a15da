// A file's bytes mapped read-only into memory: only the pages read are resident, and they are
// the system's file cache (given back under pressure) rather than a copy of the process's own.
// For large files that are read in parts for a long time (fonts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MappedFile {
public:
    // The file at an exact path, mapped; null when it cannot be opened or is empty.
    static std::shared_ptr<const MappedFile> map(const std::string& path);
    // Bytes already in memory, held the same way (a file that needed a transformation on reading).
    static std::shared_ptr<const MappedFile> hold(std::vector<uint8_t> bytes);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    MappedFile() = default;

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
    std::vector<uint8_t> held_;
};

} // namespace engine
