#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_record.h"
#include "engine/time/date_time.h"

namespace Orvyn::Feature::DiceRollEvent {

// One dated run of the event as the remote row gives it. The dates are texts of the remote
// value, read by ReadDates (the event kit's remote date reader); a run whose dates do not read
// is switched off: it is never announced, active or ended, so it neither starts nor ends a
// record (one warning when it is read).
struct DiceRollRemoteDate {
    std::int32_t eventId = 0;
    std::int32_t announcementHour = 0;
    std::string startDate;
    std::string endDate;
    std::string themeId;

    // Reads both dates (one warning naming the field of the first that does not read) and
    // brings a negative announcementHour to 0 (one warning). False when the run is off.
    bool ReadDates(std::string_view feature);

    // The instants read by ReadDates; none before it or when the run is off.
    std::optional<Engine::DateTime> StartDate() const { return start_; }
    std::optional<Engine::DateTime> EndDate() const { return end_; }
    bool IsSwitchedOff() const { return !start_ || !end_; }

    // start - announcementHour hours.
    Engine::DateTime GetAnnouncementDate() const;
    // announcement <= now < start.
    bool IsAnnounced(Engine::DateTime now) const;
    // start < now < end.
    bool IsActive(Engine::DateTime now) const;
    // end < now.
    bool IsEnded(Engine::DateTime now) const;

private:
    std::optional<Engine::DateTime> start_;
    std::optional<Engine::DateTime> end_;
};
MZ_JSON_RECORD(DiceRollRemoteDate, eventId, announcementHour, startDate, endDate, themeId)

}  // namespace Orvyn::Feature::DiceRollEvent
