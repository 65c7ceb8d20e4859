#pragma once

#include <cstdint>

#include "engine/json/json_record.h"

namespace Orvyn::Foundation {

// The weekly schedule of an event, as its data asset and remote configuration give it: a
// window opens every week on startDay (Sunday 0 to Saturday 6) at startOffset hours after
// midnight and lasts duration hours. Keys are the field names, in this order. A fresh record is
// switched off; the weekly rule of the events (features/event_kit/) reads it.
struct EventActivateData {
    bool isEnable = false;
    // The core-game level from which the event runs for the player.
    std::int32_t unlockLevel = 0;
    std::int32_t startDay = 0;
    float startOffset = 0.0f;
    float duration = 0.0f;
};

MZ_JSON_RECORD(EventActivateData, isEnable, unlockLevel, startDay, startOffset, duration)

}  // namespace Orvyn::Foundation
