#include "services/sdk_bridge/track/track_text.h"

#include <cmath>

#include "engine/culture/culture.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

namespace Orvyn::Mediation::Track::TrackText {

std::string RoundTrip(double value) { return Engine::Culture::FormatDouble(value); }

std::int32_t ParseInt(std::string_view text) {
    return Engine::Culture::ParseInt32(text, Engine::NumberStyles::Any).value_or(0);
}

std::int64_t ParseLong(std::string_view text) {
    return Engine::Culture::ParseInt64(text, Engine::NumberStyles::Any).value_or(0);
}

double ParseDouble(std::string_view text) {
    return Engine::Culture::ParseDouble(text, Engine::NumberStyles::Any).value_or(0.0);
}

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

std::vector<std::string> SplitDropEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts = SplitKeepEmpty(text, separator);
    std::erase_if(parts, [](const std::string& part) { return part.empty(); });
    return parts;
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

std::int64_t NowSeconds() {
    const std::int64_t ticks = Engine::Clocks::Device().UtcNow().Ticks() - Engine::DateTime::UnixEpochTicks;
    const double seconds = static_cast<double>(ticks) / static_cast<double>(Engine::TimeSpan::TicksPerSecond);
    return static_cast<std::int64_t>(std::nearbyint(seconds));
}

}  // namespace Orvyn::Mediation::Track::TrackText
