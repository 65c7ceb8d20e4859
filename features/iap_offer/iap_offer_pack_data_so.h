#pragma once

#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::Feature::IAPOffer {

// One pack of an offer, written in place in the offer's data asset. A paid pack names its store
// product (by the product asset's data address, "purchases/iap/<product id>", or in place); a
// free pack names none.
struct IAPOfferPackDataSO {
    // Unique within its offer; the saved progress lists packs by it.
    std::string packId;
    // What the pack grants, in display order.
    std::vector<Foundation::RewardData> rewards;
    CommonPurchaseSystem::IAPPurchaseDataRef iapPurchaseData;

    // The store product id in effect; empty for a free pack.
    std::string ProductId() const { return iapPurchaseData.PackId(); }
};
MZ_JSON_RECORD(IAPOfferPackDataSO, packId, rewards, iapPurchaseData)

}  // namespace Orvyn::Feature::IAPOffer
