#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvyn::TessaraSdk::Track {

// The text rules every tracker record shares: numbers in the invariant culture, fields read
// back leniently with the bridge's parsers (a part that is no number is 0), times in whole
// Unix seconds of the bridge's clock.
namespace TrackText {

// The shortest text that reads back to the same value, '.' as decimal point.
std::string RoundTrip(double value);
// Any number style of the invariant culture; 0 when the text is no whole number in range.
std::int32_t ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
double ParseDouble(std::string_view text);

// Every part, empty ones kept.
std::vector<std::string> SplitKeepEmpty(std::string_view text, char separator);
// The non-empty parts only.
std::vector<std::string> SplitDropEmpty(std::string_view text, char separator);
// The parts joined by the separator.
std::string Join(const std::vector<std::string>& parts, char separator);

// Now, as whole Unix seconds of UTC rounded to the nearest (a tie to the even second).
std::int64_t NowSeconds();

}  // namespace TrackText

}  // namespace Orvyn::TessaraSdk::Track
