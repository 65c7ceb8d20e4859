#pragma once

#include "engine/time/date_time.h"
#include "foundation/conditions/system_condition_base.h"

namespace Orvyn::Foundation {

// Met on the days of the week from the start to the end day, both included, in the player's
// local game time; a start after the end wraps past Saturday. The start is stored already
// moved earlier by the pre-buffer (in days, taken modulo a week).
class DayRangeCondition : public SystemConditionBase {
public:
    static constexpr int DEFAULT_PRE_BUFFER_DAYS = 2;

    DayRangeCondition() = default;
    DayRangeCondition(Engine::DayOfWeek startDay, Engine::DayOfWeek endDay, int preBufferDays = DEFAULT_PRE_BUFFER_DAYS);
    // The end is the day `durationHours` (whole days of it) after the unbuffered start.
    DayRangeCondition(Engine::DayOfWeek startDay, int durationHours, int preBufferDays = DEFAULT_PRE_BUFFER_DAYS);

    static Engine::DayOfWeek ApplyPreBuffer(Engine::DayOfWeek startDay, int preBufferDays);

    bool IsMet() const override;
    std::string GetDescription() const override;

    Engine::DayOfWeek StartDay() const { return _startDay; }
    Engine::DayOfWeek EndDay() const { return _endDay; }

private:
    Engine::DayOfWeek _startDay = Engine::DayOfWeek::Saturday;
    Engine::DayOfWeek _endDay = Engine::DayOfWeek::Friday;
    int _preBufferDays = DEFAULT_PRE_BUFFER_DAYS;
};

}  // namespace Orvyn::Foundation
