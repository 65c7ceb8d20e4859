#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Orvyn::Feature::DiceRollEvent {

// The dice badge of the home button and the merge-board widget: the balance, "99+" from 100
// on, nothing without a die or when the caller's state hides it.
struct DiceRollBadge {
    static constexpr const char* NINTY_PLUS_TEXT = "99+";
    static constexpr std::int32_t kCountCap = 99;

    static std::optional<std::string> Text(bool shown, std::int32_t dice) {
        if (!shown || dice <= 0) return std::nullopt;
        return dice > kCountCap ? std::string(NINTY_PLUS_TEXT) : std::to_string(dice);
    }
};

}  // namespace Orvyn::Feature::DiceRollEvent
