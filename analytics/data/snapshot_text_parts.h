#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace Orvyn::Analytics::SnapshotTextParts {

// Unix seconds of a date: 0 when unset; a date without a zone mark (or a local one) is the
// device's local time. alwaysLocal takes a UTC-marked date as local too.
std::int64_t Epoch(Engine::DateTime date, bool alwaysLocal = false);
// Whole minutes from the game clock's now to the end, never below 0.
std::int32_t MinutesLeft(Engine::DateTime endTime);
// Whole minutes of a second count, never below 0.
std::int32_t MinutesOfSeconds(std::int64_t seconds);

std::string Number(std::int64_t value);
std::string NonNegative(std::int64_t value);
std::string Join(std::initializer_list<std::string_view> fields, char separator);

}  // namespace Orvyn::Analytics::SnapshotTextParts
