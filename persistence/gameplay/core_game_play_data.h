#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/json_record.h"
#include "engine/json/ordered_map.h"
#include "persistence/gameplay/welcome_back_order_save_data.h"

namespace Orvyn::Persistence {

// The board item kinds, stored as their integer codes in cell records.
enum class ItemType : int32_t {
    None = 0,
    Simple = 1,
    Source = 2,
    Wrapped = 3,
    Bubble = 4,
    Special = 5,
    Collectable = 6,
    Package = 8,
    Box = 9,
    Breakable = 10,
    StaticSimpleSource = 11,
    StaticWrappedSource = 12,
    AutomaticStaticSimpleSource = 13,
    DogRescueCollectable = 16,
    RewardSelection = 17,
    Balloon = 21,
    SimpleEvent = 22,
    BlockedItem = 23,
    BlockedRemovalItem = 24,
    AutoDropItem = 25,
    DoorItem = 26,
    ItemRewardCollectible = 27,
    Raw = 28,
    Feedable = 29,
    Food = 30,
};

// One board cell: the kind of item in it and the item's own record as JSON text.
struct CellPlayerData {
    ItemType itemType = ItemType::None;
    std::string data;
};
MZ_JSON_RECORD(CellPlayerData, itemType, data)

// The level progress record: the core level number and the orders served in it.
struct LevelPlayerData {
    int32_t levelNo = 0;
    std::vector<std::string> servedOrderIdList;
};
MZ_JSON_RECORD(LevelPlayerData, levelNo, servedOrderIdList)

// A board's cells by cell key; an entry may hold none (an emptied cell).
using BoardCells = Engine::OrderedMap<int32_t, std::optional<CellPlayerData>>;

// The merge board's saved record. Every part may be absent (written as null). The storage bar
// belongs to its own feature and travels as the JSON object it writes, untouched; the two
// welcome-back batches are typed, and one that does not read is dropped on its own.
struct CoreGamePlayData {
    std::optional<LevelPlayerData> levelData;
    std::optional<BoardCells> boardData;
    std::optional<Engine::JsonDetail::Json> storageData;
    TolerantPart<WelcomeBackDayOrderSaveData> welcomeBackDayOrderData;
    TolerantPart<WelcomeBackSessionOrderSaveData> welcomeBackSessionOrderData;

    static CoreGamePlayData CreateDefault() { return {}; }
};
MZ_JSON_RECORD(CoreGamePlayData, levelData, boardData, storageData, welcomeBackDayOrderData,
               welcomeBackSessionOrderData)

// The multi-stage board event's stage and cells.
struct MultiStageBoardGamePlayData {
    int32_t stageIndex = 0;
    BoardCells boardData;
};
MZ_JSON_RECORD(MultiStageBoardGamePlayData, stageIndex, boardData)

}  // namespace Orvyn::Persistence
