/*
 * Serves read-only bytes through one pointer and size, whether they lie in a file mapping or in a
 * vector the object owns, with mapped_ telling the destructor whether there is a mapping to undo.
 */
#include "engine/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::map(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    void* address = MAP_FAILED;
    // Directories and other special files are turned away here, and so is an empty file, because
    // mmap fails on a length of zero.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        address = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd); // the mapping stays valid without the descriptor
    if (address == MAP_FAILED)
        return nullptr;
    std::shared_ptr<MappedFile> file(new MappedFile());
    file->data_ = static_cast<const uint8_t*>(address);
    file->size_ = size_t(info.st_size);
    file->mapped_ = true;
    return file;
}

std::shared_ptr<const MappedFile> MappedFile::hold(std::vector<uint8_t> bytes) {
    if (bytes.empty())
        return nullptr;
    std::shared_ptr<MappedFile> file(new MappedFile());
    file->held_ = std::move(bytes);
    // Set after the move, so that it points into the vector this object owns.
    file->data_ = file->held_.data();
    file->size_ = file->held_.size();
    return file;
}

MappedFile::~MappedFile() {
    if (mapped_)
        ::munmap(const_cast<uint8_t*>(data_), size_);
}

} // namespace engine
