#include "board/items/kinds/dog_rescue_item.h"

#include <algorithm>

#include "board/grid/board_manager.h"
#include "board/guidance/item_info_view.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/kinds/i_collectable_item_analytics.h"
#include "board/items/kinds/i_item_discovery.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "engine/core/bind_to.h"
#include "engine/culture/culture.h"
#include "foundation/conditions/i_core_game_level_source.h"

namespace Orvyn::CoreGame {

std::int32_t DogRescueItem::FlyingTokenCount(std::int32_t quantity) {
    return std::clamp(quantity, 1, kMaxFlyingTokens);
}

std::int32_t DogRescueItem::Quantity() const {
    const CollectableItemDataSO* data = CollectableData();
    return data ? data->quantity : 0;
}

void DogRescueItem::JoinRegistries() {
    RecordedCoreItem::JoinRegistries();
    if (!ml()) return;
    if (auto* discovery = FindOne<IItemDiscovery>()) discovery->OnItemInstantiate(ItemId());
}

void DogRescueItem::SetSprite() {
    RecordedCoreItem::SetSprite();
    if (_maxTick) _maxTick->SetActive(asset_ && asset_->IsMaxLevel());
}

void DogRescueItem::SetInfoView() {
    RecordedCoreItem::SetInfoView();
    auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr;
    if (!bar || !asset_) return;
    bar->SetDescription(Engine::Culture::Format(kDescription, asset_->level, Quantity()));
}

void DogRescueItem::CollectItem() {
    if (!ml()) return;
    if (auto* event = FindOne<IDogRescueEventHandler>()) event->IncreaseRemainingProgress(Quantity());
    if (auto* analytics = FindOne<ICollectableItemAnalytics>()) {
        const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
        analytics->ColletableItem_Collect(ItemId(), levels ? levels->CurrentCoreGameLevel() : 0);
    }
}

void DogRescueItem::OnPointerSecondClick() {
    if (collecting_ || !ml()) return;
    auto* event = FindOne<IDogRescueEventHandler>();
    // Collected now the tokens would count for nothing; on the board they are converted later.
    if (!event || !event->IsEventRunning()) return;
    collecting_ = true;
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (_maxTick) _maxTick->SetActive(false);
    auto landed = Engine::BindTo(this, [this] { Collected(); });
    auto* flights = FindOne<ICoreGameEventAnimationHandler>();
    if (flights && asset_)
        flights->PlayDogRescueEventTokenCollectionAnimation(asset_->categoryId, transform()->position(),
                                                            FlyingTokenCount(Quantity()), kTokenSpread, landed);
    else
        landed();
}

void DogRescueItem::Collected() {
    CollectItem();
    ResetCell();
    if (auto* frame = FindOne<IItemFrameHandler>()) frame->ResetSelectedFrame();
    SaveBoard();
    if (auto* event = FindOne<IDogRescueEventHandler>()) event->AddProgressToEventIfNeeded();
    DestroyItem();
}

}  // namespace Orvyn::CoreGame
