/*
 * Collects an event token on the second tap, with the derived kind deciding when it is booked.
 * OnPointerSecondClick hides the item and starts the flight; Book credits it and frees the cell,
 * either before the flight or from FirstArrived, which also destroys the item.
 */
#include "board/items/kinds/event_token_item.h"

#include <algorithm>

#include "board/guidance/item_info_view.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/kinds/i_item_discovery.h"
#include "engine/core/bind_to.h"
#include "engine/culture/culture.h"

namespace Orvyn::CoreGame {

std::int32_t EventTokenItem::FlyingTokenCount(std::int32_t quantity) {
    return std::clamp(quantity, 1, kMaxFlyingTokens);
}

std::int32_t EventTokenItem::Quantity() const {
    const CollectableItemDataSO* data = CollectableData();
    return data ? data->quantity : 0;
}

void EventTokenItem::JoinRegistries() {
    EventCollectableItem::JoinRegistries();
    if (!ml()) return;
    if (auto* discovery = FindOne<IItemDiscovery>()) discovery->OnItemInstantiate(ItemId());
}

void EventTokenItem::SetSprite() {
    EventCollectableItem::SetSprite();
    const CoreGame::BaseItemDataSO* data = BaseItemDataSO();
    if (_maxTick) _maxTick->SetActive(data && data->IsMaxLevel());
}

void EventTokenItem::SetInfoView() {
    EventCollectableItem::SetInfoView();
    auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr;
    const CoreGame::BaseItemDataSO* data = BaseItemDataSO();
    if (!bar || !data) return;
    bar->SetDescription(Engine::Culture::Format(kDescription, data->level, Quantity()));
}

void EventTokenItem::OnPointerSecondClick() {
    // The item lives on, hidden, until its first token lands; collecting_ keeps further taps in
    // that time from booking it twice.
    if (collecting_ || !ml()) return;
    // Collected now the tokens would count for nothing; on the board they are converted later.
    if (!EventTakesCollection()) return;
    collecting_ = true;
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (_maxTick) _maxTick->SetActive(false);
    const bool bookedAtTap = WhenBooked() == BookingMoment::AtTap;
    if (bookedAtTap) Book();
    // Called directly when there is no flight, so booking and removal still happen without the
    // animation handler or item data.
    auto landed = Engine::BindTo(this, [this] { FirstArrived(); });
    auto* flights = FindOne<ICoreGameEventAnimationHandler>();
    if (flights && BaseItemDataSO())
        PlayTokenFlight(*flights, transform()->position(), FlyingTokenCount(Quantity()), landed);
    else
        landed();
}

void EventTokenItem::Book() {
    CollectItem();
    ResetCell();
    // With booking at the tap FirstArrived resets the frame instead, so it is reset once on either
    // path.
    if (WhenBooked() == BookingMoment::AtFirstArrival)
        if (auto* frame = FindOne<IItemFrameHandler>()) frame->ResetSelectedFrame();
    // Comes after the credit and the cell reset, so the stored board no longer holds a token
    // already counted.
    SaveBoard();
    AfterBooked();
}

void EventTokenItem::FirstArrived() {
    if (WhenBooked() == BookingMoment::AtFirstArrival) {
        Book();
    } else if (auto* frame = FindOne<IItemFrameHandler>()) {
        frame->ResetSelectedFrame();
    }
    DestroyItem();
}

}  // namespace Orvyn::CoreGame
