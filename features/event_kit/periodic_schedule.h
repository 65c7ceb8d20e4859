#pragma once

#include <cstdint>

#include "engine/time/date_time.h"
#include "features/event_kit/event_window.h"

namespace Orvyn::MetaGame::EventKit {

// The periodic rule of the repeating events over Utility::GetEventDates: windows of a span,
// one every span + gap from a reference date, the one that holds the game clock's now (an end
// equal to now still holds it), else the next. The minimum date as reference gives (minimum,
// minimum). The callers differ only in how hours become seconds.
class PeriodicSchedule {
public:
    PeriodicSchedule() = delete;

    // Hours given as floats (wave rush): each of span and gap times 3600 in single precision,
    // rounded to whole seconds with halves to the even neighbour (2.5 s gives 2, 3.5 s gives 4).
    static EventWindow ForFloatHours(Engine::DateTime reference, float spanHours, float gapHours);
    // Whole hours (pool party): exactly hours times 3600 seconds.
    static EventWindow ForWholeHours(Engine::DateTime reference, std::int32_t spanHours, std::int32_t gapHours);

    // hours x 3600 in single precision, rounded half to even.
    static double SecondsOfFloatHours(float hours);
};

}  // namespace Orvyn::MetaGame::EventKit
