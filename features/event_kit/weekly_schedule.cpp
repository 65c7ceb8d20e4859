/*
 * Decides which window a weekly event's record belongs to and what is to be done with the record.
 * It changes nothing itself: the event carries out the flags of the result.
 */
#include "features/event_kit/weekly_schedule.h"

#include "engine/time/time_span.h"
#include "features/event_kit/weekly_window.h"

namespace Orvyn::MetaGame::EventKit {

WeeklyScheduleResult WeeklySchedule::Resolve(const Foundation::EventActivateData& schedule, Engine::DateTime now,
                                             const SavedWeeklyWindow& saved) const {
    WeeklyScheduleResult result;
    if (saved.keepsItsWindow) {
        // The end is worked out from the present schedule, so a changed duration moves the end of
        // a window that is already kept.
        result.window.start = saved.eventStartTime;
        result.window.end = saved.eventStartTime.AddHours(schedule.duration);
        result.savedWindowStands = true;
        return result;
    }
    result.window = WeeklyWindow::Compute(schedule, now);
    const Engine::TimeSpan moved = saved.eventStartTime - result.window.start;
    switch (replacement_) {
        case ReplacementRule::WhenStartDiffers: result.replaceRecord = moved != Engine::TimeSpan::Zero(); break;
        case ReplacementRule::WhenAnnounced:
            result.replaceRecord = moved != Engine::TimeSpan::Zero() && saved.announced;
            break;
        case ReplacementRule::WhenMovedMoreThanASecond:
            // A shift of exactly one second does not replace the record, yet writeStart below
            // still gives it the new start.
            result.replaceRecord = moved > Engine::TimeSpan::FromSeconds(1) || moved < Engine::TimeSpan::FromSeconds(-1);
            break;
    }
    result.writeStart = true;
    return result;
}

}  // namespace Orvyn::MetaGame::EventKit
