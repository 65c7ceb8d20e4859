#pragma once

#include "engine/json/json_record.h"
#include "purchases/purchase_data/base_purchase_data_so.h"

namespace Orvyn::CommonPurchaseSystem {

// Paid by watching an advert; the seller's success action shows it.
class ADPurchaseDataSO : public BasePurchaseDataSO {
public:
    CommonPurchaseSystem::PurchaseType PurchaseType() const override { return CommonPurchaseSystem::PurchaseType::Ad; }
    // Nothing to copy.
    void CopyFrom(const BasePurchaseDataSO&) override {}
};
MZ_JSON_RECORD(ADPurchaseDataSO)

}  // namespace Orvyn::CommonPurchaseSystem
