/*
 * Fills a paid pack's slot and answers the purchase made through its store button. SetData keeps
 * the callback and the pack's rewards, which OnPurchaseSuccess then uses, so it must have run
 * first.
 */
#include "features/iap_offer/views/iap_offer_purchase_pack_view.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "features/iap_offer/iap_offer_pack_data_so.h"

namespace Orvyn::Feature::IAPOffer {

void IAPOfferPurchasePackView::SetData(const IAPOfferPackDataSO& pack, bool isPurchased, Action onPurchaseSuccess) {
    _onPurchaseSuccess = std::move(onPurchaseSuccess);
    _rewardDatas = pack.rewards;
    if (CommonPurchaseSystem::IAPBasedPurchaseButton* button = _purchaseButton.get()) {
        // A bought pack's button is not given the product again, as the next step hides it.
        if (!isPurchased)
            button->SetData(pack.ProductId(), Engine::BindTo(this, &IAPOfferPurchasePackView::OnPurchaseSuccess));
        button->gameObject()->SetActive(!isPurchased);
    }
    if (RewardContainer* container = _rewardContainer.get()) container->SetData(_rewardDatas);
}

void IAPOfferPurchasePackView::OnPurchaseSuccess() {
    // The callback may redraw this slot; the flights fly what was bought.
    const std::vector<Foundation::RewardData> bought = _rewardDatas;
    if (_onPurchaseSuccess) _onPurchaseSuccess();
    // Flies the rewards even when no callback was set.
    if (RewardContainer* container = _rewardContainer.get()) container->FlyRewards(bought);
}

}  // namespace Orvyn::Feature::IAPOffer
