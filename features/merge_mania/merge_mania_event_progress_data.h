#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::MetaGame::MergeMania {

// The saved progress of one window ("MergeManiaDataManager"); the keys are the field names, in
// this order, and are the file's format. Its flags only go forward: started, then perhaps
// complete, then ended. The rewards of the goals lastClaimRewardIndex .. currentRewardIndex - 1
// are owed to the player.
struct MergeManiaEventProgressData {
    // Start of the window this record belongs to; the zero date-time in a new record.
    Engine::DateTime eventStartTime;
    // The goal list chosen when the player entered the event; none before.
    std::optional<std::string> eventDataId;
    // The player has entered the event (start reported, bar shown).
    bool isEventStart = false;
    // Every goal of the list has been reached.
    bool isEventComplete = false;
    // The goal being filled, which is also the number of goals reached.
    std::int32_t currentRewardIndex = 0;
    // Points inside the goal being filled.
    std::int32_t actualProgress = 0;
    // Points earned on the board and not yet moved into the bar.
    std::int32_t remainToAddProgress = 0;
    // Reached goals whose rewards have been granted.
    std::int32_t lastClaimRewardIndex = 0;
    // The end popup has been shown; the record is closed.
    bool isEventEnd = false;

    // Started, and neither complete nor ended: its window stands whatever the schedule says.
    bool HasEventStartedButNotCompleted() const { return isEventStart && !isEventComplete && !isEventEnd; }
    // Reached goals not granted yet.
    bool HasOwedRewards() const { return lastClaimRewardIndex < currentRewardIndex; }
};
MZ_JSON_RECORD(MergeManiaEventProgressData, eventStartTime, eventDataId, isEventStart, isEventComplete,
               currentRewardIndex, actualProgress, remainToAddProgress, lastClaimRewardIndex, isEventEnd)

}  // namespace Orvyn::MetaGame::MergeMania
