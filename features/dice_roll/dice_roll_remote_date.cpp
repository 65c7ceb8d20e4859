/*
 * Turns a run's date texts into instants and answers schedule questions from them. ReadDates has
 * to run first, since it fills the two optionals that the queries depend on. Each query tests
 * IsSwitchedOff and then builds a fresh window from the stored instants, so no schedule state is
 * cached between calls.
 */
#include "features/dice_roll/dice_roll_remote_date.h"

#include <string>

#include "engine/core/log.h"
#include "features/event_kit/dated_schedule.h"
#include "features/event_kit/remote_date.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

// Dereferences both optionals without a test, so callers must rule out a switched-off run first;
// the && and ?: below do that by short-circuiting.
MetaGame::EventKit::DatedWindow WindowOf(const DiceRollRemoteDate& date) {
    return MetaGame::EventKit::DatedWindow::Of(*date.StartDate(), *date.EndDate(), date.announcementHour);
}

}  // namespace

bool DiceRollRemoteDate::ReadDates(std::string_view feature) {
    using MetaGame::EventKit::RemoteDate;
    start_ = RemoteDate::ReadOrWarn(startDate, feature, "startDate of the run " + std::to_string(eventId));
    // The end is read only once the start has been read, which keeps a run with two bad texts to a
    // single warning.
    end_ = start_ ? RemoteDate::ReadOrWarn(endDate, feature, "endDate of the run " + std::to_string(eventId))
                  : std::nullopt;
    if (!start_) end_.reset();
    if (announcementHour < 0) {
        Engine::Log::Warning(std::string(feature) + ": the remote announcementHour of the run " +
                             std::to_string(eventId) + " is " + std::to_string(announcementHour) +
                             " (below 0); the run is not announced before its start");
        // A negative hour does not switch the run off: -3 becomes 0, the announcement falls on the
        // start itself, and IsAnnounced has no span left.
        announcementHour = 0;
    }
    return !IsSwitchedOff();
}

Engine::DateTime DiceRollRemoteDate::GetAnnouncementDate() const {
    // MaxValue puts a switched-off run's announcement later than any real date, so comparing
    // against it never finds it due.
    return IsSwitchedOff() ? Engine::DateTime::MaxValue() : WindowOf(*this).announcement;
}

bool DiceRollRemoteDate::IsAnnounced(Engine::DateTime now) const {
    return !IsSwitchedOff() && WindowOf(*this).IsAnnounced(now);
}

bool DiceRollRemoteDate::IsActive(Engine::DateTime now) const { return !IsSwitchedOff() && WindowOf(*this).IsActive(now); }

bool DiceRollRemoteDate::IsEnded(Engine::DateTime now) const { return !IsSwitchedOff() && WindowOf(*this).IsEnded(now); }

}  // namespace Orvyn::Feature::DiceRollEvent
