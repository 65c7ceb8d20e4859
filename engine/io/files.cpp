#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/assets/content_hash.h"
#include "engine/core/log.h"
#include "engine/io/batch_journal.h"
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

// Steps a journaled commit may still take before it stops as a kill would; nullopt: no stop.
std::optional<size_t>& CommitStop() {
    static std::optional<size_t> steps;
    return steps;
}

thread_local Files::SyncCounts tSyncs;
int Fsync(int fd) {
    ++tSyncs.files;
    return ::fsync(fd);
}

std::atomic<size_t>& WritesMade() {
    static std::atomic<size_t> count{0};
    return count;
}

// True when the file is a regular file holding exactly the text. Read errors count as a
// difference, so the write goes ahead and reports them.
bool HoldsText(const fs::path& path, std::string_view text) {
    // One look gives the kind and the size.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<uint64_t>(status.st_size) != text.size())
        return false;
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

// A batch's staged text: "<name>.<16 hex digits>.staged".
bool IsStagedName(std::string_view name) {
    const std::string_view suffix = BatchJournal::kStagedSuffix;
    if (name.size() < suffix.size() + 18 || name.substr(name.size() - suffix.size()) != suffix) return false;
    const std::string_view id = name.substr(name.size() - suffix.size() - 16, 16);
    return name[name.size() - suffix.size() - 17] == '.' && ContentHash::ParseHex(id).has_value();
}

// The data folder may be one the player named on the command line, with files of their own
// in it: only the temporaries of what the game itself writes there, its JSON records, its
// pictures and the staged texts of its batches, are taken for the leftovers of interrupted writes.
bool IsOwnTemporary(const std::string& name) {
    return Files::MatchesPattern(name, "*.json.tmp") || Files::MatchesPattern(name, "*.png.tmp") ||
           IsStagedName(name);
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::atomic<size_t>& FailureCount() {
    static std::atomic<size_t> count{0};
    return count;
}

void LogFailure(std::string_view what, const fs::path& path, std::string_view reason) {
    ++FailureCount();
    std::string message(what);
    message += " '";
    message += path.string();
    message += "': ";
    message += reason;
    Log::Error(message);
}

std::atomic<size_t>& BytesWritten() {
    static std::atomic<size_t> count{0};
    return count;
}

// Writes all bytes, retrying short writes and interruptions; returns 0 or the errno.
int WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        BytesWritten() += static_cast<size_t>(written);
        data += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

// Makes the names in the folder (what was created, renamed or deleted there) durable. Some file
// systems refuse fsync on folders; nothing more can be done there. Only a folder that cannot
// be opened costs a sync of every disk, logged, as the one way left to the same guarantee.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        LogFailure("Failed to open the folder", folder,
                   ErrnoText(errno) + "; every disk is synced instead to keep what was renamed into it");
        ++tSyncs.wholeDisk;
        ::sync();
        return;
    }
    ++tSyncs.folders;
    ::fsync(fd);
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

// One file through its temporary: written, synced, renamed over the target, the folder synced.
// The caller holds the write lock and has checked the path.
bool WriteOneLocked(const fs::path& path, std::string_view text) {
    const fs::path temporary = Files::TemporaryPathFor(path);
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

// The text to the temporary, renamed over the target, without a sync: for files that are no
// save (a cache checked at each use, a report for a test).
bool WriteUnsyncedThrough(const fs::path& path, const fs::path& temporary, std::string_view text) {
    if (path.empty() || !path.has_filename()) {
        LogFailure("Failed to write file", path, "the path names no file");
        return false;
    }
    int fd = OpenWithMode(temporary, O_WRONLY | O_TRUNC);
    if (fd < 0) {
        LogFailure("Failed to write file", path, ErrnoText(errno));
        return false;
    }
    int error = WriteFully(fd, text.data(), text.size());
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error == 0) return true;
    ::unlink(temporary.c_str());
    LogFailure("Failed to write file", path, ErrnoText(error));
    return false;
}

// True when the commit must stop here, before its next step, as a kill would stop it.
bool KilledBeforeNextStep() {
    std::optional<size_t>& stop = CommitStop();
    if (!stop) return false;
    if (*stop == 0) return true;
    --*stop;
    return false;
}

