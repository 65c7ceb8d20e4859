/*
 * Subtracts now from the end, raises a negative difference to zero and leaves the wording of the
 * text to Utility::GetFormatTimeSpan.
 */
#include "features/event_kit/event_countdown.h"

#include "engine/time/time_span.h"
#include "foundation/time/utility.h"

namespace Orvyn::MetaGame::EventKit {

std::string EventCountdown::Text(Engine::DateTime end, Engine::DateTime now) {
    Engine::TimeSpan left = end - now;
    if (left < Engine::TimeSpan::Zero()) left = Engine::TimeSpan::Zero();
    return CoreGame::Utility::GetFormatTimeSpan(left);
}

}  // namespace Orvyn::MetaGame::EventKit
