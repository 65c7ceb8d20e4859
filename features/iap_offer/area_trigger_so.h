#pragma once

#include <cstdint>

#include "engine/json/json_record.h"
#include "features/iap_offer/base_trigger_so.h"

namespace Orvyn::Feature::IAPOffer {

// Opens once the map's current area is number `triggerArea` or later ("A3" is 3). The remote
// row's unlockAtLevel carries the area number.
class AreaTriggerSO : public BaseTriggerSO {
public:
    std::int32_t triggerArea = 0;

    OfferTriggerType TriggerType() const override { return OfferTriggerType::Area; }
    void UpdateTriggerData(const OfferConfigData& configData) override;
    bool IsTriggered() const override;
    std::int32_t GetTriggerValue() const override { return triggerArea; }

    MZ_JSON_RECORD_INTRUSIVE(AreaTriggerSO, triggerArea)
};

}  // namespace Orvyn::Feature::IAPOffer
