#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "economy/storage/storage_player_data.h"
#include "persistence/gameplay/core_game_play_data.h"

namespace Orvyn::Analytics {

// What the player held when the last run ended, counted from the saved game rather than the
// live board (the board is not built yet when a run starts): empty cells, the reward stack,
// free storage slots, and items by class and category.
class SavedPlayCounts {
public:
    // The catalogue's definition of an item id, or null for an id it does not hold.
    using Definitions = std::function<const CoreGame::BaseItemDataSO*(const std::string& itemId)>;

    struct CurrencyItems {
        std::int32_t energy = 0;
        std::int32_t coin = 0;
        std::int32_t gem = 0;
        std::int32_t xp = 0;
    };

    // storageJson is the storage's saved record as text ("" when it has none).
    SavedPlayCounts(const Persistence::BoardCells& board, const std::string& storageJson,
                    std::vector<std::string> rewardStack, Definitions definitions);

    std::int32_t EmptyCells() const;
    std::int32_t RewardStackItems() const { return static_cast<std::int32_t>(rewardStack_.size()); }
    // 0 without a readable storage record.
    std::int32_t EmptyStorageSlots() const;
    // The ids of the items of the classes on the board, in storage and in the reward stack, in
    // that order; an empty list takes every class. Board cells are judged by their saved class,
    // stored and stacked items by their definition (an id without one is left out).
    std::vector<std::string> ItemIdsOfTypes(std::initializer_list<CoreGame::ItemType> types) const;
    // Collectable items by the category of their definition.
    CurrencyItems CurrencyItemCounts() const;
    // Special and reward-selection items.
    std::int32_t SpecialItems() const;

private:
    const Persistence::BoardCells& board_;
    std::optional<CoreGame::StorageSystem::StoragePlayerData> storage_;
    std::vector<std::string> rewardStack_;
    Definitions definitions_;
};

}  // namespace Orvyn::Analytics
