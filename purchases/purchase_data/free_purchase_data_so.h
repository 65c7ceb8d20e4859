#pragma once

#include "engine/json/json_record.h"
#include "purchases/purchase_data/base_purchase_data_so.h"

namespace Orvyn::CommonPurchaseSystem {

// Given away: the seller's success action runs on the tap.
class FreePurchaseDataSO : public BasePurchaseDataSO {
public:
    CommonPurchaseSystem::PurchaseType PurchaseType() const override {
        return CommonPurchaseSystem::PurchaseType::Free;
    }
    // Nothing to copy.
    void CopyFrom(const BasePurchaseDataSO&) override {}
};
MZ_JSON_RECORD(FreePurchaseDataSO)

}  // namespace Orvyn::CommonPurchaseSystem
