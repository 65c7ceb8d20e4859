/*
 * Moves the data managers' records between memory, their save files, the legacy preferences and
 * the cloud copy. BuildRegistry has to run before LoadData and SetCloudData, which look managers
 * up in its two maps. LoadData imports legacy records first and then loads each manager from its
 * file; an import whose save failed is noted in importedUnsaved_, and LoadManager saves it again.
 * The legacy game play record goes through PlayerGameDataManager instead of a registered manager.
 * Legacy copies are given up here only after the storage has flushed the records that replace
 * them.
 */
#include "persistence/data/main_data_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/prefs/preferences.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/data/i_version_level_reward_handler.h"
#include "persistence/legacy/legacy_json.h"
#include "persistence/legacy/player_game_data_manager.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Persistence {

using Engine::PlayerPrefs;
using StringMap = Engine::OrderedMap<std::string, std::string>;

std::string MainDataManager::MigrateFailedMessage(const std::string& key, const std::string& failure) {
    return "Failed to migrate " + key + ": " + failure;
}

std::string MainDataManager::ManagerNotFoundMessage(const std::string& id) {
    return "Failed to migrate " + id + ": data manager not found.";
}

std::string MainDataManager::NoLegacySupportMessage(const std::string& id) {
    return "Failed to migrate " + id + ": data manager does not support legacy migration.";
}

// Fills both maps anew from the scene. The first manager found under an id keeps it, and a null
// reference or an empty id is passed over. The cloud map takes the managers that also implement
// ICloudSyncDataManager.
void MainDataManager::BuildRegistry() {
    managerDict_.clear();
    cloudSyncManagerDict_.clear();
    for (const Engine::Ref<IGameDataManager>& ref : FindAll<IGameDataManager>()) {
        IGameDataManager* manager = ref.get();
        if (manager == nullptr) continue;
        const std::string id = manager->GetId();
        if (id.empty()) continue;
        if (!managerDict_.contains(id)) managerDict_.insert_or_assign(id, ref);
        if (auto cloud = ref.As<ICloudSyncDataManager>(); cloud && !cloudSyncManagerDict_.contains(id))
            cloudSyncManagerDict_.insert_or_assign(id, cloud);
    }
}

void MainDataManager::SetCanDataSave(bool value) {
    canDataSave = value;
    GameDataStorage::SetCanDataSave(value);
}

// ---- Start ----------------------------------------------------------------------------------

void MainDataManager::LoadData() {
    // An id left from an earlier load would make LoadManager skip the defaults of a manager that
    // has no file.
    importedUnsaved_.clear();
    // Must come before the loop: LoadManager writes defaults for a manager without a file, and the
    // import would then find that file and skip the legacy record as outdated.
    MigrateLegacyPreferencesData();
    for (const auto& [id, ref] : managerDict_) {
        if (IGameDataManager* manager = ref.get()) LoadManager(id, *manager);
    }
}

// Hands the manager its file's text, or the empty text for defaults when the file is missing or
// blank, then writes the resulting record back. A damaged file is moved aside before that write.
void MainDataManager::LoadManager(const std::string& id, IGameDataManager& manager) {
    const std::optional<std::string> text = GameDataStorage::LoadData(id);
    const bool heldImport = importedUnsaved_.contains(id);
    bool damaged = false;
    if (!text) {
        // The import's own save failed: keep what was imported and try the save again below.
        if (!heldImport) manager.SetSaveData(std::string());
    } else if (LegacyJson::IsBlank(*text)) {
        // A manager never writes an empty record; an emptied file is damage.
        damaged = true;
        manager.SetSaveData(std::string());
    } else if (!manager.SetSaveData(*text)) {
        damaged = true;
    }

    // Has to happen before the save below, while the original file is still there to be copied.
    if (!damaged && text && !heldImport) KeepCopyIfLossy(id, *text, manager);

    if (damaged) {
        const std::optional<std::filesystem::path> movedTo = GameDataStorage::SetAsideDamagedFile(id);
        if (GameDataStorage::HasFile(id)) {
            Engine::Log::Error("[MainDataManager] The save file of " + id +
                               " could not be read and could not be moved aside; it is left untouched and " + id +
                               " runs on its defaults without writing them.");
            // Leaving now skips the save, which would overwrite the damaged file.
            return;
        }
        Engine::Log::Error("[MainDataManager] The save file of " + id + " could not be read" +
                           (movedTo ? "; kept as " + movedTo->filename().string() : std::string()) +
                           ". " + id + " starts from its defaults.");
    }

    if (!manager.HoldsRecord()) return;
    // Runs after a successful read too, so defaults and repaired values reach the file without
    // waiting for the next change.
    const bool saved = GameDataStorage::SaveData(&manager);
    if (saved && heldImport) {
        // The retried save worked, so the id is marked now. The legacy keys stay for this session;
        // the next start finds the id marked, skips it and can then delete them.
        importedUnsaved_.erase(id);
        MarkImportDone(id);
    }
    if (saved && id == CoreGamePlayDataManagerId) ReleaseLegacyCoreData();
}

