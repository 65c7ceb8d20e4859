#pragma once

#include "engine/time/date_time.h"
#include "foundation/values/event_activate_data.h"

namespace Orvyn::MetaGame::MergeMania {

struct MergeManiaEventProgressData;

// The window that the validator found for the schedule, and whether the saved record belongs
// to another window and gives way to a new one.
struct ValidationResult {
    Engine::DateTime EventStartTime;
    Engine::DateTime EventEndTime;
    bool ShouldResetProgressData = false;
};

// Merge mania's weekly window. A window opens on startDay at startOffset hours after midnight
// (game-clock local time, fractions of an hour count) and lasts duration hours; the answer is
// the window running now, else the next one. A record that is started and not completed keeps
// its own window whatever the schedule says now. Any other record belongs to the computed
// window when its start lies within 1 s of it; otherwise it is to be replaced. Holds no state.
class EventRuntimeValidator {
public:
    // The tolerance between the record's start and the window's start.
    static constexpr double kResetToleranceSeconds = 1.0;

    // `record` may be none (read as a new record, whose start is the zero date-time).
    ValidationResult ValidateAndCalculateDateTime(const Foundation::EventActivateData& eventData, Engine::DateTime now,
                                                  const MergeManiaEventProgressData* record) const;
};

}  // namespace Orvyn::MetaGame::MergeMania