bool Abandoned(const fs::path& target) {
    LogFailure("Failed to write file", target, "simulated kill during its batch");
    return false;
}

bool HoldsEntry(const fs::path& file, const BatchJournal::Entry& entry) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != entry.size || ec) return false;
    const std::optional<std::string> text = Files::ReadAllText(file);
    return text && text->size() == entry.size && ContentHash::Fnv1a64(*text) == entry.hash;
}

// Brings the batch of a journal found on the disk to its end: each staged text still there is
// renamed over its target, or, when the journal does not read whole, nothing is. The journal
// goes either way; the staged texts left are removed with the other temporaries.
void FinishBatch(const fs::path& journalPath) {
    const fs::path folder = journalPath.parent_path();
    const std::optional<std::string> text = Files::ReadAllText(journalPath);
    const std::optional<BatchJournal> journal = text ? BatchJournal::Decode(*text) : std::nullopt;
    if (!journal) {
        Log::Warning("Dropped the journal of a save batch that a kill cut short, '" + journalPath.string() +
                     "': none of the batch's files had been replaced yet");
        ::unlink(journalPath.c_str());
        return;
    }
    std::vector<std::pair<fs::path, fs::path>> renames;  // staged, target
    std::optional<std::string> lost;
    std::set<fs::path> folders;
    for (const BatchJournal::Entry& entry : journal->entries) {
        const fs::path target = folder / entry.target;
        const fs::path staged = BatchJournal::StagedPathFor(target, journal->id);
        folders.insert(target.parent_path());
        std::error_code kindError;
        // Its rename would fail after the others had been made: the batch would land in part.
        if (fs::is_directory(target, kindError))
            lost = "a folder is in the way of '" + target.string() + "'";
        else if (HoldsEntry(staged, entry))
            renames.emplace_back(staged, target);
        else if (!HoldsEntry(target, entry))
            lost = "the new text of '" + target.string() + "' is not on the disk";
    }
    // No staged text left: the batch had ended, and only the journal's deletion was undone.
    if (!renames.empty() && lost) {
        Log::Error("Dropped the journal of an interrupted save batch, '" + journalPath.string() + "': " + *lost +
                   ", so none of the batch is applied");
        renames.clear();
    }
    size_t renamed = 0;
    for (const auto& [staged, target] : renames) {
        if (::rename(staged.c_str(), target.c_str()) == 0)
            ++renamed;
        else
            LogFailure("Failed to finish the save batch's write of", target, ErrnoText(errno));
    }
    if (renamed > 0)
        for (const fs::path& changed : folders) SyncFolder(changed);
    ::unlink(journalPath.c_str());
    if (renamed > 0)
        Log::Info("Finished a save batch that a kill interrupted: " + std::to_string(renamed) + " of its " +
                  std::to_string(journal->entries.size()) + " file(s) replaced under '" + folder.string() + "'");
}

// Folders whose names must be on the disk before a batch inside them puts its journal down
// (Files::SyncFolderBeforeItsNextBatch). Guarded by the write lock.
std::vector<fs::path>& FoldersToSyncBeforeABatch() {
    static std::vector<fs::path> folders;
    return folders;
}

