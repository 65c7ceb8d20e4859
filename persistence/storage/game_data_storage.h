#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/json/ordered_map.h"
#include "persistence/data/i_game_data_manager.h"

namespace Orvyn::Persistence {

// One write parked while saving is off.
struct PendingSaveData {
    std::string folderName;  // empty for the root folder
    std::string id;
    std::string data;  // never null: a null text is parked as the empty text

    PendingSaveData(std::string folderName, std::string id, std::string data)
        : folderName(std::move(folderName)), id(std::move(id)), data(std::move(data)) {}
};

// Which record a parked write is for. Folder records have a key space of their own: joining
// folder and id into one text would let the root id "a/b" and the record "b" of folder "a"
// share a key, and one parked write would replace the other.
struct PendingSaveKey {
    std::string folderName;  // empty for the root folder
    std::string id;

    // A root record, so tables can be asked by id alone.
    PendingSaveKey(std::string id) : id(std::move(id)) {}  // NOLINT: implicit on purpose
    PendingSaveKey(const char* id) : id(id) {}             // NOLINT: implicit on purpose
    PendingSaveKey(std::string folderName, std::string id) : folderName(std::move(folderName)), id(std::move(id)) {}

    bool operator==(const PendingSaveKey&) const = default;
};

struct PendingSaveKeyHash {
    size_t operator()(const PendingSaveKey& key) const {
        return std::hash<std::string>{}(key.folderName) * 31 + std::hash<std::string>{}(key.id);
    }
};

// A record marked changed, whose text its owner builds when the storage asks for it.
struct ChangedRecord {
    Engine::Ref<Engine::Object> owner;
    std::function<std::string()> build;
    // When set and it gives a builder: the record's snapshot, built on the save writer's thread.
    std::function<std::function<std::string()>()> snapshot;
};

// The storage's process-wide state. It lives in memory only: what is parked when the
// process ends is lost. Tests reset it to simulate a new process.
class GameDataStorage;

struct GameDataStorageState {
    bool canDataSave = true;
    Engine::OrderedMap<PendingSaveKey, PendingSaveData, PendingSaveKeyHash> pending;
    // Marked changed and not built yet, in the order first marked.
    Engine::OrderedMap<PendingSaveKey, ChangedRecord, PendingSaveKeyHash> changed;
    // Records written whether or not saving is on.
    std::unordered_set<PendingSaveKey, PendingSaveKeyHash> exempt;
    // Raised once saving is back on and the parked texts have been written.
    Engine::OwnedSignal<GameDataStorage> savingResumed;
};

// The one place where player progress touches the file system: opaque text under a string
// id, one file per id ("GameData/<id>.json" in the persistent data folder), written
// atomically. While saving is off (the first-time tutorial turns it off so a half-played
// tutorial is never stored) writes are parked in memory, reads see the parked text first, and
// turning saving on writes the parked texts out. Every file-system failure is caught and logged
// here and turns into a false or empty result. Main thread only.
class GameDataStorage {
public:
    static constexpr const char* RootFolderName = "GameData";
    static constexpr const char* FileExtension = ".json";
    // A damaged file is renamed "<id>.json.<yyyyMMdd-HHmmss>.corrupt" beside where it was.
    static constexpr const char* CorruptSuffix = ".corrupt";

    static bool CanDataSave();
    // Turning saving on after it was off writes the parked texts, then tells the listeners of
    // AddSavingResumedListener; the same value again does nothing else.
    static void SetCanDataSave(bool canDataSave);
    // A record that is no player progress (the store's books of what the game owes for paid
    // orders) is written whatever the switch says: it is never parked, and a text parked for it
    // before is written now. For the rest of the process (ResetState forgets it).
    static void ExemptFromSaveSwitch(const std::string& id);
    static bool IsExemptFromSaveSwitch(const std::string& folderName, const std::string& id);
    // The listener runs, while its owner lives, each time saving comes back on, after the parked
    // texts went to the save writer (Flush puts them on the disk).
    static void AddSavingResumedListener(const Engine::Object* owner, std::function<void()> listener);
    // Texts parked while saving is off, or whose write when it came back on failed.
    static bool HasParkedWrites();

    static std::filesystem::path RootFolderPath();

