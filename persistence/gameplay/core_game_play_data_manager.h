#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/json_full_profile.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/gameplay/core_game_play_data.h"

namespace Orvyn::Persistence {

// Owns the merge board's progress (level, every cell, the storage bar, the two welcome-back
// order queues) as one record, saved as one file ("GameData/CoreGamePlayDataManager.json")
// and sent whole to the cloud. Every setter saves the whole record at once (parked while
// saving is off).
//
// The record is compact JSON in field order, absent parts as null, cell keys as decimal text:
//     {"levelData":{"levelNo":3,"servedOrderIdList":["L3_O1"]},"boardData":{"12":{"itemType":2,
//      "data":"{...}"},"13":null},"storageData":null,"welcomeBackDayOrderData":null,
//      "welcomeBackSessionOrderData":null}
// The storage bar is its feature's own record, carried as the JSON object it writes; the
// welcome-back batches are typed records, their moments in ISO 8601 round-trip form.
class CoreGamePlayDataManager : public KestrunFramework::CustomBehaviour, public ICloudSyncDataManager {
public:
    // The id the main data manager knows it by (an editor value; set here as the default).
    static constexpr const char* DataId = "CoreGamePlayDataManager";

    CoreGamePlayDataManager() { id = KestrunFramework::ComponentId(DataId); }

    const std::optional<LevelPlayerData>& GetLevelData() const { return _data.levelData; }
    // None stores level 1 with no order served.
    void SetLevelData(std::optional<LevelPlayerData> levelData);
    // 1 when there is no level record or its number is below 2.
    std::int32_t GetCoreGameLevelNo() const;

    const std::optional<BoardCells>& GetBoardData() const { return _data.boardData; }
    // Stores a copy of the map (or none) and saves.
    void SetBoardData(const std::optional<BoardCells>& boardData);
    void SetBoardData(std::optional<BoardCells>&& boardData);
    // The board's save of its working map: when the stored map is still the one of `basedOn`
    // (the revision the board's last load or save gave), only the cells under `changedKeys` are
    // copied, in that order (the order they first changed, so new cells are appended as the
    // working map appended them); otherwise the whole map. Saves, and gives the stored map's
    // new revision.
    std::uint64_t SaveBoardCells(const BoardCells& cells, const std::vector<std::int32_t>& changedKeys,
                                 std::uint64_t basedOn);
    // Changes whenever the stored map is replaced or saved; never 0.
    std::uint64_t BoardRevision() const { return boardRevision_; }
    // The stored map exists and has an entry (an emptied cell counts).
    bool IsBoardDataExist() const { return _data.boardData && !_data.boardData->empty(); }

    const std::optional<Engine::JsonDetail::Json>& GetStorageData() const { return _data.storageData; }
    void SetStorageData(std::optional<Engine::JsonDetail::Json> storageData);
    // The storage record as JSON text; "" when there is none.
    std::string GetStorageDataJson() const;

    // None in a save that never had a batch of that kind.
    const std::optional<WelcomeBackDayOrderSaveData>& GetWelcomeBackDayOrderData() const {
        return _data.welcomeBackDayOrderData.value;
    }
    void SaveWelcomeBackDayOrderData(std::optional<WelcomeBackDayOrderSaveData> data);
    const std::optional<WelcomeBackSessionOrderSaveData>& GetWelcomeBackSessionOrderData() const {
        return _data.welcomeBackSessionOrderData.value;
    }
    void SaveWelcomeBackSessionOrderData(std::optional<WelcomeBackSessionOrderSaveData> data);

    // The owners of the carried parts keep typed records: these read and write them through
    // the general JSON profile. Reading gives nullopt for an absent part or one that does not
    // fit the type (logged).
    template <class Record>
    static std::optional<Record> ReadPart(const std::optional<Engine::JsonDetail::Json>& part) {
        if (!part) return std::nullopt;
        return Engine::FullJson::FromValue<Record>(*part);
    }
    template <class Record>
    static Engine::JsonDetail::Json WritePart(const Record& record) {
        return Engine::FullJson::ToValue(record);
    }

    const CoreGamePlayData& Data() const { return _data; }

    // ---- Save contract ----
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override;
    // The board's record is the one a merge changes that costs most to build: the writer's thread
    // builds it from a copy.
    std::function<std::string()> SaveSnapshot() override;
    // The empty text takes the legacy merge board when there is one, else the defaults. A text
    // that does not read leaves the defaults (taken the same way) and gives false.
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;
    std::string GetCloudSyncData() override { return GetSaveData(); }
    // A cloud text that does not read leaves the record as it was and gives false.
    bool SetCloudSyncData(const std::string& cloudSyncData) override;

private:
    enum class ApplyResult { Applied, Unreadable };
    ApplyResult ApplyData(const std::string& data, bool defaultsWhenUnreadable);
    CoreGamePlayData DefaultOrLegacyData();

    // Drawn from one counter for every manager, so a revision names one map of one manager.
    static std::uint64_t NextBoardRevision();

    CoreGamePlayData _data = CoreGamePlayData::CreateDefault();
    std::uint64_t boardRevision_ = NextBoardRevision();
};

}  // namespace Orvyn::Persistence
