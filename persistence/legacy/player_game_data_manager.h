#pragma once

#include <string>

#include "engine/json/ordered_map.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/data/i_legacy_data_migration.h"
#include "persistence/gameplay/core_game_play_data.h"
#include "persistence/legacy/legacy_game_data.h"

namespace Orvyn::Persistence {

// Holds the boards of the older save layout (the merge board and the two event boards with a
// grid of their own, once kept together under the id "GamePlayDataManager") and hands each
// board's part to the manager that now owns it, when that manager starts without a file of
// its own.
//
// The event boards load long after the import, possibly in a later session, so the imported
// parts are kept in a file of their own ("GameData/Legacy/GamePlayDataManager.json") until
// their owner has taken them: an owner calls MarkLegacyGameDataTaken once its own file holds
// the data. Not a registered data manager; it never goes to the cloud.
class PlayerGameDataManager : public KestrunFramework::CustomBehaviour, public ILegacyDataMigration {
public:
    static constexpr const char* CoreGameId = "Core";
    static constexpr const char* MineBoardGameId = "MineBoardEvent";
    static constexpr const char* MultiStageBoardGameId = "MultiStageBoardEvent";
    static constexpr const char* KeptFolderName = "Legacy";
    static constexpr const char* KeptDataId = "GamePlayDataManager";

    void SetLegacySyncData(const std::string& legacySyncData) override { ApplyLegacyData(legacySyncData, true); }
    void SetLegacyNotSyncData(const std::string& legacyNotSyncData) override {
        ApplyLegacyData(legacyNotSyncData, false);
    }

    // Imports a legacy record (a map from game id to GameData, or the sync/nonSync wrapper) as
    // synced or device-only data, replacing entries of the same game id, and keeps the result
    // on disk. True when what is held reached the disk (false while saving is off, or when the
    // write failed); parse failures are logged and read as nothing.
    bool ApplyLegacyData(const std::string& data, bool isSyncData);

    // The merge board's legacy data as a current record; true when any of its five parts is
    // present.
    bool TryGetCoreGamePlayData(CoreGamePlayData& coreGamePlayData);
    // The dig board's legacy cells (text keys); true when a cell map resulted.
    bool TryGetMineBoardGamePlayData(Engine::OrderedMap<std::string, std::optional<CellPlayerData>>& boardData);
    // The multi-stage board's stage (the entry under -1) and cells (keys 0 and above); true
    // when a cell map resulted.
    bool TryGetMultiStageBoardGamePlayData(MultiStageBoardGamePlayData& gamePlayData);

    // The owner of a board has stored its part in its own file: forget it, here and on disk.
    // True when the kept file was updated (or nothing was held for the board).
    bool MarkLegacyGameDataTaken(const std::string& gameId);

    // Whether anything is held for the board (synced or device-only).
    bool HasLegacyGameData(const std::string& gameId);
    // Whether MarkLegacyGameDataTaken has anything to forget for the board: an entry, even
    // one without data.
    bool HoldsEntryFor(const std::string& gameId);

    // Logs, as errors, the JSON of both maps (synced first).
    void DebugLegacyData();

    const LegacyGameDataMap& LegacySyncGameData() {
        EnsureLoaded();
        return _legacySyncGameData;
    }
    const LegacyGameDataMap& LegacyNonSyncGameData() {
        EnsureLoaded();
        return _legacyNonSyncGameData;
    }

private:
    void EnsureLoaded();
    void ImportText(const std::string& data, bool isSyncData);
    bool SaveKept();
    const GameData* TryGetLegacyGameData(const std::string& gameId);

    LegacyGameDataMap _legacySyncGameData;
    LegacyGameDataMap _legacyNonSyncGameData;
    bool loaded_ = false;
};

}  // namespace Orvyn::Persistence
