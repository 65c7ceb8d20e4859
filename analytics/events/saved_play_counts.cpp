/*
 * Counts what a player held from three saved sources: the board cells, the storage record and the
 * reward stack. The constructor parses the storage text once, while the board cells are parsed on
 * each query. ItemIdsOfTypes is the common path: it merges the three sources into one list of ids,
 * and the currency and special counts are both derived from that list.
 */
#include "analytics/events/saved_play_counts.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "engine/json/json_full_profile.h"
#include "persistence/gameplay/item_player_data.h"

namespace Orvyn::Analytics {

using CoreGame::ItemType;

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The size test is needed because find over an empty list returns end, which alone would reject
// every type.
bool IsOfTypes(ItemType type, std::initializer_list<ItemType> types) {
    return types.size() == 0 || std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// The board is held by reference, so the caller's cells must outlive this object, and later
// changes to them show in the counts. The reward stack and the definitions are kept as members.
SavedPlayCounts::SavedPlayCounts(const Persistence::BoardCells& board, const std::string& storageJson,
                                 std::vector<std::string> rewardStack, Definitions definitions)
    : board_(board), rewardStack_(std::move(rewardStack)), definitions_(std::move(definitions)) {
    // A player whose storage never saved has none: nothing stored and no free slot counted.
    if (IsBlank(storageJson) || storageJson == "null") return;
    // A failed parse leaves storage_ empty, so storage adds nothing while the board and the reward
    // stack still count.
    storage_ = Engine::FullJson::FromJson<CoreGame::StorageSystem::StoragePlayerData>(storageJson);
    if (!storage_)
        Engine::Log::Error("[TimeBasedAnalyticsHandler] The saved storage record cannot be read; it counts as empty: " +
                           storageJson);
}

// Only a cell without a value is empty. A cell that holds a record with blank data is not counted
// here, though it names no item either.
std::int32_t SavedPlayCounts::EmptyCells() const {
    return static_cast<std::int32_t>(
        std::count_if(board_.begin(), board_.end(), [](const auto& entry) { return !entry.second.has_value(); }));
}

std::int32_t SavedPlayCounts::EmptyStorageSlots() const { return storage_ ? storage_->GetEmptyStorageSlotCount() : 0; }

// Ids repeat, one entry per item: two copies of an item on the board and one in storage give three
// entries. The counts below rely on this.
std::vector<std::string> SavedPlayCounts::ItemIdsOfTypes(std::initializer_list<ItemType> types) const {
    std::vector<std::string> ids;
    for (const auto& [cellId, cell] : board_) {
        (void)cellId;
        // The order matters: the cell must be known to hold a value before its data and type are
        // read, and both cheap tests spare the parse.
        if (!cell || IsBlank(cell->data) || !IsOfTypes(cell->itemType, types)) continue;
        // A cell whose record does not read as an item record names no item.
        if (const auto record = Engine::EngineJson::FromJson<Persistence::BaseItemPlayerData>(cell->data))
            ids.push_back(record->itemId);
    }
    // Calling an empty std::function throws, so it is tested first. Without definitions no stored
    // or stacked item passes, even when the type list is empty.
    const auto definedOfTypes = [&](const std::string& itemId) {
        const CoreGame::BaseItemDataSO* definition = definitions_ ? definitions_(itemId) : nullptr;
        return definition && IsOfTypes(definition->itemType, types);
    };
    if (storage_)
        for (const auto& slot : storage_->storageData.storageSlotDatas)
            if (definedOfTypes(slot.itemId)) ids.push_back(slot.itemId);
    for (const auto& itemId : rewardStack_)
        if (definedOfTypes(itemId)) ids.push_back(itemId);
    return ids;
}

SavedPlayCounts::CurrencyItems SavedPlayCounts::CurrencyItemCounts() const {
    CurrencyItems counts;
    for (const auto& itemId : ItemIdsOfTypes({ItemType::Collectable})) {
        const CoreGame::BaseItemDataSO* definition = definitions_ ? definitions_(itemId) : nullptr;
        // Board items enter the list by their saved type, so an id without a definition can reach
        // this point; it has no category and is skipped.
        if (!definition) continue;
        const std::string& category = definition->categoryId.stringId;
        // Other categories add to no counter, so the four counts together can be less than the
        // number of collectables.
        if (category == "Energy") ++counts.energy;
        else if (category == "Coin") ++counts.coin;
        else if (category == "Gem") ++counts.gem;
        else if (category == "XP Point") ++counts.xp;
    }
    return counts;
}

std::int32_t SavedPlayCounts::SpecialItems() const {
    return static_cast<std::int32_t>(ItemIdsOfTypes({ItemType::Special, ItemType::RewardSelection}).size());
}

}  // namespace Orvyn::Analytics