// Compares the file's text with what the manager would write now. If the texts differ and a value
// from the file is missing in the new one, a copy of the file is kept before it is overwritten.
void MainDataManager::KeepCopyIfLossy(const std::string& id, const std::string& text, IGameDataManager& manager) {
    // A manager that repaired its record field by field has named each field and kept the copy.
    if (GameDataStorage::KeptCopyOfFile(id)) return;
    const std::string written = manager.GetSaveData();
    // The usual start: the record reads back as it was written, so nothing can have been lost
    // and neither text needs parsing.
    if (written == text) return;
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> before = Engine::JsonDetail::TryParse(text, true, failure);
    std::optional<std::string> lostAt;
    if (before) {
        const std::optional<Engine::JsonDetail::Json> after = Engine::JsonDetail::TryParse(written, true, failure);
        // When the manager's own text does not parse, the whole document counts as lost.
        lostAt = after ? Engine::JsonDetail::FirstLostValue(*before, *after) : std::string("(document)");
    } else if (written != text) {
        // Not JSON to this reader, yet taken by the manager: nothing shows what it kept.
        lostAt = "(document)";
    }
    if (!lostAt) return;
    const std::optional<std::filesystem::path> copy = GameDataStorage::KeepCopyOfFile(id);
    Engine::Log::Error("[MainDataManager] The save file of " + id + " held values that did not fit (first at '" +
                       *lostAt + "'); they were repaired or dropped" +
                       (copy ? ", the original is kept as " + copy->filename().string() : std::string()) + ".");
}

// The id becomes a file name, so it is limited to 64 characters from a small ASCII set and must
// start with a letter or digit. "Season_2" passes; "../Core" fails on its first character and
// "A/B" on the slash.
bool MainDataManager::IsStorableCloudId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    const auto isAlnum = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    if (!isAlnum(id.front())) return false;
    return std::all_of(id.begin(), id.end(), [&](char c) { return isAlnum(c) || c == '_' || c == '-' || c == '.'; });
}

// Called after the core record was saved, to let PlayerGameDataManager give up its core game
// entry. If the flush fails the entry stays, and a later load or cloud apply can try again.
void MainDataManager::ReleaseLegacyCoreData() {
    auto* legacy = FindOne<PlayerGameDataManager>();
    if (legacy == nullptr || !legacy->HoldsEntryFor(PlayerGameDataManager::CoreGameId)) {
        // Nothing legacy to let go of, nothing to wait for: the records marked so far are built
        // now, as the flush built them (before the first-time tutorial can turn saving off), and
        // go with the writer's next batch instead of through a sync on the frame thread.
        GameDataStorage::SaveChangedRecords();
        return;
    }
    // The legacy copy goes only once the record that replaces it is on the disk.
    if (!GameDataStorage::Flush()) return;
    legacy->MarkLegacyGameDataTaken(PlayerGameDataManager::CoreGameId);
}

// ---- Legacy import --------------------------------------------------------------------------

std::optional<StringMap> MainDataManager::DeserializeLegacyData(const char* key, const std::string& text) {
    // Empty text is an empty map, not a failure, so a player with just one of the two legacy keys
    // still has it imported.
    if (text.empty()) return StringMap{};
    std::string failure;
    std::optional<StringMap> map = LegacyJson::Read<StringMap>(text, failure);
    if (map) return map;
    Engine::Log::Error(MigrateFailedMessage(key, failure.empty() ? std::string("the text holds no JSON object") : failure));
    return std::nullopt;
}

bool MainDataManager::ApplyLegacyGamePlayData(const std::string& data, bool isSyncData) {
    PlayerGameDataManager* legacy = FindOne<PlayerGameDataManager>();
    if (legacy == nullptr) {
        Engine::Log::Error(GamePlayOwnerMissingMessage);
        return false;
    }
    return legacy->ApplyLegacyData(data, isSyncData);
}

std::vector<std::string> MainDataManager::LoadImportMarks() const {
    const std::string text = PlayerPrefs::GetString(LegacyImportDoneKey);
    std::string failure;
    std::optional<std::vector<std::string>> marks = LegacyJson::Read<std::vector<std::string>>(text, failure);
    if (!failure.empty())
        Engine::Log::Warning("[MainDataManager] The legacy import marks could not be read (" + failure +
                             "); managers with a file are still never imported into.");
    // Without readable marks the list starts empty; managers imported earlier are then recognised
    // by their save files and marked again.
    return marks.value_or(std::vector<std::string>{});
}

