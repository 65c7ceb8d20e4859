/*
 * Turns a countdown in seconds into clock text and into a bar fraction, each worked out from its
 * arguments alone.
 */
#include "features/pool_party/views/pool_party_timer_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Orvyn::Feature::PoolParty {

std::string PoolPartyTimerText::Format(double remainingSeconds) {
    // Rounding up keeps 00:01 on show until the time is out: 0.2 becomes 1, and 3599.5 becomes
    // 3600, shown as 01:00:00.
    const auto s = static_cast<std::int64_t>(std::max(0.0, std::ceil(remainingSeconds)));
    char text[32];
    if (s > 3599)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                      static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return text;
}

float PoolPartyTimerText::Fill(double remainingSeconds, double totalSeconds) {
    // Leaves before the division when the total is zero or negative.
    if (totalSeconds <= 0) return 0;
    return static_cast<float>(std::clamp(remainingSeconds / totalSeconds, 0.0, 1.0));
}

}  // namespace Orvyn::Feature::PoolParty
