#pragma once

#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

class Timer;

// The clock an item's template shows while it cools down or counts down: a hidden child of the
// root, an hourglass in the item's upper corner, drawn above the item.
struct ClockTemplate {
    static constexpr const char* kClockSprite = "board/cooldown_clock";
    static constexpr const char* kEnergySprite = "items/Energy";

    // What a clock does as it goes: vanish at once, play its closing effect, or also hand its
    // place to the pulsing energy icon of a generator that is ready for a tap.
    enum class Effects { None, Closing, ClosingAndEnergy };

    static Timer* Add(Engine::GameObject* root, Effects effects = Effects::None);
};

}  // namespace Orvyn::CoreGame
