/*
 * Declares the trigger whose single threshold is a core level; the remote settings can replace it
 * and the JSON record carries it.
 */
#pragma once

#include <cstdint>

#include "engine/json/json_record.h"
#include "features/iap_offer/base_trigger_so.h"

namespace Orvyn::Feature::IAPOffer {

// Opens once the current core level is `triggerLevel` or later.
class LevelTriggerSO : public BaseTriggerSO {
public:
    std::int32_t triggerLevel = 0;

    OfferTriggerType TriggerType() const override { return OfferTriggerType::Level; }
    void UpdateTriggerData(const OfferConfigData& configData) override;
    bool IsTriggered() const override;
    std::int32_t GetTriggerValue() const override { return triggerLevel; }

    // A field missing from this list would not be written with the trigger.
    MZ_JSON_RECORD_INTRUSIVE(LevelTriggerSO, triggerLevel)
};

}  // namespace Orvyn::Feature::IAPOffer
