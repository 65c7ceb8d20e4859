#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// One lock for all writes: two threads saving the same target would otherwise share its
// temporary file. Writes are small and rare, so serialising them costs nothing noticeable.
std::mutex& WriteMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<size_t>& WriteFault() {
    static std::optional<size_t> fault;
    return fault;
}

thread_local size_t tSyncs = 0;
int Fsync(int fd) {
    ++tSyncs;
    return ::fsync(fd);
}

std::atomic<size_t>& WritesMade() {
    static std::atomic<size_t> count{0};
    return count;
}

// True when the file is a regular file holding exactly the text. Read errors count as a
// difference, so the write goes ahead and reports them.
bool HoldsText(const fs::path& path, std::string_view text) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != text.size() || ec) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[64 * 1024];
    size_t offset = 0;
    bool same = true;
    while (same) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            same = got == 0 && offset == text.size();
            break;
        }
        const auto size = static_cast<size_t>(got);
        same = offset + size <= text.size() && text.compare(offset, size, std::string_view(buffer, size)) == 0;
        offset += size;
    }
    ::close(fd);
    return same;
}

// The data folder may be one the player named on the command line, with files of their own
// in it: only the temporaries of what the game itself writes there, its JSON records and its
// pictures, are taken for the leftovers of interrupted writes.
bool IsOwnTemporary(const std::string& name) {
    return Files::MatchesPattern(name, "*.json.tmp") || Files::MatchesPattern(name, "*.png.tmp");
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

void LogFailure(std::string_view what, const fs::path& path, std::string_view reason) {
    std::string message(what);
    message += " '";
    message += path.string();
    message += "': ";
    message += reason;
    Log::Error(message);
}

// Writes all bytes, retrying short writes and interruptions; returns 0 or the errno.
int WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

// Makes the rename itself durable. Best effort: some file systems refuse fsync on folders.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Fsync(fd);
    ::close(fd);
}

constexpr mode_t kFolderMode = static_cast<mode_t>(Files::kPrivateFolderMode);
constexpr mode_t kFileMode = static_cast<mode_t>(Files::kPrivateFileMode);
constexpr mode_t kGroupAndOthers = S_IRWXG | S_IRWXO;

// The umask only takes rights away, so the mode asked at creation is set again afterwards;
// a file an older version made with wider rights is narrowed the same way.
int OpenWithMode(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, kFileMode);
    if (fd < 0) return fd;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && (status.st_mode & 07777) != kFileMode) ::fchmod(fd, kFileMode);
    return fd;
}

}  // namespace

