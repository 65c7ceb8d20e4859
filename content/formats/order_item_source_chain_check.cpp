/*
 * Decides whether the player could produce an ordered item from what they already hold. The
 * catalogue turns the item into alternative requirements, each naming a source category and a
 * level, and one that is met is enough. For each requirement the matching items on the board, in
 * storage and among the gifts go into one tally, which passes on a single item of sufficient level
 * or on enough lower ones to merge up to it. The handlers are looked up anew for each call that
 * does not bring its own, and any of them may be absent. Doubt counts against the item: a missing
 * catalogue or an exception during the check gives false with a warning.
 */
#include "content/formats/order_item_source_chain_check.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "board/grid/item_handler.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/json/json_engine_profile.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/gameplay/item_player_data.h"
#include "persistence/gifts/character_data_handler.h"

namespace Orvyn::CoreGame {

namespace {

using KestrunFramework::CustomBehaviour;

// Items of other types never help to meet a requirement, even when their category matches.
bool IsCountableType(ItemType type) { return type == ItemType::Simple || BaseItemDataSO::IsSourceItem(type); }

// The highest level at or above the required one, and the summed merge value below it.
struct Tally {
    // Held by reference, so the requirement has to outlive the tally.
    const OrderItemSourceChainCheck::Requirement& requirement;
    // Stays 0 until a sufficient item turns up, which cannot pass by itself because required
    // levels start at 1.
    std::int32_t highest = 0;
    std::int64_t sum = 0;

