/*
 * Tests the current game time against a window kept as two date texts, which are parsed at the
 * first check and cached per instance. Both constructors move the start earlier themselves, so
 * IsMet compares plainly and must not subtract the pre-buffer again; the stored day count only
 * feeds the description.
 */
#include "foundation/conditions/date_range_condition.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Foundation {

DateRangeCondition::DateRangeCondition(std::string startDate, std::string endDate, int preBufferDays)
    : _startDateString(ApplyPreBuffer(startDate, preBufferDays)),
      _endDateString(std::move(endDate)),
      _preBufferDays(preBufferDays) {}

// The dates pass through text and are parsed back later, so anything finer than a second is lost.
DateRangeCondition::DateRangeCondition(Engine::DateTime startDate, Engine::DateTime endDate, int preBufferDays)
    : _startDateString(Engine::Culture::FormatDate(startDate.AddDays(-preBufferDays), DATETIME_FORMAT)),
      _endDateString(Engine::Culture::FormatDate(endDate, DATETIME_FORMAT)),
      _preBufferDays(preBufferDays) {}

std::string DateRangeCondition::ApplyPreBuffer(std::string_view startDateString, int preBufferDays) {
    const std::optional<Engine::DateTime> start = Engine::Culture::ParseDate(startDateString);
    if (!start) return std::string(startDateString);
    // With 2 days, "2024-03-10 00:00:00" becomes "2024-03-08 00:00:00"; a negative count would
    // move the start later.
    return Engine::Culture::FormatDate(start->AddDays(-preBufferDays), DATETIME_FORMAT);
}

std::optional<Engine::DateTime> DateRangeCondition::ParseOnce(const std::string& text,
                                                              std::optional<std::optional<Engine::DateTime>>& cache) {
    // The outer optional records that an attempt was made, so a failed parse is remembered too and
    // is neither repeated nor logged again. Each text must come with its own cache, because a
    // filled cache is returned without looking at the text.
    if (!cache) {
        cache = Engine::Culture::ParseDate(text);
        if (!*cache)
            Engine::Log::Warning("DateRangeCondition: Failed to parse date '" + text +
                                 "', using DateTime.MinValue; the condition stays closed");
    }
    return *cache;
}

bool DateRangeCondition::IsMet() const {
    const std::optional<Engine::DateTime> start = ParseOnce(_startDateString, _cachedStartDate);
    const std::optional<Engine::DateTime> end = ParseOnce(_endDateString, _cachedEndDate);
    // Both texts are parsed before this test, so two broken dates are both logged at the first
    // check.
    if (!start || !end) return false;
    const Engine::DateTime now = CustomeTimer::GetCurrentTime();
    // The end is an exact moment, not a whole day: an end of "2024-12-31 00:00:00" closes the
    // window just after that midnight.
    return *start <= now && now <= *end;
}

std::string DateRangeCondition::GetDescription() const {
    return Engine::Culture::Format("Date: {0} to {1} (With including pre buffer: {2}) Days", _startDateString,
                                   _endDateString, _preBufferDays);
}

}  // namespace Orvyn::Foundation
