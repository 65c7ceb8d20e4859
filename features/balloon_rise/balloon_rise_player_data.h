#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::Events::BalloonRise {

// The saved record of one event window ("BalloonRiseDataManager"); the keys are the field
// names, in this order, and are the file's format.
struct BalloonRisePlayerData {
    // Start of the window this record belongs to; the minimum date-time in a new record.
    Engine::DateTime eventStartTime = Engine::DateTime::MinValue();
    // The dataId of the milestone set chosen for this window; none (the JSON null) before.
    std::optional<std::string> eventDataId;
    // Points already applied to the road (not capped at the last milestone).
    std::int32_t progressPoint = 0;
    // Points collected from balloons and not yet applied by the popup.
    std::int32_t remainingPointToAdd = 0;
    // The level of the last milestone paid; 0 for none.
    std::int32_t lastClaimedMilestoneLevel = 0;
    // Energy counted toward the next balloon.
    std::int32_t TaskPoint = 0;
    // Leftover balloons may be converted into rewards (a new record, or after an end).
    bool canReplaceEventItem = true;
    // The event is over for this window.
    bool isEventEnd = false;
    // The player has joined this window's event.
    bool isPlayerParticipated = false;
};
MZ_JSON_RECORD(BalloonRisePlayerData, eventStartTime, eventDataId, progressPoint, remainingPointToAdd,
               lastClaimedMilestoneLevel, TaskPoint, canReplaceEventItem, isEventEnd, isPlayerParticipated)

}  // namespace Orvyn::Events::BalloonRise
