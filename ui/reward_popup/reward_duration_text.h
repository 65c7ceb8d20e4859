#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::UI {

// The duration line of a timed reward: for 0 or more seconds the reward duration text
// ("1h", "2d 3h"); for -N, "Till " and the date N - 1 days after today on the game clock
// as "dd MMM" (-1 reads as today's date, -2 as tomorrow's).
class RewardDurationText {
public:
    RewardDurationText() = delete;
    static std::string GetDurationText(std::int32_t duration);
};

}  // namespace Orvyn::UI
