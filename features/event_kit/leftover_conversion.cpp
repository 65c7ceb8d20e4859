/*
 * Counts an event's leftover items on the board, in the reward stack and in storage, takes them
 * away and returns the rewards they turn into. FromLibrary gathers the places, and Convert runs
 * Count over the whole table before it calls Remove. The saved game is consulted only for
 * counting, when the board or the storage is not live.
 */
#include "features/event_kit/leftover_conversion.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "board/grid/item_handler.h"
#include "economy/storage/game_storage_handler.h"
#include "engine/json/json_detail.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/rewards/reward_data.h"

namespace Orvyn::MetaGame::EventKit {

namespace {

using Engine::JsonDetail::Json;

// An empty text is blank too, since all_of holds on an empty range. The unsigned char parameter
// keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Wrapped items, bubbles and boxes hold an item that is not the player's yet.
bool IsNonCountableCellType(Persistence::ItemType type) {
    return type == Persistence::ItemType::Wrapped || type == Persistence::ItemType::Bubble ||
           type == Persistence::ItemType::Box;
}

// A value that is no object, lacks itemId or holds it as something other than text names no item,
// so callers may pass any parsed JSON.
bool NamesItem(const Json& object, const std::string& itemId) {
    if (!object.is_object()) return false;
    const Json* id = Engine::JsonDetail::FindKey(object, "itemId", true);
    return id != nullptr && id->is_string() && id->get<std::string>() == itemId;
}

std::int32_t CountSavedBoard(const Persistence::CoreGamePlayDataManager& saved, const std::string& itemId) {
    const std::optional<Persistence::BoardCells>& cells = saved.GetBoardData();
    if (!cells) return 0;
    std::int32_t count = 0;
    for (const auto& [key, cell] : *cells) {
        // The null test must come first, because the other two read through the cell.
        if (!cell || cell->data.empty() || IsNonCountableCellType(cell->itemType)) continue;
        std::string failure;
        // A cell that does not read is skipped: it cannot be shown either.
        const std::optional<Json> item = Engine::JsonDetail::TryParse(cell->data, false, failure);
        if (item && NamesItem(*item, itemId)) ++count;
    }
    return count;
}

// Storage is held as parsed JSON, unlike the board's cells with their own texts. A level that is
// missing or of the wrong kind gives 0, and each slot naming the item adds one: slots A, B, A give
// 2 for A.
std::int32_t CountSavedStorage(const Persistence::CoreGamePlayDataManager& saved, const std::string& itemId) {
    const std::optional<Json>& storage = saved.GetStorageData();
    if (!storage || !storage->is_object()) return 0;
    const Json* data = Engine::JsonDetail::FindKey(*storage, "storageData", true);
    if (data == nullptr || !data->is_object()) return 0;
    const Json* slots = Engine::JsonDetail::FindKey(*data, "storageSlotDatas", true);
    if (slots == nullptr || !slots->is_array()) return 0;
    return static_cast<std::int32_t>(
        std::count_if(slots->begin(), slots->end(), [&](const Json& slot) { return NamesItem(slot, itemId); }));
}

}  // namespace

LeftoverPlaces LeftoverPlaces::FromLibrary() {
    using KestrunFramework::CustomBehaviour;
    // The pointers are looked up once and not refreshed, so gather them close to the conversion
    // that uses them.
    LeftoverPlaces places;
    places.board = CustomBehaviour::FindOneInLibrary<CoreGame::ItemHandler>();
    places.boardSave = CustomBehaviour::FindOneInLibrary<Persistence::BoardDataHandler>();
    places.rewardStack = CustomBehaviour::FindOneInLibrary<Persistence::CharacterDataHandler>();
    places.storage = CustomBehaviour::FindOneInLibrary<CoreGame::StorageSystem::GameStorageHandler>();
    places.savedGame = CustomBehaviour::FindOneInLibrary<Persistence::CoreGamePlayDataManager>();
    return places;
}

std::int32_t LeftoverConversion::Count(const std::string& itemId) const {
    if (IsBlank(itemId)) return 0;
    std::int32_t count = 0;
    // The saved cells are read only without a live board; adding both could count the same item
    // twice. Storage below follows the same rule.
    if (places_.board)
        count += places_.board->GetItemCountByItemId(itemId);
    else if (places_.savedGame)
        count += CountSavedBoard(*places_.savedGame, itemId);
    if (places_.rewardStack) count += places_.rewardStack->GetItemCount(itemId);
    if (places_.storage)
        count += places_.storage->GetItemCount(itemId);
    else if (places_.savedGame)
        count += CountSavedStorage(*places_.savedGame, itemId);
    return count;
}

void LeftoverConversion::Remove(const std::string& itemId) const {
    if (IsBlank(itemId)) return;
    if (places_.board) {
        places_.board->RemoveItemByItemId(itemId);
        // Saving comes after the removal, so that the written board no longer holds the items.
        if (places_.boardSave) places_.boardSave->SaveBoardData();
    }
    if (places_.rewardStack) places_.rewardStack->RemoveItemId(itemId);
    if (places_.storage) places_.storage->RemoveItemId(itemId);
}

std::vector<Foundation::RewardData> LeftoverConversion::Convert(
    const std::vector<Foundation::EventItemConversionData>& table) const {
    std::vector<Foundation::RewardData> rewards;
    for (const Foundation::EventItemConversionData& row : table) {
        const std::int32_t count = Count(row.eventItemId.stringId);
        // One copy of the reward per item: 3 items of a row paying 10 add three entries of 10,
        // which the merge at the end joins into one of 30.
        for (std::int32_t i = 0; i < count; ++i) rewards.emplace_back(row.replaceRewardData);
    }
    // Removal waits until the whole table is counted. If two rows name the same item and 2 are
    // left, both rows count 2; removing inside the first loop would change what the second row
    // finds.
    for (const Foundation::EventItemConversionData& row : table) Remove(row.eventItemId.stringId);
    return Persistence::RewardDataUtility::MergeSameRewardDatas(rewards);
}

}  // namespace Orvyn::MetaGame::EventKit
