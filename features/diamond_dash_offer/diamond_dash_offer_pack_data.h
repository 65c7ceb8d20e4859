#pragma once

#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

// One gem pack: its store product (an editor value) and the reward it grants (replaced from
// the configuration).
struct DiamondDashOfferPackData {
    Foundation::RewardData RewardData;
    CommonPurchaseSystem::IAPPurchaseDataRef IAPPurchaseDataSO;
};

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