bool Inside(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

// Two files or more, all or none: see WriteAllTexts. The caller holds the write lock.
bool CommitJournaled(const std::vector<const Files::TextWrite*>& changed) {
    std::vector<fs::path> targets;
    std::set<fs::path> folders;
    for (const Files::TextWrite* write : changed) {
        targets.push_back(write->path);
        folders.insert(write->path.parent_path());
    }
    const fs::path journalFolder = BatchJournal::FolderFor(targets);
    const fs::path journalPath = journalFolder / BatchJournal::kFileName;
    std::erase_if(FoldersToSyncBeforeABatch(), [&](const fs::path& folder) {
        if (!Inside(journalFolder, folder)) return false;
        SyncFolder(folder);
        return true;
    });
    // A journal a failed rename left: its batch ends before this one reuses the name.
    if (Files::Exists(journalPath)) FinishBatch(journalPath);

    BatchJournal journal{BatchJournal::NewId(), {}};
    std::vector<fs::path> staged;
    auto failBefore = [&](const fs::path& target, const std::string& reason) {
        for (const fs::path& file : staged) ::unlink(file.c_str());
        LogFailure("Failed to write file", target, reason + "; no file of its batch was replaced");
        return false;
    };
    for (const Files::TextWrite* write : changed) {
        if (KilledBeforeNextStep()) return Abandoned(write->path);
        const fs::path stagedPath = BatchJournal::StagedPathFor(write->path, journal.id);
        const int fd = OpenWithMode(stagedPath, O_WRONLY | O_TRUNC);
        if (fd < 0) return failBefore(write->path, ErrnoText(errno));
        staged.push_back(stagedPath);
        if (const std::optional<size_t> fault = WriteFault()) {
            // A crash here leaves the partial staged text, no journal, and every target as it was.
            (void)WriteFully(fd, write->text.data(), std::min(*fault, write->text.size()));
            ::close(fd);
            LogFailure("Failed to write file", write->path, "simulated crash during the write");
            return false;
        }
        int error = WriteFully(fd, write->text.data(), write->text.size());
        if (error == 0 && Fsync(fd) != 0) error = errno;
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error != 0) return failBefore(write->path, ErrnoText(error));
        journal.entries.push_back({journalFolder.empty() ? write->path : write->path.lexically_relative(journalFolder),
                                   write->text.size(),
                                   ContentHash::Fnv1a64(write->text)});
    }
    // The staged names are durable before the journal that points at them.
    for (const fs::path& folder : folders) {
        if (KilledBeforeNextStep()) return Abandoned(targets.front());
        SyncFolder(folder);
    }
    if (KilledBeforeNextStep()) return Abandoned(targets.front());
    const std::string journalText = journal.Encode();
    const int fd = OpenWithMode(journalPath, O_WRONLY | O_TRUNC);
    if (fd < 0) return failBefore(journalPath, ErrnoText(errno));
    int error = WriteFully(fd, journalText.data(), journalText.size());
    if (error == 0 && Fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(journalPath.c_str());
        return failBefore(journalPath, ErrnoText(error));
    }
    if (KilledBeforeNextStep()) return Abandoned(targets.front());
    SyncFolder(journalFolder);

    bool renamedAll = true;
    for (size_t i = 0; i < staged.size(); ++i) {
        if (KilledBeforeNextStep()) return Abandoned(targets[i]);
        if (::rename(staged[i].c_str(), targets[i].c_str()) != 0) {
            LogFailure("Failed to write file", targets[i],
                       ErrnoText(errno) + "; its batch is finished before the next one, or at the next start");
            renamedAll = false;
            continue;
        }
        ++WritesMade();
    }
    for (const fs::path& folder : folders) {
        if (KilledBeforeNextStep()) return Abandoned(targets.front());
        SyncFolder(folder);
    }
    if (!renamedAll) return false;
    if (KilledBeforeNextStep()) return Abandoned(targets.front());
    ::unlink(journalPath.c_str());
    return true;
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
    return WriteOneLocked(path, text);
}

bool Files::WriteCacheFile(const fs::path& path, std::string_view text) {
    return WriteUnsyncedThrough(path, Files::TemporaryPathFor(path), text);
}

fs::path Files::OwnTemporaryPathFor(const fs::path& target) {
    static std::atomic<unsigned> writes{0};
    fs::path temporary = target;
    temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(++writes) + ".part";
    return temporary;
}

bool Files::WriteSharedReport(const fs::path& path, std::string_view text) {
    return WriteUnsyncedThrough(path, OwnTemporaryPathFor(path), text);
}

