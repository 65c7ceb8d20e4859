#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/json/ordered_map.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_game_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"

namespace Orvyn::Persistence {

class PlayerGameDataManager;

// Knows every data manager of the scene by id. At start it imports the legacy key-value
// records once, then loads each manager's file, hands it the text and writes the record back
// in the current format; it collects the cloud records for upload and hands out a downloaded
// cloud copy. It never interprets a record.
//
// Losing nothing comes first:
// - a file a manager cannot read (or an emptied one) is renamed aside as
//   "<id>.json.<stamp>.corrupt" and logged before that manager starts from its defaults; the
//   other managers load as usual;
// - the legacy import is tracked per manager: a manager is marked imported once its own save
//   succeeded (the marks live beside the legacy keys until those are deleted), and a manager
//   that already has a file is never imported into;
// - a file a manager read with values repaired or dropped is copied aside the same way, and
//   logged, before the repaired record is written over it;
// - cloud entries of ids that no registered manager owns are kept as files when the id is a
//   plain file name (letters, digits, '_', '-', '.'), and refused otherwise.
class MainDataManager : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* SyncDataKey = "PlayerSyncData";
    static constexpr const char* NotSyncDataKey = "PlayerNotSyncData";
    // Preference key of the ids whose legacy import is done (a JSON list), deleted with the
    // two legacy keys.
    static constexpr const char* LegacyImportDoneKey = "PlayerLegacyImportDone";
    static constexpr const char* LegacyGamePlayDataManagerId = "GamePlayDataManager";
    static constexpr const char* CoreGamePlayDataManagerId = "CoreGamePlayDataManager";
    static constexpr const char* RewardDataManagerId = "RewardDataManager";
    static constexpr const char* GameAreaDataManagerId = "GameAreaDataManager";
    static constexpr const char* VersionDataManagerId = "VersionDataManager";

    // Mirror of the storage's saving switch, for readers elsewhere.
    bool canDataSave = true;

    // The registry is built when the component wakes.
    void Awake() override { BuildRegistry(); }

    // Asks the library for every IGameDataManager, in library order; the first manager of an
    // id wins, managers with an empty id are ignored.
    void BuildRegistry();

    // Called once by the start-up sequence.
    void Init() { LoadData(); }
    // Legacy import, then load, apply and write back every registered record.
    void LoadData();

    // Sets canDataSave and the storage's switch (turning it on writes the parked texts).
    void SetCanDataSave(bool canDataSave);

    // The upload set: every cloud manager's non-empty cloud text, in registry order.
    Engine::OrderedMap<std::string, std::string> GetLatestCloudSyncData();

    // Applies a downloaded cloud copy to the managers and their files (the caller then
    // restarts the game). The older cloud layout is converted first. An entry a cloud manager
    // cannot read leaves that manager and its file as they were.
    void SetCloudData(const Engine::OrderedMap<std::string, std::string>& playerServerData);

    // Diagnostic dump to the error log: the GameData path and every record.
    void DeubgData();

    const Engine::OrderedMap<std::string, Engine::Ref<IGameDataManager>>& managerDict() const { return managerDict_; }
    const Engine::OrderedMap<std::string, Engine::Ref<ICloudSyncDataManager>>& cloudSyncManagerDict() const {
        return cloudSyncManagerDict_;
    }

    // Texts of the log lines, so tests compare them.
    static std::string MigrateFailedMessage(const std::string& key, const std::string& failure);
    static std::string ManagerNotFoundMessage(const std::string& id);
    static std::string NoLegacySupportMessage(const std::string& id);
    // Letters, digits, '_', '-' and '.', starting with a letter or digit, at most 64 long.
    static bool IsStorableCloudId(const std::string& id);

    static constexpr const char* GamePlayOwnerMissingMessage =
        "Failed to migrate GamePlayDataManager: data manager not found.";

private:
    void MigrateLegacyPreferencesData();
    std::optional<Engine::OrderedMap<std::string, std::string>> DeserializeLegacyData(const char* key,
                                                                                      const std::string& text);
    bool ApplyLegacyGamePlayData(const std::string& data, bool isSyncData);
    void ApplyLegacyCloudManagerData(Engine::OrderedMap<std::string, std::string>& cloudData, const std::string& id);
    void LoadManager(const std::string& id, IGameDataManager& manager);
    // Compares the file's text with what the manager will write back.
    void KeepCopyIfLossy(const std::string& id, const std::string& text, IGameDataManager& manager);
    // After the core record reached its file, the legacy merge board is no longer needed.
    void ReleaseLegacyCoreData();

    std::vector<std::string> LoadImportMarks() const;
    bool IsImportDone(const std::string& id) const;
    void MarkImportDone(const std::string& id);

    Engine::OrderedMap<std::string, Engine::Ref<IGameDataManager>> managerDict_;
    Engine::OrderedMap<std::string, Engine::Ref<ICloudSyncDataManager>> cloudSyncManagerDict_;
    std::vector<std::string> importDone_;
    // Managers given legacy data at this start whose own save did not succeed: their loaded
    // state is what was imported, not their (missing) file.
    std::set<std::string> importedUnsaved_;
};

}  // namespace Orvyn::Persistence
