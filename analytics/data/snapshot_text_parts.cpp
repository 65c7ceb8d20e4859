/*
 * Turns dates, durations and numbers into the values and text pieces the snapshot's fields are
 * joined from. The functions keep no state.
 */
#include "analytics/data/snapshot_text_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/culture/culture.h"
#include "engine/time/clock.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Analytics::SnapshotTextParts {

std::int64_t Epoch(Engine::DateTime date, bool alwaysLocal) {
    if (date == Engine::DateTime::MinValue()) return 0;
    if (date.Kind() == Engine::DateTimeKind::Utc && !alwaysLocal) return date.ToUnixTimeSeconds();
    // Local time becomes UTC by taking the device's offset away: 12:00 at +02:00 counts as 10:00.
    return (date - Engine::Clocks::Device().CurrentOffset()).ToUnixTimeSeconds();
}

std::int32_t MinutesLeft(Engine::DateTime endTime) {
    const double minutes = (endTime - Foundation::CustomeTimer::GetCurrentTime()).TotalMinutes();
    const float whole = std::floor(static_cast<float>(minutes));
    // Written as a negation so that a NaN also gives 0. The float 2147483647.0f below is really
    // 2^31, so whatever stays under it fits the cast.
    if (!(whole > 0.0f)) return 0;
    return whole >= 2147483647.0f ? INT32_MAX : static_cast<std::int32_t>(whole);
}

std::int32_t MinutesOfSeconds(std::int64_t seconds) {
    const float whole = std::floor(static_cast<float>(seconds) / 60.0f);
    if (!(whole > 0.0f)) return 0;
    return whole >= 2147483647.0f ? INT32_MAX : static_cast<std::int32_t>(whole);
}

std::string Number(std::int64_t value) { return Engine::Culture::FormatInteger(value); }

std::string NonNegative(std::int64_t value) { return Number(std::max<std::int64_t>(0, value)); }

std::string Join(std::initializer_list<std::string_view> fields, char separator) {
    std::string text;
    bool first = true;
    for (std::string_view field : fields) {
        // The separator goes before each field but the first, so an empty field keeps its place:
        // "a", "" and "b" with '#' give "a##b".
        if (!first) text += separator;
        text += field;
        first = false;
    }
    return text;
}

}  // namespace Orvyn::Analytics::SnapshotTextParts
