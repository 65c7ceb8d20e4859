#pragma once

#include "engine/time/date_time.h"

namespace Orvyn::MetaGame::EventKit {

// Which ends of a window count as inside it: the events differ, and a player at the exact start
// or end instant must meet what the event's own rule says.
enum class RunningBounds {
    // start < now < end (dog rescue, the slot machine's editions).
    BothExclusive,
    // start < now <= end: at the start instant the event has not started, and it stops only
    // once now is past the end (food truck).
    ExclusiveStart,
    // start <= now < end (balloon rise, merge mania).
    ExclusiveEnd,
};

// One window of an event on the game clock's local time.
struct EventWindow {
    Engine::DateTime start;
    Engine::DateTime end;

    bool Contains(Engine::DateTime now, RunningBounds bounds) const {
        switch (bounds) {
            case RunningBounds::BothExclusive: return start < now && now < end;
            case RunningBounds::ExclusiveStart: return start < now && now <= end;
            case RunningBounds::ExclusiveEnd: return start <= now && now < end;
        }
        return false;
    }

    friend bool operator==(const EventWindow&, const EventWindow&) = default;
};

}  // namespace Orvyn::MetaGame::EventKit
