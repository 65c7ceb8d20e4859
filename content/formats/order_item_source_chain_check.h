#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/grid/board_item_data_handler.h"

namespace Orvyn::Persistence {
class CharacterDataHandler;
class CoreGamePlayDataManager;
}  // namespace Orvyn::Persistence

namespace Orvyn::CoreGame {

class ItemHandler;
class IGameStorageHandler;

// From level 16 an order item stays in a level only when the player can produce it: a
// generator chain that yields it is at hand at the needed generator level, owned or as lower
// pieces that merge up to it. The pieces are tallied over the board (the saved cells before
// the board has loaded), the storage (its saved record before it has loaded) and the gift
// queue.
class OrderItemSourceChainCheck {
public:
    using Requirement = BoardItemDataHandler::SourceChainRequirement;

    static constexpr std::int32_t MinSourceChainValidationLevel = 16;

    // The collaborators a check reads; any may be missing.
    struct Inventory {
        const BoardItemDataHandler* catalogue = nullptr;
        const ItemHandler* items = nullptr;
        const IGameStorageHandler* storage = nullptr;
        const Persistence::CharacterDataHandler* gifts = nullptr;
        const Persistence::CoreGamePlayDataManager* savedGame = nullptr;
    };

    // Found through the component library of the current scene.
    static Inventory FindInventory();

    // Whether the item may stay; otherwise one warning (prefixed with warningContext) is added.
    static bool IsSourceChainRequirementAvailableForOrderItem(std::int32_t levelNo, const std::string& itemStringId,
                                                              std::vector<std::string>& warnings,
                                                              const std::string& warningContext);
    static bool IsSourceChainRequirementAvailableForOrderItem(const Inventory& inventory, std::int32_t levelNo,
                                                              const std::string& itemStringId,
                                                              std::vector<std::string>& warnings,
                                                              const std::string& warningContext);

    static bool IsSourceChainRequirementAvailable(const Inventory& inventory, const Requirement* requirement);
    static std::string GetSourceChainRequirementsText(const std::vector<Requirement>& requirements);

    // What a piece of the level is worth in pieces of level 1: 2^(L-1), saturating past 62.
    static std::int64_t GetMergeValueForLevel(std::int32_t level);
};

}  // namespace Orvyn::CoreGame
