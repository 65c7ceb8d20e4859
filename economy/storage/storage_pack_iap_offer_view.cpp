/*
 * Fills the storage pack popup from an offer and handles its purchase. SetPopup builds one success
 * callback and gives it to both the buy button and the seller grant under the same product id.
 * When that callback runs, the storage handler is told first, then the gem flight starts from the
 * gem text, and the popup hides last.
 */
#include "economy/storage/storage_pack_iap_offer_view.h"

#include <string>

#include "economy/storage/game_storage_handler.h"
#include "engine/core/bind_to.h"
#include "purchases/iap/seller_grant.h"
#include "ui/reward_fx/fx_item_factory.h"

namespace Orvyn::CoreGame::StorageSystem {

void StoragePackIapOfferView::SetPopup(const StoragePackIAPOfferSO& offer) {
    if (Engine::Text* gems = _gemRewardText.get()) gems->SetText(std::to_string(offer.GemReward().quantity));
    if (Engine::Text* slots = _storageSlotCountText.get()) slots->SetText("+" + std::to_string(offer.noOfSlot));
    if (CommonPurchaseSystem::IAPBasedPurchaseButton* button = _iAPBasedPurchaseButton.get()) {
        const std::string productId = offer.iAPPurchaseDataSO.PackId();
        auto purchased = Engine::BindTo(this, [this] { OnIAPSuccess(); });
        button->SetData(productId, purchased);
        // The callback is moved here, after SetData has had it; with the two calls swapped, the
        // button would be handed a moved-from callback.
        IAP::RegisterSellerGrant(*this, productId, std::move(purchased));
    }
    if (auto* storage = FindOne<GameStorageHandler>()) storage->CheckForShowIAPPackIcon();
}

void StoragePackIapOfferView::OnIAPSuccess() {
    if (auto* storage = FindOne<GameStorageHandler>()) storage->OnIAPPackPurchase();
    if (auto* flights = FindOne<UI::FxItemFactory>(); flights && _gemRewardText)
        flights->PlayCurrencyCollectAnimation(std::string("Gem"), _gemRewardText->transform()->position(),
                                              kGemFlightCount, 0.0f, nullptr, nullptr);
    HideView();
}

void StoragePackIapOfferView::OnCloseClick() { HideView(); }

}  // namespace Orvyn::CoreGame::StorageSystem
