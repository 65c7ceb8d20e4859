#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {

// Whole-file access for everything the game stores. Every operation catches its own
// failures, logs them with the path and the reason, and reports them through its result;
// nothing here throws.
struct Files {
    // What the game creates is for the player's account alone: the data folder holds the
    // cloud sign-in id and the saves. These modes are set at creation whatever the umask.
    static constexpr std::filesystem::perms kPrivateFolderMode = std::filesystem::perms::owner_all;
    static constexpr std::filesystem::perms kPrivateFileMode =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

    // Writes the whole text so that the target holds either its old content or the complete
    // new one, whatever happens part-way: the text goes to "<name>.tmp" beside the target,
    // is flushed to the disk and then renamed over the target. The folder must exist.
    // A temporary left behind by a crash is overwritten by the next write of the same target
    // and never read as the target. When the target already holds exactly this text nothing
    // is written: a start that changes nothing costs no disk writes.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);

    // A file of a cache that is checked at every use (the bundle cache checks each file's hash):
    // written to its temporary and renamed over the target as WriteAllText does, but not synced
    // and without waiting for the saves' writes, so a frame that stores one never waits for the
    // disk. A crash may leave the file torn or missing; the check then finds it so and the cache
    // fetches it again. False (logged) when the write failed.
    static bool WriteCacheFile(const std::filesystem::path& path, std::string_view text);

    // A file that a test or a tool reads while the game rewrites it (where each object is
    // drawn, say), which several processes may write at once: the text goes to a temporary
    // of this write's own (OwnTemporaryPathFor) and is renamed over the target, so a reader
    // meets the old text or the new one whole, and one writer's rename never takes away
    // another's half-written file. Not synced: it is no save. False (logged) on failure.
    static bool WriteSharedReport(const std::filesystem::path& path, std::string_view text);
    // "<target>.<process id>-<n>.part": a temporary name no other write of this process or
    // of another one uses at the same time.
    static std::filesystem::path OwnTemporaryPathFor(const std::filesystem::path& target);

    // One file of a batch: the target and its whole new text.
    struct TextWrite {
        std::filesystem::path path;
        std::string_view text;
    };
    // Writes the texts as one batch: after a kill at any moment, and the next start's
    // RemoveStaleTemporaries, every target holds its old text or every one its new text.
    // Texts a target already holds are left out; one changed file goes as WriteAllText writes
    // it. Two or more are committed through a journal (engine/io/batch_journal.h):
    //   1. each text goes to "<target>.<batch id>.staged" beside its target, fsynced;
    //   2. each folder of the batch is fsynced, so the staged names are on the disk;
    //   3. the journal "merge-zelkin.batch" goes to the deepest folder holding every target
    //      (the data folder when the batch has files of the data folder and of GameData/),
    //      fsynced, and that folder is fsynced;
    //   4. each staged text is renamed over its target, and each folder fsynced;
    //   5. the journal is deleted.
    // A kill before 3 is whole leaves the old texts (and a journal that does not check out);
    // from then on the start renames what is still staged. The system calls of a batch are
    // only openat, write, fsync, close, rename and unlink; no sync of the whole file system,
    // but where a folder cannot be opened for its fsync (logged). A target whose path names
    // no file, whose folder is missing or that is a folder is left out (logged) and the rest
    // goes on; any other failure before the journal is down replaces no file. False (each
    // failure logged) when any text did not reach its target. The start looks for journals in
    // the data folder only: a batch keeps its targets inside it (the store's books beside it
    // cannot join a batch of the saves).
    static bool WriteAllTexts(const std::vector<TextWrite>& writes);

    // What a start finds after a kill, in the folder and below it: the batch of each journal
    // is finished (its staged texts renamed over their targets) or, for a journal cut short or
    // a batch that cannot land whole (a new text missing, a folder where a file goes), dropped;
    // then every temporary of the game's writes goes: "*.json.tmp", "*.png.tmp" and the staged
    // texts of batches. Other "*.tmp" files are not the game's and stay. Returns how many
    // temporaries were removed.
    static size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

    // What was created, renamed or deleted in the folder is made durable (an fsync of the
    // folder) by the next batch of WriteAllTexts inside it, before its journal goes down, on
    // the thread that writes it: a start need not wait for the disk for what only a batch
    // cut short by a power loss would find.
    static void SyncFolderBeforeItsNextBatch(const std::filesystem::path& folder);
    // How many failures of a file's read, write or deletion this process has logged: a run
    // that had one may have left a batch's journal or a temporary for the next start's sweep.
    static size_t FailuresLogged();

