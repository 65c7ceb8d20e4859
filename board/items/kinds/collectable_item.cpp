/*
 * Pays out a currency pile on the second tap and removes it from the board. OnPointerSecondClick
 * drives the sequence: CollectItem credits the reward, then the cell is cleared, the board saved,
 * the icons sent flying and the item destroyed.
 */
#include "board/items/kinds/collectable_item.h"

#include <algorithm>

#include "board/grid/board_manager.h"
#include "board/items/common_analytics_constants.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/kinds/i_item_discovery.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/fx_item_factory.h"

namespace Orvyn::CoreGame {

namespace {
constexpr const char* kAnalyticsItemId = "CollectableItem";
}

// Keeps the count between 1 and 5: a quantity of 0 gives 1 icon, 3 gives 3 and 20 gives 5.
std::int32_t CollectableItem::FlyingIconCount(std::int32_t quantity) {
    return std::min(std::max(quantity, 1), kMaxFlyingIcons);
}

// Gives 0 when there is no asset or it isn't collectable data, as the cast then yields null.
std::int32_t CollectableItem::Quantity() const {
    const CollectableItemDataSO* data = CollectableData();
    return data ? data->quantity : 0;
}

void CollectableItem::JoinRegistries() {
    RecordedCoreItem::JoinRegistries();
    if (!ml()) return;
    if (auto* discovery = FindOne<IItemDiscovery>()) discovery->OnItemInstantiate(ItemId());
}

void CollectableItem::SetSprite() {
    RecordedCoreItem::SetSprite();
    if (_maxTick) _maxTick->SetActive(asset_ && asset_->IsMaxLevel());
}

void CollectableItem::CollectItem() {
    if (!asset_ || !ml()) return;
    const Foundation::RewardData reward(asset_->categoryId.stringId, Quantity());
    if (auto* rewards = Require<Persistence::RewardDataManager>())
        rewards->AddRewardValue(reward, false, Persistence::CurrencyEarnType::FreeEarn);
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Source(reward, CommonAnalyticsConstants::ResourceEventItemType::CORE, kAnalyticsItemId);
}

void CollectableItem::OnPointerSecondClick() {
    CollectItem();
    ResetCell();
    if (ml()) {
        if (auto* frame = FindOne<IItemFrameHandler>()) frame->ResetSelectedFrame();
        // Saved after both the payment and the clearing of the cell, so the stored board no longer
        // holds a pile that has been paid.
        if (auto* board = Require<BoardManager>()) board->SaveBoard();
        // Only for show: the reward is already credited, so nothing waits for the icons to land.
        if (auto* flights = FindOne<UI::FxItemFactory>(); flights && asset_)
            flights->PlayCurrencyCollectAnimationFromCore(asset_->categoryId, transform()->position(),
                                                          FlyingIconCount(Quantity()), kIconSpread, nullptr, nullptr);
    }
    DestroyItem();
}

}  // namespace Orvyn::CoreGame
