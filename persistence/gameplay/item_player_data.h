#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "foundation/serialization/engine_json_serialization_service.h"
#include "persistence/gameplay/core_game_play_data.h"

namespace Orvyn::Persistence {

// The records board items keep of themselves, stored as the text of CellPlayerData::data.
// They go through the engine's JSON utility (public fields by name, enumerations as integers,
// an absent text as ""), base fields first. Item kinds without a record of their own store
// the base record.

struct BaseItemPlayerData {
    // The item's catalogue id.
    std::string itemId;
};
MZ_JSON_RECORD(BaseItemPlayerData, itemId)

struct BoxItemPlayerData : BaseItemPlayerData {
    ItemType spawnItemType = ItemType::None;
};
MZ_JSON_RECORD_DERIVED(BoxItemPlayerData, BaseItemPlayerData, spawnItemType)

struct BlockedItemPlayerData : BaseItemPlayerData {
    std::int32_t blockedImageIndex = 0;
    ItemType spawnItemType = ItemType::None;
    // The record of the item under the block.
    std::string ItemData;
};
MZ_JSON_RECORD_DERIVED(BlockedItemPlayerData, BaseItemPlayerData, blockedImageIndex, spawnItemType, ItemData)

struct BubbleItemPlayerData : BaseItemPlayerData {
    double startTime = 0;
    bool canShowAd = false;
};
MZ_JSON_RECORD_DERIVED(BubbleItemPlayerData, BaseItemPlayerData, startTime, canShowAd)

struct PackageItemPlayerData : BaseItemPlayerData {
    std::vector<std::string> itemList;
};
MZ_JSON_RECORD_DERIVED(PackageItemPlayerData, BaseItemPlayerData, itemList)

// A generator that breaks after its stacks of items are used up.
struct BreakableSourcePlayerData : BaseItemPlayerData {
    std::int32_t currentStackIndex = 0;
    std::vector<std::int32_t> stacksRemainCount;
    double lastItemSpawnTime = 0;

    // The items left in the current stack; 0 when the index is outside the list.
    std::int32_t RemainItemOfCurrentStack() const;
    bool IsItemInCurrentStack() const { return RemainItemOfCurrentStack() > 0; }
    // The current stack is the last one and it is used up.
    bool IsLastStackEmpty() const;
    void IncreaseCurrentStackIndex() { ++currentStackIndex; }
    // Takes one item from the current stack; an index outside the list changes nothing (logged).
    void ReduceCurrentStackRemain();
};
MZ_JSON_RECORD_DERIVED(BreakableSourcePlayerData, BaseItemPlayerData, currentStackIndex, stacksRemainCount,
                       lastItemSpawnTime)

struct SimpleSourcePlayerData : BaseItemPlayerData {
    std::vector<std::int32_t> stacksLimit;
    double lastItemSpawnTime = 0;
    std::int32_t remainingSpawnItemCount = 0;
    bool canSpawn = true;
    std::string aIPlayerData;
    std::string timerData;
    double coolDownStartTime = 0;
};
MZ_JSON_RECORD_DERIVED(SimpleSourcePlayerData, BaseItemPlayerData, stacksLimit, lastItemSpawnTime,
                       remainingSpawnItemCount, canSpawn, aIPlayerData, timerData, coolDownStartTime)

struct SpecialItemPlayerData : BaseItemPlayerData {
    double clickedTime = 0;
    std::vector<std::string> remainingItemSpawn;

    std::int32_t GetRemainingItemSpawnCount() const { return static_cast<std::int32_t>(remainingItemSpawn.size()); }
    // Draws one of the remaining items (each position equally likely), takes the first entry
    // of that id out of the list and returns the id. An empty list gives "" (logged).
    std::string GetRandomItem(Engine::RandomSource& random = Engine::Random::Source());
};
MZ_JSON_RECORD_DERIVED(SpecialItemPlayerData, BaseItemPlayerData, clickedTime, remainingItemSpawn)

// A board described as rows of cells. No save record uses it.
struct RowPlayerData {
    std::vector<CellPlayerData> cellDataList;
    RowPlayerData() { cellDataList.reserve(7); }
};
MZ_JSON_RECORD(RowPlayerData, cellDataList)

struct BoardPlayerData {
    std::vector<RowPlayerData> rowDataList;
    BoardPlayerData() { rowDataList.reserve(8); }
};
MZ_JSON_RECORD(BoardPlayerData, rowDataList)

// An item record as the text a cell stores, and back (nullopt for text that does not read).
template <class Record>
std::string SerializeItemData(const Record& record) {
    return KestrunFramework::EngineJsonSerializationService{}.Serialize(record);
}
template <class Record>
std::optional<Record> DeserializeItemData(std::string_view text) {
    return KestrunFramework::EngineJsonSerializationService{}.Deserialize<Record>(text);
}

// A cell holding an item of the kind with its record.
template <class Record>
CellPlayerData MakeCellPlayerData(ItemType itemType, const Record& record) {
    return CellPlayerData{itemType, SerializeItemData(record)};
}

}  // namespace Orvyn::Persistence