    // The manager's GetSaveData under its GetId. False for a null manager or an empty id (the
    // data is then not asked for). With the save writer started, the manager's record is only
    // marked changed (see MarkChanged): however often a frame saves it, it is built once.
    static bool SaveData(IGameDataManager* dataManager);
    // A change of the record whose text `build` makes. With the save writer started (the game)
    // the text is built once, at the end of the frame, at a Flush or when the record is read or
    // listed, and then saved as SaveData saves it; stopped, it is built and saved at once. The
    // builder must stay callable while `owner` lives; a record whose owner is destroyed before
    // the build is built no more (logged). Returns what SaveData would (started: true unless
    // saving is off).
    static bool MarkChanged(const std::string& folderName, const std::string& id, Engine::Object* owner,
                            std::function<std::string()> build);
    // Builds and saves every record marked changed.
    static void SaveChangedRecords();
    // True when the text reached the disk or the save writer took it (Engine::SaveWriter; Flush
    // puts it on the disk); false when the id is empty, the write failed (nothing is parked then)
    // or saving is off (the text is parked). A null text is stored as the empty text.
    static bool SaveData(const std::string& id, const std::optional<std::string>& data);
    // A record in a sub-folder; an empty folder name means the root folder.
    static bool SaveData(const std::string& folderName, const std::string& id, const std::optional<std::string>& data);

    // Writes and syncs every text the save writer still holds; false when a write failed. On the
    // calling thread: for pause, quit and the start; a frame that needs its records on the disk
    // before it goes on uses FlushThen.
    static bool Flush();
    // Builds the records marked changed and hands them, with every text the save writer holds, to
    // its thread as one batch; `then` runs on the frame thread in a later frame, once that batch
    // is durable (true) or failed (false). With the writer stopped the texts are already on the
    // disk and `then(true)` runs at once. See Engine::SaveWriter::FlushThen.
    static void FlushThen(std::function<void(bool durable)> then);

    // The parked text when there is one, else the newest text written, on the disk or still with
    // the save writer (possibly empty); nullopt for an empty id, a missing file (no log line) or a
    // read failure (logged).
    static std::optional<std::string> LoadData(const std::string& id);
    static std::optional<std::string> LoadData(const std::string& folderName, const std::string& id);

    // Every root record on disk or parked, by sanitised id: the files in file-name order, then
    // parked records that have no file. Empty, parked records included, when the root folder
    // does not exist. Diagnostics only.
    static Engine::OrderedMap<std::string, std::string> LoadAllData();

    // Deletes the root folder with everything below it. Parked writes stay parked.
    static void DeleteAllData();

    // Called by the cloud sync after each upload; deliberately has no effect.
    static void MarkDataSynced() {}

    // Whether the root record has a regular file on disk or on its way there (parked texts do
    // not count).
    static bool HasFile(const std::string& id);

    // Keeps an unreadable root record as evidence: renames its file to
    // "<sanitised id>.json.<UTC yyyyMMdd-HHmmss>[-n].corrupt" so nothing reads or overwrites it.
    // When the unreadable text was a parked one (LoadData prefers those), only the parked text
    // is dropped and the file stays. Returns the new path; nullopt when no file was moved (none
    // there, a parked text dropped, or the rename failed, which is logged).
    static std::optional<std::filesystem::path> SetAsideDamagedFile(const std::string& id);
    static std::optional<std::filesystem::path> SetAsideDamagedFile(const std::string& folderName,
                                                                    const std::string& id);

    // Keeps a copy of the root record's file beside it, named as SetAsideDamagedFile names
    // it, and leaves the file in place: for a record that was read with values repaired or
    // dropped, before the repaired record is written over it. The copy's path; nullopt when
    // there is no file or the copy failed (logged).
    static std::optional<std::filesystem::path> KeepCopyOfFile(const std::string& id);
    // The copy KeepCopyOfFile kept of the record in this process, if any: a record whose reader
    // reported its repairs (ReportRepairedValue) has one.
    static std::optional<std::filesystem::path> KeptCopyOfFile(const std::string& id);

    // Path rules.
    static std::filesystem::path GetFilePath(const std::string& id);
    static std::filesystem::path GetFilePath(const std::string& folderName, const std::string& id);
    static std::filesystem::path GetFolderPath(const std::string& folderName);
    // Replaces every character this host forbids in one path component (separators, NUL,
    // control characters, :*?"<>|) by "_"; "", "." and ".." become "_". Nothing else changes,
    // so ids differing only in such characters share a file.
    static std::string SanitizeFileName(const std::string& fileName);

    // The process-wide state, for tests; ResetState puts it back as at the first use (saving
    // on, nothing parked), as a new process would find it.
    static GameDataStorageState& State();
    static void ResetState();

private:
    static PendingSaveKey PendingKey(const std::string& folderName, const std::string& id);
    // `built`, when set, is the record's snapshot: the writer's thread builds the text from it.
    static bool WriteData(const std::string& folderName, const std::string& id, const std::string& data,
                          std::function<std::string()> built = nullptr);
    // Builds and saves the record when it is marked changed.
    static void SaveChangedRecord(const PendingSaveKey& key);
    static void SaveChangedRecord(const PendingSaveKey& key, const ChangedRecord& record);
    static void QueuePendingSaveData(const std::string& folderName, const std::string& id, std::string data);
    static void FlushPendingSaveData();
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, const std::string& label);
};

}  // namespace Orvyn::Persistence
