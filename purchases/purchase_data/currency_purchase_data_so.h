#pragma once

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/base_purchase_data_so.h"

namespace Orvyn::CommonPurchaseSystem {

// Paid with an in-game currency: the reward id of the currency and the price as its quantity.
class CurrencyPurchaseDataSO : public BasePurchaseDataSO {
public:
    Foundation::RewardData currencyData;

    CommonPurchaseSystem::PurchaseType PurchaseType() const override {
        return CommonPurchaseSystem::PurchaseType::Currency;
    }
    void CopyFrom(const BasePurchaseDataSO& other) override {
        if (const auto* same = dynamic_cast<const CurrencyPurchaseDataSO*>(&other))
            currencyData = Foundation::RewardData(same->currencyData.rewardId.stringId, same->currencyData.quantity);
    }
};
MZ_JSON_RECORD(CurrencyPurchaseDataSO, currencyData)

}  // namespace Orvyn::CommonPurchaseSystem
