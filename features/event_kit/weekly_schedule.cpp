#include "features/event_kit/weekly_schedule.h"

#include "features/event_kit/weekly_window.h"

namespace Orvyn::MetaGame::EventKit {

WeeklyScheduleResult WeeklySchedule::Resolve(const Foundation::EventActivateData& schedule, Engine::DateTime now,
                                             const SavedWeeklyWindow& saved) const {
    WeeklyScheduleResult result;
    if (saved.keepsItsWindow) {
        result.window.start = saved.eventStartTime;
        result.window.end = saved.eventStartTime.AddHours(schedule.duration);
        result.savedWindowStands = true;
        return result;
    }
    result.window = WeeklyWindow::Compute(schedule, now);
    const bool otherWindow = saved.eventStartTime != result.window.start;
    result.replaceRecord =
        otherWindow && (replacement_ == ReplacementRule::WhenStartDiffers || saved.announced);
    result.writeStart = true;
    return result;
}

}  // namespace Orvyn::MetaGame::EventKit
