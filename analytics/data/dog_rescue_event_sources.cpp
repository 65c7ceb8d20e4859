/*
 * Copies the dog rescue handler's state into a plain snapshot, so the analytics text code needs no
 * feature types. The handler is looked up anew in each query that needs it, and a missing one
 * reads as no state or as not running.
 */
#include "analytics/data/dog_rescue_event_sources.h"

#include "features/dog_rescue/dog_rescue_event_handler.h"

namespace Orvyn::Analytics {

using MetaGame::DogRescue::DogRescueEventHandler;

std::optional<DogRescueSnapshotState> DogRescueEventSources::GetDogRescueSnapshotState() const {
    const auto* handler = FindOne<DogRescueEventHandler>();
    const auto* record = handler ? handler->EventProgressData() : nullptr;
    const auto* goals = handler ? handler->CurrentDogRescueEventGoalDataSO() : nullptr;
    // A missing handler has left both pointers null, so this one test also guards the handler
    // calls below.
    if (!record || !goals) return std::nullopt;
    DogRescueSnapshotState state;
    state.eventStartTime = handler->EventStartTime();
    state.eventEndTime = handler->EventEndTime();
    state.playerStartTime = handler->PlayerStartTime();
    state.isEventRunning = handler->IsEventRunning();
    // Goal order must be kept, since the snapshot's reader indexes these counts by level.
    for (const auto& goal : goals->eventGoalDatas) state.goalCounts.push_back(goal.goalCount);
    state.currentLevel = record->currentLevel;
    state.currentRewardIndex = record->currentRewardIndex;
    state.actualProgress = record->actualProgress;
    state.tier1DogTokenBalance = handler->GetDogTokenT1Balance();
    return state;
}

std::string DogRescueEventSources::RunningEventName() const { return DogRescueEventHandler::kRunningEventName; }

bool DogRescueEventSources::IsEventRunningNow() const {
    const auto* handler = FindOne<DogRescueEventHandler>();
    return handler && handler->IsEventRunningRightNow();
}

}  // namespace Orvyn::Analytics
