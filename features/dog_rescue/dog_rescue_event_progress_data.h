#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::MetaGame::DogRescue {

// The saved progress of one dog rescue window ("DogRescueDataManager"); the keys are the field
// names, in this order, and are the file's format. A fresh record has every flag clear, every
// counter 0, no dataId and both dates the zero date-time.
//
// In play currentRewardIndex <= currentLevel <= the goal count: the rewards of the goals
// currentRewardIndex .. currentLevel - 1 are owed to the player.
struct DogRescueEventProgressData {
    // Start of the window this record belongs to.
    Engine::DateTime eventStartTime;
    // When the player entered the event.
    Engine::DateTime playerStartTime;
    // The goal set in use; none in a new record.
    std::optional<std::string> dataId;
    // The event was offered to the player in this window.
    bool isEventAnnounced = false;
    // The player entered the event: orders pay tokens from then on.
    bool isEventStart = false;
    // Every goal of the set was reached.
    bool isEventComplete = false;
    // The end flow ran: no more tokens are paid.
    bool isEventEnded = false;
    // Goals whose rewards were granted.
    std::int32_t currentRewardIndex = 0;
    // Goals reached, which is also the index of the goal being filled.
    std::int32_t currentLevel = 0;
    // Tokens inside the goal being filled.
    std::int32_t actualProgress = 0;
    // Tokens collected from the board and not yet moved into the goals.
    std::int32_t remainToAddProgress = 0;
    // 1 in the first record; each replacement counts one more.
    std::int32_t EventRunCount = 0;
    // Token items left after the event wait to be converted at the next board start.
    bool canReplaceEventItem = false;

    bool IsStartedButNotEnded() const { return isEventStart && !isEventEnded; }
    // The end popup is still owed for this window.
    bool CanEventEndPopupShow() const { return isEventAnnounced && !isEventEnded; }
    bool IsRewardRemaining() const { return currentRewardIndex < currentLevel; }

    // The record that takes this one's place in a new window: fresh, keeping the leftovers' flag,
    // one run more.
    DogRescueEventProgressData Replacement() const {
        DogRescueEventProgressData next;
        next.canReplaceEventItem = canReplaceEventItem;
        next.EventRunCount = EventRunCount + 1;
        return next;
    }
};
MZ_JSON_RECORD(DogRescueEventProgressData, eventStartTime, playerStartTime, dataId, isEventAnnounced, isEventStart,
               isEventComplete, isEventEnded, currentRewardIndex, currentLevel, actualProgress, remainToAddProgress,
               EventRunCount, canReplaceEventItem)

}  // namespace Orvyn::MetaGame::DogRescue
