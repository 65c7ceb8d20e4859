/*
 * Imports game records of the older layout into two maps, synced and device-only, and converts
 * single boards from them into the current record types on request. Texts are nested: a record
 * holds JSON texts for its parts, and a board text holds one more for each cell. The public
 * methods load the kept file first, and those that change the maps write both back. An owner reads
 * its board, stores it, then marks it taken.
 */
#include "persistence/legacy/player_game_data_manager.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/legacy/legacy_json.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Persistence {

namespace {

void LogParseFailure(const char* typeName, const std::string& failure) {
    Engine::Log::Error(std::string("Failed to deserialize legacy gameplay data as ") + typeName + ": " + failure);
}

// Reads a legacy text; a failure is logged under the expected type's name and reads as none.
template <class T>
std::optional<T> ReadLegacy(const std::string& text, const char* typeName) {
    std::string failure;
    std::optional<T> value = LegacyJson::Read<T>(text, failure);
    // A blank text or a JSON null also gives no value but leaves the failure empty, so a part that
    // was never stored causes no log line.
    if (!value && !failure.empty()) LogParseFailure(typeName, failure);
    return value;
}

// The cells of a legacy board text: each entry whose key passes the filter, parsed as a cell
// (none when its text does not parse).
template <class Key, class Filter>
Engine::OrderedMap<Key, std::optional<CellPlayerData>> DeserializeLegacyBoardData(
    const Engine::OrderedMap<Key, std::string>& texts, Filter&& keep) {
    Engine::OrderedMap<Key, std::optional<CellPlayerData>> cells;
    for (const auto& [key, text] : texts) {
        if (!keep(key)) continue;
        // A cell whose text is blank or broken keeps its key with an empty value. The filter runs
        // first, so a rejected key's text is never parsed as a cell.
        cells.insert_or_assign(key, ReadLegacy<CellPlayerData>(text, "CellPlayerData"));
    }
    return cells;
}

// A board text maps cell keys to cell texts, such as {"3":"{...}"}: this undoes the outer layer,
// DeserializeLegacyBoardData the inner one.
template <class Key>
std::optional<Engine::OrderedMap<Key, std::string>> ReadBoardTexts(const std::string& boardText) {
    return ReadLegacy<Engine::OrderedMap<Key, std::string>>(boardText, "Dictionary");
}

}  // namespace

void PlayerGameDataManager::EnsureLoaded() {
    if (loaded_) return;
    // Set before the read, so a missing or damaged file is tried once per object and leaves both
    // maps empty.
    loaded_ = true;
    const std::optional<std::string> text = GameDataStorage::LoadData(KeptFolderName, KeptDataId);
    if (!text || LegacyJson::IsBlank(*text)) return;
    std::string failure;
    std::optional<KeptLegacyGameData> kept = LegacyJson::Read<KeptLegacyGameData>(*text, failure);
    if (!kept) {
        // Once moved aside, the damaged file cannot be overwritten by the next SaveKept, which
        // writes to the same folder and id.
        const auto moved = GameDataStorage::SetAsideDamagedFile(KeptFolderName, KeptDataId);
        Engine::Log::Error("[PlayerGameDataManager] The kept legacy board data could not be read (" + failure +
                           "); kept as " + (moved ? moved->string() : std::string("it was")) +
                           " and not used.");
        return;
    }
    _legacySyncGameData = std::move(kept->sync);
    _legacyNonSyncGameData = std::move(kept->nonSync);
}

bool PlayerGameDataManager::SaveKept() {
    // With nothing left to hand over, an empty text is stored, which EnsureLoaded takes as no kept
    // data.
    if (_legacySyncGameData.empty() && _legacyNonSyncGameData.empty())
        return GameDataStorage::SaveData(KeptFolderName, KeptDataId, std::string());
    KeptLegacyGameData kept{_legacySyncGameData, _legacyNonSyncGameData};
    return GameDataStorage::SaveData(KeptFolderName, KeptDataId,
                                     Foundation::JsonSerializationService::Service().Serialize(kept));
}

bool PlayerGameDataManager::ApplyLegacyData(const std::string& data, bool isSyncData) {
    // Loading must come before the import: SaveKept writes both maps whole, so entries kept by an
    // earlier session would otherwise be lost.
    EnsureLoaded();
    if (data.empty()) return true;
    ImportText(data, isSyncData);
    return SaveKept();
}

void PlayerGameDataManager::ImportText(const std::string& data, bool isSyncData) {
    std::string text = data;
    bool sync = isSyncData;
    while (!text.empty()) {
        // A plain map reads as a wrapper with both members empty and goes on to the map read;
        // its failures are reported there, once.
        std::string ignored;
        std::optional<LegacyPlayerGameSaveData> wrapper = LegacyJson::Read<LegacyPlayerGameSaveData>(text, ignored);
        // A wrapper's members decide the target map, whatever flag the caller gave: the sync text
        // is imported by a nested call, then the loop goes round with the nonSync text for the
        // device-only map. An empty nonSync ends the loop.
        if (wrapper && (!wrapper->sync.empty() || !wrapper->nonSync.empty())) {
            ImportText(wrapper->sync, true);
            text = wrapper->nonSync;
            sync = false;
            continue;
        }
        std::optional<LegacyGameDataMap> games = ReadLegacy<LegacyGameDataMap>(text, "Dictionary");
        if (!games) return;
        LegacyGameDataMap& target = sync ? _legacySyncGameData : _legacyNonSyncGameData;
        for (auto& [gameId, game] : *games) target.insert_or_assign(gameId, std::move(game));
        return;
    }
}

