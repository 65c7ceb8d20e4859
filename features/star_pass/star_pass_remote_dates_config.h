#pragma once

#include <string>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::Feature::DailyTask {

// One dated star pass of the schedule, shared by the star pass and the daily tasks. The dates
// are wall-clock date-times of the game clock (server time plus the player's saved zone
// offset), so a pass starts and ends at the same local clock time for every player; a pass
// runs strictly between them.
struct StarPassRemoteDatesConfig {
    std::string passId;
    Engine::DateTime startDate;
    Engine::DateTime endDate;
};
MZ_JSON_RECORD(StarPassRemoteDatesConfig, passId, startDate, endDate)

}  // namespace Orvyn::Feature::DailyTask
