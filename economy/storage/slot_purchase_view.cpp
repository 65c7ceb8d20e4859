/*
 * Binds the slot purchase button to the storage: the storage says what the slot costs, takes the
 * payment and hears the result, through a handle looked up again at each call.
 */
#include "economy/storage/slot_purchase_view.h"

#include "economy/storage/game_storage_handler.h"
#include "engine/core/bind_to.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame::StorageSystem {

void SlotPurchaseView::UpdatePriceText(std::int32_t price) {
    CommonPurchaseSystem::CurrencyBasedPurchaseButton* button = _button.get();
    GameStorageHandler* storage = FindOne<GameStorageHandler>();
    if (!button || !storage) return;
    // The storage supplies the currency, the argument only the amount; with no next slot on offer,
    // a default reward carries the amount.
    Foundation::RewardData cost = storage->NextSingleSlotCost().value_or(Foundation::RewardData{});
    cost.quantity = price;
    const Engine::Ref<GameStorageHandler> handler(storage);
    button->SetData(
        cost,
        [handler] {
            if (GameStorageHandler* h = handler.get()) h->OnSingleSlotPaid(true);
        },
        [handler] {
            if (GameStorageHandler* h = handler.get()) h->OnSingleSlotPaid(false);
        },
        [handler] { return handler && handler->CanBuySingleSlot(); });
    button->PayThrough([handler](const Foundation::RewardData& paid, std::function<void(bool)> answer) {
        // If the storage is gone by payment time, the button is answered false rather than left
        // without a reply.
        if (GameStorageHandler* h = handler.get())
            h->PaySingleSlot(paid, std::move(answer));
        else if (answer)
            answer(false);
    });
}

void SlotPurchaseView::ShowButton() { gameObject()->SetActive(true); }

void SlotPurchaseView::HideButton() { gameObject()->SetActive(false); }

}  // namespace Orvyn::CoreGame::StorageSystem
