#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "features/event_kit/dated_schedule.h"

namespace Orvyn::Feature::SlotMachine {

// One dated edition of the remote value, in the game clock's local time; an absent date is
// the minimum date.
struct SlotMachineRemoteDate {
    std::int32_t eventId = 0;
    std::int32_t announcementHour = 0;
    Engine::DateTime startDate = Engine::DateTime::MinValue();
    Engine::DateTime endDate = Engine::DateTime::MinValue();

    Engine::DateTime GetAnnouncementDate() const { return startDate.AddHours(-announcementHour); }
    MetaGame::EventKit::DatedWindow Window() const {
        return MetaGame::EventKit::DatedWindow{GetAnnouncementDate(), startDate, endDate};
    }
};
MZ_JSON_RECORD(SlotMachineRemoteDate, eventId, announcementHour, startDate, endDate)

// One row of the remote value (a JSON list chosen by "ABTestType", keys read without regard to
// case): the windows in priority order.
struct SlotMachineRemoteDataConfig {
    std::string ABTestType;
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::vector<SlotMachineRemoteDate> dateConfigs;
};
MZ_JSON_RECORD(SlotMachineRemoteDataConfig, ABTestType, isEnable, unlockLevel, dateConfigs)

}  // namespace Orvyn::Feature::SlotMachine