const GameData* PlayerGameDataManager::TryGetLegacyGameData(const std::string& gameId) {
    EnsureLoaded();
    // The synced entry wins, but one without data does not hide a device-only entry that has some.
    // The pointer leads into the map, so it must be used before the entry is replaced or erased.
    if (auto it = _legacySyncGameData.find(gameId); it != _legacySyncGameData.end() && it->second.HasGameData())
        return &it->second;
    if (auto it = _legacyNonSyncGameData.find(gameId); it != _legacyNonSyncGameData.end() && it->second.HasGameData())
        return &it->second;
    return nullptr;
}

bool PlayerGameDataManager::HasLegacyGameData(const std::string& gameId) { return TryGetLegacyGameData(gameId) != nullptr; }

bool PlayerGameDataManager::HoldsEntryFor(const std::string& gameId) {
    EnsureLoaded();
    return _legacySyncGameData.contains(gameId) || _legacyNonSyncGameData.contains(gameId);
}

bool PlayerGameDataManager::TryGetCoreGamePlayData(CoreGamePlayData& coreGamePlayData) {
    const GameData* game = TryGetLegacyGameData(CoreGameId);
    if (game == nullptr) return false;
    CoreGamePlayData result = CoreGamePlayData::CreateDefault();
    result.levelData = ReadLegacy<LevelPlayerData>(game->levelData, "LevelPlayerData");
    if (auto texts = ReadBoardTexts<int32_t>(game->BoardData))
        result.boardData = DeserializeLegacyBoardData(*texts, [](int32_t) { return true; });
    if (auto storage = ReadLegacy<Engine::JsonDetail::Json>(game->storageData, "StoragePlayerData")) {
        // Parsing to a plain JSON value accepts other kinds too, so the kind is checked here: a
        // text of "[]" is logged as "expected an object but read array" and not stored.
        if (storage->is_object())
            result.storageData = std::move(*storage);
        else
            LogParseFailure("StoragePlayerData", std::string("expected an object but read ") + storage->type_name());
    }
    if (game->welcomeBackDayOrderData)
        result.welcomeBackDayOrderData.value =
            Engine::FullJson::FromValue<WelcomeBackDayOrderSaveData>(*game->welcomeBackDayOrderData);
    if (game->welcomeBackSessionOrderData)
        result.welcomeBackSessionOrderData.value =
            Engine::FullJson::FromValue<WelcomeBackSessionOrderSaveData>(*game->welcomeBackSessionOrderData);
    const bool any = result.levelData || result.boardData || result.storageData ||
                     result.welcomeBackDayOrderData.value || result.welcomeBackSessionOrderData.value;
    // The parts are read independently, so one broken text does not lose the others. With no part
    // present, the caller's record stays untouched.
    if (any) coreGamePlayData = std::move(result);
    return any;
}

bool PlayerGameDataManager::TryGetMineBoardGamePlayData(
    Engine::OrderedMap<std::string, std::optional<CellPlayerData>>& boardData) {
    const GameData* game = TryGetLegacyGameData(MineBoardGameId);
    if (game == nullptr) return false;
    auto texts = ReadBoardTexts<std::string>(game->BoardData);
    if (!texts) return false;
    boardData = DeserializeLegacyBoardData(*texts, [](const std::string&) { return true; });
    return true;
}

bool PlayerGameDataManager::TryGetMultiStageBoardGamePlayData(MultiStageBoardGamePlayData& gamePlayData) {
    const GameData* game = TryGetLegacyGameData(MultiStageBoardGameId);
    if (game == nullptr) return false;
    auto texts = ReadBoardTexts<int32_t>(game->BoardData);
    if (!texts) return false;
    MultiStageBoardGamePlayData result;
    // Key -1 holds the stage number, not a cell: {"-1":"2","0":"{...}"} gives stage 2 and one cell
    // under 0. An unreadable number counts as stage 0, and the filter below keeps negative keys
    // out of the cells.
    if (auto stage = texts->find(-1); stage != texts->end())
        result.stageIndex = Engine::Culture::ParseInt32(stage->second).value_or(0);
    result.boardData = DeserializeLegacyBoardData(*texts, [](int32_t key) { return key >= 0; });
    gamePlayData = std::move(result);
    return true;
}

bool PlayerGameDataManager::MarkLegacyGameDataTaken(const std::string& gameId) {
    EnsureLoaded();
    // The id leaves both maps, so a device-only entry does not surface once the synced one is
    // gone.
    const size_t removed = _legacySyncGameData.erase(gameId) + _legacyNonSyncGameData.erase(gameId);
    if (removed == 0) return true;
    return SaveKept();
}

void PlayerGameDataManager::DebugLegacyData() {
    EnsureLoaded();
    const auto& json = Foundation::JsonSerializationService::Service();
    Engine::Log::Error(json.Serialize(_legacySyncGameData));
    Engine::Log::Error(json.Serialize(_legacyNonSyncGameData));
}

}  // namespace Orvyn::Persistence
