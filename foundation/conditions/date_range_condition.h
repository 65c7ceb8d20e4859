#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"
#include "foundation/conditions/system_condition_base.h"

namespace Orvyn::Foundation {

// Met from the start to the end date, both included, in the player's local game time. The
// start is stored already moved earlier by the pre-buffer. Texts are read with the game
// culture's date parser (remote configuration writes them) on first use and kept.
//
// A text that does not parse closes the condition for good and logs why once: an event
// whose dates are broken stays off rather than opening early or never closing.
class DateRangeCondition : public SystemConditionBase {
public:
    static constexpr std::string_view DATETIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
    static constexpr int DEFAULT_PRE_BUFFER_DAYS = 2;

    DateRangeCondition() = default;
    // The start text gets the pre-buffer (a start that does not parse is kept as it is); the
    // end text is kept as it is.
    DateRangeCondition(std::string startDate, std::string endDate, int preBufferDays = DEFAULT_PRE_BUFFER_DAYS);
    DateRangeCondition(Engine::DateTime startDate, Engine::DateTime endDate, int preBufferDays = DEFAULT_PRE_BUFFER_DAYS);

    // The date minus the days, in DATETIME_FORMAT; the text unchanged when it does not parse.
    static std::string ApplyPreBuffer(std::string_view startDateString, int preBufferDays);

    bool IsMet() const override;
    std::string GetDescription() const override;

    const std::string& StartDateString() const { return _startDateString; }
    const std::string& EndDateString() const { return _endDateString; }

private:
    // The parsed date, or nullopt (logged once) when the text does not parse.
    static std::optional<Engine::DateTime> ParseOnce(const std::string& text, std::optional<std::optional<Engine::DateTime>>& cache);

    std::string _startDateString = "2024-01-01 00:00:00";
    std::string _endDateString = "2024-12-31 23:59:59";
    int _preBufferDays = DEFAULT_PRE_BUFFER_DAYS;
    // Outer empty: not parsed yet; inner empty: parsing failed.
    mutable std::optional<std::optional<Engine::DateTime>> _cachedStartDate;
    mutable std::optional<std::optional<Engine::DateTime>> _cachedEndDate;
};

}  // namespace Orvyn::Foundation