bool Files::WriteAllTexts(const std::vector<TextWrite>& writes) {
    std::lock_guard lock(WriteMutex());
    bool allWritten = true;
    // One text a target, the last given; by path, so the commit's order is the same every time.
    std::map<fs::path, const TextWrite*> byTarget;
    for (const TextWrite& write : writes) {
        std::error_code ec;
        const fs::path folder = write.path.parent_path();
        std::string refused;
        if (write.path.empty() || !write.path.has_filename())
            refused = "the path names no file";
        else if (!fs::is_directory(folder.empty() ? fs::path(".") : folder, ec))
            refused = "its folder does not exist";
        else if (fs::is_directory(write.path, ec))
            refused = "a folder is in the way";
        // A write that can never succeed would otherwise fail every batch it joined.
        if (!refused.empty()) {
            LogFailure("Failed to write file", write.path, refused + "; the rest of its batch goes on");
            allWritten = false;
            continue;
        }
        byTarget.insert_or_assign(write.path, &write);
    }
    std::vector<const TextWrite*> changed;
    for (const auto& [path, write] : byTarget)
        if (WriteFault() || !HoldsText(path, write->text)) changed.push_back(write);
    if (changed.empty()) return allWritten;
    if (changed.size() == 1) return WriteOneLocked(changed.front()->path, changed.front()->text) && allWritten;
    return CommitJournaled(changed) && allWritten;
}

void Files::SetCommitStopForTesting(std::optional<size_t> steps) {
    std::lock_guard lock(WriteMutex());
    CommitStop() = steps;
}

void Files::SyncFolderBeforeItsNextBatch(const fs::path& folder) {
    std::lock_guard lock(WriteMutex());
    FoldersToSyncBeforeABatch().push_back(folder.lexically_normal());
}

size_t Files::FailuresLogged() { return FailureCount().load(); }

size_t Files::WritesMadeForTesting() { return WritesMade().load(); }
size_t Files::BytesWrittenForTesting() { return BytesWritten().load(); }
size_t Files::SyncsOnThisThreadForTesting() { return tSyncs.files + tSyncs.folders + tSyncs.wholeDisk; }
Files::SyncCounts Files::SyncCountsOnThisThreadForTesting() { return tSyncs; }

