#pragma once

#include "engine/time/date_time.h"
#include "features/event_kit/event_window.h"
#include "foundation/values/event_activate_data.h"

namespace Orvyn::MetaGame::EventKit {

// What a weekly event's saved record says about its window, read by the event from its own
// record before the rule runs.
struct SavedWeeklyWindow {
    // The record's eventStartTime (the minimum date for a record never placed in a window).
    Engine::DateTime eventStartTime;
    // The event's own test of a record that keeps its window whatever the schedule says now:
    // started and not ended (dog rescue, food truck), joined and not ended (balloon rise).
    bool keepsItsWindow = false;
    // The record was announced to the player (asked by ReplacementRule::WhenAnnounced only).
    bool announced = false;
};

// When a record of another window gives way to a fresh one.
enum class ReplacementRule {
    // Whenever its start differs from the window's (food truck, balloon rise).
    WhenStartDiffers,
    // Only when its start differs and it was announced; a record never announced only takes
    // the new start (dog rescue).
    WhenAnnounced,
    // Only when its start lies more than one second from the window's, either way (merge
    // mania's validator; a second's drift of a saved date is the same window).
    WhenMovedMoreThanASecond,
};

// The answer of the rule: the window, and what the event does to its record.
struct WeeklyScheduleResult {
    EventWindow window;
    // The saved window stands: nothing is to be saved.
    bool savedWindowStands = false;
    // The event replaces its record by a fresh one of its own kind (its counters and what it
    // carries over are its own), before writing the start.
    bool replaceRecord = false;
    // The record's eventStartTime becomes window.start and the record is saved.
    bool writeStart = false;
};

// The weekly rule with an event's wrapper as its parameters: when the saved window stands
// (told by the event in SavedWeeklyWindow), when a record is replaced, and which ends of the
// window count as running. The window itself is WeeklyWindow's.
class WeeklySchedule {
public:
    constexpr WeeklySchedule(ReplacementRule replacement, RunningBounds running)
        : replacement_(replacement), running_(running) {}

    // The wrappers of the weekly events.
    static constexpr WeeklySchedule DogRescue() {
        return WeeklySchedule(ReplacementRule::WhenAnnounced, RunningBounds::BothExclusive);
    }
    static constexpr WeeklySchedule FoodTruck() {
        return WeeklySchedule(ReplacementRule::WhenStartDiffers, RunningBounds::ExclusiveStart);
    }
    static constexpr WeeklySchedule BalloonRise() {
        return WeeklySchedule(ReplacementRule::WhenStartDiffers, RunningBounds::ExclusiveEnd);
    }
    // Merge mania's validator as a wrapper: with a schedule that passed EventRemoteValue's
    // checks (an opening before 24 hours, at most a week long) its windows are this rule's, so
    // its record asks for a reset exactly when replaceRecord is set.
    static constexpr WeeklySchedule MergeMania() {
        return WeeklySchedule(ReplacementRule::WhenMovedMoreThanASecond, RunningBounds::ExclusiveStart);
    }

    // A record that keeps its window gives start = its eventStartTime and end = start +
    // duration hours; otherwise the window is WeeklyWindow's and the replacement rule decides.
    WeeklyScheduleResult Resolve(const Foundation::EventActivateData& schedule, Engine::DateTime now,
                                 const SavedWeeklyWindow& saved) const;

    // Whether now lies inside the window by this event's bounds.
    bool IsRunning(const EventWindow& window, Engine::DateTime now) const { return window.Contains(now, running_); }

    ReplacementRule Replacement() const { return replacement_; }
    RunningBounds Running() const { return running_; }

private:
    ReplacementRule replacement_;
    RunningBounds running_;
};

}  // namespace Orvyn::MetaGame::EventKit