fs::path Files::TemporaryPathFor(const fs::path& target) {
    fs::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

void Files::SetWriteFaultForTesting(std::optional<size_t> failAfterBytes) {
    std::lock_guard lock(WriteMutex());
    WriteFault() = failAfterBytes;
}

bool Files::WriteAllText(const fs::path& path, std::string_view text) {
    std::lock_guard lock(WriteMutex());
    if (path.empty() || !path.has_filename()) {
        LogFailure("Failed to write file", path, "the path names no file");
        return false;
    }
    if (!WriteFault() && HoldsText(path, text)) return true;
    const fs::path temporary = TemporaryPathFor(path);
    int fd = OpenWithMode(temporary, O_WRONLY | O_TRUNC);
    if (fd < 0) {
        LogFailure("Failed to write file", path, ErrnoText(errno));
        return false;
    }

    if (const std::optional<size_t> fault = WriteFault()) {
        // A crash at this point leaves the partial temporary behind and the target as it was.
        (void)WriteFully(fd, text.data(), std::min(*fault, text.size()));
        Fsync(fd);
        ::close(fd);
        LogFailure("Failed to write file", path, "simulated crash during the write");
        return false;
    }

    auto fail = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        LogFailure("Failed to write file", path, ErrnoText(error));
        return false;
    };
    if (int error = WriteFully(fd, text.data(), text.size())) return fail(error);
    if (Fsync(fd) != 0) return fail(errno);
    int closing = ::close(fd);
    fd = -1;
    if (closing != 0) return fail(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
    SyncFolder(path.parent_path());
    ++WritesMade();
    return true;
}

bool Files::WriteAllTexts(const std::vector<TextWrite>& writes) {
    std::lock_guard lock(WriteMutex());
    bool allWritten = true;
    std::vector<const TextWrite*> staged;
    for (const TextWrite& write : writes) {
        const fs::path& path = write.path;
        if (path.empty() || !path.has_filename()) {
            LogFailure("Failed to write file", path, "the path names no file");
            allWritten = false;
            continue;
        }
        if (!WriteFault() && HoldsText(path, write.text)) continue;
        const fs::path temporary = TemporaryPathFor(path);
        int fd = OpenWithMode(temporary, O_WRONLY | O_TRUNC);
        if (fd < 0) {
            LogFailure("Failed to write file", path, ErrnoText(errno));
            allWritten = false;
            continue;
        }
        if (const std::optional<size_t> fault = WriteFault()) {
            (void)WriteFully(fd, write.text.data(), std::min(*fault, write.text.size()));
            ::close(fd);
            LogFailure("Failed to write file", path, "simulated crash during the write");
            allWritten = false;
            continue;
        }
        int error = WriteFully(fd, write.text.data(), write.text.size());
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error != 0) {
            ::unlink(temporary.c_str());
            LogFailure("Failed to write file", path, ErrnoText(error));
            allWritten = false;
            continue;
        }
        staged.push_back(&write);
    }
    if (staged.empty()) return allWritten;
    // The texts must be on the disk before any rename points a target at them.
    SyncDisk(staged.front()->path.parent_path());
    for (const TextWrite* write : staged) {
        const fs::path temporary = TemporaryPathFor(write->path);
        if (::rename(temporary.c_str(), write->path.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            LogFailure("Failed to write file", write->path, ErrnoText(error));
            allWritten = false;
            continue;
        }
        ++WritesMade();
    }
    return allWritten;
}

void Files::SyncDisk(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // One call for every file of the batch; where the folder cannot be opened, all disks.
    ++tSyncs;
    if (fd < 0 || ::syncfs(fd) != 0) ::sync();
    if (fd >= 0) ::close(fd);
}

size_t Files::WritesMadeForTesting() { return WritesMade().load(); }
size_t Files::SyncsOnThisThreadForTesting() { return tSyncs; }

size_t Files::RemoveStaleTemporaries(const fs::path& folder) {
    // Under the write lock, so no temporary of a write in progress is taken.
    std::lock_guard lock(WriteMutex());
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    std::vector<fs::path> stale;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsOwnTemporary(it->path().filename().string()))
            stale.push_back(it->path());
    }
    if (ec) LogFailure("Failed to look for stale temporaries in", folder, ec.message());
    size_t removed = 0;
    for (const fs::path& file : stale) {
        std::error_code removeError;
        if (fs::remove(file, removeError))
            ++removed;
        else if (removeError)
            LogFailure("Failed to delete the stale temporary", file, removeError.message());
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file(s) of interrupted writes under '" +
                  folder.string() + "'");
    return removed;
}

fs::path Files::AsidePath(const fs::path& path, std::string_view suffix) {
    const DateTime now = Clocks::Device().UtcNow();
    char stamp[32];
    std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string stem = path.filename().string() + "." + stamp;
    fs::path target = path.parent_path() / (stem + std::string(suffix));
    for (int n = 1; Exists(target); ++n)
        target = path.parent_path() / (stem + "-" + std::to_string(n) + std::string(suffix));
    return target;
}

std::optional<fs::path> Files::CopyAside(const fs::path& path, std::string_view suffix) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const fs::path target = AsidePath(path, suffix);
    fs::copy_file(path, target, fs::copy_options::none, ec);
    if (ec) {
        LogFailure("Failed to keep a copy of", path, ec.message());
        return std::nullopt;
    }
    // The copy takes the original's mode, which an older version made with the umask's.
    fs::permissions(target, kPrivateFileMode, ec);
    return target;
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        if (error != ENOENT && error != ENOTDIR) LogFailure("Failed to read file", path, ErrnoText(error));
        return std::nullopt;
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            LogFailure("Failed to read file", path, ErrnoText(error));
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return content;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::DirectoryExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const fs::path& path) {
    std::error_code ec;
    if (CreateDirectories(path, ec)) return true;
    const bool fileInTheWay = Exists(path) && !DirectoryExists(path);
    LogFailure("Failed to create folder", path, fileInTheWay ? "a file of that name is in the way" : ec.message());
    return false;
}