size_t Files::RemoveStaleTemporaries(const fs::path& folder) {
    // Under the write lock, so no temporary of a write in progress is taken.
    std::lock_guard lock(WriteMutex());
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    std::vector<fs::path> stale;
    std::vector<fs::path> journals;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (IsOwnTemporary(name))
            stale.push_back(it->path());
        else if (name == BatchJournal::kFileName)
            journals.push_back(it->path());
    }
    if (ec) LogFailure("Failed to look for stale temporaries in", folder, ec.message());
    // A batch's journal first: what it finishes is renamed away, what it drops is left here.
    for (const fs::path& journal : journals) FinishBatch(journal);
    size_t removed = 0;
    for (const fs::path& file : stale) {
        std::error_code removeError;
        // A staged text its batch's journal renamed is no longer there: not an error.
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

namespace {

struct ReadCounts {
    std::atomic<bool> on{false};
    std::mutex mutex;
    std::map<fs::path, size_t> byPath;
};

ReadCounts& Reads() {
    static ReadCounts reads;
    return reads;
}

}  // namespace

void Files::CountReadsForTesting(bool on) {
    ReadCounts& reads = Reads();
    std::lock_guard lock(reads.mutex);
    reads.byPath.clear();
    reads.on = on;
}

std::map<fs::path, size_t> Files::ReadsForTesting() {
    ReadCounts& reads = Reads();
    std::lock_guard lock(reads.mutex);
    return reads.byPath;
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) { return ReadAllText(path, nullptr); }

std::optional<std::string> Files::ReadAllText(const fs::path& path, bool* missing) {
    if (missing) *missing = false;
    if (ReadCounts& reads = Reads(); reads.on) {
        std::lock_guard lock(reads.mutex);
        ++reads.byPath[path.lexically_normal()];
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        if (error != ENOENT && error != ENOTDIR) LogFailure("Failed to read file", path, ErrnoText(error));
        else if (missing) *missing = true;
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

bool Files::AppendToOpen(int fd, const fs::path& path, std::string_view text) {
    if (const int error = WriteFully(fd, text.data(), text.size())) {
        LogFailure("Failed to append to file", path, ErrnoText(error));
        return false;
    }
    return true;
}

namespace {

// The pass of RestrictToOwner; `complete` false when part of the folder could not be looked through.
size_t RestrictToOwnerWalk(const fs::path& folder, bool& complete) {
    complete = false;
    std::error_code ec;
    struct stat top {};
    if (::lstat(folder.c_str(), &top) != 0 || !S_ISDIR(top.st_mode)) return 0;
    const uid_t self = ::geteuid();
    // The folder is narrowed last, once everything below it is: a private folder of ours has
    // had this pass (or was made private), and what lies below it is out of others' reach
    // whatever its modes. So a start walks the folder only when it is open to others.
    if (top.st_uid == self && (top.st_mode & kGroupAndOthers) == 0) {
        complete = true;
        return 0;
    }
    size_t changed = 0;
    auto restrict = [&](const fs::path& entry) {
        struct stat status {};
        if (::lstat(entry.c_str(), &status) != 0 || status.st_uid != self) return;
        if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) return;
        if ((status.st_mode & kGroupAndOthers) == 0) return;
        if (::chmod(entry.c_str(), status.st_mode & 07777 & ~kGroupAndOthers) == 0) ++changed;
    };
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) restrict(it->path());
    if (ec) {
        LogFailure("Failed to look through", folder, ec.message());
    } else {
        restrict(folder);
        complete = true;
    }
    if (changed > 0)
        Log::Info("The data folder is now for this user alone: " + std::to_string(changed) +
                  " file(s) and folder(s) of an earlier version under '" + folder.string() +
                  "' no longer open to others");
    return changed;
}

}  // namespace

size_t Files::RestrictToOwner(const fs::path& folder) {
    bool complete = false;
    return RestrictToOwnerWalk(folder, complete);
}

size_t Files::RestrictToOwnerOnce(const fs::path& folder) {
    const fs::path mark = folder / kOwnerOnlyMarkName;
    struct stat status {};
    if (::stat(mark.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return 0;
    bool complete = false;
    const size_t changed = RestrictToOwnerWalk(folder, complete);
    // Marked only once the whole folder is known to be for its owner: a pass cut short, or a
    // folder of another user whose mode this process cannot take, is looked at again next start.
    struct stat top {};
    if (!complete || ::lstat(folder.c_str(), &top) != 0 || top.st_uid != ::geteuid() ||
        (top.st_mode & kGroupAndOthers) != 0)
        return changed;
    const int fd = OpenWithMode(mark, O_WRONLY | O_TRUNC);
    if (fd < 0) {
        LogFailure("Failed to mark the folder as checked", folder, ErrnoText(errno));
        return changed;
    }
    static constexpr std::string_view kText = "every file and folder here is for its owner alone\n";
    const int error = WriteFully(fd, kText.data(), kText.size());
    ::close(fd);
    if (error != 0) {
        ::unlink(mark.c_str());
        LogFailure("Failed to mark the folder as checked", folder, ErrnoText(error));
    }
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
    return ListFolder(folder, pattern).files;
}

Files::FolderListing Files::ListFolder(const fs::path& folder, std::string_view pattern) {
    FolderListing result;
    const size_t star = pattern.find('*');
    if (star != std::string_view::npos && pattern.find('*', star + 1) != std::string_view::npos) {
        Log::Error("File pattern '" + std::string(pattern) + "' has more than one '*'; only one is supported");
        return result;
    }
    std::error_code ec;
    // Opened straight away: a folder that is there (nearly every call) costs no look of its own
    // before its listing; only a failure asks whether there was a folder to list at all.
    fs::directory_iterator it(folder, ec), end;
    if (ec) {
        std::error_code statusError;
        if (fs::is_directory(folder, statusError)) LogFailure("Failed to list folder", folder, ec.message());
        return result;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            if (MatchesPattern(it->path().filename().string(), pattern)) result.files.push_back(it->path());
        } else if (it->is_directory(typeError)) {
            result.folders.push_back(it->path());
        }
    }
    if (ec) {
        LogFailure("Failed to list folder", folder, ec.message());
        return {};
    }
    const auto byName = [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); };
    std::sort(result.files.begin(), result.files.end(), byName);
    std::sort(result.folders.begin(), result.folders.end(), byName);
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
