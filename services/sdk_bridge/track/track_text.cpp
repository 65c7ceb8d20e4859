/*
 * Converts numbers to and from text and splits and joins record fields, leaving number formats,
 * parsing and the clock to the engine's culture code and the bridge's helpers.
 */
#include "services/sdk_bridge/track/track_text.h"

#include "engine/culture/culture.h"
#include "services/sdk_bridge/string_parse_to_data_type.h"
#include "services/sdk_bridge/util.h"

namespace Orvyn::TessaraSdk::Track::TrackText {

std::string RoundTrip(double value) { return Engine::Culture::FormatDouble(value); }

std::int32_t ParseInt(std::string_view text) { return StringParseToDataType::ParseToInt(text); }

std::int64_t ParseLong(std::string_view text) { return StringParseToDataType::ParseToLong(text); }

double ParseDouble(std::string_view text) { return StringParseToDataType::ParseToDouble(text); }

// Gives one part more than there are separators, so the result is never empty: "a::b" gives "a",
// "" and "b", and an empty text gives one empty part.
std::vector<std::string> SplitKeepEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Positions are lost here: "a::b" gives "a" and "b", and an empty text gives an empty list.
std::vector<std::string> SplitDropEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts = SplitKeepEmpty(text, separator);
    std::erase_if(parts, [](const std::string& part) { return part.empty(); });
    return parts;
}

// Undoes SplitKeepEmpty for the same separator; an empty list gives an empty text.
std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

std::int64_t NowSeconds() { return Util::GetCurrentTimestamp(); }

}  // namespace Orvyn::TessaraSdk::Track::TrackText