bool MainDataManager::IsImportDone(const std::string& id) const {
    return std::find(importDone_.begin(), importDone_.end(), id) != importDone_.end();
}

void MainDataManager::MarkImportDone(const std::string& id) {
    if (IsImportDone(id)) return;
    // The mark tells the next start the imported record is on the disk: the writer must have put it there.
    if (!GameDataStorage::Flush()) return;
    // Each mark is stored at once, so an import cut off halfway continues after the records
    // already done.
    importDone_.push_back(id);
    PlayerPrefs::SetString(LegacyImportDoneKey, Foundation::JsonSerializationService::Service().Serialize(importDone_));
    PlayerPrefs::Save();
}

void MainDataManager::MigrateLegacyPreferencesData() {
    const std::string syncText = PlayerPrefs::GetString(SyncDataKey);
    const std::string notSyncText = PlayerPrefs::GetString(NotSyncDataKey);
    if (syncText.empty() && notSyncText.empty()) return;

    const std::optional<StringMap> syncMap = DeserializeLegacyData(SyncDataKey, syncText);
    const std::optional<StringMap> notSyncMap = DeserializeLegacyData(NotSyncDataKey, notSyncText);
    // If either map is unreadable nothing is imported or deleted, and the next start meets the
    // same keys.
    if (!syncMap || !notSyncMap) return;

    importDone_ = LoadImportMarks();
    std::vector<std::string> ids;
    for (const auto& [id, text] : *syncMap) ids.push_back(id);
    // An id present in both maps is handled once, with both texts: sync ids A, B and not-sync ids
    // B, C give A, B, C.
    for (const auto& [id, text] : *notSyncMap)
        if (!syncMap->contains(id)) ids.push_back(id);

    bool success = true;
    for (const std::string& id : ids) {
        const auto syncIt = syncMap->find(id);
        const auto notSyncIt = notSyncMap->find(id);
        const std::string* legacySync = syncIt != syncMap->end() && !syncIt->second.empty() ? &syncIt->second : nullptr;
        const std::string* legacyNotSync =
            notSyncIt != notSyncMap->end() && !notSyncIt->second.empty() ? &notSyncIt->second : nullptr;
        if (IsImportDone(id)) continue;

        if (id == LegacyGamePlayDataManagerId) {
            // Held by the legacy board keeper until each board's owner takes its part.
            bool ok = true;
            if (legacySync) ok = ApplyLegacyGamePlayData(*legacySync, true) && ok;
            // The call stands left of the &&, so this part is applied even when the sync part
            // failed.
            if (legacyNotSync) ok = ApplyLegacyGamePlayData(*legacyNotSync, false) && ok;
            if (ok)
                MarkImportDone(id);
            else
                success = false;
            continue;
        }

        auto registered = managerDict_.find(id);
        IGameDataManager* manager = registered != managerDict_.end() ? registered->second.get() : nullptr;
        if (manager == nullptr) {
            Engine::Log::Error(ManagerNotFoundMessage(id));
            // success stays as it is, so an id that no manager claims does not hold back the
            // deletion of the legacy keys; its record goes with them.
            continue;
        }
        auto* migration = dynamic_cast<ILegacyDataMigration*>(manager);
        if (migration == nullptr) {
            Engine::Log::Error(NoLegacySupportMessage(id));
            continue;
        }
        if (GameDataStorage::HasFile(id)) {
            // Its file is newer than any legacy record.
            Engine::Log::Info("[MainDataManager] " + id + " already has a save file; its legacy record is not imported.");
            MarkImportDone(id);
            continue;
        }
        if (legacySync) migration->SetLegacySyncData(*legacySync);
        if (legacyNotSync) migration->SetLegacyNotSyncData(*legacyNotSync);
        if (GameDataStorage::SaveData(manager)) {
            MarkImportDone(id);
        } else {
            // Tells LoadManager to keep the imported record in memory instead of resetting it to
            // defaults.
            importedUnsaved_.insert(id);
            success = false;
        }
    }

    // The legacy keys go only once the records that replace them are on the disk.
    if (!success || !GameDataStorage::Flush()) return;
    PlayerPrefs::DeleteKey(SyncDataKey);
    PlayerPrefs::DeleteKey(NotSyncDataKey);
    // The marks go with the data they describe; left behind, they would make a later import skip
    // the same ids.
    PlayerPrefs::DeleteKey(LegacyImportDoneKey);
    PlayerPrefs::Save();
    importDone_.clear();
}

// ---- Cloud ----------------------------------------------------------------------------------

