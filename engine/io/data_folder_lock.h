#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Keeps one copy of the game at a time on a data folder: an exclusive lock on a file in the
// folder, held while this object lives. The operating system releases it when the process
// ends in any way, a crash or a kill included, so a lock file left behind never blocks the
// next start; only a running copy does.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "merge-zelkin.lock";

    enum class Result { Locked, InUse, Failed };

    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder (which must exist). On InUse (another copy runs on it) or Failed (the
    // lock file cannot be made), `why` says so for the player.
    Result Acquire(const std::filesystem::path& folder, std::string& why);
    bool Held() const { return fd_ >= 0; }
    // True while a running copy (another process, or another lock of this one) holds the
    // folder: what it has half written is its own, not a kill's leftover. Takes nothing.
    static bool HeldElsewhere(const std::filesystem::path& folder);
    void Release();

private:
    int fd_ = -1;
};

}  // namespace Engine
