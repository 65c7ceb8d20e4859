/*
 * Reads the sign of a duration as its kind: zero or more is a length in seconds, negative is an
 * end date.
 */
#include "ui/reward_popup/reward_duration_text.h"

#include "engine/culture/culture.h"
#include "engine/time/time_span.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"

namespace Orvyn::UI {

std::string RewardDurationText::GetDurationText(std::int32_t duration) {
    if (duration >= 0)
        return CoreGame::Utility::GetFormatTimeSpanForRewardData(Engine::TimeSpan::FromSeconds(duration));
    // Widened first: -INT32_MIN does not fit.
    const std::int64_t days = -static_cast<std::int64_t>(duration) - 1;
    // For -3 the count is 3 - 1 = 2 days, so a game clock at 30 January gives "Till 01 Feb".
    const Engine::DateTime until = Foundation::CustomeTimer::GetCurrentTime().AddDays(static_cast<double>(days));
    return "Till " + Engine::Culture::FormatDate(until, "dd MMM");
}

}  // namespace Orvyn::UI
