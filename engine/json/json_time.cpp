/*
 * Writes dates and durations as JSON strings and parses them back, reporting failure through the
 * returned bool.
 */
#include "engine/json/json_time.h"

#include <optional>
#include <string>

namespace Engine {

JsonDetail::Json FullJsonAdapter<DateTime>::Write(const DateTime& value) { return value.ToJsonString(); }

bool FullJsonAdapter<DateTime>::Read(const JsonDetail::Json& json, DateTime& value) {
    // get_ref throws on a value of another kind, so a number or null must leave here.
    if (!json.is_string()) return false;
    std::optional<DateTime> parsed = DateTime::ParseIso(json.get_ref<const std::string&>());
    if (!parsed) return false;
    value = *parsed;
    return true;
}

JsonDetail::Json FullJsonAdapter<TimeSpan>::Write(const TimeSpan& value) { return value.ToString(); }

bool FullJsonAdapter<TimeSpan>::Read(const JsonDetail::Json& json, TimeSpan& value) {
    if (!json.is_string()) return false;
    std::optional<TimeSpan> parsed = TimeSpan::Parse(json.get_ref<const std::string&>());
    // Returning before the assignment leaves the caller's value untouched when the text is
    // refused.
    if (!parsed) return false;
    value = *parsed;
    return true;
}

}  // namespace Engine
