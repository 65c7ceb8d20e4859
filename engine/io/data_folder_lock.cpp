#include "engine/io/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/files.h"

namespace Engine {

namespace {

// The process id the holder wrote into the file, or empty.
std::string ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string holder = n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder.find_first_not_of("0123456789") == std::string::npos ? holder : std::string();
}

}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& why) {
    Release();
    const std::filesystem::path path = folder / kFileName;
    const int fd = Files::OpenPrivate(path, O_RDWR);
    if (fd < 0) {
        why = "the data folder '" + folder.string() + "' cannot hold its lock file (" + std::strerror(errno) + ")";
        return Result::Failed;
    }
    int locked;
    do {
        locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        const std::string holder = ReadHolder(fd);
        close(fd);
        if (error == EWOULDBLOCK) {
            why = "the data folder '" + folder.string() + "' is in use by another copy of the game" +
                  (holder.empty() ? std::string() : " (process " + holder + ")") +
                  "; close that copy first, or start this one with another --data-dir";
            return Result::InUse;
        }
        why = "the data folder '" + folder.string() + "' cannot be locked (" + std::strerror(error) + ")";
        return Result::Failed;
    }
    // Who holds it, for the message of a second start; a stale number from a killed copy is
    // written over here.
    const std::string self = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, self.data(), self.size(), 0) != static_cast<ssize_t>(self.size())) {
        // The lock holds without the number; only the message of a second start is poorer.
    }
    fd_ = fd;
    return Result::Locked;
}

bool DataFolderLock::HeldElsewhere(const std::filesystem::path& folder) {
    // No lock file, no copy has ever held the folder; the file is not made here.
    const int fd = open((folder / kFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int locked;
    do {
        locked = flock(fd, LOCK_SH | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    const bool held = locked != 0 && errno == EWOULDBLOCK;
    // Closing drops the shared lock taken to look.
    close(fd);
    return held;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    // Closing drops the lock; the file stays, as removing it could race a starting copy.
    close(fd_);
    fd_ = -1;
}

}  // namespace Engine
