/*
 * Decides when a saved record's text goes to its file under the root folder, and what a reader
 * sees before it gets there. A record can wait in three places: marked in State().changed until
 * its text is built, parked in State().pending while saving is off, or queued in the save writer.
 * LoadData goes through them in that order before the disk, so that a read finds the newest
 * change. SaveChangedRecords moves the marked records on, and switching saving back on writes the
 * parked ones. Damaged files are renamed aside and repaired ones copied, which keeps the original
 * text.
 */
#include "persistence/storage/game_data_storage.h"
#include "persistence/storage/repaired_values.h"

#include <map>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"

namespace Orvyn::Persistence {

namespace fs = std::filesystem;

namespace {

std::string Label(const std::string& folderName, const std::string& id) {
    return folderName.empty() ? id : folderName + "/" + id;
}

// The copies KeepCopyOfFile made in this process, by record id.
std::map<std::string, fs::path>& CopiedAside() {
    static std::map<std::string, fs::path> copies;
    return copies;
}

}  // namespace

GameDataStorageState& GameDataStorage::State() {
    static GameDataStorageState state;
    return state;
}

// Marked and parked records are dropped without being written. The list of copies goes too, so the
// next repair of a record copies its file again.
void GameDataStorage::ResetState() {
    State() = GameDataStorageState{};
    CopiedAside().clear();
}

bool GameDataStorage::CanDataSave() { return State().canDataSave; }

void GameDataStorage::SetCanDataSave(bool canDataSave) {
    // Work is done on the step from off to on alone. The switch is set and the parked texts are
    // written before the listeners run, so a record that a listener saves is not parked, and its
    // newer text follows the older one.
    const bool wasOff = !State().canDataSave;
    State().canDataSave = canDataSave;
    if (!wasOff || !canDataSave) return;
    FlushPendingSaveData();
    State().savingResumed.Invoke();
}

// Lets a record of the root folder be written while saving is off. A text parked before the
// exemption is written at once instead of waiting for the switch; if that write fails, it stays
// parked.
void GameDataStorage::ExemptFromSaveSwitch(const std::string& id) {
    if (id.empty()) return;
    State().exempt.insert(PendingKey(std::string(), id));
    auto& pending = State().pending;
    if (auto it = pending.find(PendingKey(std::string(), id)); it != pending.end()) {
        const PendingSaveData parked = it->second;
        if (WriteData(parked.folderName, parked.id, parked.data)) pending.erase(PendingKey(std::string(), id));
    }
}

bool GameDataStorage::IsExemptFromSaveSwitch(const std::string& folderName, const std::string& id) {
    return State().exempt.contains(PendingKey(folderName, id));
}

void GameDataStorage::AddSavingResumedListener(const Engine::Object* owner, std::function<void()> listener) {
    State().savingResumed.Add(owner, std::move(listener));
}

bool GameDataStorage::HasParkedWrites() { return !State().pending.empty(); }

fs::path GameDataStorage::RootFolderPath() { return Engine::DataPath::Persistent() / RootFolderName; }

std::string GameDataStorage::SanitizeFileName(const std::string& fileName) {
    return Engine::Files::SanitizeFileName(fileName);
}

fs::path GameDataStorage::GetFolderPath(const std::string& folderName) {
    return RootFolderPath() / SanitizeFileName(folderName);
}

fs::path GameDataStorage::GetFilePath(const std::string& id) {
    return RootFolderPath() / (SanitizeFileName(id) + FileExtension);
}

fs::path GameDataStorage::GetFilePath(const std::string& folderName, const std::string& id) {
    if (folderName.empty()) return GetFilePath(id);
    return GetFolderPath(folderName) / (SanitizeFileName(id) + FileExtension);
}

PendingSaveKey GameDataStorage::PendingKey(const std::string& folderName, const std::string& id) {
    return PendingSaveKey(folderName, id);
}

bool GameDataStorage::SaveData(IGameDataManager* dataManager) {
    if (dataManager == nullptr) return false;
    std::string id = dataManager->GetId();
    if (id.empty()) return false;
    // With the writer running, the record is just marked, so several saves before the next batch
    // cost one text. A manager that is no Engine::Object cannot be tracked for destruction, so its
    // text is built and saved right here.
    if (auto* owner = dynamic_cast<Engine::Object*>(dataManager); owner && Engine::SaveWriter::Running()) {
        const bool saved = MarkChanged(std::string(), id, owner, [dataManager] { return dataManager->GetSaveData(); });
        // MarkChanged has just stored this entry with an empty snapshot, so the lookup finds it.
        // Both lambdas hold the bare manager pointer; SaveChangedRecord checks the owner before it
        // calls either.
        State().changed.find(PendingKey(std::string(), id))->second.snapshot = [dataManager] {
            return dataManager->SaveSnapshot();
        };
        return saved;
    }
    return SaveData(id, dataManager->GetSaveData());
}

bool GameDataStorage::MarkChanged(const std::string& folderName, const std::string& id, Engine::Object* owner,
                                  std::function<std::string()> build) {
    if (id.empty()) return false;
    if (!Engine::SaveWriter::Running() || owner == nullptr) return SaveData(folderName, id, build());
    // A local static registers the builder once per process. ResetState does not undo it and need
    // not, as SaveChangedRecords looks up State() afresh.
    static const bool registered = (Engine::SaveWriter::AddRecordBuilder(&SaveChangedRecords), true);
    (void)registered;
    auto& changed = State().changed;
    const PendingSaveKey key(folderName, id);
    // The first mark keeps its place: a batch writes in the order the records first changed.
    if (auto it = changed.find(key); it != changed.end())
        it->second = ChangedRecord{Engine::Ref<Engine::Object>(owner), std::move(build), nullptr};
    else
        changed.insert_or_assign(key, ChangedRecord{Engine::Ref<Engine::Object>(owner), std::move(build), nullptr});
    // Tells whether the switch lets the record through at this moment, not that it has been
    // written: its text is not built yet.
    return State().canDataSave || IsExemptFromSaveSwitch(folderName, id);
}

void GameDataStorage::SaveChangedRecords() {
    // A build may mark another record: it is built in the next round.
    while (!State().changed.empty()) {
        // Moved out first, since a build may call MarkChanged and alter the map during the loop.
        // If building A marks B, B lands in the emptied map and the next round writes it.
        auto changed = std::move(State().changed);
        State().changed.clear();
        for (auto& [key, record] : changed) SaveChangedRecord(key, record);
    }
}

void GameDataStorage::SaveChangedRecord(const PendingSaveKey& key, const ChangedRecord& record) {
    if (!record.owner) {
        Engine::Log::Error("The GameData record " + Label(key.folderName, key.id) +
                           " changed in the frame its owner was destroyed; that change is not saved");
        return;
    }
    // Saving off parks the text itself: only a record that goes to the writer is built there.
    const bool goesToWriter = State().canDataSave || IsExemptFromSaveSwitch(key.folderName, key.id);
    // The snapshot's function goes to the writer, which makes the text itself, so the data
    // argument stays empty. With saving off, or when there is no such function, build() makes the
    // text here and SaveData writes or parks it.
    if (std::function<std::string()> built = goesToWriter && record.snapshot ? record.snapshot() : nullptr) {
        if (WriteData(key.folderName, key.id, std::string(), std::move(built)))
            State().pending.erase(PendingKey(key.folderName, key.id));
        return;
    }
    SaveData(key.folderName, key.id, record.build());
}

void GameDataStorage::SaveChangedRecord(const PendingSaveKey& key) {
    auto& changed = State().changed;
    const auto it = changed.find(key);
    if (it == changed.end()) return;
    // Taken out of the map before the build, so that a build marking the same record again leaves
    // a new entry that this erase cannot remove.
    const ChangedRecord record = std::move(it->second);
    changed.erase(it);
    SaveChangedRecord(key, record);
}

bool GameDataStorage::SaveData(const std::string& id, const std::optional<std::string>& data) {
    return SaveData(std::string(), id, data);
}

bool GameDataStorage::SaveData(const std::string& folderName, const std::string& id,
                               const std::optional<std::string>& data) {
    if (id.empty()) return false;
    // Returns false even though the text is kept. FeatureRecordStore relies on that: it deletes a
    // legacy preference after a true result, and a parked text would be lost if the process ended.
    if (!State().canDataSave && !IsExemptFromSaveSwitch(folderName, id)) {
        QueuePendingSaveData(folderName, id, data.value_or(std::string()));
        return false;
    }
    if (!WriteData(folderName, id, data.value_or(std::string()))) return false;
    // The text just written is newer than a parked one, which would otherwise overwrite it at the
    // next switch-on and hide it from LoadData.
    State().pending.erase(PendingKey(folderName, id));
    return true;
}

// A non-empty `built` is used in place of `data`. True means the save writer took the text, which
// may still be on its way to the disk; a caller that needs it there also calls Flush.
bool GameDataStorage::WriteData(const std::string& folderName, const std::string& id, const std::string& data,
                                std::function<std::string()> built) {
    const fs::path folder = folderName.empty() ? RootFolderPath() : GetFolderPath(folderName);
    const fs::path file = GetFilePath(folderName, id);
    std::string failure;
    if (!Engine::Files::CreateDirectories(folder))
        failure = "could not create the folder " + folder.string();
    else if (!(built ? Engine::SaveWriter::WriteBuilt(file, std::move(built)) : Engine::SaveWriter::Write(file, data)))
        failure = "could not write " + file.string();
    if (failure.empty()) return true;
    Engine::Log::Error("Failed to save GameData file for " + Label(folderName, id) + ": " + failure);
    return false;
}

// A later text for the same record replaces the parked one, so three saves while saving is off
// lead to one write of the third text.
void GameDataStorage::QueuePendingSaveData(const std::string& folderName, const std::string& id, std::string data) {
    State().pending.insert_or_assign(PendingKey(folderName, id), PendingSaveData(folderName, id, std::move(data)));
}

void GameDataStorage::FlushPendingSaveData() {
    auto& pending = State().pending;
    if (pending.empty()) return;
    // The loop walks a copy because it erases from the map. An entry whose write fails stays
    // parked for a later attempt.
    std::vector<PendingSaveData> snapshot;
    snapshot.reserve(pending.size());
    for (const auto& [key, entry] : pending) snapshot.push_back(entry);
    for (const PendingSaveData& entry : snapshot) {
        if (WriteData(entry.folderName, entry.id, entry.data)) pending.erase(PendingKey(entry.folderName, entry.id));
    }
}

std::optional<std::string> GameDataStorage::ReadFile(const fs::path& path, const std::string& label) {
    // A text still queued in the writer is newer than the file, so it is returned without touching
    // the disk.
    if (std::optional<std::string> unwritten = Engine::SaveWriter::PendingText(path)) return unwritten;
    // A missing record reads as nothing, without a line: the read tells, so no look before it.
    bool missing = false;
    std::optional<std::string> text = Engine::Files::ReadAllText(path, &missing);
    if (!text && !missing) Engine::Log::Error("Failed to load GameData file for " + label + ": could not read " + path.string());
    return text;
}

std::optional<std::string> GameDataStorage::LoadData(const std::string& id) { return LoadData(std::string(), id); }

std::optional<std::string> GameDataStorage::LoadData(const std::string& folderName, const std::string& id) {
    if (id.empty()) return std::nullopt;
    // A read sees the newest change.
    SaveChangedRecord(PendingKey(folderName, id));
    const auto& pending = State().pending;
    // While saving is off the file holds an older state, so the parked text answers first.
    if (auto it = pending.find(PendingKey(folderName, id)); it != pending.end()) return it->second.data;
    return ReadFile(GetFilePath(folderName, id), Label(folderName, id));
}

// Marked records are built first, because the writer can flush no more than it has been given.
// Parked texts stay parked, so a true result does not cover them.
bool GameDataStorage::Flush() {
    SaveChangedRecords();
    return Engine::SaveWriter::Flush();
}

void GameDataStorage::FlushThen(std::function<void(bool durable)> then) {
    SaveChangedRecords();
    Engine::SaveWriter::FlushThen(std::move(then));
}

Engine::OrderedMap<std::string, std::string> GameDataStorage::LoadAllData() {
    // The listing reads the folder: records whose first write is still pending must be in it.
    Flush();
    Engine::OrderedMap<std::string, std::string> all;
    const fs::path root = RootFolderPath();
    if (!Engine::Files::DirectoryExists(root)) return all;
    for (const fs::path& file : Engine::Files::ListFiles(root, std::string("*") + FileExtension)) {
        // The id is the file name without its extension. Going through LoadData lets a parked text
        // win over the file's older one.
        const std::string id = file.stem().string();
        if (id.empty()) continue;
        if (std::optional<std::string> text = LoadData(id)) all.insert_or_assign(id, std::move(*text));
    }
    // Adds parked records that have no file yet and so were not in the listing. Records in a named
    // folder are left out, as the listing covers the root folder.
    for (const auto& [key, entry] : State().pending) {
        if (entry.folderName.empty() && !entry.id.empty()) all.insert_or_assign(entry.id, entry.data);
    }
    return all;
}

void GameDataStorage::DeleteAllData() {
    // A write still pending would bring a deleted record back.
    Flush();
    const fs::path root = RootFolderPath();
    if (!Engine::Files::DirectoryExists(root)) return;
    if (!Engine::Files::DeleteDirectoryRecursive(root))
        Engine::Log::Error("Failed to delete GameData folder: could not delete " + root.string());
}

bool GameDataStorage::HasFile(const std::string& id) {
    if (id.empty()) return false;
    SaveChangedRecord(PendingKey(std::string(), id));
    // A first write still queued counts as a file, though the disk does not show it yet.
    if (Engine::SaveWriter::PendingText(GetFilePath(id))) return true;
    std::error_code error;
    return fs::is_regular_file(GetFilePath(id), error);
}

std::optional<fs::path> GameDataStorage::SetAsideDamagedFile(const std::string& id) {
    return SetAsideDamagedFile(std::string(), id);
}

std::optional<fs::path> GameDataStorage::SetAsideDamagedFile(const std::string& folderName, const std::string& id) {
    if (id.empty()) return std::nullopt;
    // A parked text can only have come from this process; dropping it is enough, and the file
    // under it was not what failed to read.
    if (State().pending.erase(PendingKey(folderName, id)) > 0) return std::nullopt;
    // What failed to read may be a text still on its way: the file set aside is the one read.
    Flush();
    const fs::path file = GetFilePath(folderName, id);
    if (!Engine::Files::Exists(file)) return std::nullopt;
    const fs::path target = Engine::Files::AsidePath(file, CorruptSuffix);
    std::error_code error;
    // Renamed, not copied: the next load finds no file, and the next save starts a new one without
    // writing over the damaged text.
    fs::rename(file, target, error);
    if (error) {
        Engine::Log::Error("Failed to set aside GameData file for " + Label(folderName, id) + ": " + error.message());
        return std::nullopt;
    }
    return target;
}

std::optional<fs::path> GameDataStorage::KeepCopyOfFile(const std::string& id) {
    if (id.empty()) return std::nullopt;
    // One copy a record a process: a record repaired in several places at one start keeps the
    // file as the start found it.
    if (const auto earlier = CopiedAside().find(id); earlier != CopiedAside().end()) return earlier->second;
    Flush();
    std::optional<fs::path> copy = Engine::Files::CopyAside(GetFilePath(id), CorruptSuffix);
    // Remembered on success alone, so a copy that failed is tried again at the record's next
    // repair.
    if (copy) CopiedAside().insert_or_assign(id, *copy);
    return copy;
}

// Looks up the copy made earlier in this process and makes none itself.
std::optional<fs::path> GameDataStorage::KeptCopyOfFile(const std::string& id) {
    const auto earlier = CopiedAside().find(id);
    if (earlier == CopiedAside().end()) return std::nullopt;
    return earlier->second;
}

// At error level, as the loader's own lines: the line must reach the logs of release builds.
void ReportRepairedValue(const std::string& id, const std::string& field, const std::string& repair) {
    using Storage = GameDataStorage;
    // Copied before the line is logged, so that the line can name the copy. A second bad field in
    // the same record names the same one.
    const std::optional<fs::path> copy = Storage::KeepCopyOfFile(id);
    Engine::Log::Error("[GameDataStorage] The save file " + id + Storage::FileExtension + " holds '" + field +
                       "' that " + repair +
                       (copy ? "; the original is kept as " + copy->filename().string() : std::string()) + ".");
}

// A field path ending in a bracket is a list entry: "items[2]" is reported as dropped, while
// "count" or "items[2].count" is reported as taking its default.
std::string UnreadValueRepair(const Engine::FieldReadFailure& failure) {
    return "does not read (" + failure.reason + "); " +
           (failure.field.ends_with(']') ? "the entry is dropped" : "it takes its default");
}

}  // namespace Orvyn::Persistence