    // Items at or above the required level raise the highest level and skip the sum, since one of
    // them settles the matter. For required level 4, worth 8, two level 3 items add 4 + 4 and
    // suffice, while three of level 2 and one of level 1 reach just 7.
    void Count(const BaseItemDataSO* definition, ItemType type) {
        if (!definition || !IsCountableType(type)) return;
        if (definition->categoryId.stringId != requirement.sourceCategoryId) return;
        const std::int32_t level = definition->level;
        if (level >= requirement.requiredLevel) {
            highest = std::max(highest, level);
        } else {
            const std::int64_t value = OrderItemSourceChainCheck::GetMergeValueForLevel(level);
            // Compares against the room left before adding, because signed overflow is undefined;
            // the sum sticks at the largest value instead.
            sum = value > std::numeric_limits<std::int64_t>::max() - sum ? std::numeric_limits<std::int64_t>::max()
                                                                         : sum + value;
        }
    }
};

// The saved storage record: {"storageData":{"storageSlotDatas":[{"itemId":...,"data":...}]}}.
std::vector<std::string> SavedStorageItemIds(const std::string& json) {
    std::vector<std::string> ids;
    if (json.empty()) return ids;
    // With exceptions turned off, broken JSON comes back as a discarded value, so a damaged record
    // reads as an empty storage rather than failing the whole check.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return ids;
    const auto storage = document.find("storageData");
    if (storage == document.end() || !storage->is_object()) return ids;
    const auto slots = storage->find("storageSlotDatas");
    if (slots == storage->end() || !slots->is_array()) return ids;
    for (const auto& slot : *slots) {
        if (!slot.is_object()) continue;
        const auto id = slot.find("itemId");
        if (id != slot.end() && id->is_string()) ids.push_back(id->get<std::string>());
    }
    return ids;
}

}  // namespace

// Counts an item in level 1 units, doubling per level: 1 for level 1, 2 for level 2, 16 for level
// 5. Level 62 gives 2^61; anything higher is pinned to the largest value, which keeps the shift
// within range. Levels below 1 are worth nothing.
std::int64_t OrderItemSourceChainCheck::GetMergeValueForLevel(std::int32_t level) {
    if (level < 1) return 0;
    if (level > 62) return std::numeric_limits<std::int64_t>::max();
    return std::int64_t{1} << (level - 1);
}

OrderItemSourceChainCheck::Inventory OrderItemSourceChainCheck::FindInventory() {
    Inventory inventory;
    inventory.catalogue = CustomBehaviour::FindOneInLibrary<BoardItemDataHandler>();
    inventory.items = CustomBehaviour::FindOneInLibrary<ItemHandler>();
    inventory.storage = CustomBehaviour::FindOneInLibrary<IGameStorageHandler>();
    inventory.gifts = CustomBehaviour::FindOneInLibrary<Persistence::CharacterDataHandler>();
    inventory.savedGame = CustomBehaviour::FindOneInLibrary<Persistence::CoreGamePlayDataManager>();
    return inventory;
}

std::string OrderItemSourceChainCheck::GetSourceChainRequirementsText(const std::vector<Requirement>& requirements) {
    std::string text;
    for (const auto& requirement : requirements) {
        if (!text.empty()) text += ", ";
        text += "'" + requirement.requiredItemId + "' from '" + requirement.sourceCategoryId + "'";
    }
    return text;
}

bool OrderItemSourceChainCheck::IsSourceChainRequirementAvailableForOrderItem(std::int32_t levelNo,
                                                                             const std::string& itemStringId,
                                                                             std::vector<std::string>& warnings,
                                                                             const std::string& warningContext) {
    // Low levels and blank ids pass without a warning, before any scene look-up is made.
    if (levelNo < MinSourceChainValidationLevel || itemStringId.find_first_not_of(" \t\r\n") == std::string::npos)
        return true;
    Inventory inventory;
    try {
        inventory = FindInventory();
    } catch (const std::exception&) {
        // No scene library to look in (a read outside a loaded scene): nothing can be checked.
        inventory = {};
    }
    // An inventory left empty by a failed look-up has no catalogue, so the call below answers
    // false with its warning about that.
    return IsSourceChainRequirementAvailableForOrderItem(inventory, levelNo, itemStringId, warnings, warningContext);
}

// Works on the handlers it is given. Each refusal adds one warning that starts with the context
// text; a pass adds none.
bool OrderItemSourceChainCheck::IsSourceChainRequirementAvailableForOrderItem(const Inventory& inventory,
                                                                             std::int32_t levelNo,
                                                                             const std::string& itemStringId,
                                                                             std::vector<std::string>& warnings,
                                                                             const std::string& warningContext) {
    // Tested again because this overload can be called directly with an inventory.
    if (levelNo < MinSourceChainValidationLevel || itemStringId.find_first_not_of(" \t\r\n") == std::string::npos)
        return true;
    if (!inventory.catalogue) {
        warnings.push_back(warningContext +
                           " could not validate source-chain availability because BoardItemDataHandler is "
                           "unavailable, so it was removed.");
        return false;
    }
    try {
        const auto requirements = inventory.catalogue->GetSourceChainRequirementsForItem(itemStringId);
        if (requirements.empty()) {
            warnings.push_back(warningContext + " has no source-chain path and was removed.");
            return false;
        }
        // The saved game does not count here: it stands in for a board or storage that has not
        // loaded, but at least one of the three handlers must be present.
        if (!inventory.items && !inventory.storage && !inventory.gifts) {
            warnings.push_back(warningContext +
                               " could not validate source-chain availability because inventory handlers are "
                               "unavailable, so it was removed.");
            return false;
        }
        // The requirements are alternatives, so the first one met ends the search.
        for (const auto& requirement : requirements)
            if (IsSourceChainRequirementAvailable(inventory, &requirement)) return true;
        warnings.push_back(warningContext + " requires source-chain item " + GetSourceChainRequirementsText(requirements) +
                           " but it is not available or merge-buildable, so it was removed.");
        return false;
    } catch (const std::exception&) {
        warnings.push_back(warningContext + " could not validate source-chain availability, so it was removed.");
        return false;
    }
}

// The level check matters: a required level of 0 has merge value 0, which an empty tally would
// already satisfy.
bool OrderItemSourceChainCheck::IsSourceChainRequirementAvailable(const Inventory& inventory,
                                                                 const Requirement* requirement) {
    if (!requirement || requirement->sourceCategoryId.find_first_not_of(" \t\r\n") == std::string::npos ||
        requirement->requiredLevel < 1 || !inventory.catalogue)
        return false;
    const auto& catalogue = *inventory.catalogue;
    // One tally runs through all three places, so items lying apart add up: a level 2 item on the
    // board and another in storage give 2 + 2 = 4, enough for level 3.
    Tally tally{*requirement};

    // The board: live items once it has loaded, its saved cells before.
    if (inventory.items && !inventory.items->GetBoardItems().empty()) {
        for (const auto& item : inventory.items->GetBoardItems())
            if (item) tally.Count(item->BaseItemDataSO(), item->ItemType());
    } else if (inventory.savedGame && inventory.savedGame->GetBoardData()) {
        for (const auto& [cellId, cell] : *inventory.savedGame->GetBoardData()) {
            (void)cellId;
            if (!cell || cell->data.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            // Count would reject these types as well; testing here spares parsing the cell's JSON.
            if (!IsCountableType(cell->itemType)) continue;
            const auto record = Engine::EngineJson::FromJson<Persistence::BaseItemPlayerData>(cell->data);
            if (!record) continue;
            tally.Count(catalogue.GetBaseItemDataSO(record->itemId).get(), cell->itemType);
        }
    }

    // The storage: live stored items once it has loaded, its saved record before.
    const auto stored = inventory.storage ? inventory.storage->StorageBoardItemList() : std::vector<Engine::Ref<BaseItem>>{};
    // Live list or saved record, never both, so that a stored item is not counted twice.
    if (!stored.empty()) {
        for (const auto& item : stored)
            if (item) tally.Count(item->BaseItemDataSO(), item->BaseItemDataSO() ? item->BaseItemDataSO()->itemType : ItemType::None);
    } else if (inventory.savedGame) {
        for (const auto& itemId : SavedStorageItemIds(inventory.savedGame->GetStorageDataJson())) {
            const auto definition = catalogue.GetBaseItemDataSO(itemId);
            if (definition) tally.Count(definition.get(), definition->itemType);
        }
    }

    if (inventory.gifts) {
        for (const auto& itemId : inventory.gifts->GetGiftRewardList()) {
            const auto definition = catalogue.GetBaseItemDataSO(itemId);
            if (definition) tally.Count(definition.get(), definition->itemType);
        }
    }

    // For required level 3, a single item of level 3 or more passes by the first test; lower ones
    // pass by the second once they are worth 4 together.
    return tally.highest >= requirement->requiredLevel ||
           tally.sum >= GetMergeValueForLevel(requirement->requiredLevel);
}

}  // namespace Orvyn::CoreGame
