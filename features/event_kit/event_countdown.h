#pragma once

#include <string>

#include "engine/time/date_time.h"

namespace Orvyn::MetaGame::EventKit {

// The remaining-time text of an event's timers, in Utility::GetFormatTimeSpan's form ("1d 3h",
// "59m 59s", "40s"); a passed end reads "0s" rather than a negative time.
class EventCountdown {
public:
    EventCountdown() = delete;

    static std::string Text(Engine::DateTime end, Engine::DateTime now);
};

}  // namespace Orvyn::MetaGame::EventKit
