#pragma once

#include <cstdint>

#include "engine/json/json_record.h"
#include "features/iap_offer/base_trigger_so.h"

namespace Orvyn::Feature::IAPOffer {

// Opens once the core level is reached on a day after the install day plus `triggerDay`:
// triggerDay 0 opens on the install day (calendar day count 1), 2 on the third day.
class LevelDayTriggerSO : public BaseTriggerSO {
public:
    std::int32_t triggerLevel = 0;
    std::int32_t triggerDay = 0;

    OfferTriggerType TriggerType() const override { return OfferTriggerType::LevelDay; }
    void UpdateTriggerData(const OfferConfigData& configData) override;
    bool IsTriggered() const override;
    std::int32_t GetTriggerValue() const override { return triggerDay; }

    MZ_JSON_RECORD_INTRUSIVE(LevelDayTriggerSO, triggerLevel, triggerDay)
};

}  // namespace Orvyn::Feature::IAPOffer
