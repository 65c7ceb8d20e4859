#pragma once

#include <sys/stat.h>

#include <filesystem>

// The permission bits of the path itself (a link is not followed); 0 when it is missing.
inline mode_t FileModeOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & 07777;
}