bool Files::CreateDirectories(const fs::path& path, std::error_code& error) {
    error.clear();
    std::error_code ec;
    if (path.empty()) {
        error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    if (fs::is_directory(path, ec)) return true;
    // The missing folders, the innermost first, made from the outside in.
    std::vector<fs::path> missing;
    for (fs::path at = path; !at.empty(); at = at.parent_path()) {
        if (at.filename().empty()) at = at.parent_path();  // "a/b/" ends in an empty component
        if (at.empty() || fs::exists(fs::symlink_status(at, ec))) break;
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), kFolderMode) == 0) {
            ::chmod(it->c_str(), kFolderMode);
        } else if (errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
            return false;
        }
    }
    if (!fs::is_directory(path, ec)) {
        error = ec ? ec : std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

int Files::OpenPrivate(const fs::path& path, int flags) { return OpenWithMode(path, flags); }

bool Files::AppendText(const fs::path& path, std::string_view text) {
    const int fd = OpenWithMode(path, O_WRONLY | O_APPEND);
    if (fd < 0) {
        LogFailure("Failed to append to file", path, ErrnoText(errno));
        return false;
    }
    const int error = WriteFully(fd, text.data(), text.size());
    const bool closed = ::close(fd) == 0;
    if (error != 0 || !closed) {
        LogFailure("Failed to append to file", path, ErrnoText(error != 0 ? error : errno));
        return false;
    }
    return true;
}

size_t Files::RestrictToOwner(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return 0;
    const uid_t self = ::geteuid();
    size_t changed = 0;
    auto restrict = [&](const fs::path& entry) {
        struct stat status {};
        if (::lstat(entry.c_str(), &status) != 0 || status.st_uid != self) return;
        if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) return;
        if ((status.st_mode & kGroupAndOthers) == 0) return;
        if (::chmod(entry.c_str(), status.st_mode & 07777 & ~kGroupAndOthers) == 0) ++changed;
    };
    restrict(folder);
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) restrict(it->path());
    if (ec) LogFailure("Failed to look through", folder, ec.message());
    if (changed > 0)
        Log::Info("The data folder is now for this user alone: " + std::to_string(changed) +
                  " file(s) and folder(s) of an earlier version under '" + folder.string() +
                  "' no longer open to others");
    return changed;
}

bool Files::MatchesPattern(std::string_view name, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    const std::string_view prefix = pattern.substr(0, star);
    const std::string_view suffix = pattern.substr(star + 1);
    return name.size() >= prefix.size() + suffix.size() && name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - suffix.size()) == suffix;
}

std::vector<fs::path> Files::ListFiles(const fs::path& folder, std::string_view pattern) {
    std::vector<fs::path> result;
    const size_t star = pattern.find('*');
    if (star != std::string_view::npos && pattern.find('*', star + 1) != std::string_view::npos) {
        Log::Error("File pattern '" + std::string(pattern) + "' has more than one '*'; only one is supported");
        return result;
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return result;
    fs::directory_iterator it(folder, ec), end;
    if (ec) {
        LogFailure("Failed to list folder", folder, ec.message());
        return result;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (MatchesPattern(it->path().filename().string(), pattern)) result.push_back(it->path());
    }
    if (ec) {
        LogFailure("Failed to list folder", folder, ec.message());
        result.clear();
        return result;
    }
    std::sort(result.begin(), result.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return result;
}

bool Files::DeleteFile(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) {
        LogFailure("Failed to delete file", path, "it is a folder");
        return false;
    }
    if (!fs::remove(path, ec) && ec) {
        LogFailure("Failed to delete file", path, ec.message());
        return false;
    }
    return true;
}

bool Files::DeleteDirectoryRecursive(const fs::path& path) {
    if (path.empty() || path == path.root_path()) {
        LogFailure("Refused to delete folder", path, "the empty path or the file-system root");
        return false;
    }
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return true;
    if (!fs::is_directory(status)) {
        LogFailure("Failed to delete folder", path, "it is not a folder");
        return false;
    }
    fs::remove_all(path, ec);
    if (ec) {
        LogFailure("Failed to delete folder", path, ec.message());
        return false;
    }
    return true;
}

std::string Files::SanitizeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return "_";
    std::string result(name);
    for (char& c : result) {
        const auto byte = static_cast<unsigned char>(c);
        const bool forbidden = byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        if (forbidden) c = '_';
    }
    return result;
}

}  // namespace Engine
