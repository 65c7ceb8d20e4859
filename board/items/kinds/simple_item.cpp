/*
 * Runs an ordinary item's life on the board: it registers itself, lights its cell while an order
 * wants it, and leaves by being served, sold or deleted. The ready flag outlives the cell's
 * highlight, so a drag can switch the light off and the end of the move can restore it. Each way
 * out clears the highlight while the cell is still known, then resets the cell, then saves the
 * board. Sale and deletion share RemoveForUndo, and the undo methods reverse what it did to the
 * balance.
 */
#include "board/items/kinds/simple_item.h"

#include "board/animation/item_spawn_animation.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/i_board_item_animations.h"
#include "board/grid/item_handler.h"
#include "board/grid/servable_item_handler.h"
#include "board/guidance/item_info_view.h"
#include "board/input/board_item_mover.h"
#include "board/input/i_merge_hint_blinker.h"
#include "board/items/common_analytics_constants.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/kinds/i_game_storage_slots.h"
#include "board/items/kinds/i_item_discovery.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/core/bind_to.h"
#include "engine/scene/destroy.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/fx_item_factory.h"

namespace Orvyn::CoreGame {

namespace {

// The fallback is static, so the returned reference stays valid and callers need no null check.
IBoardItemAnimations& Animations(const BaseItem& item) {
    static PlaceholderBoardItemAnimations placeholder;
    if (auto* animations = item.FindOne<IBoardItemAnimations>()) return *animations;
    return placeholder;
}

}  // namespace

void SimpleItem::JoinRegistries() {
    RecordedCoreItem::JoinRegistries();
    if (!ml()) return;
    if (auto* discovery = FindOne<IItemDiscovery>()) discovery->OnItemInstantiate(ItemId());
    if (auto* servable = FindOne<ServableItemHandler>()) servable->AddToServableItemList(this);
}

void SimpleItem::SetSprite() {
    RecordedCoreItem::SetSprite();
    if (_maxTick) _maxTick->SetActive(asset_ && asset_->IsMaxLevel());
}

Foundation::RewardData SimpleItem::SellingCost() const {
    const SimpleItemDataSO* data = SimpleData();
    // Without simple item data the item sells for the no-reward id and a quantity of 0.
    return data ? data->sellingCost : Foundation::RewardData(ItemInfoView::kNoReward, 0);
}

void SimpleItem::SetInfoView() {
    RecordedCoreItem::SetInfoView();
    auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr;
    if (!bar || !asset_) return;
    // The top item of a generator chain stays: selling it would end the chain's generator.
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    // In a generator chain the button appears just when the registry reports a higher item of that
    // chain on the grid; with no registry it is withheld. With no catalogue the item is treated as
    // an ordinary one and gets its button.
    const auto* registry = FindOne<ItemHandler>();
    if (catalogue && catalogue->IsSourceChainCategory(asset_->categoryId.stringId) &&
        !(registry && registry->CheckIsHigherItemOfChainOnGrid(this)))
        return;
    if (asset_->isDeletable)
        bar->SetDeleteButton(Engine::BindTo(this, [this] { OnDeleteItem(); }));
    else
        bar->SetSellButton(SellingCost(), Engine::BindTo(this, [this] { OnSellItem(); }));
}

void SimpleItem::OnItemReadyToServe(bool isReady) {
    // Stored before the drag check below returns, so a change that arrives in mid-drag is still
    // shown when the item settles.
    _isReady = isReady;
    if (tickGO) tickGO->SetActive(isReady);
    // The cell a dragged item left is not its place any more, so it does not light up.
    const auto* mover = ml() ? FindOne<BoardItemMover>() : nullptr;
    // With nothing dragged the cast gives null, which never equals this item, so the cell is
    // updated as usual.
    if (mover && dynamic_cast<SimpleItem*>(mover->GetDraggedItemTransform()) == this) return;
    if (ICell* cell = MyCell()) cell->SetGreenBG(isReady);
}

void SimpleItem::SetGreenToReady() {
    if (ICell* cell = MyCell()) cell->SetGreenBG(_isReady);
}

// First half of serving: the item leaves the storage bar, the frame, its cell and the registry,
// and the board is saved without it. The object itself lives on until OnAfterItemServed.
void SimpleItem::OnItemServed() {
    if (ml()) {
        if (auto* slots = FindOne<IGameStorageSlots>()) {
            slots->RemoveItem(this);
            if (auto* storage = FindOne<IGameStorageHandler>()) storage->RefreshStorage();
        }
        // The frame is reset just when it surrounds this item, so serving one item leaves the
        // selection of another alone.
        if (auto* frame = FindOne<IItemFrameHandler>(); frame && frame->CurrentFramedItem() == this)
            frame->ResetSelectedFrame();
        if (auto* hints = FindOne<IMergeHintBlinker>()) hints->StopBlinkItems();
    }
    // Must come before ResetCell, after which the cell can no longer be reached from here and
    // would stay green.
    if (ICell* cell = MyCell()) cell->SetGreenBG(false);
    ResetCell();
    if (ml()) {
        if (auto* registry = FindOne<ItemHandler>()) registry->RemoveItem(this);
        SaveBoard();
    }
}

void SimpleItem::OnAfterItemServed() {
    DestroyItem();
    if (auto* servable = ml() ? FindOne<ServableItemHandler>() : nullptr) servable->RemoveFromServableItemList(this);
}

void SimpleItem::OnWrongDrop() { ReturnAfterWrongDrop(); }

void SimpleItem::OnStartDrag() {
    // Leaves _isReady as it is; ItemMoveAnimationEnd uses it to light the cell the item ends up
    // in.
    if (ICell* cell = MyCell()) cell->SetGreenBG(false);
}

void SimpleItem::ItemMoveAnimationEnd() {
    // An item without a cell has nothing to light and no place to settle into.
    if (!MyCell()) return;
    SetGreenToReady();
    SetPosition();
}

// Looks services up without testing ml(), so callers must do that first, as OnSellItem and
// OnDeleteItem do.
void SimpleItem::RemoveForUndo(bool sold) {
    if (auto* hints = FindOne<IMergeHintBlinker>()) hints->StopBlinkItems();
    // Kept in a local because the undo record needs the cell and the highlight is cleared through
    // it further down, both before ResetCell.
    auto* cell = dynamic_cast<Cell*>(MyCell());
    if (auto* board = FindOne<BoardManager>()) {
        if (sold)
            board->SetRemoveItemCellData(cell, SellingCost());
        else
            board->SetRemoveItemCellData(cell);
    }
    if (auto* spawns = FindOne<ItemSpawnAnimation>()) spawns->StopAllAnimation();
    if (sold) {
        const Foundation::RewardData cost = SellingCost();
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
            analytics->ResourceEvent_Source(cost, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                            CommonAnalyticsConstants::SELL_ITEM);
        if (auto* flights = FindOne<UI::FxItemFactory>())
            flights->PlayCurrencyCollectAnimationFromCore(cost.rewardId, transform()->position(), kSellIconCount,
                                                          kSellIconSpread, nullptr, nullptr);
        // The balance is credited at once, not when the flying icons land, so it does not depend
        // on the flight or on a factory being found.
        if (auto* rewards = Require<Persistence::RewardDataManager>())
            rewards->AddRewardValue(cost, false, Persistence::CurrencyEarnType::FreeEarn);
    }
    // The frame alone: the info bar shows the undo offer.
    if (auto* frame = FindOne<IItemFrameHandler>()) frame->HideFrame();
    if (cell) cell->SetGreenBG(false);
    // Reset before the save, otherwise the board would be written with the sold or deleted item
    // still in its cell.
    ResetCell();
    SaveBoard();
    if (auto* servable = FindOne<ServableItemHandler>()) servable->RemoveFromServableItemList(this);
    if (auto* registry = FindOne<ItemHandler>()) registry->RemoveItem(this);
    // Found before the item is destroyed, as the lookup goes through it. The orders are told last,
    // when the servable list no longer holds the item and a recount leaves it out.
    auto* orders = FindOne<IGameOrderHandler>();
    Engine::Destroy(gameObject());
    if (orders) orders->OnServableItemUpdate();
}

void SimpleItem::OnSellItem() {
    if (ml()) RemoveForUndo(true);
}

void SimpleItem::OnDeleteItem() {
    if (ml()) RemoveForUndo(false);
}

// Takes back what the sale paid: an item sold for 3 added 3 to the balance, and its undo subtracts
// 3 of the same reward. The board is saved again with the item on it.
void SimpleItem::OnUndoSellItem() {
    SetGreenToReady();
    Animations(*this).PlaySpawn(this, nullptr);
    if (!ml()) return;
    SaveBoard();
    const Foundation::RewardData cost = SellingCost();
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(cost, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                      CommonAnalyticsConstants::UNDO_ITEM);
    if (auto* rewards = Require<Persistence::RewardDataManager>())
        rewards->SubtractRewardValue(cost.rewardId.stringId, cost.quantity, true);
}

// Deletion paid nothing, so unlike the undo of a sale this moves no currency.
void SimpleItem::OnUndoDeleteItem() {
    Animations(*this).PlaySpawn(this, nullptr);
    if (ml()) SaveBoard();
}

// RemoveForUndo does not come through here; it destroys the game object directly and takes the
// item off the servable list itself.
void SimpleItem::DestroyItem() {
    if (auto* servable = ml() ? FindOne<ServableItemHandler>() : nullptr) servable->RemoveFromServableItemList(this);
    RecordedCoreItem::DestroyItem();
}

}  // namespace Orvyn::CoreGame
