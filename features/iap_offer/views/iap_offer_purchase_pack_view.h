#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "features/iap_offer/views/reward_container.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "purchases/buttons/iap_based_purchase_button.h"

namespace Orvyn::Feature::IAPOffer {

class IAPOfferPackDataSO;

// A paid pack's slot in the offer popup: its rewards and, until it is bought, the store button
// with the product's price. The store's success runs the popup's callback (which records and
// grants through the manager) and then flies the rewards.
class IAPOfferPurchasePackView : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Editor-set.
    Engine::Ref<RewardContainer> _rewardContainer;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _purchaseButton;

    void SetData(const IAPOfferPackDataSO& pack, bool isPurchased, Action onPurchaseSuccess);
    // The store purchase of the pack's product succeeded.
    void OnPurchaseSuccess();

    const std::vector<Foundation::RewardData>& RewardDatas() const { return _rewardDatas; }

private:
    Action _onPurchaseSuccess;
    std::vector<Foundation::RewardData> _rewardDatas;
};

}  // namespace Orvyn::Feature::IAPOffer
