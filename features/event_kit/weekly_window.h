#pragma once

#include "engine/time/date_time.h"
#include "features/event_kit/event_window.h"
#include "foundation/values/event_activate_data.h"

namespace Orvyn::MetaGame::EventKit {

// The weekly window of an EventActivateData, shared by the weekly events: the window that runs
// now, else the next one. A window opens on startDay at startOffset hours after midnight and
// lasts duration hours (fractions of an hour count).
//
// With d the days from now's weekday to startDay (0 on the start day itself):
// - now is inside this week's window when d = 0 and startOffset <= the hours of today <
//   startOffset + duration, or inside last week's when d > 0 and now is before that window's
//   end; the window then starts on that day's midnight + startOffset (a week earlier when that
//   lies after now) and ends duration hours later (a week later when that lies before now);
// - otherwise the next window starts d days from now at midnight + startOffset (a week later
//   when d = 0 and that start has passed).
//
// The schedule is not checked here (EventScheduleCheck does that when the value arrives).
class WeeklyWindow {
public:
    WeeklyWindow() = delete;

    static EventWindow Compute(const Foundation::EventActivateData& schedule, Engine::DateTime now);
};

}  // namespace Orvyn::MetaGame::EventKit
