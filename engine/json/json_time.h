#pragma once

// The JSON forms of dates and durations. Include this (rather than the profiles alone)
// wherever a record with a DateTime or TimeSpan field is read or written.
// - Full profile: a DateTime is its JSON text ("2024-03-01T10:00:00Z", fraction digits only
//   when there are any) and reads back from any ISO 8601 form that DateTime::ParseIso
//   accepts; a TimeSpan is its constant text ("1.02:03:04.5000000"). Any other value fails
//   the read, as a value of the wrong kind does.
// - Engine profile: both are left out, as that utility does with types it cannot express.

#include <string>
#include <type_traits>

#include "engine/json/json_engine_profile.h"
#include "engine/json/json_full_profile.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

namespace Engine {

template <>
struct FullJsonAdapter<DateTime> {
    static JsonDetail::Json Write(const DateTime& value);
    static bool Read(const JsonDetail::Json& json, DateTime& value);
};

template <>
struct FullJsonAdapter<TimeSpan> {
    static JsonDetail::Json Write(const TimeSpan& value);
    static bool Read(const JsonDetail::Json& json, TimeSpan& value);
};

template <>
struct EngineJsonSkipped<DateTime> : std::true_type {};
template <>
struct EngineJsonSkipped<TimeSpan> : std::true_type {};

}  // namespace Engine
