// The least a durable write of a file costs on this disk: the bytes written to a temporary file,
// fsync, rename over the file, fsync of the folder, with the system's calls and nothing else.
// The store benchmarks time it in the same run as the store's own writes, so that the ratio of
// the two is the store's own cost.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// True when every step succeeded.
inline bool durableWriteByHand(const std::string& folder, const std::string& bytes) {
    const std::string file = folder + "/by_hand.xml", temporary = file + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
    ok = fd >= 0 && ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), file.c_str()) == 0;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = dir >= 0 && ::fsync(dir) == 0 && ok;
    if (dir >= 0)
        ::close(dir);
    return ok;
}
