#include "persistence/gameplay/core_game_play_data_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/legacy/player_game_data_manager.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Persistence {

namespace {

constexpr const char* kLogPrefix = "[CoreGamePlayDataManager] ";

// Reads one part of the record on its own; false, with the part left at its default, when it
// does not read.
template <class T>
bool ReadPart(const Engine::JsonDetail::Json& document, const char* name, T& part, std::string& failure) {
    const Engine::JsonDetail::Json* json = Engine::JsonDetail::FindKey(document, name, true);
    return json == nullptr || Engine::ReadValueOrDefault(*json, name, part, T{}, failure);
}

// The board's cells one by one: a cell that does not read is left out, the others stay.
std::optional<BoardCells> ReadCells(const Engine::JsonDetail::Json& document) {
    const Engine::JsonDetail::Json* json = Engine::JsonDetail::FindKey(document, "boardData", true);
    if (json == nullptr || json->is_null() || !json->is_object()) return std::nullopt;
    BoardCells cells;
    for (auto it = json->begin(); it != json->end(); ++it) {
        const std::optional<std::int32_t> key = Engine::JsonDetail::ParseInteger<std::int32_t>(it.key());
        std::optional<CellPlayerData> cell;
        std::string failure;
        if (!key || !Engine::ReadValueOrDefault(it.value(), it.key(), cell, std::optional<CellPlayerData>{}, failure)) {
            Engine::Log::Warning(std::string(kLogPrefix) + "The saved board cell '" + it.key() + "' does not read" +
                                 (failure.empty() ? std::string() : " (" + failure + ")") +
                                 "; it is left out and the other cells stay.");
            continue;
        }
        cells.insert_or_assign(*key, std::move(cell));
    }
    return cells;
}

// Holds a welcome-back batch's counts within what a batch can be: no count below 0 (the empty
// cells unknown, -1, aside), nothing served or shown at a time beyond the batch's size.
template <class Batch>
void HoldWithinTheBatch(std::optional<Batch>& batch, const char* name) {
    if (!batch) return;
    const auto hold = [&](std::int32_t& value, const char* field, std::int32_t low, std::int32_t high) {
        const std::int32_t held = std::clamp(value, low, std::max(low, high));
        if (held == value) return;
        // The loader's check of what was repaired names the file and keeps its copy.
        Engine::Log::Info(std::string(kLogPrefix) + "The saved '" + name + "." + field + "' is " +
                          std::to_string(value) + "; it is read as " + std::to_string(held) + ".");
        value = held;
    };
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    hold(batch->totalOrder, "totalOrder", 0, most);
    hold(batch->orderServed, "orderServed", 0, batch->totalOrder);
    hold(batch->activeOrderAtaTime, "activeOrderAtaTime", 0, batch->totalOrder);
    hold(batch->currentOrderId, "currentOrderId", 0, most);
    hold(batch->boardEmptySpaceCount, "boardEmptySpaceCount", -1, most);
}

// The record of a non-empty text; nullopt with the reason when it does not read. JSON null
// reads as the default record. A part that does not read takes its default with a warning and
// the other parts stay, so one bad value never costs the board, the level and the storage
// together; a level number written as a text of digits reads as that number.
std::optional<CoreGamePlayData> ReadRecord(const std::string& text, std::string& failure) {
    if (Engine::JsonDetail::IsBlank(text)) {
        failure = "the text is blank";
        return std::nullopt;
    }
    Engine::JsonDetail::Json document = Engine::JsonDetail::ParseOrDiscarded(text);
    if (document.is_discarded()) {
        failure = "the text is not valid JSON";
        return std::nullopt;
    }
    CoreGamePlayData record = CoreGamePlayData::CreateDefault();
    if (document.is_null()) return record;
    if (!document.is_object()) {
        failure = std::string("the record is ") + Engine::JsonDetail::KindName(document) + ", not an object";
        return std::nullopt;
    }
    if (Engine::JsonDetail::Json* level = document.contains("levelData") ? &document["levelData"] : nullptr;
        level && level->is_object() && level->contains("levelNo") && (*level)["levelNo"].is_string()) {
        const std::string written = (*level)["levelNo"].get<std::string>();
        if (const auto number = Engine::JsonDetail::ParseInteger<std::int32_t>(written)) {
            Engine::Log::Warning(std::string(kLogPrefix) + "The saved level number is the text \"" + written +
                                 "\"; it is read as the level " + std::to_string(*number) + ".");
            (*level)["levelNo"] = *number;
        }
    }
    const auto part = [&](const char* name, auto& field) {
        std::string partFailure;
        if (!ReadPart(document, name, field, partFailure))
            Engine::Log::Warning(std::string(kLogPrefix) + "The saved part '" + name + "' does not read (" +
                                 partFailure + "); it starts from its default and the other parts stay.");
    };
    const Engine::JsonDetail::Json* level = Engine::JsonDetail::FindKey(document, "levelData", true);
    if (level && level->is_object()) {
        // Field by field: a level number that does not read leaves the served orders.
        LevelPlayerData levelData;
        for (const Engine::FieldReadFailure& failed : Engine::ReadFieldByField(*level, levelData))
            Engine::Log::Warning(std::string(kLogPrefix) + "The saved 'levelData." + failed.field +
                                 "' does not read (" + failed.reason +
                                 "); it takes its default and the rest of the level stays.");
        record.levelData = std::move(levelData);
    } else {
        part("levelData", record.levelData);
    }
    std::string boardFailure;
    if (!ReadPart(document, "boardData", record.boardData, boardFailure)) {
        record.boardData = ReadCells(document);
        if (!record.boardData)
            Engine::Log::Warning(std::string(kLogPrefix) + "The saved part 'boardData' does not read (" + boardFailure +
                                 "); the board starts from its default and the other parts stay.");
    }
    part("storageData", record.storageData);
    part("welcomeBackDayOrderData", record.welcomeBackDayOrderData);
    part("welcomeBackSessionOrderData", record.welcomeBackSessionOrderData);
    HoldWithinTheBatch(record.welcomeBackDayOrderData.value, "welcomeBackDayOrderData");
    HoldWithinTheBatch(record.welcomeBackSessionOrderData.value, "welcomeBackSessionOrderData");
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
    boardRevision_ = NextBoardRevision();
    SaveData();
}

void CoreGamePlayDataManager::SetBoardData(std::optional<BoardCells>&& boardData) {
    _data.boardData = std::move(boardData);
    boardRevision_ = NextBoardRevision();
    SaveData();
}

std::uint64_t CoreGamePlayDataManager::SaveBoardCells(const BoardCells& cells,
                                                      const std::vector<std::int32_t>& changedKeys,
                                                      std::uint64_t basedOn) {
    if (!_data.boardData || basedOn != boardRevision_) {
        // Assigned into the stored map, which keeps its storage.
        if (_data.boardData)
            *_data.boardData = cells;
        else
            _data.boardData = cells;
    } else {
        for (std::int32_t key : changedKeys)
            if (auto it = cells.find(key); it != cells.end()) _data.boardData->insert_or_assign(key, it->second);
    }
    boardRevision_ = NextBoardRevision();
    SaveData();
    return boardRevision_;
}

std::uint64_t CoreGamePlayDataManager::NextBoardRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

void CoreGamePlayDataManager::SetStorageData(std::optional<Engine::JsonDetail::Json> storageData) {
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

std::function<std::string()> CoreGamePlayDataManager::SaveSnapshot() {
    return [data = _data] { return Foundation::JsonSerializationService::Service().Serialize(data); };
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
        boardRevision_ = NextBoardRevision();
        return ApplyResult::Applied;
    }
    std::string failure;
    std::optional<CoreGamePlayData> record = ReadRecord(data, failure);
    if (record) {
        _data = std::move(*record);
        boardRevision_ = NextBoardRevision();
        return ApplyResult::Applied;
    }
    if (defaultsWhenUnreadable) {
        Engine::Log::Error(std::string(kLogPrefix) + "Failed to deserialize CoreGamePlayData: " + failure +
                           ". Starting from the defaults.");
        _data = DefaultOrLegacyData();
        boardRevision_ = NextBoardRevision();
    } else {
        Engine::Log::Error(std::string(kLogPrefix) + "Failed to deserialize CoreGamePlayData: " + failure +
                           ". The record is kept as it was.");
    }
    return ApplyResult::Unreadable;
}

CoreGamePlayData CoreGamePlayDataManager::DefaultOrLegacyData() {
    // A player of the older version has no file at the first start of this one: the board and
    // level come from the legacy import held by the legacy game data manager.
    PlayerGameDataManager* legacy = ml() ? FindOne<PlayerGameDataManager>() : nullptr;
    CoreGamePlayData legacyData = CoreGamePlayData::CreateDefault();
    if (legacy && legacy->TryGetCoreGamePlayData(legacyData)) {
        Engine::Log::Info(std::string(kLogPrefix) + "Taking the merge board of the legacy data.");
        return legacyData;
    }
    return CoreGamePlayData::CreateDefault();
}

}  // namespace Orvyn::Persistence
