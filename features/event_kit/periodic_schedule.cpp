/*
 * Converts span and gap from hours to seconds and wraps the dates that Utility::GetEventDates
 * returns in an EventWindow.
 */
#include "features/event_kit/periodic_schedule.h"

#include <cmath>

#include "foundation/time/utility.h"

namespace Orvyn::MetaGame::EventKit {

double PeriodicSchedule::SecondsOfFloatHours(float hours) {
    // Held as a float so that the product is in single precision before rounding; a double product
    // could fall on the other side of a half.
    const float seconds = hours * 3600.0f;
    // Halves go to the even neighbour: rint under the default rounding mode.
    return std::rint(static_cast<double>(seconds));
}

EventWindow PeriodicSchedule::ForFloatHours(Engine::DateTime reference, float spanHours, float gapHours) {
    const auto [start, end] =
        CoreGame::Utility::GetEventDates(reference, SecondsOfFloatHours(spanHours), SecondsOfFloatHours(gapHours));
    return EventWindow{start, end};
}

EventWindow PeriodicSchedule::ForWholeHours(Engine::DateTime reference, std::int32_t spanHours,
                                            std::int32_t gapHours) {
    // Widened before multiplying, so large hour counts cannot overflow: 600000 hours give
    // 2160000000 seconds, above the int32 maximum.
    const auto [start, end] = CoreGame::Utility::GetEventDates(reference, static_cast<double>(spanHours) * 3600.0,
                                                              static_cast<double>(gapHours) * 3600.0);
    return EventWindow{start, end};
}

}  // namespace Orvyn::MetaGame::EventKit
