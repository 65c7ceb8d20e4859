/*
 * Tests today's weekday against a range of day numbers from 0 to 6 that may run across the week's
 * end. Constructors reduce both ends to that range, with the pre-buffer already taken from the
 * start, so IsMet only compares integers.
 */
#include "foundation/conditions/day_range_condition.h"

#include <string_view>

#include "engine/culture/culture.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Foundation {

namespace {

// In C++ the remainder keeps the sign, so 7 is added before the second one: day -1 gives 6, and
// day 7 gives 0.
Engine::DayOfWeek WeekDay(long long day) { return static_cast<Engine::DayOfWeek>((day % 7 + 7) % 7); }

std::string_view DayName(Engine::DayOfWeek day) { return Engine::Culture::DayNames[static_cast<int>(day)]; }

}  // namespace

DayRangeCondition::DayRangeCondition(Engine::DayOfWeek startDay, Engine::DayOfWeek endDay, int preBufferDays)
    : _startDay(ApplyPreBuffer(startDay, preBufferDays)), _endDay(endDay), _preBufferDays(preBufferDays) {}

// Integer division drops a part day. Start 5 with 48 hours and a pre-buffer of 2 stores start 3
// and end (5 + 2) % 7 = 0.
DayRangeCondition::DayRangeCondition(Engine::DayOfWeek startDay, int durationHours, int preBufferDays)
    : _startDay(ApplyPreBuffer(startDay, preBufferDays)),
      _endDay(WeekDay(static_cast<long long>(startDay) + durationHours / 24)),
      _preBufferDays(preBufferDays) {}

Engine::DayOfWeek DayRangeCondition::ApplyPreBuffer(Engine::DayOfWeek startDay, int preBufferDays) {
    return WeekDay(static_cast<long long>(startDay) - preBufferDays % 7 + 7);
}

bool DayRangeCondition::IsMet() const {
    const int today = static_cast<int>(CustomeTimer::GetCurrentTime().DayOfWeek());
    const int start = static_cast<int>(_startDay);
    const int end = static_cast<int>(_endDay);
    if (start <= end) return start <= today && today <= end;
    // In a wrapped range either side is enough: the default, start 6 and end 5, accepts all seven
    // days.
    return today >= start || today <= end;
}

std::string DayRangeCondition::GetDescription() const {
    return Engine::Culture::Format("Day: {0} to {1} (With including pre buffer: {2}) Days", DayName(_startDay),
                                   DayName(_endDay), _preBufferDays);
}

}  // namespace Orvyn::Foundation
