#include "features/event_kit/event_remote_value.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Orvyn::MetaGame::EventKit {

namespace {

std::string Number(float value) { return Engine::Culture::FormatFloat(value); }

}  // namespace

bool EventRemoteValue::CheckSchedule(Foundation::EventActivateData& schedule, std::string_view feature,
                                     const std::vector<std::string>& unreadFields) {
    std::string bad;
    for (const char* field : {"isEnable", "unlockLevel", "startDay", "startOffset", "duration"}) {
        if (std::find(unreadFields.begin(), unreadFields.end(), field) != unreadFields.end()) {
            bad = std::string(field) + " does not read";
            break;
        }
    }
    if (bad.empty() && (schedule.startDay < 0 || schedule.startDay > 6))
        bad = "startDay is " + std::to_string(schedule.startDay) + " (a weekday is 0 to 6)";
    if (bad.empty() && !std::isfinite(schedule.startOffset)) bad = "startOffset is not a finite number";
    // An opening past the day's end moves the rule's test day away from the window it tests,
    // which then comes out a week longer than its duration.
    if (bad.empty() && (schedule.startOffset < 0.0f || schedule.startOffset >= 24.0f))
        bad = "startOffset is " + Number(schedule.startOffset) + " (hours from midnight, 0 to below 24)";
    if (bad.empty() && !std::isfinite(schedule.duration)) bad = "duration is not a finite number";
    // A window longer than the week would overlap the next one (and a huge one would run the
    // dates past the calendar).
    if (bad.empty() && (schedule.duration <= 0.0f || schedule.duration > kHoursOfAWeek))
        bad = "duration is " + Number(schedule.duration) + " (hours, more than 0 and at most 168)";
    if (bad.empty()) return true;
    schedule.isEnable = false;
    Engine::Log::Warning(std::string(feature) + ": the schedule's " + bad + "; the event is off");
    return false;
}

bool EventRemoteValue::ApplySchedule(const std::string& text, std::string_view feature,
                                     Foundation::EventActivateData& schedule) {
    const std::optional<RemoteRow<Foundation::EventActivateData>> row =
        ReadObject<Foundation::EventActivateData>(text, feature);
    if (!row) return false;
    schedule = row->value;
    CheckSchedule(schedule, feature, row->unreadFields);
    return true;
}

void EventRemoteValue::KeepAuthored(std::string_view feature, std::string_view why) {
    Engine::Log::Warning(std::string(feature) + ": the remote value " + std::string(why) +
                         "; the data asset's authored values are kept");
}

}  // namespace Orvyn::MetaGame::EventKit
