#pragma once

#include <string>

namespace Orvyn::Feature::PoolParty {

// The milestone's countdown, as the order card and the tube show it.
struct PoolPartyTimerText {
    // The remaining seconds rounded up (never below 0): "hh:mm:ss" from an hour on, else "mm:ss".
    static std::string Format(double remainingSeconds);
    // The bar's share of the time given: 0 to 1, 0 when nothing was given.
    static float Fill(double remainingSeconds, double totalSeconds);
};

}  // namespace Orvyn::Feature::PoolParty
