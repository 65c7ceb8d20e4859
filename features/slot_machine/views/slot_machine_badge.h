#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::Feature::SlotMachine {

// What the home button's and the board widget's badge show: nothing unless the event runs;
// a held free spin shows only the dot; otherwise the token count, "99+" from 100 on.
struct SlotMachineBadge {
    static constexpr std::int32_t kCountCap = 99;

    bool dot = false;
    bool count = false;
    std::string text;
    // The widget's idle animation plays while something is held.
    bool holdsSomething = false;

    static SlotMachineBadge For(bool running, std::int32_t tokens, std::int32_t freeSpins) {
        SlotMachineBadge badge;
        badge.holdsSomething = tokens > 0 || freeSpins > 0;
        if (!running) return badge;
        if (freeSpins > 0) {
            badge.dot = true;
        } else if (tokens > 0) {
            badge.count = true;
            badge.text = tokens > kCountCap ? std::to_string(kCountCap) + "+" : std::to_string(tokens);
        }
        return badge;
    }
};

}  // namespace Orvyn::Feature::SlotMachine
