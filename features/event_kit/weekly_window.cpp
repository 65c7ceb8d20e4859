/*
 * Works out a window's start and end from today's midnight, the days to the start day and the
 * schedule's hours. The result depends on the two arguments alone.
 */
#include "features/event_kit/weekly_window.h"

namespace Orvyn::MetaGame::EventKit {

using Engine::DateTime;

EventWindow WeeklyWindow::Compute(const Foundation::EventActivateData& schedule, DateTime now) {
    const int weekday = static_cast<int>(now.DayOfWeek());
    // The remainder of a negative number is negative in C++, hence the added 7: from weekday 5 to
    // startDay 1, -4 becomes 3.
    const int d = ((schedule.startDay - weekday) % 7 + 7) % 7;
    const double offset = schedule.startOffset;
    const double length = schedule.duration;
    const double hours = now.TimeOfDay().TotalHours();
    const DateTime today = now.Date();

    // This week's window on the start day itself, or last week's when it is still open.
    bool inside = false;
    int baseDay = 0;
    if (d == 0) {
        inside = offset <= hours && hours < offset + length;
    } else if (now < today.AddDays(d - 7).AddHours(offset + length)) {
        inside = true;
        // For a start on Friday at 8 lasting 72 hours, Monday 07:00 gives d = 4 and baseDay = -3,
        // last Friday, whose window ends on Monday at 08:00.
        baseDay = d - 7;
    }
    EventWindow window;
    if (inside) {
        window.start = today.AddDays(baseDay).AddHours(offset);
        if (window.start > now) window.start = window.start.AddDays(-7);
        window.end = window.start.AddHours(length);
        if (window.end < now) window.end = window.end.AddDays(7);
        return window;
    }
    window.start = today.AddDays(d).AddHours(offset);
    if (d == 0 && window.start < now) window.start = window.start.AddDays(7);
    window.end = window.start.AddHours(length);
    return window;
}

}  // namespace Orvyn::MetaGame::EventKit
