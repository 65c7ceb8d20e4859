/*
 * Opens the reward popup for a tapped box and swaps the box for the reward the player picks. The
 * popup answers later through a callback, so SpawnSelectedReward looks up the cell and board
 * afresh instead of relying on what held at the tap.
 */
#include "board/items/kinds/reward_selection_item.h"

#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/guidance/reward_selection_view.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "board/items/kinds/i_item_discovery.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

void RewardSelectionItem::JoinRegistries() {
    RecordedCoreItem::JoinRegistries();
    if (!ml()) return;
    if (auto* discovery = FindOne<IItemDiscovery>()) discovery->OnItemInstantiate(ItemId());
}

void RewardSelectionItem::OnPointerSecondClick() {
    const RewardSelectionItemDataSO* data = SelectionData();
    auto* view = ml() ? FindOne<RewardSelectionView>() : nullptr;
    if (!data || !view) {
        Engine::Log::Warning("RewardSelectionItem: " + ItemId() + " has no reward selection to open");
        return;
    }
    std::vector<std::string> rewards;
    for (const auto& id : data->rewardIds) rewards.push_back(id.stringId);
    view->ShowView(ItemId(), rewards,
                   Engine::BindTo(this, [this](const std::string& chosen) { SpawnSelectedReward(chosen); }));
}

void RewardSelectionItem::SpawnSelectedReward(const std::string& itemId) {
    auto* cell = dynamic_cast<Cell*>(MyCell());
    auto* board = ml() ? FindOne<BoardManager>() : nullptr;
    // A box no longer on the board (stored, or gone meanwhile) has no cell to give.
    if (!cell || !board) return;
    // Looked up while the box still exists, since the lookups go through it and it is destroyed
    // below.
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    auto* analytics = FindOne<IItemAnalyticsHandler>();
    // The box must leave its cell before the reward is generated there; the local cell pointer
    // keeps the place known after the reset.
    ResetCell();
    DestroyItem();
    board->GenerateItemAtCell(itemId, cell);
    const Engine::Ref<CoreGame::BaseItemDataSO> chosen = catalogue ? catalogue->GetBaseItemDataSO(itemId) : nullptr;
    // A reward counts as a spawn when it is a simple item outside the source chains. A chosen
    // asset implies a catalogue, so the pointer is valid here.
    if (analytics && chosen && chosen->itemType == ItemType::Simple &&
        !catalogue->IsSourceChainCategory(chosen->categoryId.stringId))
        analytics->OnItemSpawn(itemId);
    board->SaveBoard();
}

}  // namespace Orvyn::CoreGame
