#include "persistence/gameplay/core_game_play_data_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/legacy/player_game_data_manager.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Persistence {

namespace {

constexpr const char* kLogPrefix = "[CoreGamePlayDataManager] ";

// The record of a non-empty text; nullopt with the reason when it does not read. JSON null
// reads as the default record.
std::optional<CoreGamePlayData> ReadRecord(const std::string& text, std::string& failure) {
    if (Engine::JsonDetail::IsBlank(text)) {
        failure = "the text is blank";
        return std::nullopt;
    }
    const nlohmann::ordered_json document = Engine::JsonDetail::ParseOrDiscarded(text);
    if (document.is_discarded()) {
        failure = "the text is not valid JSON";
        return std::nullopt;
    }
    CoreGamePlayData record = CoreGamePlayData::CreateDefault();
    if (document.is_null()) return record;
    try {
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(document, record, context);
    } catch (const Engine::FullJsonDetail::ReadFailure& error) {
        failure = error.what();
        return std::nullopt;
    }
    return record;
}

}  // namespace

void CoreGamePlayDataManager::SetLevelData(std::optional<LevelPlayerData> levelData) {
    if (!levelData) levelData = LevelPlayerData{1, {}};
    _data.levelData = std::move(levelData);
    SaveData();
}

std::int32_t CoreGamePlayDataManager::GetCoreGameLevelNo() const {
    if (!_data.levelData || _data.levelData->levelNo < 2) return 1;
    return _data.levelData->levelNo;
}

void CoreGamePlayDataManager::SetBoardData(const std::optional<BoardCells>& boardData) {
    _data.boardData = boardData;
    SaveData();
}

void CoreGamePlayDataManager::SetBoardData(std::optional<BoardCells>&& boardData) {
    _data.boardData = std::move(boardData);
    SaveData();
}

void CoreGamePlayDataManager::SetStorageData(std::optional<nlohmann::ordered_json> storageData) {
    _data.storageData = std::move(storageData);
    SaveData();
}

std::string CoreGamePlayDataManager::GetStorageDataJson() const {
    if (!_data.storageData) return {};
    return Foundation::JsonSerializationService::Service().Serialize(*_data.storageData);
}

void CoreGamePlayDataManager::SaveWelcomeBackDayOrderData(std::optional<WelcomeBackDayOrderSaveData> data) {
    _data.welcomeBackDayOrderData.value = std::move(data);
    SaveData();
}

void CoreGamePlayDataManager::SaveWelcomeBackSessionOrderData(std::optional<WelcomeBackSessionOrderSaveData> data) {
    _data.welcomeBackSessionOrderData.value = std::move(data);
    SaveData();
}

std::string CoreGamePlayDataManager::GetSaveData() {
    return Foundation::JsonSerializationService::Service().Serialize(_data);
}

bool CoreGamePlayDataManager::SetSaveData(const std::string& data) {
    return ApplyData(data, true) == ApplyResult::Applied;
}

bool CoreGamePlayDataManager::SaveData() { return GameDataStorage::SaveData(this); }

bool CoreGamePlayDataManager::SetCloudSyncData(const std::string& cloudSyncData) {
    return ApplyData(cloudSyncData, false) == ApplyResult::Applied;
}

CoreGamePlayDataManager::ApplyResult CoreGamePlayDataManager::ApplyData(const std::string& data,
                                                                        bool defaultsWhenUnreadable) {
    if (data.empty()) {
        _data = DefaultOrLegacyData();
        return ApplyResult::Applied;
    }
    std::string failure;
    std::optional<CoreGamePlayData> record = ReadRecord(data, failure);
    if (record) {
        _data = std::move(*record);
        return ApplyResult::Applied;
    }
    if (defaultsWhenUnreadable) {
        Engine::Log::Error(std::string(kLogPrefix) + "Failed to deserialize CoreGamePlayData: " + failure +
                           ". Starting from the defaults.");
        _data = DefaultOrLegacyData();
    } else {
        Engine::Log::Error(std::string(kLogPrefix) + "Failed to deserialize CoreGamePlayData: " + failure +
                           ". The record is kept as it was.");
    }
    return ApplyResult::Unreadable;
}

CoreGamePlayData CoreGamePlayDataManager::DefaultOrLegacyData() {
    // A player of the older version has no file at the first start of this one: the board and
    // level come from the legacy import held by the legacy game data manager.
    PlayerGameDataManager* legacy = ml() ? FindObjectFromLibrary<PlayerGameDataManager>() : nullptr;
    CoreGamePlayData legacyData = CoreGamePlayData::CreateDefault();
    if (legacy && legacy->TryGetCoreGamePlayData(legacyData)) {
        Engine::Log::Info(std::string(kLogPrefix) + "Taking the merge board of the legacy data.");
        return legacyData;
    }
    return CoreGamePlayData::CreateDefault();
}

}  // namespace Orvyn::Persistence
