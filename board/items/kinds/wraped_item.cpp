/*
 * Runs a wrapped item from its creation to its paid opening. The info bar's button calls
 * UnlockItem, which asks the reward store for the price; the store's answer arrives in
 * OnItemPurchaseCurrency. On success the plain item takes over the cell at once, while the
 * wrapping plays its animation without a cell and then removes itself. The opening_ coroutine
 * handle marks that last stage.
 */
#include "board/items/kinds/wraped_item.h"

#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/item_handler.h"
#include "board/guidance/item_info_view.h"
#include "board/input/rule_manager.h"
#include "board/items/common_analytics_constants.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/shop/i_shop_view.h"
#include "engine/core/bind_to.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame {

// The price is set before the base call, here and in LoadItem, so whatever the base does already
// finds it. A null asset gives a default RewardData.
void WrapedItem::Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    unlockCost_ = asset ? asset->wrappedUnlockCost : Foundation::RewardData();
    RecordedCoreItem::Init(asset);
}

void WrapedItem::LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    unlockCost_ = asset ? asset->wrappedUnlockCost : Foundation::RewardData();
    RecordedCoreItem::LoadItem(data, asset);
}

// The base fills the bar first; the unlock button and the description are then set over its
// result.
void WrapedItem::SetInfoView() {
    RecordedCoreItem::SetInfoView();
    auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr;
    if (!bar) return;
    bar->SetUnlockButton(unlockCost_, Engine::BindTo(this, [this] { UnlockItem(); }));
    bar->SetDescription(kDescriptionStart + (asset_ ? asset_->itemName : std::string()) + kDescriptionEnd);
}

void WrapedItem::UnlockItem() {
    // An opening wrapping no longer holds its cell; a second payment would buy nothing.
    if (opening_ || !ml()) return;
    auto* rewards = Require<Persistence::RewardDataManager>();
    if (!rewards) return;
    rewards->SubtractRewardValue(unlockCost_.rewardId.stringId, unlockCost_.quantity, true,
                                 Engine::BindTo(this, [this](bool status) { OnItemPurchaseCurrency(status); }));
}

// A refused payment only opens the shop and leaves the wrapping as it was, so the player can try
// again.
void WrapedItem::OnItemPurchaseCurrency(bool status) {
    if (!status) {
        if (auto* shop = FindOne<IShopView>())
            shop->TriggerShopOpenEvent(CommonAnalyticsConstants::WRAPPED_ITEM_OPEN_LOCATION);
        return;
    }
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(unlockCost_, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                      CommonAnalyticsConstants::WRAPPED_ITEM_UNLOCK);
    if (auto* bar = FindOne<ItemInfoView>()) bar->ActiveUnlockButton(false);
    auto* items = FindOne<IItemAnalyticsHandler>();
    const std::string itemId = ItemId();
    if (items) items->WrappedItem_Gem_Spent(itemId);
    // The cell is taken now because AssignCell(nullptr) below cuts the item's link to it, and both
    // the animation and the plain item still need it.
    auto* cell = dynamic_cast<Cell*>(MyCell());
    opening_ = StartCoroutine(PlayItemOpenAnimation(cell));
    // Items of a source chain are not reported as spawned. With no catalogue to ask, the item is
    // reported.
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    if (items && asset_ && !(catalogue && catalogue->IsSourceChainCategory(asset_->categoryId.stringId)))
        items->OnItemSpawn(itemId);
    // The selection is read while the wrapping is still the framed item, so that the frame can
    // pass to the plain item.
    auto* frame = FindOne<IItemFrameHandler>();
    const bool selected = frame && frame->CurrentFramedItem() == this;
    // The cell and its record are the plain item's from here on; the wrapping only plays out.
    AssignCell(nullptr);
    auto* board = Require<BoardManager>();
    if (!board || !cell) return;
    board->GenerateItemAtCellWithoutAnimation(itemId, cell);
    BaseItem* plain = cell->BaseItem();
    if (plain) plain->gameObject()->SetActive(true);
    if (selected && plain) frame->SetSelectedFrame(plain);
    if (auto* saved = Require<BoardManager>()) saved->SaveBoard();
}

// The cell comes in as an argument, since the item has lost its own by the time the wait ends.
Engine::Routine WrapedItem::PlayItemOpenAnimation(Engine::Ref<Cell> cell) {
    if (animator) animator->Play(animationName);
    co_await Engine::WaitForSeconds(animationWaitTime);
    SubtractRewardValueResponse(cell.get());
}

// The wrapping leaves the registry before the orders are told to update and the board is saved.
// DestroyItem stays last, as the steps before it still use this object.
void WrapedItem::SubtractRewardValueResponse(Cell* cell) {
    if (auto* rules = FindOne<RuleManager>(); rules && cell) rules->ClearNearbyBox(cell);
    if (auto* registry = FindOne<ItemHandler>()) registry->RemoveItem(this);
    if (auto* orders = FindOne<IGameOrderHandler>()) orders->OnServableItemUpdate();
    if (auto* saved = Require<BoardManager>()) saved->SaveBoard();
    DestroyItem();
}

}  // namespace Orvyn::CoreGame