    // Copies the file beside itself as "<name>.<UTC yyyyMMdd-HHmmss>[-n]<suffix>", never over
    // an earlier copy. The new path; nullopt (logged) when the copy failed or there is no file.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path,
                                                          std::string_view suffix);
    // The free path such a copy (or a rename) takes.
    static std::filesystem::path AsidePath(const std::filesystem::path& path, std::string_view suffix);

    // The whole file as bytes. A missing file gives nullopt without a log line; any other
    // failure (no permission, a folder) is logged and gives nullopt.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // The same, telling a missing file (`*missing` set: no file, or a path through a file)
    // apart from a failed read, so a caller need not look for the file first.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path, bool* missing);

    static bool Exists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);
    // Creates the folder and its missing parents, each new one kPrivateFolderMode; true when
    // the folder exists afterwards. Folders already there keep their mode.
    static bool CreateDirectories(const std::filesystem::path& path);
    // The same without a log line: the reason is left in `error`.
    static bool CreateDirectories(const std::filesystem::path& path, std::error_code& error);

    // Opens the file with the open(2) flags, O_CREAT added; a new file gets kPrivateFileMode,
    // and one found with wider rights is narrowed to it. The descriptor, or -1 with errno set.
    static int OpenPrivate(const std::filesystem::path& path, int flags);
    // Appends the text to the file, creating it as OpenPrivate does; false (logged) on failure.
    static bool AppendText(const std::filesystem::path& path, std::string_view text);
    // Writes the whole text to a descriptor the caller keeps open (opened with O_APPEND, so
    // a line lands whole after what is there); false (logged with the path) on failure.
    static bool AppendToOpen(int fd, const std::filesystem::path& path, std::string_view text);

    // Takes from the folder, and from every folder and file below it that this user owns,
    // the rights of the group and of others: what an older version made with the umask's
    // modes. Links are not followed. One info line when anything changed; the count. The
    // folder itself is narrowed last, so a folder already for this user alone is not walked.
    static size_t RestrictToOwner(const std::filesystem::path& folder);
    // The same pass once for a folder: a folder holding the mark kOwnerOnlyMarkName is not
    // looked at; one without it has the pass and, once it is whole and the folder is this
    // user's alone, gets the mark. A copy of a marked folder keeps the mark, so a returning
    // player's folder moved or restored whole is not walked again at every start.
    static size_t RestrictToOwnerOnce(const std::filesystem::path& folder);
    static constexpr const char* kOwnerOnlyMarkName = "merge-zelkin.owner-only";

    // Regular files directly in the folder whose name matches the pattern: an exact name,
    // "*" for every file, or one star with a fixed prefix and/or suffix ("*.json", "log*").
    // Sorted by file name (byte order) so results never depend on the file system; empty
    // when the folder is missing.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                                        std::string_view pattern);
    // True when the pattern matches the file name, by the rules of ListFiles.
    static bool MatchesPattern(std::string_view fileName, std::string_view pattern);
    // One read of the folder: its regular files matching the pattern, as ListFiles gives them,
    // and the folders directly in it, sorted by name the same way. A caller that needs both
    // lists the folder once instead of twice.
    struct FolderListing {
        std::vector<std::filesystem::path> files;
        std::vector<std::filesystem::path> folders;
    };
    static FolderListing ListFolder(const std::filesystem::path& folder, std::string_view pattern);

    // True when no file is left at the path (a missing file counts as deleted). Refuses folders.
    static bool DeleteFile(const std::filesystem::path& path);
    // Deletes the folder and everything below it; true when nothing is left (a missing
    // folder counts). Refuses plain files, the empty path and the file-system root.
    static bool DeleteDirectoryRecursive(const std::filesystem::path& path);

    // Makes the text safe as ONE path component on this host: '/', '\\', NUL, control
    // characters and the characters :*?"<>| become '_'; ".", ".." and the empty text become
    // "_". Everything else, UTF-8 included, is kept (no case folding, trimming or length limit).
    static std::string SanitizeFileName(std::string_view name);

    // Test seam: while set, every write stops after this many bytes of the temporary file and
    // fails as a crash would at that point: the partial temporary stays on disk, the target
    // is never touched, and the write reports failure. nullopt turns the fault off.
    static void SetWriteFaultForTesting(std::optional<size_t> failAfterBytes);
    // The temporary a write of this target goes through.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
    // How many writes of this process reached the disk (skipped unchanged texts do not
    // count), so tests can tell that a run wrote nothing.
    static size_t WritesMadeForTesting();
    // Bytes this process handed to write(2) for files, on any thread: what an action costs the
    // disk, whatever the record's size.
    static size_t BytesWrittenForTesting();
    // Test seam: while set, a batch of two or more changed files stops before its step number
    // `steps` (from 0) as a kill would: nothing is cleaned, the batch reports failure. A step
    // is one staged text written and fsynced, one folder's fsync, the journal written and
    // fsynced, one rename, or the journal's deletion. nullopt turns the stop off.
    static void SetCommitStopForTesting(std::optional<size_t> steps);
    // Syncs of the disk the calling thread asked for since it started: what a frame waits for
    // when it writes on its own thread. SyncsOnThisThreadForTesting is their sum.
    struct SyncCounts {
        size_t files = 0;      // fsync of a file
        size_t folders = 0;    // fsync of a folder
        size_t wholeDisk = 0;  // sync of every disk, where a folder could not be opened
    };
    static SyncCounts SyncCountsOnThisThreadForTesting();
    // Test seam: while on, ReadAllText counts the files it opens, by path, so a test can tell
    // that a start reads each file once. Turning it on starts the counts from nothing.
    static void CountReadsForTesting(bool on);
    static std::map<std::filesystem::path, size_t> ReadsForTesting();
    static size_t SyncsOnThisThreadForTesting();
};

}  // namespace Engine