StringMap MainDataManager::GetLatestCloudSyncData() {
    StringMap upload;
    // Managers destroyed since BuildRegistry are passed over, and empty texts are left out of the
    // upload.
    for (const auto& [id, ref] : cloudSyncManagerDict_) {
        ICloudSyncDataManager* manager = ref.get();
        if (manager == nullptr) continue;
        std::string text = manager->GetCloudSyncData();
        if (!text.empty()) upload.insert_or_assign(id, std::move(text));
    }
    return upload;
}

// Converts one legacy entry in place: the manager takes in the old text, and the cloud text it
// then produces replaces the entry. SetCloudData's loop later feeds that text back and saves it.
// An entry whose manager cannot migrate stays unchanged.
void MainDataManager::ApplyLegacyCloudManagerData(StringMap& cloudData, const std::string& id) {
    auto entry = cloudData.find(id);
    if (entry == cloudData.end() || entry->second.empty()) return;
    auto registered = managerDict_.find(id);
    IGameDataManager* manager = registered != managerDict_.end() ? registered->second.get() : nullptr;
    auto* migration = dynamic_cast<ILegacyDataMigration*>(manager);
    if (migration == nullptr) return;
    migration->SetLegacySyncData(entry->second);
    if (auto cloud = cloudSyncManagerDict_.find(id); cloud != cloudSyncManagerDict_.end() && cloud->second)
        cloudData.insert_or_assign(id, cloud->second->GetCloudSyncData());
}

void MainDataManager::SetCloudData(const StringMap& playerServerData) {
    StringMap cloudData = playerServerData;

    // Without a default here, this device's own version record would stay in place beside the
    // progress of the cloud copy.
    if (!cloudData.contains(VersionDataManagerId) && managerDict_.contains(VersionDataManagerId)) {
        if (auto* version = FindOne<IVersionLevelRewardHandler>())
            cloudData.insert_or_assign(VersionDataManagerId, version->GetDefaultData());
        else
            Engine::Log::Warning("[MainDataManager] No version reward handler; the version record is left as it is.");
    }

    // A copy with the legacy record but no core record is converted first. When both are present
    // the core record wins and the legacy one is ignored.
    if (!cloudData.contains(CoreGamePlayDataManagerId) && cloudData.contains(LegacyGamePlayDataManagerId)) {
        ApplyLegacyGamePlayData(cloudData.at(LegacyGamePlayDataManagerId), true);
        auto core = managerDict_.find(CoreGamePlayDataManagerId);
        if (core != managerDict_.end() && core->second) {
            // The empty text makes the core manager set up its defaults and take legacy data, so
            // the legacy record must have been applied just before.
            core->second->SetSaveData(std::string());
            if (auto cloud = cloudSyncManagerDict_.find(CoreGamePlayDataManagerId);
                cloud != cloudSyncManagerDict_.end() && cloud->second)
                cloudData.insert_or_assign(CoreGamePlayDataManagerId, cloud->second->GetCloudSyncData());
        }
        ApplyLegacyCloudManagerData(cloudData, RewardDataManagerId);
        ApplyLegacyCloudManagerData(cloudData, GameAreaDataManagerId);
    }

    for (const auto& [id, text] : cloudData) {
        // Already dealt with above; without this skip it could end up as a save file of its own.
        if (id == LegacyGamePlayDataManagerId) continue;
        if (auto cloud = cloudSyncManagerDict_.find(id); cloud != cloudSyncManagerDict_.end()) {
            ICloudSyncDataManager* manager = cloud->second.get();
            if (manager == nullptr) continue;
            if (!manager->SetCloudSyncData(text)) {
                Engine::Log::Error("[MainDataManager] The cloud record of " + id +
                                   " could not be read; the local record is kept.");
                continue;
            }
            // The legacy core data is released only after a successful save, as in LoadManager.
            if (GameDataStorage::SaveData(manager) && id == CoreGamePlayDataManagerId) ReleaseLegacyCoreData();
        } else if (managerDict_.contains(id) || IsStorableCloudId(id)) {
            // A record of no manager of this build is kept as a file, so the build whose
            // manager owns it finds its data.
            GameDataStorage::SaveData(id, text);
        } else {
            // Written as a JSON string, so control characters in the id appear escaped in the log.
            Engine::Log::Warning("[MainDataManager] The cloud record " + Engine::JsonDetail::Dump(id, -1) +
                                 " belongs to no registered data manager and is no safe file name; it is not stored.");
        }
    }
}

// Logs at error level although nothing has failed: first the storage folder, then the stored data
// as one text.
void MainDataManager::DeubgData() {
    Engine::Log::Error("GameData path: " + GameDataStorage::RootFolderPath().string());
    Engine::Log::Error(Foundation::JsonSerializationService::Service().Serialize(GameDataStorage::LoadAllData()));
}

}  // namespace Orvyn::Persistence
