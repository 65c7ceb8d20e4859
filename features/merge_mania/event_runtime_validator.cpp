/*
 * Finds the weekly window that is running or comes next, and tells whether the saved record
 * belongs to it. A started, uncompleted record answers at once with its own start; otherwise the
 * window comes from the weekday and the hour of now. A window includes its start and excludes its
 * end.
 */
#include "features/merge_mania/event_runtime_validator.h"

#include <cmath>

#include "engine/core/log.h"
#include "features/merge_mania/merge_mania_event_progress_data.h"

namespace Orvyn::MetaGame::MergeMania {

ValidationResult EventRuntimeValidator::ValidateAndCalculateDateTime(const Foundation::EventActivateData& eventData,
                                                                     Engine::DateTime now,
                                                                     const MergeManiaEventProgressData* record) const {
    const double offset = eventData.startOffset;
    const double length = eventData.duration;
    ValidationResult result;
    // Only the length is taken from the current schedule here, so a changed duration moves the end
    // of a running event but not its start. The reset flag stays false.
    if (record && record->HasEventStartedButNotCompleted()) {
        result.EventStartTime = record->eventStartTime;
        result.EventEndTime = record->eventStartTime.AddHours(length);
        return result;
    }

    const int weekday = static_cast<int>(now.DayOfWeek());
    // Days until the next start weekday, 0 to 6. The second modulo is needed because C++ keeps the
    // sign: startDay 1 on weekday 3 gives -2, then 5.
    const int d = ((eventData.startDay - weekday) % 7 + 7) % 7;
    const double h = now.TimeOfDay().TotalHours();
    const Engine::DateTime today = now.Date();
    const Engine::DateTime nextStart = today.AddDays(d).AddHours(offset);

    Engine::DateTime start;
    bool running = false;
    // On the start weekday itself, a time before the offset keeps today's start as the coming
    // window, and a time past the end moves it a week on.
    if (d == 0) {
        start = today.AddHours(offset);
        if (h >= offset && h < offset + length)
            running = true;
        else if (h >= offset + length)
            start = start.AddDays(7);
    } else {
        // The window opened on the most recent start weekday may still run.
        const Engine::DateTime last = today.AddDays(-(7 - d)).AddHours(offset);
        // With startDay 5 on weekday 0, d is 5 and the last opening was 2 days ago; a duration of
        // 72 hours can still be running then, one of 24 cannot.
        if (last <= now && now < last.AddHours(length)) {
            start = last;
            running = true;
        } else {
            start = nextStart;
        }
    }
    Engine::DateTime end = start.AddHours(length);
    if (running && end < now) {
        Engine::Log::Warning("MergeMania: Calculated end date is in the past for active event. Recalculating...");
        start = nextStart;
        if (d == 0 && start < now) start = start.AddDays(7);
        end = start.AddHours(length);
    }
    result.EventStartTime = start;
    result.EventEndTime = end;
    const Engine::DateTime saved = record ? record->eventStartTime : Engine::DateTime::MinValue();
    // The difference is taken without its sign, so a saved start earlier or later than the
    // window's counts alike. Without a record the minimum date is far from the start and asks for
    // a reset.
    result.ShouldResetProgressData = std::abs((saved - start).TotalSeconds()) > kResetToleranceSeconds;
    return result;
}

}  // namespace Orvyn::MetaGame::MergeMania
